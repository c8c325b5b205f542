// The network backend: a serial port behind a serial server, over TCP (or TLS over TCP). With
// RFC 2217 the program sets the remote port's speed, framing and flow control and follows its
// CTS line as the server reports it; a raw TCP server carries bytes only, at its own speed.
// The contracts are those of the local backends: total and idle time-outs measured on
// CurrentClock(), a stop request seen within kSerialStopLook, a lost connection said as a
// hang-up (EPIPE).

#include <algorithm>
#include <array>
#include <cerrno>
#include <deque>
#include <optional>

#include "NetworkSocket.h"
#include "SerialDeviceInternal.h"
#include "SerialTiming.h"
#include "TelnetComPort.h"
#include "platform/NetworkPort.h"

namespace tm_platform {

namespace {

using namespace std::chrono_literals;
using Ms = std::chrono::milliseconds;
using net_detail::ComPortCommand;
using net_detail::NetworkSocket;
using serial_detail::CharacterTime;
using serial_detail::WaitTimer;

// Bounds the connect and, for TLS, the handshake as well.
constexpr Ms kConnectTimeout = 10s;
// How long the server has to answer a negotiation or a command of the COM-PORT-OPTION.
constexpr Ms kServerAnswerTimeout = 5s;
// How long a server that was asked for its modem lines has to say them.
constexpr Ms kModemStateTimeout = 2s;
// Pump stops reading once this many bytes wait for the reader; the rest stays in the connection
// until Read drains the queue.
constexpr std::size_t kInputQueueLimit = 64 * 1024;
// Answers of the server kept for a command that waits for them; a server that says more
// unasked loses the oldest.
constexpr std::size_t kLongestReplyQueue = 32;

// Values outside the four named parities map to none; SetSettings has already run
// CheckSerialSettings before it calls this.
std::uint8_t ParityValue(SerialParity parity) {
    switch (parity) {
        case SerialParity::Odd:
            return net_detail::kParityOdd;
        case SerialParity::Even:
            return net_detail::kParityEven;
        case SerialParity::Mark:
            return net_detail::kParityMark;
        case SerialParity::Space:
            return net_detail::kParitySpace;
        default:
            return net_detail::kParityNone;
    }
}

// Anything other than two or one and a half stop bits is sent as one.
std::uint8_t StopValue(SerialStopBits stopBits) {
    switch (stopBits) {
        case SerialStopBits::Two:
            return net_detail::kStopTwo;
        case SerialStopBits::OneAndHalf:
            return net_detail::kStopOneAndHalf;
        default:
            return net_detail::kStopOne;
    }
}

// A shorter answer reads as 0, which never equals a rate that CheckSerialSettings accepted, so
// SetSettings reports it as a mismatch.
std::uint32_t BigEndian32(const std::vector<std::uint8_t>& value) {
    if (value.size() < 4) return 0;
    return (std::uint32_t{value[0]} << 24) | (std::uint32_t{value[1]} << 16) |
           (std::uint32_t{value[2]} << 8) | value[3];
}

class NetworkDevice final : public SerialDevice {
  public:
    // For RFC 2217 the opening offer is only queued here (binary and suppress-go-ahead both ways,
    // and the COM port option from this side); the first call through Usable sends it. A raw TCP
    // port starts at its address's fixed speed, the only speed it accepts.
    NetworkDevice(std::string name, NetworkPortAddress address,
                  std::unique_ptr<NetworkSocket> socket)
        : SerialDevice(std::move(name)), m_address(std::move(address)), m_socket(std::move(socket)) {
        if (Telnet()) {
            std::vector<std::uint8_t> offer;
            for (const std::uint8_t option : {net_detail::kOptionBinary,
                                              net_detail::kOptionSuppressGoAhead}) {
                net_detail::AppendNegotiation(offer, net_detail::kWill, option);
                net_detail::AppendNegotiation(offer, net_detail::kDo, option);
            }
            net_detail::AppendNegotiation(offer, net_detail::kWill, net_detail::kOptionComPort);
            m_pendingOut = std::move(offer);
        } else {
            m_settings.baudRate = m_address.fixedBaudRate;
        }
    }

