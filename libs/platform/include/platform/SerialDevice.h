#pragma once
// One serial line as the port objects need it: open by name, line settings, total time-outs,
// CTS and XOFF state, purge, read, write, close. Backends: POSIX termios (real ports, USB
// adapters, pseudo-terminals), serial servers on the network (RFC 2217 or raw TCP) and
// in-process simulated lines whose far end is a SerialPeer.
// Every deadline is measured on CurrentClock().

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Clock.h"

namespace tm_platform {

// The numeric values are those of the settings tables (parity 0-4, stop bits 0-2, RTS 0-3);
// a value outside them can be stored and is refused when the settings are applied.
enum class SerialParity : std::uint8_t { None = 0, Odd = 1, Even = 2, Mark = 3, Space = 4 };
enum class SerialStopBits : std::uint8_t { One = 0, OneAndHalf = 1, Two = 2 };
enum class SerialRtsControl : std::uint8_t { Disable = 0, Enable = 1, Handshake = 2, Toggle = 3 };

struct SerialSettings {
    std::uint32_t baudRate = 9600;
    std::uint8_t dataBits = 8;  // 5 to 8
    SerialParity parity = SerialParity::None;
    SerialStopBits stopBits = SerialStopBits::One;
    bool ctsOutputFlow = false;  // output waits while CTS is low
    bool dsrOutputFlow = false;  // kept for the port objects; termios has no DSR handshake
    bool xonXoffOutput = false;  // output stops at a received XOFF until XON
    bool xonXoffInput = false;   // the line sends XOFF/XON when its input fills
    SerialRtsControl rtsControl = SerialRtsControl::Enable;  // Toggle: RTS high while sending

    bool operator==(const SerialSettings&) const = default;
};

// Why settings cannot be applied, or an empty text when they can.
std::string CheckSerialSettings(const SerialSettings& settings);

// Time-outs in milliseconds. A read of n bytes ends when they have come, when
// readTotalConstant + n x readTotalMultiplier ms have passed, (readInterval > 0) when no byte
// came for readInterval ms after the first one, or (readIdleGap > 0) when the line has been
// quiet for readIdleGap ms, counted from the read's start and again after each byte.
// readInterval = kSerialReadAtOnce with both read totals 0 returns at once with what has
// arrived. All read fields 0: the read waits for its bytes. A write of n bytes must have left
// within writeTotalConstant + n x writeTotalMultiplier ms (both 0: no limit) and, with
// writeIdleGap > 0, fails as soon as none of its bytes has left for writeIdleGap ms (a line
// held by CTS or XOFF, or a far end that stopped reading). A read's time-outs start once
// what was written before it has had time to leave at the line's rate.
inline constexpr std::uint32_t kSerialReadAtOnce = 0xFFFFFFFFu;

struct SerialTimeouts {
    std::uint32_t readInterval = 0;
    std::uint32_t readTotalMultiplier = 0;
    std::uint32_t readTotalConstant = 0;
    std::uint32_t writeTotalMultiplier = 0;
    std::uint32_t writeTotalConstant = 0;
    std::uint32_t readIdleGap = 0;
    std::uint32_t writeIdleGap = 0;

    bool operator==(const SerialTimeouts&) const = default;
};

// What the driver says of itself.
struct SerialProperties {
    std::string driver;  // "termios" or "simulated"
    std::string path;    // the device path or the simulated port's name
    std::uint32_t maxBaudRate = 0;
};

// The line's state, read and cleared in one call.
struct SerialStatus {
    bool xoffHeld = false;  // output waits for XON after a received XOFF
    bool ctsHold = false;   // output waits for CTS
    std::size_t inQueue = 0;
    std::size_t outQueue = 0;
};

// A failure: the system error number (errno values) and a sentence that names the port.
struct SerialError {
    int code = 0;
    std::string text;
};

class SerialDevice {
  public:
    using NoticeSink = std::function<void(const std::string&)>;
    using CancelCheck = StopCheck;

    virtual ~SerialDevice() = default;
    SerialDevice(const SerialDevice&) = delete;
    SerialDevice& operator=(const SerialDevice&) = delete;

    const std::string& Name() const { return m_name; }

