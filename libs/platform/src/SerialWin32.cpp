// The Win32 backend: COM ports through the communications calls. CreateFile opens a port for
// this program alone; the driver does the framing and the flow control (CTS, RTS, XON/XOFF)
// and tells the XOFF and CTS holds through ClearCommError. Every transfer is bounded by the
// total time-outs measured on CurrentClock(), as in the termios backend: the port's own
// time-outs (SetCommTimeouts) are set for each wait so that ReadFile and WriteFile return
// within the time this transfer has left, never later.

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>

#include "ErrorTextWin32.h"
#include "SerialDeviceInternal.h"
#include "SerialTiming.h"
#include "SerialWin32Calls.h"
#include "platform/SerialStrings.h"
#include "platform/Clock.h"
#include "platform/SerialDevice.h"

namespace tm_platform {

namespace {

using Ms = std::chrono::milliseconds;
using serial_detail::CharacterTime;
using serial_detail::WaitTimer;

// What the driver queues each way; larger than any frame of the register.
constexpr DWORD kQueueSize = 16 * 1024;
// The shortest look at a draining transmit queue.
constexpr Ms kShortestDrainStep{1};

serial_detail::Win32CommCalls& Calls() {
    return serial_detail::CommCalls();
}

// "COM5" and "com5" open "\\.\COM5", the name every COM port answers to (COM10 and above
// only answer to it); a name that already has the device prefix is taken as it is.
std::wstring DevicePath(const std::string& name) {
    const std::wstring wide(name.begin(), name.end());
    if (wide.rfind(L"\\\\.\\", 0) == 0 || wide.rfind(L"\\\\?\\", 0) == 0) return wide;
    return L"\\\\.\\" + wide;
}

bool IsPlainName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return c > ' ' && c < 0x7F && c != '/' && c != ':' && c != '*' && c != '?' && c != '"' &&
               c != '<' && c != '>' && c != '|';
    });
}

// The errno value that says the same as a Win32 error, as the port objects expect them.
int ErrnoOf(DWORD code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_BUSY:
            return EBUSY;
        case ERROR_INVALID_PARAMETER:
            return EINVAL;
        case ERROR_OPERATION_ABORTED:
            return ECANCELED;
        case ERROR_SEM_TIMEOUT:
            return ETIMEDOUT;
        default:
            return EIO;
    }
}

// The port went away: a USB adapter pulled out, a virtual port whose far end closed.
bool IsGoneError(DWORD code) {
    switch (code) {
        case ERROR_BAD_COMMAND:
        case ERROR_DEVICE_REMOVED:
        case ERROR_DEVICE_NOT_CONNECTED:
        case ERROR_GEN_FAILURE:
        case ERROR_NOT_READY:
        case ERROR_ACCESS_DENIED:
        case ERROR_INVALID_HANDLE:
        case ERROR_BROKEN_PIPE:
        case ERROR_FILE_NOT_FOUND:
            return true;
        default:
            return false;
    }
}

std::string OpenFailureText(const std::string& name, DWORD code) {
    switch (ErrnoOf(code)) {
        case ENOENT:
            return FillTableText(SerialString(kStrPortMissing), name);
        case EBUSY:
            // A COM port answers "access denied" to every open after the first.
            return FillTableText(SerialString(kStrPortBusy), name);
        default:
            return FillTableText(SerialString(kStrPortCannotOpen), name,
                                 win32_detail::ErrorText(code));
    }
}

std::uint32_t BaudOfFlag(DWORD flag) {
    struct Pair {
        DWORD flag;
        std::uint32_t baud;
    };
    static constexpr Pair kPairs[] = {
        {BAUD_075, 75},       {BAUD_110, 110},     {BAUD_134_5, 134},   {BAUD_150, 150},
        {BAUD_300, 300},      {BAUD_600, 600},     {BAUD_1200, 1200},   {BAUD_1800, 1800},
        {BAUD_2400, 2400},    {BAUD_4800, 4800},   {BAUD_7200, 7200},   {BAUD_9600, 9600},
        {BAUD_14400, 14400},  {BAUD_19200, 19200}, {BAUD_38400, 38400}, {BAUD_56K, 56000},
        {BAUD_57600, 57600},  {BAUD_115200, 115200}, {BAUD_128K, 128000}};
    for (const Pair& pair : kPairs)
        if (pair.flag == flag) return pair.baud;
    return 0;  // BAUD_USER: any rate the driver can divide down to
}