    // A dropped connection still counts as open until Close, so calls keep failing with the reason
    // it was lost.
    bool IsOpen() const override { return m_socket != nullptr || !m_lost.empty(); }

    bool GetSettings(SerialSettings& settings) override {
        if (!Usable()) return false;
        settings = m_settings;
        return Succeed();
    }

    bool SetSettings(const SerialSettings& settings) override {
        if (!Usable()) return false;
        const std::string problem = CheckSerialSettings(settings);
        if (!problem.empty()) return Fail(EINVAL, Name() + ": " + problem + ".");
        if (!Telnet()) {
            // A raw server cannot be told a speed, so only the speed in its address is accepted;
            // the other settings are kept for pacing and for XON/XOFF.
            if (settings.baudRate != m_address.fixedBaudRate)
                return Fail(EINVAL, NetworkPortSpeedProblem(Name(), settings.baudRate));
            m_settings = settings;
            if (!m_settings.xonXoffOutput) m_held = false;
            return Succeed();
        }
        if (!AwaitComPort()) return false;
        const std::uint32_t baud = settings.baudRate;
        // The server gets one flow setting, so hardware flow is asked for when either CTS output
        // flow or RTS handshake is set.
        const std::uint8_t flow = settings.ctsOutputFlow ||
                                          settings.rtsControl == SerialRtsControl::Handshake
                                      ? net_detail::kFlowHardware
                                      : net_detail::kFlowNone;
        const std::vector<std::pair<ComPortCommand, std::vector<std::uint8_t>>> commands = {
            {ComPortCommand::SetBaudRate,
             {static_cast<std::uint8_t>(baud >> 24), static_cast<std::uint8_t>(baud >> 16),
              static_cast<std::uint8_t>(baud >> 8), static_cast<std::uint8_t>(baud)}},
            {ComPortCommand::SetDataSize, {settings.dataBits}},
            {ComPortCommand::SetParity, {ParityValue(settings.parity)}},
            {ComPortCommand::SetStopSize, {StopValue(settings.stopBits)}},
            {ComPortCommand::SetControl, {flow}},
        };
        // All five commands go out in one write, and their answers are collected afterwards in the
        // same order.
        std::vector<std::uint8_t> wire;
        for (const auto& [command, value] : commands)
            net_detail::AppendComPortCommand(wire, command, value);
        // Replies left over from earlier commands are dropped, so an old answer cannot pass as
        // confirmation of this one.
        m_replies.clear();
        if (!SendWire(wire, kServerAnswerTimeout)) return false;
        for (const auto& [command, value] : commands) {
            std::vector<std::uint8_t> answer;
            if (!AwaitReply(command, answer)) return false;
            // Only the speed is compared with what was asked: 115200 asked and 57600 answered
            // fails with EINVAL and keeps the old settings.
            if (command == ComPortCommand::SetBaudRate && BigEndian32(answer) != baud)
                return Fail(EINVAL, Name() + ": the server set the port to " +
                                        std::to_string(BigEndian32(answer)) + " baud, not " +
                                        std::to_string(baud) + ".");
        }
        // The settings are taken only once every command is confirmed. Clearing m_held stops a
        // stale XOFF from holding output if XON/XOFF is turned on later.
        m_settings = settings;
        if (!m_settings.xonXoffOutput) m_held = false;
        return Succeed();
    }

    bool GetTimeouts(SerialTimeouts& timeouts) override {
        if (!Usable()) return false;
        timeouts = m_timeouts;
        return Succeed();
    }

    bool SetTimeouts(const SerialTimeouts& timeouts) override {
        if (!Usable()) return false;
        // The time-outs are kept on this side only; they shape Read and Write and are never sent
        // to the server.
        m_timeouts = timeouts;
        return Succeed();
    }