    virtual bool GetSettings(SerialSettings& settings) = 0;
    virtual bool SetSettings(const SerialSettings& settings) = 0;
    virtual bool GetTimeouts(SerialTimeouts& timeouts) = 0;
    virtual bool SetTimeouts(const SerialTimeouts& timeouts) = 0;
    virtual bool GetProperties(SerialProperties& properties) = 0;
    // CTS as the device drives it. A device without modem lines reads high.
    virtual bool GetCts(bool& high) = 0;
    virtual bool GetStatus(SerialStatus& status) = 0;
    // Discards what waits in either direction (a pending XOFF hold stays).
    virtual bool Purge(bool input, bool output) = 0;
    // Reads up to length bytes within the read time-outs; received tells how many came
    // (fewer when the time ran out, which is not a failure).
    virtual bool Read(std::uint8_t* data, std::size_t length, std::size_t& received) = 0;
    // Succeeds when every byte has left the port within the write time-outs; written tells
    // how many did. A failed write drops what is left of its own bytes and nothing else:
    // bytes that an earlier call handed to the port are never thrown away.
    virtual bool Write(const std::uint8_t* data, std::size_t length, std::size_t& written) = 0;
    // Releases the port; later calls fail.
    virtual bool Close() = 0;
    virtual bool IsOpen() const = 0;

    int LastError() const { return m_error.code; }
    const std::string& LastErrorText() const { return m_error.text; }
    // Where the device says things worth a line in its owner's log (each said once).
    void SetNoticeSink(NoticeSink sink) { m_notices = std::move(sink); }
    // A stop request: every wait inside Read and Write asks it at least every
    // kSerialStopLook; once it answers true the call fails with ECANCELED. Called on the
    // thread that uses the device; null for none.
    void SetCancel(CancelCheck check) { m_cancel = std::move(check); }

  protected:
    explicit SerialDevice(std::string name) : m_name(std::move(name)) {}
    bool Fail(int code, std::string text);
    bool Succeed();
    void Notice(const std::string& text);
    bool StopRequested() const { return m_cancel && m_cancel(); }
    // ECANCELED with a text that names the port.
    bool FailStopped();
    // The port went away under the program (code: the system's word for it).
    bool FailDisconnected(int code);

  private:
    std::string m_name;
    SerialError m_error;
    NoticeSink m_notices;
    CancelCheck m_cancel;
};

// How often a waiting transfer looks at its stop request, at the longest.
inline constexpr std::chrono::milliseconds kSerialStopLook = kStopLook;

// Whether a system error means the device is gone (unplugged, hung up).
bool IsDisconnectError(int code);

// Opens a port by name exclusively: a registered simulated port, a serial server on the
// network ("rfc2217://host:port", "tcp://host:port": platform/NetworkPort.h), else a device
// path ("/dev/ttyUSB0", or a bare "ttyUSB0" under /dev). Null, with the reason in error, when
// the port does not exist, cannot be reached, is held by another program or is not a serial
// line.
std::unique_ptr<SerialDevice> OpenSerialDevice(const std::string& name,
                                               SerialError* error = nullptr);

// The far end of a simulated line: a device model. Its calls come on the thread that uses
// the device. Time, where it matters, is CurrentClock().
class SerialPeer {
  public:
    virtual ~SerialPeer() = default;
    virtual void Opened(const SerialSettings& /*settings*/) {}
    virtual void Closed() {}
    // The program changed the line's baud rate, framing or flow control.
    virtual void SettingsChanged(const SerialSettings& /*settings*/) {}
    // Bytes that left the program's side, in order.
    virtual void Received(std::span<const std::uint8_t> bytes) = 0;
    // Appends what the device has sent by now; asked whenever the program looks for input.
    virtual void Transmit(std::vector<std::uint8_t>& toProgram) = 0;
    virtual bool Cts() { return true; }
    // False while the cable is out: reads and writes fail.
    virtual bool Connected() { return true; }
};

using SerialPeerFactory = std::function<std::shared_ptr<SerialPeer>()>;

// Makes name (compared without regard to case) open a simulated line whose far end the factory
// makes, one per open. Replaces an earlier registration of the name.
void RegisterSimulatedPort(const std::string& name, SerialPeerFactory factory,
                           const std::string& description = std::string());
void UnregisterSimulatedPort(const std::string& name);
bool IsSimulatedPort(const std::string& name);

struct SimulatedPortInfo {
    std::string name;
    std::string description;
};
std::vector<SimulatedPortInfo> SimulatedPorts();

}  // namespace tm_platform