SerialSettings SettingsOf(const DCB& dcb) {
    SerialSettings settings;
    settings.baudRate = dcb.BaudRate;
    settings.dataBits = dcb.ByteSize;
    settings.parity = static_cast<SerialParity>(std::min<BYTE>(dcb.Parity, SPACEPARITY));
    settings.stopBits = static_cast<SerialStopBits>(std::min<BYTE>(dcb.StopBits, TWOSTOPBITS));
    settings.ctsOutputFlow = dcb.fOutxCtsFlow != 0;
    settings.dsrOutputFlow = dcb.fOutxDsrFlow != 0;
    settings.xonXoffOutput = dcb.fOutX != 0;
    settings.xonXoffInput = dcb.fInX != 0;
    settings.rtsControl = static_cast<SerialRtsControl>(dcb.fRtsControl);
    return settings;
}

// Raw bytes both ways: no error or null-byte replacement, nothing aborted on a line error,
// DTR up while the port is open, and flow control exactly as the settings ask.
void ApplySettings(const SerialSettings& settings, DCB& dcb) {
    dcb.BaudRate = settings.baudRate;
    dcb.ByteSize = settings.dataBits;
    dcb.Parity = static_cast<BYTE>(settings.parity);
    dcb.StopBits = static_cast<BYTE>(settings.stopBits);
    dcb.fBinary = TRUE;
    dcb.fParity = settings.parity != SerialParity::None;
    dcb.fOutxCtsFlow = settings.ctsOutputFlow || settings.rtsControl == SerialRtsControl::Handshake;
    dcb.fOutxDsrFlow = settings.dsrOutputFlow;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fTXContinueOnXoff = TRUE;
    dcb.fOutX = settings.xonXoffOutput;
    dcb.fInX = settings.xonXoffInput;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fRtsControl = static_cast<DWORD>(settings.rtsControl);
    dcb.fAbortOnError = FALSE;
    dcb.XonChar = static_cast<char>(serial_detail::kXon);
    dcb.XoffChar = static_cast<char>(serial_detail::kXoff);
    dcb.XonLim = static_cast<WORD>(kQueueSize / 4);
    dcb.XoffLim = static_cast<WORD>(kQueueSize / 4);
}

class Win32Device final : public SerialDevice {
  public:
    Win32Device(std::string name, std::wstring path, HANDLE port, const DCB& original,
                const COMMTIMEOUTS& originalTimeouts)
        : SerialDevice(std::move(name)),
          m_path(std::move(path)),
          m_port(port),
          m_original(original),
          m_originalTimeouts(originalTimeouts),
          m_settings(SettingsOf(original)) {}
    ~Win32Device() override {
        if (m_port != INVALID_HANDLE_VALUE) Close();
    }

    bool IsOpen() const override { return m_port != INVALID_HANDLE_VALUE; }

    bool GetSettings(SerialSettings& settings) override {
        if (!Usable()) return false;
        DCB dcb{};
        dcb.DCBlength = sizeof dcb;
        if (!Calls().getCommState(m_port, &dcb)) return SystemFailure("the line settings cannot be read");
        settings = m_settings;
        return Succeed();
    }

    bool SetSettings(const SerialSettings& settings) override {
        if (!Usable()) return false;
        const std::string problem = CheckSerialSettings(settings);
        if (!problem.empty()) return Fail(EINVAL, Name() + ": " + problem + ".");
        DCB dcb{};
        dcb.DCBlength = sizeof dcb;
        if (!Calls().getCommState(m_port, &dcb)) return SystemFailure("the line settings cannot be read");
        ApplySettings(settings, dcb);
        if (!Calls().setCommState(m_port, &dcb)) {
            const DWORD code = GetLastError();
            if (code == ERROR_INVALID_PARAMETER)
                return Fail(EINVAL, Name() + ": baud rate " + std::to_string(settings.baudRate) +
                                        " cannot be set: " + win32_detail::ErrorText(code) + ".");
            return SystemFailure("the line settings cannot be applied", code);
        }
        m_settings = settings;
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
        COMMPROP comm{};
        if (!Calls().getCommProperties(m_port, &comm))
            return SystemFailure("the port's properties cannot be read");
        properties.driver = "win32";
        properties.path = std::string(m_path.begin(), m_path.end());
        properties.maxBaudRate = BaudOfFlag(comm.dwMaxBaud);
        return Succeed();
    }

    bool GetCts(bool& high) override {
        if (!Usable()) return false;
        DWORD lines = 0;
        if (!Calls().getCommModemStatus(m_port, &lines)) {
            const DWORD code = GetLastError();
            if (IsGoneError(code) && code != ERROR_ACCESS_DENIED) return Gone(code);
            // Virtual ports and adapters without modem lines cannot tell: CTS reads high.
            if (!m_saidNoModemLines) {
                m_saidNoModemLines = true;
                Notice(Name() + " has no modem lines: CTS reads as high.");
            }
            high = true;
            return Succeed();
        }
        high = (lines & MS_CTS_ON) != 0;
        return Succeed();
    }