    bool GetProperties(SerialProperties& properties) override {
        if (!Usable()) return false;
        properties.driver = Telnet() ? "rfc2217" : "tcp";
        properties.path = Name();
        // 0 for RFC 2217, where the speed is set on the server; a raw port gives its fixed rate.
        properties.maxBaudRate = Telnet() ? 0 : m_address.fixedBaudRate;
        return Succeed();
    }

    bool GetCts(bool& high) override {
        if (!Usable()) return false;
        // Without modem state reports, CTS counts as high, so CTS flow never holds output.
        if (!Telnet() || m_address.ctsOff) {
            high = true;
            return Succeed();
        }
        // Pumping first lets a modem state report that has already arrived be seen before the
        // program asks for one.
        if (!AwaitComPort() || !Pump()) return false;
        if (!m_modemState) {
            // Asked once; from then on the server says every change (the mask set at the
            // negotiation).
            std::vector<std::uint8_t> ask;
            net_detail::AppendComPortCommand(ask, ComPortCommand::NotifyModemState, {});
            if (!SendWire(ask, kServerAnswerTimeout)) return false;
            WaitTimer timer(CurrentClock().Now() + kModemStateTimeout, CurrentClock().Now());
            while (!m_modemState) {
                if (!WaitForInput(timer)) return false;
                // Checked after the wait, so a report that came in during the last wait still
                // counts.
                if (timer.Left() <= Ms(0) && !m_modemState)
                    return Fail(ENOTSUP, Name() +
                                             ": the serial server does not report the CTS line. "
                                             "For a port without CTS (or a server in front of "
                                             "a pseudo-terminal) add ?cts=off to the address.");
            }
        }
        // Later calls use the last state the server reported, without asking again.
        high = (*m_modemState & net_detail::kModemCts) != 0;
        return Succeed();
    }

    bool GetStatus(SerialStatus& status) override {
        if (!Usable() || !Pump()) return false;
        status = SerialStatus{};
        // The XOFF hold counts only while XON/XOFF output is on.
        status.xoffHeld = m_settings.xonXoffOutput && m_held;
        if (m_settings.ctsOutputFlow) {
            bool cts = true;
            if (!GetCts(cts)) return false;
            status.ctsHold = !cts;
        }
        status.inQueue = m_input.size();
        // The output queue is what the connection has sent but has not had acknowledged; the
        // server's own buffer is not seen.
        status.outQueue = m_socket->Unacknowledged();
        return Succeed();
    }

    bool Purge(bool input, bool output) override {
        if (!Usable() || !Pump()) return false;
        if (input) m_input.clear();
        // Forgetting the pacing of earlier writes lets the next Read start timing at once.
        if (output) m_lineFreeAt = CurrentClock().Now();
        // A raw server has nothing to purge on its side, so only the local state is cleared.
        if (!Telnet() || (!input && !output)) return Succeed();
        if (!AwaitComPort()) return false;
        const std::uint8_t which = input && output ? net_detail::kPurgeBoth
                                   : input         ? net_detail::kPurgeReceived
                                                   : net_detail::kPurgeTransmitted;
        std::vector<std::uint8_t> wire;
        net_detail::AppendComPortCommand(wire, ComPortCommand::PurgeData, {&which, 1});
        m_replies.clear();
        if (!SendWire(wire, kServerAnswerTimeout)) return false;
        // What the server sent before it purged was already on its way: it goes too.
        std::vector<std::uint8_t> answer;
        if (!AwaitReply(ComPortCommand::PurgeData, answer)) return false;
        // Pump set m_inputBeforeReply, when the reply arrived, to the count of queued bytes that
        // came before it: a chunk of 10 bytes with the reply after the sixth leaves 4 in the
        // queue.
        if (input) m_input.erase(m_input.begin(), m_input.begin() + static_cast<std::ptrdiff_t>(
                                                                       m_inputBeforeReply));
        return Succeed();
    }

