// The network backend against a serial server played by the test on the loopback: what it
// sets on the remote port, every byte value both ways, CTS as the server reports it, and a
// server that refuses, never answers or drops the connection.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <functional>
#include <mutex>
#include <thread>

#include "TelnetComPort.h"
#include "platform/SerialDevice.h"

using namespace std::chrono_literals;
using namespace tm_platform;
using namespace tm_platform::net_detail;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Steady = std::chrono::steady_clock;

// A serial server on 127.0.0.1: takes one connection and plays RFC 2217 as told.
class FakeServer {
  public:
    // The defaults make a willing RFC 2217 server that confirms what it is told and has no modem
    // state to report.
    struct Behaviour {
        bool answer = true;             // answers negotiations and commands at all
        bool comPort = true;            // DO (else DONT) the COM-PORT-OPTION
        std::optional<std::uint8_t> modemState;  // said when asked
        std::optional<std::uint32_t> confirmedBaud;  // instead of the speed asked for
        bool telnet = true;             // false: a raw TCP server
        Bytes aroundPurge[2];           // sent just before and just after a purge's answer
    };

    // Binding to port 0 lets the system pick a free loopback port, which getsockname reads back.
    // The server thread starts only once m_port is known.
    explicit FakeServer(Behaviour behaviour) : m_behaviour(behaviour) {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listener, 1);
        socklen_t size = sizeof address;
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    // The thread is stopped and joined before the sockets are closed, so it never works on a
    // closed descriptor.
    ~FakeServer() {
        m_stop = true;
        m_thread.join();
        if (m_client >= 0) close(m_client);
        close(m_listener);
    }

    // The scheme follows the telnet flag; options such as "?cts=off" are appended as given.
    std::string Name(const std::string& options = "") const {
        return std::string(m_behaviour.telnet ? "rfc2217" : "tcp") + "://127.0.0.1:" +
               std::to_string(m_port) + options;
    }

    // Data bytes the program sent, and the COM-PORT commands it gave (code, value).
    Bytes Data() {
        // Returns a copy taken under the lock, because the server thread appends to these while
        // the test reads them.
        std::lock_guard lock(m_lock);
        return m_data;
    }
    std::vector<std::pair<std::uint8_t, Bytes>> Commands() {
        std::lock_guard lock(m_lock);
        return m_commands;
    }
    // Sends bytes as they stand (the test escapes them).
    void Send(const Bytes& wire) {
        // Queued bytes go out on the server thread's next pass, within about 10 ms.
        std::lock_guard lock(m_lock);
        m_outgoing.insert(m_outgoing.end(), wire.begin(), wire.end());
    }
    // On its next pass the server thread closes the connection and ends, so the client sees the
    // connection drop.
    void Hang() { m_hang = true; }

  private:
    void Serve() {
        // Waits for the one connection in 20 ms polls, so the destructor's stop is noticed even if
        // nobody ever connects.
        while (!m_stop && m_client < 0) {
            pollfd entry{m_listener, POLLIN, 0};
            if (poll(&entry, 1, 20) > 0) m_client = accept(m_listener, nullptr, nullptr);
        }
        while (!m_stop) {
            {
                std::lock_guard lock(m_lock);
                // Queued bytes, including the answers Take prepared, leave in one send before the
                // next read. MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE.
                if (!m_outgoing.empty()) {
                    ::send(m_client, m_outgoing.data(), m_outgoing.size(), MSG_NOSIGNAL);
                    m_outgoing.clear();
                }
            }
            if (m_hang) {
                close(m_client);
                m_client = -1;
                return;
            }
            pollfd entry{m_client, POLLIN, 0};
            // The 10 ms poll means queued bytes, Hang and stop are each acted on within about that
            // time.
            if (poll(&entry, 1, 10) <= 0) continue;
            std::uint8_t chunk[4096];
            const ssize_t got = recv(m_client, chunk, sizeof chunk, 0);
            // A closed or failed connection ends the thread.
            if (got <= 0) return;
            Take(Bytes(chunk, chunk + got));
        }
    }

