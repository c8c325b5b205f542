// In-process serial lines whose far end is a device model (SerialPeer), opened by a
// registered name such as "SIM". The line passes bytes at once; time passes only where the
// program waits (for CTS, for XON, for a reply), on CurrentClock().

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <map>
#include <mutex>
#include <set>

#include "SerialDeviceInternal.h"
#include "platform/Clock.h"
#include "platform/SerialDevice.h"
#include "platform/SerialStrings.h"

namespace tm_platform {

namespace {

using namespace std::chrono_literals;
using serial_detail::TransferLimits;

// How long a waiting simulated line sleeps before it looks at the far end (and at a stop
// request) again.
constexpr std::chrono::milliseconds kPollStep = 10ms;
// A waiting line sleeps at most kPollStep between looks, so this keeps every sleep no longer than
// kSerialStopLook and a stop request is seen at least that often.
static_assert(kPollStep <= kSerialStopLook);

// Upper-cases byte by byte, so "sim", "Sim" and "SIM" all fold to "SIM" and name lookups ignore
// case. The cast to unsigned char keeps bytes above 127 from reaching std::toupper as negative
// values.
std::string FoldCase(const std::string& text) {
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return folded;
}

// Keeps the name as the caller spelled it, for listings and for the opened device's name, while
// the map key is the folded form.
struct Registration {
    std::string name;  // as registered
    std::string description;
    SerialPeerFactory factory;
};

// One mutex guards both the registrations and the set of open lines. An entry in open makes a
// second open of the same folded name fail with EBUSY until Close erases it.
struct Registry {
    std::mutex lock;
    std::map<std::string, Registration> ports;  // by folded name
    std::set<std::string> open;                 // folded names of open lines
};

// A function-local static is built on first use, and C++ makes that construction thread-safe, so
// registration may happen before or after other statics.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

class SimulatedDevice final : public SerialDevice {
  public:
    // The far end hears Opened, with default-constructed settings, before any SettingsChanged,
    // Received or Transmit call, since the device exists only from here on.
    SimulatedDevice(std::string name, std::string key, std::shared_ptr<SerialPeer> peer)
        : SerialDevice(std::move(name)), m_key(std::move(key)), m_peer(std::move(peer)) {
        m_peer->Opened(m_settings);
    }
    // After an explicit Close, this second Close only records an EBADF failure; the peer is told
    // Closed once.
    ~SimulatedDevice() override { Close(); }

    bool IsOpen() const override { return m_open; }

    bool GetSettings(SerialSettings& settings) override {
        if (!Usable()) return false;
        settings = m_settings;
        return Succeed();
    }

    // The settings are checked before anything changes, so invalid settings leave the line as it
    // was. Turning XON/XOFF output off drops a pending hold, so writes cannot stay stuck on it.
    // The far end hears SettingsChanged only when the settings differ.
    bool SetSettings(const SerialSettings& settings) override {
        if (!Usable()) return false;
        const std::string problem = CheckSerialSettings(settings);
        if (!problem.empty()) return Fail(EINVAL, Name() + ": " + problem + ".");
        const bool changed = !(settings == m_settings);
        m_settings = settings;
        if (!m_settings.xonXoffOutput) m_held = false;
        if (changed) m_peer->SettingsChanged(m_settings);
        return Succeed();
    }

    bool GetTimeouts(SerialTimeouts& timeouts) override {
        if (!Usable()) return false;
        timeouts = m_timeouts;
        return Succeed();
    }

    bool SetTimeouts(const SerialTimeouts& timeouts) override {
        if (!Usable()) return false;
        m_timeouts = timeouts;
        return Succeed();
    }

    bool GetProperties(SerialProperties& properties) override {
        if (!Usable()) return false;
        properties.driver = "simulated";
        properties.path = Name();
        properties.maxBaudRate = 256000;
        return Succeed();
    }

    // Reads the far end's CTS directly, without collecting incoming bytes.
    bool GetCts(bool& high) override {
        if (!Connected()) return false;
        high = m_peer->Cts();
        return Succeed();
    }

    // Pumps first, so inQueue and xoffHeld include what the far end has sent by now. Each hold
    // flag is set only while its kind of flow control is on.
    bool GetStatus(SerialStatus& status) override {
        if (!Connected()) return false;
        Pump();
        status = SerialStatus{};
        status.xoffHeld = m_settings.xonXoffOutput && m_held;
        status.ctsHold = m_settings.ctsOutputFlow && !m_peer->Cts();
        status.inQueue = m_input.size();
        return Succeed();
    }