    bool Read(std::uint8_t* data, std::size_t length, std::size_t& received) override {
        received = 0;
        if (!Usable()) return false;
        if (StopRequested()) return FailStopped();
        const auto start = CurrentClock().Now();
        // Time-outs count from when the line is free of this side's last write, since m_lineFreeAt
        // marks when those bytes are expected to have left the remote port.
        const auto lineFree = std::max(start, m_lineFreeAt);
        const serial_detail::TransferLimits limits =
            serial_detail::ReadLimits(m_timeouts, length, lineFree);
        WaitTimer timer(limits.deadline, start);
        // Quiet time starts when the line is free: with 30 ms of writing still to go, quietSince
        // is 30 ms, so the idle gap does not run out while the write goes on.
        Ms quietSince = std::chrono::ceil<Ms>(lineFree - start);
        while (true) {
            if (!Pump()) return false;
            const std::size_t got =
                serial_detail::DrainQueue(m_input, data + received, length - received);
            received += got;
            // Each arrival restarts the interval and the idle gap.
            if (got > 0) quietSince = timer.Elapsed();
            if (received == length || limits.atOnce) return Succeed();
            // Waits are cut to kSerialStopLook so that a stop request is seen in time.
            Ms wait = std::min(timer.Left(), kSerialStopLook);
            if (wait <= Ms(0)) return Succeed();
            const Ms quiet = timer.Elapsed() - quietSince;
            // The limit between bytes applies only after a byte has come; before that only the
            // total and the idle gap bound the wait.
            if (limits.interval && received > 0) {
                if (quiet >= *limits.interval) return Succeed();
                wait = std::min(wait, *limits.interval - quiet);
            }
            if (limits.idleGap) {
                if (quiet >= *limits.idleGap) return Succeed();
                wait = std::min(wait, *limits.idleGap - quiet);
            }
            if (StopRequested()) return FailStopped();
            const NetworkSocket::Wait ready = m_socket->WaitFor(false, wait);
            if (ready == NetworkSocket::Wait::Failed) return LinkFailure();
            // Only a wait that ran out is charged to the timer; when input arrives the loop goes
            // round again at once.
            if (ready == NetworkSocket::Wait::TimedOut) timer.Charge(wait);
        }
    }

    bool Write(const std::uint8_t* data, std::size_t length, std::size_t& written) override {
        written = 0;
        if (!Usable()) return false;
        if (StopRequested()) return FailStopped();
        // Pumping first lets an XOFF or XON that has already arrived decide whether the write
        // waits.
        if (m_settings.xonXoffOutput) {
            if (!Pump()) return false;
            if (m_held && !AwaitXon()) return false;
        }
        std::vector<std::uint8_t> wire;
        // For RFC 2217 the data is wrapped for the telnet stream; a raw server gets the bytes as
        // they are.
        if (Telnet())
            net_detail::AppendData(wire, {data, length});
        else
            wire.assign(data, data + length);
        const auto start = CurrentClock().Now();
        const serial_detail::TransferLimits limits =
            serial_detail::WriteLimits(m_timeouts, length, start);
        std::size_t sent = 0;
        // written counts only data bytes whose whole wire form was sent, even when the send failed
        // part way.
        const bool ok = SendBounded(wire, limits, start, sent);
        written = DataBytesIn(data, length, sent);
        if (!ok) {
            // What the system still holds of this write cannot be taken back from a TCP
            // connection; a connection that stopped moving is given up, so that those bytes
            // never reach the register as the start of a later frame.
            if (sent < wire.size() && LastError() == ETIMEDOUT) {
                const std::string timedOut = LastErrorText();
                Drop("it stopped taking what was written");
                return Fail(ETIMEDOUT, timedOut);
            }
            return false;
        }
        // Each data byte takes one character time on the remote port, added after any earlier
        // write still under way: at 1 ms a character, 100 bytes end 100 ms past now or past the
        // earlier write.
        m_lineFreeAt = std::max(m_lineFreeAt, CurrentClock().Now()) +
                       std::chrono::duration_cast<Clock::Steady::duration>(
                           CharacterTime(m_settings) * static_cast<long long>(length));
        return Succeed();
    }