    // A server's reading of the client's side of the protocol.
    void Take(const Bytes& bytes) {
        std::lock_guard lock(m_lock);
        // A raw TCP server takes every byte as data.
        if (!m_behaviour.telnet) {
            m_data.insert(m_data.end(), bytes.begin(), bytes.end());
            return;
        }
        // Bytes wait in m_pending until a whole command is there. Each break below leaves i at the
        // start of an unfinished command, and only the bytes before it are removed at the end.
        for (const std::uint8_t byte : bytes) m_pending.push_back(byte);
        std::size_t i = 0;
        while (i < m_pending.size()) {
            if (m_pending[i] != kIac) {
                m_data.push_back(m_pending[i++]);
                continue;
            }
            if (i + 1 >= m_pending.size()) break;
            const std::uint8_t verb = m_pending[i + 1];
            // IAC IAC stands for one 0xFF data byte.
            if (verb == kIac) {
                m_data.push_back(kIac);
                i += 2;
            } else if (verb == kWill || verb == kDo || verb == kWont || verb == kDont) {
                if (i + 2 >= m_pending.size()) break;
                // Only the client's WILL for the COM-PORT option is answered, with DO or DONT as
                // Behaviour says; every other three-byte negotiation is passed over.
                if (m_behaviour.answer && verb == kWill && m_pending[i + 2] == kOptionComPort)
                    AppendNegotiation(m_outgoing, m_behaviour.comPort ? kDo : kDont,
                                      kOptionComPort);
                i += 3;
            } else if (verb == kSb) {
                // Scans from after IAC SB for IAC SE, turning each IAC IAC into one 0xFF. The
                // value begins with the option byte, which Command checks.
                std::size_t end = i + 2;
                Bytes value;
                bool complete = false;
                while (end + 1 < m_pending.size()) {
                    if (m_pending[end] == kIac && m_pending[end + 1] == kSe) {
                        complete = true;
                        break;
                    }
                    if (m_pending[end] == kIac && m_pending[end + 1] == kIac) ++end;
                    value.push_back(m_pending[end++]);
                }
                // An unfinished subnegotiation is parsed again from its start once more bytes
                // arrive.
                if (!complete) break;
                Command(value);
                i = end + 2;
            } else {
                // Any other command is two bytes long and is skipped.
                i += 2;
            }
        }
        m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(i));
    }

    void Command(const Bytes& sub) {
        // Only COM-PORT subnegotiations that carry a code are taken. The command is recorded
        // before any decision to answer, so even a silent server shows what it was told.
        if (sub.size() < 2 || sub[0] != kOptionComPort) return;
        const std::uint8_t code = sub[1];
        Bytes value(sub.begin() + 2, sub.end());
        m_commands.emplace_back(code, value);
        if (!m_behaviour.answer) return;
        if (code == static_cast<std::uint8_t>(ComPortCommand::NotifyModemState)) {
            // A server without modem state gives no answer at all to a modem-state request.
            if (!m_behaviour.modemState) return;
            value = {*m_behaviour.modemState};
        }
        if (code == static_cast<std::uint8_t>(ComPortCommand::SetBaudRate) &&
            m_behaviour.confirmedBaud) {
            // The confirmed speed replaces the one asked for, sent as four bytes with the most
            // significant first. For example, 9600 is 0x2580, sent as 00 00 25 80.
            const std::uint32_t baud = *m_behaviour.confirmedBaud;
            value = {static_cast<std::uint8_t>(baud >> 24), static_cast<std::uint8_t>(baud >> 16),
                     static_cast<std::uint8_t>(baud >> 8), static_cast<std::uint8_t>(baud)};
        }
        // The answer repeats the value under the code plus kServerReplyOffset. For a purge,
        // Behaviour's bytes go right before and after it as escaped data, all into the same queue
        // and so out in one send.
        const bool purge = code == static_cast<std::uint8_t>(ComPortCommand::PurgeData);
        if (purge) AppendData(m_outgoing, m_behaviour.aroundPurge[0]);
        AppendComPortCommand(m_outgoing,
                             static_cast<ComPortCommand>(code + kServerReplyOffset), value);
        if (purge) AppendData(m_outgoing, m_behaviour.aroundPurge[1]);
    }

    Behaviour m_behaviour;
    int m_listener = -1;
    int m_client = -1;
    std::uint16_t m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_hang{false};
    std::mutex m_lock;
    Bytes m_pending;
    Bytes m_outgoing;
    Bytes m_data;
    std::vector<std::pair<std::uint8_t, Bytes>> m_commands;
};