    // Pumps before clearing, so bytes the far end has already sent are discarded too rather than
    // showing up in the next Read.
    bool Purge(bool input, bool output) override {
        if (!Usable()) return false;
        if (input) {
            Pump();
            m_input.clear();
        }
        (void)output;  // nothing waits on the way out: bytes reach the far end at once
        return Succeed();
    }

    // Each pass pumps, drains into the caller's buffer, then checks the limits that ReadLimits
    // derived from the timeouts. Running out of time is a success with fewer bytes, not a failure.
    // Example: with a 50 ms interval, if 3 bytes arrive and then nothing, the read returns
    // received = 3 once 50 ms pass without a byte.
    bool Read(std::uint8_t* data, std::size_t length, std::size_t& received) override {
        received = 0;
        if (!Connected()) return false;
        if (StopRequested()) return FailStopped();
        Clock& clock = CurrentClock();
        const TransferLimits limits = serial_detail::ReadLimits(m_timeouts, length, clock.Now());
        auto quietSince = clock.Now();  // the read's start, then its last byte
        while (true) {
            Pump();
            const std::size_t got =
                serial_detail::DrainQueue(m_input, data + received, length - received);
            received += got;
            const auto now = clock.Now();
            if (got > 0) quietSince = now;
            // With atOnce, the read returns after one pass with whatever was queued, possibly zero
            // bytes.
            if (received == length || limits.atOnce) return Succeed();
            if (limits.interval && received > 0 && now - quietSince >= *limits.interval)
                return Succeed();
            if (limits.idleGap && now - quietSince >= *limits.idleGap) return Succeed();
            // The sleep is the shorter of kPollStep and the time left to the deadline or idle gap,
            // rounded up, so it never wakes before a limit. Example: with the deadline 3.2 ms
            // away, the line sleeps 4 ms, and the next pass returns.
            auto step = kPollStep;
            if (limits.deadline) {
                if (now >= *limits.deadline) return Succeed();
                step = std::min(
                    step, std::chrono::ceil<std::chrono::milliseconds>(*limits.deadline - now));
            }
            if (limits.idleGap)
                step = std::min(step, std::chrono::ceil<std::chrono::milliseconds>(
                                          quietSince + *limits.idleGap - now));
            if (StopRequested()) return FailStopped();
            clock.Sleep(step);
            // The far end may have dropped during the sleep, so the loop checks again before
            // pumping.
            if (!Connected()) return false;
        }
    }

    // Waits only while MayTransmit refuses. Unlike Read, running out of time fails with ETIMEDOUT,
    // and written tells how many bytes did pass. movedAt restarts the idle gap each time bytes
    // pass.
    bool Write(const std::uint8_t* data, std::size_t length, std::size_t& written) override {
        written = 0;
        if (!Connected()) return false;
        if (StopRequested()) return FailStopped();
        Clock& clock = CurrentClock();
        const TransferLimits limits = serial_detail::WriteLimits(m_timeouts, length, clock.Now());
        auto movedAt = clock.Now();
        while (written < length) {
            if (!MayTransmit()) {
                const auto now = clock.Now();
                const bool late = limits.deadline && now >= *limits.deadline;
                const bool still = limits.idleGap && now - movedAt >= *limits.idleGap;
                if (late || still)
                    return Fail(ETIMEDOUT, Name() + ": the write timed out after " +
                                               std::to_string(written) + " of " +
                                               std::to_string(length) + " bytes.");
                auto step = kPollStep;
                if (limits.deadline)
                    step = std::min(
                        step, std::chrono::ceil<std::chrono::milliseconds>(*limits.deadline - now));
                if (limits.idleGap)
                    step = std::min(step, std::chrono::ceil<std::chrono::milliseconds>(
                                              movedAt + *limits.idleGap - now));
                if (StopRequested()) return FailStopped();
                clock.Sleep(step);
                if (!Connected()) return false;
                continue;
            }
            // Bytes that the far end may take pass in one piece, as a driver takes a frame.
            std::size_t run = 1;
            // With CTS or XON/XOFF flow control on, one byte passes per pass, so a CTS drop or an
            // XOFF seen between bytes stops the rest. Example: 10 bytes with XON/XOFF give 10
            // Received calls, each after a MayTransmit that pumps.
            if (!m_settings.ctsOutputFlow && !m_settings.xonXoffOutput) run = length - written;
            m_peer->Received(std::span<const std::uint8_t>(data + written, run));
            written += run;
            movedAt = clock.Now();
        }
        return Succeed();
    }