    bool Close() override {
        // Closing clears the reason for a drop too; after that IsOpen is false and a second Close
        // fails with EBADF.
        if (!IsOpen()) return Fail(EBADF, Name() + " is not open.");
        m_lost.clear();
        m_socket.reset();
        m_input.clear();
        return Succeed();
    }

  private:
    // RFC 2217, with or without TLS, speaks telnet; only raw TCP does not.
    bool Telnet() const { return m_address.kind != NetworkPortKind::RawTcp; }

    bool Usable() {
        if (!m_lost.empty()) return Fail(EPIPE, m_lost);
        if (!m_socket) return Fail(EBADF, Name() + " is not open.");
        // The opening offer goes out with the first call, and it is moved out first so that a
        // failed send is not repeated.
        if (!m_pendingOut.empty()) {
            std::vector<std::uint8_t> offer = std::move(m_pendingOut);
            m_pendingOut.clear();
            return SendWire(offer, kServerAnswerTimeout);
        }
        return true;
    }

    // The connection is given up; until the port is closed every call fails as after a
    // hang-up, with why.
    bool Drop(const std::string& why) {
        // The socket and the queued input both go, while m_lost keeps IsOpen true until Close.
        m_socket.reset();
        m_input.clear();
        m_lost = Name() + ": the connection to the serial server was lost (" + why + ").";
        return Fail(EPIPE, m_lost);
    }

    // The connection failed under the program: said as a hang-up.
    bool LinkFailure() {
        // Uses the socket's own error text unless the server closed the connection.
        return Drop(m_socket && !m_socket->Closed() ? m_socket->LastErrorText()
                                                    : "closed by the server");
    }

    // Moves what has arrived into the line's queue without waiting, and answers the server.
    bool Pump() {
        std::array<std::uint8_t, 4096> chunk{};
        std::vector<std::uint8_t> data;
        // Stops when the socket has nothing more without waiting, or when the queue reaches
        // kInputQueueLimit.
        while (m_input.size() < kInputQueueLimit) {
            const long got = m_socket->Receive(chunk.data(), chunk.size());
            // A closed connection is a lost link even when this read returned bytes, and those
            // bytes are not queued.
            if (got < 0 || m_socket->Closed()) return LinkFailure();
            if (got == 0) break;
            data.clear();
            if (Telnet()) {
                net_detail::TelnetDecoder::Events events;
                m_decoder.Feed({chunk.data(), static_cast<std::size_t>(got)}, data, events);
                // Data that came before the answer to a purge belongs to what was purged.
                std::size_t split = 0;
                // When a chunk holds more than one purge reply, the last one decides the split.
                for (const auto& reply : events.replies)
                    if (reply.command == static_cast<std::uint8_t>(ComPortCommand::PurgeData))
                        split = reply.dataBefore;
                const std::span<const std::uint8_t> all(data);
                serial_detail::TakeIncoming(all.first(split), m_settings.xonXoffOutput, m_input,
                                            m_held);
                // Set between the two parts, so the queue size at that point is the count of bytes
                // that came before the reply.
                if (HasPurgeReply(events)) m_inputBeforeReply = m_input.size();
                serial_detail::TakeIncoming(all.subspan(split), m_settings.xonXoffOutput,
                                            m_input, m_held);
                // Negotiations and replies are handled after the data is queued; if an answer
                // cannot be sent, the call fails.
                if (!Answer(events)) return false;
            } else {
                serial_detail::TakeIncoming({chunk.data(), static_cast<std::size_t>(got)},
                                            m_settings.xonXoffOutput, m_input, m_held);
            }
        }
        return true;
    }