// Starts from the default Behaviour and applies the change the lambda makes.
FakeServer::Behaviour Behave(const std::function<void(FakeServer::Behaviour&)>& set) {
    FakeServer::Behaviour behaviour;
    set(behaviour);
    return behaviour;
}

// Opens a named port and sets short time-outs. Failures are reported as non-fatal expectations,
// with the error text.
std::unique_ptr<SerialDevice> Open(const std::string& name) {
    SerialError error;
    auto device = OpenSerialDevice(name, &error);
    EXPECT_TRUE(device) << error.text;
    if (device) {
        EXPECT_TRUE(device->SetTimeouts({0, 5, 500, 50, 2000}));
    }
    return device;
}

Bytes AllByteValues() {
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
    return all;
}

// Escapes data the way the client does, for bytes the test sends from the server through Send,
// which adds no escaping of its own.
Bytes Escaped(const Bytes& data) {
    Bytes wire;
    AppendData(wire, data);
    return wire;
}

TEST(SerialNetwork, SettingsAreMadeOnTheRemotePortAndConfirmedByTheServer) {
    FakeServer server(FakeServer::Behaviour{});
    auto line = Open(server.Name());
    ASSERT_TRUE(line);
    SerialSettings settings;
    settings.baudRate = 38400;
    settings.parity = SerialParity::Even;
    settings.stopBits = SerialStopBits::Two;
    settings.dataBits = 7;
    settings.ctsOutputFlow = true;
    ASSERT_TRUE(line->SetSettings(settings)) << line->LastErrorText();
    // Codes 1 to 5 carry speed, data bits, parity, stop bits and flow control, and 38400 goes as
    // 00 00 96 00. Order is not checked, only that each command appears among those sent.
    const std::vector<std::pair<std::uint8_t, Bytes>> expected = {
        {1, {0x00, 0x00, 0x96, 0x00}}, {2, {7}}, {3, {kParityEven}}, {4, {kStopTwo}},
        {5, {kFlowHardware}}};
    const auto commands = server.Commands();
    ASSERT_GE(commands.size(), expected.size());
    for (const auto& command : expected)
        EXPECT_NE(std::find(commands.begin(), commands.end(), command), commands.end())
            << "command " << int(command.first);
    SerialSettings back;
    ASSERT_TRUE(line->GetSettings(back));
    // GetSettings must return the settings exactly as they were set.
    EXPECT_EQ(back, settings);
}

TEST(SerialNetwork, ASpeedTheServerDidNotSetIsAFailure) {
    // The server confirms 9600 whatever it is asked, so asking for 38400 has to fail.
    FakeServer server(Behave([](auto& b) { b.confirmedBaud = 9600; }));
    auto line = Open(server.Name());
    SerialSettings settings;
    settings.baudRate = 38400;
    EXPECT_FALSE(line->SetSettings(settings));
    EXPECT_NE(line->LastErrorText().find("set the port to 9600 baud, not 38400"),
              std::string::npos)
        << line->LastErrorText();
}

TEST(SerialNetwork, EveryByteValueCrossesBothWays) {
    for (const bool telnet : {true, false}) {
        SCOPED_TRACE(telnet ? "rfc2217" : "tcp");
        FakeServer server(Behave([&](auto& b) { b.telnet = telnet; }));
        auto line = Open(server.Name());
        ASSERT_TRUE(line->SetSettings(SerialSettings{})) << line->LastErrorText();
        const Bytes all = AllByteValues();
        std::size_t written = 0;
        ASSERT_TRUE(line->Write(all.data(), all.size(), written)) << line->LastErrorText();
        EXPECT_EQ(written, all.size());
        // Through telnet the 0xFF byte must arrive doubled, so the test escapes what it sends; a
        // raw server sends the bytes plain.
        server.Send(telnet ? Escaped(all) : all);
        Bytes back(all.size());
        std::size_t received = 0;
        ASSERT_TRUE(line->Read(back.data(), back.size(), received)) << line->LastErrorText();
        EXPECT_EQ(back, all);
        // The server thread records bytes at its own pace, so the test waits up to 2 s for all 256
        // to arrive.
        const auto until = Steady::now() + 2s;
        while (server.Data().size() < all.size() && Steady::now() < until)
            std::this_thread::sleep_for(5ms);
        EXPECT_EQ(server.Data(), all);
    }
}