    // The peer hears Closed before the name is freed. The registry lock is held only for the
    // erase.
    bool Close() override {
        if (!m_open) return Fail(EBADF, Name() + " is not open.");
        m_open = false;
        m_peer->Closed();
        std::lock_guard lock(TheRegistry().lock);
        TheRegistry().open.erase(m_key);
        return Succeed();
    }

  private:
    bool Usable() { return m_open ? true : Fail(EBADF, Name() + " is not open."); }

    // A far end that has gone away is reported through FailDisconnected with EIO, after the open
    // check.
    bool Connected() {
        if (!Usable()) return false;
        if (!m_peer->Connected()) return FailDisconnected(EIO);
        return true;
    }

    // Pumps only when XON/XOFF is on, so an XOFF or XON sent since the last look updates m_held
    // before the decision.
    bool MayTransmit() {
        if (m_settings.ctsOutputFlow && !m_peer->Cts()) return false;
        if (m_settings.xonXoffOutput) {
            Pump();
            if (m_held) return false;
        }
        return true;
    }

    // Collects what the far end has sent by now.
    void Pump() {
        // The scratch buffer is reused to keep its capacity, and it is cleared so that only this
        // call's bytes go to TakeIncoming.
        m_scratch.clear();
        m_peer->Transmit(m_scratch);
        serial_detail::TakeIncoming(m_scratch, m_settings.xonXoffOutput, m_input, m_held);
    }

    std::string m_key;
    std::shared_ptr<SerialPeer> m_peer;
    // A device is constructed only by a successful OpenSimulatedDevice, so it starts open.
    bool m_open = true;
    SerialSettings m_settings;
    SerialTimeouts m_timeouts;
    std::deque<std::uint8_t> m_input;
    std::vector<std::uint8_t> m_scratch;
    // Set by TakeIncoming from the incoming bytes; it is consulted only while xonXoffOutput is on.
    bool m_held = false;
};

}  // namespace

// Replaces any registration with the same folded name. Lines already open keep the peer they were
// given.
void RegisterSimulatedPort(const std::string& name, SerialPeerFactory factory,
                           const std::string& description) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.lock);
    registry.ports[FoldCase(name)] = Registration{name, description, std::move(factory)};
}

// Leaves lines that are already open untouched; their names stay in open until they close.
void UnregisterSimulatedPort(const std::string& name) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.lock);
    registry.ports.erase(FoldCase(name));
}

bool IsSimulatedPort(const std::string& name) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.lock);
    return registry.ports.count(FoldCase(name)) != 0;
}

// Ordered by folded name, since std::map keeps its keys sorted, but each entry reports the name as
// registered.
std::vector<SimulatedPortInfo> SimulatedPorts() {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.lock);
    std::vector<SimulatedPortInfo> ports;
    for (const auto& [key, registration] : registry.ports)
        ports.push_back(SimulatedPortInfo{registration.name, registration.description});
    return ports;
}

namespace serial_detail {

// An unregistered name returns null with error untouched. The name is reserved in open under the
// lock, so a concurrent open of the same name gets EBUSY rather than a second peer.
std::unique_ptr<SerialDevice> OpenSimulatedDevice(const std::string& name, SerialError& error) {
    const std::string key = FoldCase(name);
    SerialPeerFactory factory;
    std::string registered;
    {
        Registry& registry = TheRegistry();
        std::lock_guard lock(registry.lock);
        const auto found = registry.ports.find(key);
        if (found == registry.ports.end()) return nullptr;
        if (registry.open.count(key) != 0) {
            error =
                SerialError{EBUSY, FillTableText(SerialString(kStrPortBusy), found->second.name)};
            return nullptr;
        }
        factory = found->second.factory;
        registered = found->second.name;
        registry.open.insert(key);
    }
    // The factory runs without the lock. An empty factory or a null peer undoes the reservation
    // and reports ENODEV.
    std::shared_ptr<SerialPeer> peer = factory ? factory() : nullptr;
    if (!peer) {
        Registry& registry = TheRegistry();
        std::lock_guard lock(registry.lock);
        registry.open.erase(key);
        error = SerialError{ENODEV, FillTableText(SerialString(kStrPortNoDevice), registered)};
        return nullptr;
    }
    // The device takes the registered spelling as its name and keeps the folded key for Close.
    return std::make_unique<SimulatedDevice>(registered, key, std::move(peer));
}

}  // namespace serial_detail
}  // namespace tm_platform