    static bool HasPurgeReply(const net_detail::TelnetDecoder::Events& events) {
        return std::any_of(events.replies.begin(), events.replies.end(), [](const auto& reply) {
            return reply.command == static_cast<std::uint8_t>(ComPortCommand::PurgeData);
        });
    }

    bool Answer(const net_detail::TelnetDecoder::Events& events) {
        std::vector<std::uint8_t> answer;
        for (const auto& [verb, option] : events.negotiations) {
            // These are the three options this side offered at the start.
            const bool ours = option == net_detail::kOptionBinary ||
                              option == net_detail::kOptionSuppressGoAhead ||
                              option == net_detail::kOptionComPort;
            // The server's DO or DONT for the COM port option decides whether settings can be
            // sent; AwaitComPort waits for it.
            if (option == net_detail::kOptionComPort && (verb == net_detail::kDo ||
                                                         verb == net_detail::kDont))
                m_comPort = verb == net_detail::kDo;
            // Options this side offered at the start are agreed already; anything else is
            // declined, and a server's refusal needs no answer.
            if (verb == net_detail::kDo && !ours)
                net_detail::AppendNegotiation(answer, net_detail::kWont, option);
            else if (verb == net_detail::kWill && !ours)
                net_detail::AppendNegotiation(answer, net_detail::kDont, option);
        }
        for (const auto& reply : events.replies) {
            // Modem state reports update the CTS state and are never queued in m_replies, so they
            // cannot push out an answer that a command is waiting for.
            if (reply.command == static_cast<std::uint8_t>(ComPortCommand::NotifyModemState)) {
                if (reply.value.empty()) continue;
                // The notice comes only from the first report, and only when that report has CTS
                // low.
                if (!m_modemState && (reply.value.front() & net_detail::kModemCts) == 0)
                    Notice(Name() + ": the serial server reports CTS low. A port without a CTS "
                                    "wire, or a server in front of a pseudo-terminal, is named "
                                    "with ?cts=off.");
                m_modemState = reply.value.front();
                continue;  // said unasked whenever the lines change
            }
            // The oldest reply makes room: with 32 kept, the 33rd drops the first.
            if (m_replies.size() >= kLongestReplyQueue) m_replies.erase(m_replies.begin());
            m_replies.push_back(reply);
        }
        // Nothing is sent when no negotiation needed an answer.
        return answer.empty() || SendWire(answer, kServerAnswerTimeout);
    }

    // Waits for some input within the timer's time; false (with the error set) on a stop or a
    // lost connection. Returning true with the time run out is for the caller to judge.
    bool WaitForInput(WaitTimer& timer) {
        if (StopRequested()) return FailStopped();
        const Ms wait = std::min(timer.Left(), kSerialStopLook);
        // With the time run out it returns at once, without pumping.
        if (wait <= Ms(0)) return true;
        const NetworkSocket::Wait ready = m_socket->WaitFor(false, wait);
        if (ready == NetworkSocket::Wait::Failed) return LinkFailure();
        if (ready == NetworkSocket::Wait::TimedOut) timer.Charge(wait);
        return Pump();
    }

    // The server's answer to the COM-PORT-OPTION offer; asked once.
    bool AwaitComPort() {
        // The answer may already have come during an earlier call, so Pump runs before the first
        // check.
        WaitTimer timer(CurrentClock().Now() + kServerAnswerTimeout, CurrentClock().Now());
        if (!Pump()) return false;
        while (!m_comPort) {
            // A negotiation answer that never comes ends in ETIMEDOUT after kServerAnswerTimeout.
            if (timer.Left() <= Ms(0))
                return Fail(ETIMEDOUT, Name() + ": the serial server did not answer the "
                                                "telnet negotiation.");
            if (!WaitForInput(timer)) return false;
        }
        // A DONT from the server means no settings can be set over this connection.
        if (!*m_comPort)
            return Fail(ENOTSUP, Name() + ": the server does not let a program set its serial "
                                          "port (it speaks no RFC 2217); a raw TCP server is "
                                          "named tcp://.");
        // The mask is sent once per connection, and from then on the server reports CTS changes
        // unasked; GetCts asks for the state only once because of this.
        if (!m_maskSet) {
            m_maskSet = true;
            const std::uint8_t mask = net_detail::kModemCts | net_detail::kModemCtsChanged;
            std::vector<std::uint8_t> wire;
            net_detail::AppendComPortCommand(wire, ComPortCommand::SetModemStateMask, {&mask, 1});
            return SendWire(wire, kServerAnswerTimeout);
        }
        return true;
    }