TEST(SerialNetwork, CtsIsTheModemStateTheServerReports) {
    // 0x10 is the CTS bit of the RFC 2217 modem state, so the first GetCts answers true.
    FakeServer server(Behave([](auto& b) { b.modemState = 0x10; }));
    auto line = Open(server.Name());
    bool cts = false;
    ASSERT_TRUE(line->GetCts(cts)) << line->LastErrorText();
    EXPECT_TRUE(cts);
    // The server tells of a change unasked: CTS dropped.
    server.Send({kIac, kSb, kOptionComPort, 107, 0x01, kIac, kSe});
    // The unasked report carries only 0x01, so the CTS bit is clear. GetCts is polled for up to 2
    // s until the change is seen.
    const auto until = Steady::now() + 2s;
    while (cts && Steady::now() < until) {
        ASSERT_TRUE(line->GetCts(cts));
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_FALSE(cts);
}

TEST(SerialNetwork, AServerWithoutCtsIsNamedWithTheWayOut) {
    {
        FakeServer server(FakeServer::Behaviour{});  // says no modem state
        auto line = Open(server.Name());
        bool cts = false;
        // The modem-state request goes unanswered, so GetCts fails, and its text points to the
        // ?cts=off option.
        EXPECT_FALSE(line->GetCts(cts));
        EXPECT_NE(line->LastErrorText().find("?cts=off"), std::string::npos)
            << line->LastErrorText();
    }
    {
        FakeServer server(FakeServer::Behaviour{});
        // With ?cts=off, CTS is reported as on without asking the server.
        auto line = Open(server.Name("?cts=off"));
        bool cts = false;
        EXPECT_TRUE(line->GetCts(cts)) << line->LastErrorText();
        EXPECT_TRUE(cts);
    }
}

TEST(SerialNetwork, APurgeDropsWhatWasOnItsWayBeforeTheServerPurged) {
    // Stale bytes, the purge's answer and a fresh reply, all in one piece from the server.
    FakeServer server(Behave([](auto& b) {
        // Three stale bytes before the purge's answer and one fresh byte after it are queued in
        // one Command call, so they are sent together.
        b.aroundPurge[0] = {0x0A, 0x0B, 0x0C};
        b.aroundPurge[1] = {0x42};
    }));
    auto line = Open(server.Name());
    ASSERT_TRUE(line->SetSettings(SerialSettings{}));
    ASSERT_TRUE(line->Purge(true, false)) << line->LastErrorText();
    std::uint8_t byte = 0;
    std::size_t received = 0;
    // Only the byte after the purge's answer is read. What the server sent before that answer is
    // dropped, even though it arrived in the same piece.
    ASSERT_TRUE(line->Read(&byte, 1, received));
    EXPECT_EQ(received, 1u);
    EXPECT_EQ(byte, 0x42);
}

struct RefusalCase {
    const char* what;
    FakeServer::Behaviour behaviour;
    const char* text;
};

TEST(SerialNetwork, AServerThatCannotServeTheLineIsRefusedWithTheReason) {
    // With DONT for the COM-PORT option, or no answer at all, the open still succeeds and the
    // failure shows up at SetSettings.
    const RefusalCase cases[] = {
        {"no RFC 2217", Behave([](auto& b) { b.comPort = false; }), "speaks no RFC 2217"},
        {"accepts and never answers", Behave([](auto& b) { b.answer = false; }),
         "did not answer the telnet negotiation"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        FakeServer server(c.behaviour);
        auto line = Open(server.Name());
        ASSERT_TRUE(line);
        EXPECT_FALSE(line->SetSettings(SerialSettings{}));
        EXPECT_NE(line->LastErrorText().find(c.text), std::string::npos) << line->LastErrorText();
    }
}

TEST(SerialNetwork, NoServerOrNoHostIsSaidWhenOpening) {
    // Binding port 0 and closing the socket again gives a loopback port nobody listens on, so
    // connecting there is refused.
    int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    const int freePort = ntohs(address.sin_port);
    close(probe);  // nobody listens there now
    // The .invalid top-level domain is reserved and never resolves; a name without a port is
    // refused before any lookup.
    const std::pair<std::string, std::string> cases[] = {
        {"rfc2217://127.0.0.1:" + std::to_string(freePort), "refused the connection"},
        {"tcp://no-such-register.invalid:2000", "is unknown"},
        {"rfc2217://127.0.0.1", "lacks its port"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        SerialError error;
        EXPECT_FALSE(OpenSerialDevice(name, &error));
        // Every failure carries a non-zero code as well as its text.
        EXPECT_NE(error.code, 0);
        EXPECT_NE(error.text.find(text), std::string::npos) << error.text;
    }
}

TEST(SerialNetwork, ADroppedConnectionIsAHangUp) {
    FakeServer server(FakeServer::Behaviour{});
    auto line = Open(server.Name());
    ASSERT_TRUE(line->SetSettings(SerialSettings{}));
    // After the server closes the connection, the read fails with an error that counts as a
    // disconnect.
    server.Hang();
    Bytes block(2048);
    std::size_t received = 0;
    EXPECT_FALSE(line->Read(block.data(), block.size(), received));
    EXPECT_TRUE(IsDisconnectError(line->LastError())) << line->LastErrorText();
    EXPECT_NE(line->LastErrorText().find("connection to the serial server was lost"),
              std::string::npos);
    // Until the port is closed, every call says the same; closing releases it.
    EXPECT_FALSE(line->Write(block.data(), 1, received));
    EXPECT_TRUE(IsDisconnectError(line->LastError())) << line->LastErrorText();
    // Close succeeds after the loss and lets go of the line.
    EXPECT_TRUE(line->Close()) << line->LastErrorText();
}

TEST(SerialNetwork, AStopRequestEndsAWaitWithinHalfASecond) {
    FakeServer server(FakeServer::Behaviour{});
    auto line = Open(server.Name());
    ASSERT_TRUE(line->SetSettings(SerialSettings{}));
    // A 60-second read limit, so only the stop can end the read within the test's bounds.
    ASSERT_TRUE(line->SetTimeouts({0, 0, 60000, 0, 0}));
    const auto start = Steady::now();
    // The stop is asked for once 200 ms have passed, and the read must end before 700 ms, within
    // half a second of the request.
    line->SetCancel([&] { return Steady::now() - start > 200ms; });
    Bytes block(2048);
    std::size_t received = 0;
    EXPECT_FALSE(line->Read(block.data(), block.size(), received));
    EXPECT_EQ(line->LastError(), ECANCELED);
    EXPECT_LT(Steady::now() - start, 700ms);
}

TEST(SerialNetwork, ARawServerKeepsItsOwnSpeed) {
    FakeServer server(Behave([](auto& b) { b.telnet = false; }));
    auto line = Open(server.Name());
    SerialSettings settings;
    // Default settings pass while 38400 is refused, because without baud= the raw server's fixed
    // speed is 9600.
    EXPECT_TRUE(line->SetSettings(settings)) << line->LastErrorText();
    settings.baudRate = 38400;
    EXPECT_FALSE(line->SetSettings(settings));
    EXPECT_NE(line->LastErrorText().find("cannot be switched to 38400 baud"), std::string::npos)
        << line->LastErrorText();
    bool cts = false;
    // GetCts succeeds with true on a raw server, which is never sent a modem-state request.
    EXPECT_TRUE(line->GetCts(cts));
    EXPECT_TRUE(cts) << "a raw server has no modem lines to report";
}

}  // namespace