    bool GetStatus(SerialStatus& status) override {
        if (!Usable()) return false;
        DWORD errors = 0;
        COMSTAT comm{};
        if (!Calls().clearCommError(m_port, &errors, &comm)) {
            const DWORD code = GetLastError();
            if (IsGoneError(code)) return Gone(code);
            return SystemFailure("the line's state cannot be read", code);
        }
        status = SerialStatus{};
        status.xoffHeld = m_settings.xonXoffOutput && comm.fXoffHold;
        if (m_settings.ctsOutputFlow) {
            bool cts = true;
            if (!GetCts(cts)) return false;
            status.ctsHold = comm.fCtsHold || !cts;
        }
        status.inQueue = comm.cbInQue;
        status.outQueue = comm.cbOutQue;
        return Succeed();
    }

    bool Purge(bool input, bool output) override {
        if (!Usable()) return false;
        const DWORD which = (input ? PURGE_RXCLEAR : 0) | (output ? PURGE_TXCLEAR : 0);
        if (which != 0 && !Calls().purgeComm(m_port, which))
            return SystemFailure("the port's queues cannot be purged");
        return Succeed();
    }

    bool Read(std::uint8_t* data, std::size_t length, std::size_t& received) override {
        received = 0;
        if (!Usable()) return false;
        if (StopRequested()) return FailStopped();
        // The time-outs count from when the line is free: bytes a driver took at once (a
        // virtual port) reach the far end only at the line's rate.
        const auto start = CurrentClock().Now();
        const auto lineFree = std::max(start, m_lineFreeAt);
        const serial_detail::TransferLimits limits =
            serial_detail::ReadLimits(m_timeouts, length, lineFree);
        WaitTimer timer(limits.deadline, start);
        Ms quietSince = std::chrono::ceil<Ms>(lineFree - start);  // then the last byte
        while (true) {
            Ms wait{0};
            if (!limits.atOnce) {
                wait = std::min(timer.Left(), kSerialStopLook);
                if (wait <= Ms(0)) return Succeed();  // the total time-out ran out
                const Ms quiet = timer.Elapsed() - quietSince;
                if (limits.interval && received > 0) {
                    if (quiet >= *limits.interval) return Succeed();
                    wait = std::min(wait, *limits.interval - quiet);
                }
                if (limits.idleGap) {
                    if (quiet >= *limits.idleGap) return Succeed();
                    wait = std::min(wait, *limits.idleGap - quiet);
                }
                if (StopRequested()) return FailStopped();
            }
            DWORD got = 0;
            if (!ReadWaiting(data + received, length - received, wait, got)) return false;
            received += got;
            if (got > 0)
                quietSince = timer.Elapsed();
            else
                timer.Charge(wait);
            if (received == length || limits.atOnce) return Succeed();
        }
    }

    bool Write(const std::uint8_t* data, std::size_t length, std::size_t& written) override {
        written = 0;
        if (!Usable()) return false;
        if (StopRequested()) return FailStopped();
        const auto start = CurrentClock().Now();
        const serial_detail::TransferLimits limits =
            serial_detail::WriteLimits(m_timeouts, length, start);
        Outgoing out{WaitTimer(limits.deadline, start), limits.idleGap, length};
        // The whole frame goes to the driver in one call where the time allows; a call that
        // runs out of time returns what the driver took, and the rest follows in the next one.
        bool ok = true;
        while (ok && out.accepted < length) {
            Ms wait{0};
            if (!WriteMayWait(out, wait)) {
                ok = false;
                break;
            }
            const std::size_t chunk = std::min<std::size_t>(length - out.accepted, kQueueSize);
            DWORD sent = 0;
            if (!WriteWaiting(data + out.accepted, chunk, wait, sent)) {
                ok = false;
                break;
            }
            out.accepted += sent;
            if (sent > 0) {
                out.movedAt = out.timer.Elapsed();
                m_lineFreeAt = std::max(m_lineFreeAt, CurrentClock().Now()) +
                               std::chrono::duration_cast<Clock::Steady::duration>(
                                   CharacterTime(m_settings) * static_cast<long long>(sent));
            }
            if (sent < chunk) out.timer.Charge(wait);
        }
        if (ok) ok = AwaitDrain(out);
        // Earlier writes have left the port or dropped their rest, so whatever still waits in
        // the driver's transmit queue is this call's own: it goes, rather than reaching the
        // register after the caller has given up on it.
        const std::size_t queued = ok ? 0 : OutputQueued();
        if (queued > 0) {
            Calls().purgeComm(m_port, PURGE_TXABORT | PURGE_TXCLEAR);
            m_lineFreeAt = CurrentClock().Now();
        }
        written = out.accepted - std::min(out.accepted, queued);
        return ok ? Succeed() : false;
    }