    bool AwaitReply(ComPortCommand command, std::vector<std::uint8_t>& value) {
        WaitTimer timer(CurrentClock().Now() + kServerAnswerTimeout, CurrentClock().Now());
        while (true) {
            // The first reply for this command is taken and removed, so two equal commands in a
            // row each get their own answer, in order.
            const auto found = std::find_if(m_replies.begin(), m_replies.end(), [&](const auto& r) {
                return r.command == static_cast<std::uint8_t>(command);
            });
            if (found != m_replies.end()) {
                value = found->value;
                m_replies.erase(found);
                return true;
            }
            if (timer.Left() <= Ms(0))
                return Fail(ETIMEDOUT, Name() + ": the serial server did not confirm a setting "
                                                "of its port (command " +
                                           std::to_string(static_cast<int>(command)) + ").");
            // Each wait pumps, which may add the reply to m_replies before the next search.
            if (!WaitForInput(timer)) return false;
        }
    }

    bool AwaitXon() {
        // Without a write total constant, the wait for XON has no limit and ends only on XON, a
        // stop request or a lost link.
        WaitTimer timer(std::nullopt, CurrentClock().Now());
        if (m_timeouts.writeTotalConstant != 0)
            timer = WaitTimer(CurrentClock().Now() + Ms(m_timeouts.writeTotalConstant),
                              CurrentClock().Now());
        while (m_held) {
            // Nothing has been sent yet, so the message gives 0 bytes.
            if (timer.Left() <= Ms(0))
                return Fail(ETIMEDOUT, Name() + ": the write timed out after 0 bytes.");
            if (!WaitForInput(timer)) return false;
        }
        return true;
    }

    // Hands control bytes to the connection within timeout.
    bool SendWire(const std::vector<std::uint8_t>& wire, Ms timeout) {
        // Control bytes get only a total deadline, with no idle gap.
        serial_detail::TransferLimits limits;
        const auto start = CurrentClock().Now();
        limits.deadline = start + timeout;
        std::size_t sent = 0;
        return SendBounded(wire, limits, start, sent);
    }

    // Sends wire within the limits: a total deadline and an idle gap without progress.
    bool SendBounded(const std::vector<std::uint8_t>& wire,
                     const serial_detail::TransferLimits& limits, Clock::Steady start,
                     std::size_t& sent) {
        WaitTimer timer(limits.deadline, start);
        // The idle gap is measured from the last send that moved bytes, starting at zero.
        Ms progressAt{0};
        while (sent < wire.size()) {
            const long now = m_socket->Send(wire.data() + sent, wire.size() - sent);
            if (now < 0) return LinkFailure();
            // A send that moved some bytes is followed at once by the next send, without waiting.
            if (now > 0) {
                sent += static_cast<std::size_t>(now);
                progressAt = timer.Elapsed();
                continue;
            }
            if (StopRequested()) return FailStopped();
            Ms wait = std::min(timer.Left(), kSerialStopLook);
            // The total deadline ran out; the message says how many wire bytes got through.
            if (wait <= Ms(0)) return WriteTimedOut(sent, wire.size());
            if (limits.idleGap) {
                const Ms still = timer.Elapsed() - progressAt;
                // No byte moved for the whole idle gap, even though the total deadline still has
                // time left.
                if (still >= *limits.idleGap) return WriteTimedOut(sent, wire.size());
                wait = std::min(wait, *limits.idleGap - still);
            }
            const NetworkSocket::Wait ready = m_socket->WaitFor(true, wait);
            if (ready == NetworkSocket::Wait::Failed) return LinkFailure();
            if (ready == NetworkSocket::Wait::TimedOut) timer.Charge(wait);
        }
        return true;
    }

    bool WriteTimedOut(std::size_t sent, std::size_t length) {
        return Fail(ETIMEDOUT, Name() + ": the write timed out after " + std::to_string(sent) +
                                   " of " + std::to_string(length) + " bytes.");
    }

    // How many of the data bytes the first `sent` wire bytes carried whole.
    std::size_t DataBytesIn(const std::uint8_t* data, std::size_t length, std::size_t sent) const {
        // A raw write sends the data unchanged, so wire bytes and data bytes match one to one.
        if (!Telnet()) return std::min(sent, length);
        std::size_t wire = 0;
        std::size_t count = 0;
        while (count < length) {
            // Each kIac data byte takes two wire bytes: with data 0x41, kIac, 0x42 and 2 wire
            // bytes sent the count is 1, because the kIac pair is not whole.
            const std::size_t cost = data[count] == net_detail::kIac ? 2 : 1;
            if (wire + cost > sent) break;
            wire += cost;
            ++count;
        }
        return count;
    }

    NetworkPortAddress m_address;
    std::unique_ptr<NetworkSocket> m_socket;
    std::string m_lost;  // why the connection was given up
    net_detail::TelnetDecoder m_decoder;
    // The telnet offer that waits for the first call through Usable.
    std::vector<std::uint8_t> m_pendingOut;
    // COM port answers not yet claimed by AwaitReply; modem state reports are not kept here.
    std::vector<net_detail::TelnetDecoder::ComPortReply> m_replies;
    // Unset until the server answers the COM port offer; then true for DO and false for DONT.
    std::optional<bool> m_comPort;
    // The last modem line byte the server reported; unset until the first report.
    std::optional<std::uint8_t> m_modemState;
    // Whether the modem state mask has been sent on this connection.
    bool m_maskSet = false;
    // The count of queued input bytes that came before the last purge reply; Purge drops that
    // many.
    std::size_t m_inputBeforeReply = 0;
    SerialSettings m_settings;
    SerialTimeouts m_timeouts;
    std::deque<std::uint8_t> m_input;
    // Set by XOFF and cleared by XON while XON/XOFF output flow is on.
    bool m_held = false;
    // When this side's written bytes are expected to have left the remote port.
    Clock::Steady m_lineFreeAt{};
};

}  // namespace

namespace serial_detail {

std::unique_ptr<SerialDevice> OpenNetworkDevice(const std::string& name, SerialError& error) {
    // For a name that is not a network name it returns null with error untouched, so
    // OpenSerialDevice goes on to the system backend.
    if (!IsNetworkPortName(name)) return nullptr;
    NetworkPortAddress address;
    // A network name that does not parse stops the search with EINVAL.
    if (std::string problem = ParseNetworkPort(name, address); !problem.empty()) {
        error = SerialError{EINVAL, problem + "."};
        return nullptr;
    }
    auto socket = net_detail::ConnectSocket(address.host, address.port, name, kConnectTimeout,
                                            nullptr, error);
    if (!socket) return nullptr;
    // Only the TLS kind wraps the connected socket, and a failed handshake ends the open.
    if (address.kind == NetworkPortKind::Rfc2217Tls) {
        const net_detail::TlsOptions tls{address.host, address.caFile, address.certFile,
                                         address.keyFile};
        socket = net_detail::StartTls(std::move(socket), tls, name, kConnectTimeout, error);
        if (!socket) return nullptr;
    }
    return std::make_unique<NetworkDevice>(name, std::move(address), std::move(socket));
}

}  // namespace serial_detail
}  // namespace tm_platform