    bool Close() override {
        if (m_port == INVALID_HANDLE_VALUE) return Fail(EBADF, Name() + " is not open.");
        Calls().setCommState(m_port, &m_original);
        Calls().setCommTimeouts(m_port, &m_originalTimeouts);
        const HANDLE port = m_port;
        m_port = INVALID_HANDLE_VALUE;
        if (!Calls().closeHandle(port)) {
            const DWORD code = GetLastError();
            return Fail(ErrnoOf(code), Name() + ": the port did not close properly: " +
                                           win32_detail::ErrorText(code) + ".");
        }
        return Succeed();
    }

  private:
    bool Usable() {
        return m_port != INVALID_HANDLE_VALUE ? true : Fail(EBADF, Name() + " is not open.");
    }

    bool SystemFailure(const std::string& what, DWORD code = GetLastError()) {
        return Fail(ErrnoOf(code), Name() + ": " + what + ": " + win32_detail::ErrorText(code) + ".");
    }

    bool Gone(DWORD /*code*/) { return FailDisconnected(EIO); }

    // One write on its way out: how much the driver took, and when its bytes last moved.
    struct Outgoing {
        WaitTimer timer;
        std::optional<Ms> idleGap;
        std::size_t length;
        std::size_t accepted = 0;
        Ms movedAt{0};
    };

    // Whether a write may wait any longer, and for how long at most: false (with the error
    // set) when its time is up, its bytes stopped moving or a stop was asked for.
    bool WriteMayWait(const Outgoing& out, Ms& wait) {
        if (StopRequested()) return FailStopped();
        wait = std::min(out.timer.Left(), kSerialStopLook);
        if (wait <= Ms(0)) return TimedOut(out);
        if (out.idleGap) {
            const Ms still = out.timer.Elapsed() - out.movedAt;
            if (still >= *out.idleGap) return TimedOut(out);
            wait = std::min(wait, *out.idleGap - still);
        }
        return true;
    }

    // Written means gone from the port, as on a line without a transmit buffer: a driver
    // that finished the call may still hold the bytes (a USB adapter, a virtual port). The
    // queue is looked at about when it should have emptied at the line's rate.
    bool AwaitDrain(Outgoing& out) {
        std::size_t before = out.accepted;
        while (true) {
            std::size_t queued = 0;
            if (!OutputQueued(queued)) return false;
            if (queued == 0) return true;
            if (queued < before) out.movedAt = out.timer.Elapsed();
            before = queued;
            Ms wait{0};
            if (!WriteMayWait(out, wait)) return false;
            const auto needed =
                std::chrono::ceil<Ms>(CharacterTime(m_settings) * static_cast<long long>(queued));
            wait = std::clamp(needed, kShortestDrainStep, std::max(wait, kShortestDrainStep));
            ::Sleep(static_cast<DWORD>(wait.count()));
            out.timer.Charge(wait);
        }
    }

    // What waits in the driver's transmit queue; false (with the error set) when the port is
    // gone.
    bool OutputQueued(std::size_t& queued) {
        queued = 0;
        DWORD errors = 0;
        COMSTAT comm{};
        if (!Calls().clearCommError(m_port, &errors, &comm)) {
            const DWORD code = GetLastError();
            if (IsGoneError(code)) return Gone(code);
            return SystemFailure("the line's state cannot be read", code);
        }
        queued = comm.cbOutQue;
        return true;
    }
    std::size_t OutputQueued() {
        DWORD errors = 0;
        COMSTAT comm{};
        return Calls().clearCommError(m_port, &errors, &comm) ? comm.cbOutQue : 0;
    }

    bool TimedOut(const Outgoing& out) {
        const std::size_t sent = out.accepted - std::min<std::size_t>(out.accepted, OutputQueued());
        return Fail(ETIMEDOUT, Name() + ": the write timed out after " + std::to_string(sent) +
                                   " of " + std::to_string(out.length) + " bytes.");
    }

    // The port's time-outs for one call, set only when they change.
    bool UseTimeouts(COMMTIMEOUTS wanted) {
        if (m_applied && std::memcmp(&*m_applied, &wanted, sizeof wanted) == 0) return true;
        if (!Calls().setCommTimeouts(m_port, &wanted)) {
            const DWORD code = GetLastError();
            m_applied.reset();
            if (IsGoneError(code)) return Gone(code);
            return SystemFailure("the port's time-outs cannot be set", code);
        }
        m_applied = wanted;
        return true;
    }

    // What has arrived, or else the first bytes to come within wait (0: none at all).
    bool ReadWaiting(std::uint8_t* data, std::size_t length, Ms wait, DWORD& got) {
        got = 0;
        COMMTIMEOUTS timeouts = m_applied.value_or(COMMTIMEOUTS{});
        // MAXDWORD, 0, 0 returns at once with what is there; MAXDWORD, MAXDWORD, constant
        // returns with what is there or with the first bytes to arrive, or with nothing after
        // the constant.
        timeouts.ReadIntervalTimeout = MAXDWORD;
        timeouts.ReadTotalTimeoutMultiplier = wait > Ms(0) ? MAXDWORD : 0;
        timeouts.ReadTotalTimeoutConstant = static_cast<DWORD>(std::max<Ms::rep>(wait.count(), 0));
        if (!UseTimeouts(timeouts)) return false;
        const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(length, kQueueSize));
        if (!Calls().readFile(m_port, data, asked, &got, nullptr)) {
            const DWORD code = GetLastError();
            if (IsGoneError(code)) return Gone(code);
            return SystemFailure("the read failed", code);
        }
        return true;
    }

    // Hands bytes to the port; sent tells how many left within wait.
    bool WriteWaiting(const std::uint8_t* data, std::size_t length, Ms wait, DWORD& sent) {
        sent = 0;
        COMMTIMEOUTS timeouts = m_applied.value_or(COMMTIMEOUTS{});
        timeouts.WriteTotalTimeoutMultiplier = 0;
        timeouts.WriteTotalTimeoutConstant = static_cast<DWORD>(std::max<Ms::rep>(wait.count(), 1));
        if (!UseTimeouts(timeouts)) return false;
        if (!Calls().writeFile(m_port, data, static_cast<DWORD>(length), &sent, nullptr)) {
            const DWORD code = GetLastError();
            if (code == ERROR_SEM_TIMEOUT) return true;  // some drivers fail a timed-out write
            if (IsGoneError(code)) return Gone(code);
            return SystemFailure("the write failed", code);
        }
        return true;
    }

    std::wstring m_path;
    HANDLE m_port;
    DCB m_original;
    COMMTIMEOUTS m_originalTimeouts;
    SerialSettings m_settings;
    SerialTimeouts m_timeouts;
    std::optional<COMMTIMEOUTS> m_applied;
    Clock::Steady m_lineFreeAt{};
    bool m_saidNoModemLines = false;
};

}  // namespace

namespace serial_detail {

Win32CommCalls& CommCalls() {
    static Win32CommCalls calls;
    return calls;
}

std::unique_ptr<SerialDevice> OpenSystemDevice(const std::string& name, SerialError& error) {
    if (!IsPlainName(name) && name.rfind("\\\\.\\", 0) != 0) {
        error = SerialError{ENOENT, FillTableText(SerialString(kStrPortMissing), name)};
        return nullptr;
    }
    const std::wstring path = DevicePath(name);
    // No sharing: a COM port is this program's alone until it closes it.
    const HANDLE port = Calls().createFile(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (port == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        error = SerialError{ErrnoOf(code), OpenFailureText(name, code)};
        return nullptr;
    }
    auto refuse = [&](int code, std::string text) {
        Calls().closeHandle(port);
        error = SerialError{code, std::move(text)};
        return nullptr;
    };
    DCB original{};
    original.DCBlength = sizeof original;
    COMMTIMEOUTS originalTimeouts{};
    if (Calls().getFileType(port) != FILE_TYPE_CHAR || !Calls().getCommState(port, &original) ||
        !Calls().getCommTimeouts(port, &originalTimeouts))
        return refuse(ENOTTY, FillTableText(SerialString(kStrNotASerialPort), name));
    Calls().setupComm(port, kQueueSize, kQueueSize);
    // Raw bytes both ways, keeping the port's speed, framing and flow control.
    DCB raw = original;
    ApplySettings(SettingsOf(original), raw);
    if (!Calls().setCommState(port, &raw)) {
        const DWORD code = GetLastError();
        return refuse(ErrnoOf(code), OpenFailureText(name, code));
    }
    return std::make_unique<Win32Device>(name, path, port, original, originalTimeouts);
}

}  // namespace serial_detail
}  // namespace tm_platform
