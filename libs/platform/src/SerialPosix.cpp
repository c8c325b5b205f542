// The termios backend: real ports, USB adapters and pseudo-terminals. The port is held
// exclusively (flock plus TIOCEXCL), runs raw, and every transfer is bounded by its time-outs
// measured on CurrentClock(); poll() does the waiting, in slices short enough to see a stop
// request. A write hands the whole frame to the port in one call, so that a USB adapter is
// not asked once per byte; CTS flow is the driver's. XON/XOFF on output is done here rather
// than in the kernel so that the line can tell when output is held.

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>

#include "SerialDeviceInternal.h"
#include "SerialPermission.h"
#include "SerialTiming.h"
#include "platform/Clock.h"
#include "platform/SerialDevice.h"
#include "platform/SerialStrings.h"

namespace tm_platform {

namespace {

using namespace std::chrono_literals;
using serial_detail::CharacterTime;
using serial_detail::WaitTimer;
using Ms = std::chrono::milliseconds;

// Received bytes wait in the line's own queue up to this much; beyond it they stay in the
// kernel until the program reads.
constexpr std::size_t kInputQueueLimit = 64 * 1024;
// With XON/XOFF done here, a write hands the port this much at a time and looks for an XOFF
// in between, so that a held line stops within a few characters as it did byte by byte.
constexpr std::size_t kXonXoffSlice = 16;
// The shortest look at a draining transmit queue.
constexpr Ms kShortestDrainStep = 1ms;
// Once part of a reply has come, the rest is waited for in naps of about the time it needs
// on the line, but no longer than this: a reply that trickles in at the line rate then costs
// a few calls per block rather than a few per byte.
constexpr Ms kLongestReadNap = 10ms;

std::string ErrnoText(int code) {
    return std::strerror(code);
}

struct StandardSpeed {
    std::uint32_t baud;
    speed_t constant;
};
constexpr std::array kStandardSpeeds{
    StandardSpeed{50, B50},         StandardSpeed{75, B75},         StandardSpeed{110, B110},
    StandardSpeed{134, B134},       StandardSpeed{150, B150},       StandardSpeed{200, B200},
    StandardSpeed{300, B300},       StandardSpeed{600, B600},       StandardSpeed{1200, B1200},
    StandardSpeed{1800, B1800},     StandardSpeed{2400, B2400},     StandardSpeed{4800, B4800},
    StandardSpeed{9600, B9600},     StandardSpeed{19200, B19200},   StandardSpeed{38400, B38400},
    StandardSpeed{57600, B57600},   StandardSpeed{115200, B115200}, StandardSpeed{230400, B230400},
    StandardSpeed{460800, B460800}, StandardSpeed{921600, B921600},
};

bool StandardConstant(std::uint32_t baud, speed_t& constant) {
    for (const StandardSpeed& speed : kStandardSpeeds) {
        if (speed.baud == baud) {
            constant = speed.constant;
            return true;
        }
    }
    return false;
}

int PollMilliseconds(Ms wait) {
    return static_cast<int>(std::clamp<Ms::rep>(wait.count(), 0, INT_MAX));
}

// Every flag the line depends on, set explicitly rather than inherited from whoever used the
// port before: raw bytes both ways, the receiver on, modem-status lines ignored for
// carrier, DTR dropped when the port is closed (a register that switched speed goes back to
// its power-on speed), and flow control only where it was asked for. XON/XOFF on output is
// done by this backend (IXON stays off); IXANY is never wanted. The speed bits are left to the
// caller.
void SetLineFlags(termios& line, const SerialSettings& settings) {
    line.c_iflag = settings.xonXoffInput ? IXOFF : 0;
    line.c_oflag = 0;
    line.c_lflag = 0;
    line.c_cflag &= static_cast<tcflag_t>(CBAUD | CIBAUD);
    line.c_cflag |= CLOCAL | CREAD | HUPCL;
    static constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
    line.c_cflag |= kSizes[std::clamp<int>(settings.dataBits, 5, 8) - 5];
    switch (settings.parity) {
        case SerialParity::Odd:
            line.c_cflag |= PARENB | PARODD;
            break;
        case SerialParity::Even:
            line.c_cflag |= PARENB;
            break;
        case SerialParity::Mark:
            line.c_cflag |= PARENB | CMSPAR | PARODD;
            break;
        case SerialParity::Space:
            line.c_cflag |= PARENB | CMSPAR;
            break;
        default:
            break;
    }
    // With 5-bit characters CSTOPB gives one and a half stop bits.
    if (settings.stopBits != SerialStopBits::One) line.c_cflag |= CSTOPB;
    if (settings.ctsOutputFlow || settings.rtsControl == SerialRtsControl::Handshake)
        line.c_cflag |= CRTSCTS;
    line.c_cc[VMIN] = 0;
    line.c_cc[VTIME] = 0;
    line.c_cc[VSTART] = serial_detail::kXon;
    line.c_cc[VSTOP] = serial_detail::kXoff;
}

// One write on its way out: how much the port took, how much has left, and when either last
// moved.
struct Outgoing {
    Outgoing(const serial_detail::TransferLimits& limits, Clock::Steady start, std::size_t size)
        : timer(limits.deadline, start), idleGap(limits.idleGap), length(size) {}

    void Moved(std::size_t nowAccepted, std::size_t nowLeft) {
        if (nowAccepted > accepted || nowLeft > left) progressAt = timer.Elapsed();
        accepted = std::max(accepted, nowAccepted);
        left = std::max(left, nowLeft);
    }

    WaitTimer timer;
    std::optional<Ms> idleGap;
    std::size_t length;
    std::size_t accepted = 0;
    std::size_t left = 0;
    Ms progressAt{0};
};

std::string OpenFailureText(const std::string& name, int code) {
    switch (code) {
        case ENOENT:
        case ENXIO:
        case ENODEV:
            return FillTableText(SerialString(kStrPortMissing), name);
        case EBUSY:
        case EWOULDBLOCK:
            return FillTableText(SerialString(kStrPortBusy), name);
        case EACCES:
        case EPERM:
            return serial_detail::PermissionDeniedText(serial_detail::ExamineAccess(
                name, name.find('/') == std::string::npos ? "/dev/" + name : name));
        default:
            return FillTableText(SerialString(kStrPortCannotOpen), name, ErrnoText(code));
    }
}

class PosixDevice final : public SerialDevice {
  public:
    PosixDevice(std::string name, std::string path, int fd, const termios& original,
                const SerialSettings& settings)
        : SerialDevice(std::move(name)),
          m_path(std::move(path)),
          m_fd(fd),
          m_original(original),
          m_settings(settings) {}
    ~PosixDevice() override {
        if (m_fd >= 0) Close();
    }

    bool IsOpen() const override { return m_fd >= 0; }

    bool GetSettings(SerialSettings& settings) override {
        if (!Usable()) return false;
        termios line{};
        if (tcgetattr(m_fd, &line) != 0) return IoFailure("the line settings cannot be read");
        settings = m_settings;
        return Succeed();
    }

    bool SetSettings(const SerialSettings& settings) override {
        if (!Usable()) return false;
        const std::string problem = CheckSerialSettings(settings);
        if (!problem.empty()) return Fail(EINVAL, Name() + ": " + problem + ".");
        termios line{};
        if (tcgetattr(m_fd, &line) != 0) return IoFailure("the line settings cannot be read");
        SetLineFlags(line, settings);
        speed_t constant = B0;
        const bool standard = StandardConstant(settings.baudRate, constant);
        if (standard) {
            line.c_cflag &= ~static_cast<tcflag_t>(CIBAUD);  // input at the output speed
            cfsetispeed(&line, constant);
            cfsetospeed(&line, constant);
        }
        if (tcsetattr(m_fd, TCSANOW, &line) != 0)
            return IoFailure("the line settings cannot be applied");
        if (!standard) {
            if (const int code = serial_detail::SetLineSpeed(m_fd, settings.baudRate); code != 0)
                return Fail(code, Name() + ": baud rate " + std::to_string(settings.baudRate) +
                                      " cannot be set: " + ErrnoText(code) + ".");
        }
        m_settings = settings;
        if (!m_settings.xonXoffOutput) m_held = false;
        switch (settings.rtsControl) {
            case SerialRtsControl::Enable:
                SetRts(true);
                break;
            case SerialRtsControl::Disable:
            case SerialRtsControl::Toggle:
                SetRts(false);
                break;
            default:
                break;
        }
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
        termios line{};
        if (tcgetattr(m_fd, &line) != 0) return IoFailure("the port's properties cannot be read");
        properties.driver = "termios";
        properties.path = m_path;
        properties.maxBaudRate = 0;  // termios does not say
        return Succeed();
    }

    bool GetCts(bool& high) override {
        if (!Usable()) return false;
        if (m_noModemLines) {
            high = true;
            return Succeed();
        }
        int lines = 0;
        if (ioctl(m_fd, TIOCMGET, &lines) != 0) {
            if (errno == ENOTTY || errno == EINVAL) {
                m_noModemLines = true;
                Notice(Name() + " has no modem lines: CTS reads as high.");
                high = true;
                return Succeed();
            }
            return IoFailure("the CTS line cannot be read");
        }
        high = (lines & TIOCM_CTS) != 0;
        return Succeed();
    }

    bool GetStatus(SerialStatus& status) override {
        if (!Usable()) return false;
        if (!Pump()) return false;
        status = SerialStatus{};
        status.xoffHeld = m_settings.xonXoffOutput && m_held;
        if (m_settings.ctsOutputFlow) {
            bool cts = true;
            if (!GetCts(cts)) return false;
            status.ctsHold = !cts;
        }
        int waiting = 0;
        if (ioctl(m_fd, FIONREAD, &waiting) == 0 && waiting > 0)
            status.inQueue = static_cast<std::size_t>(waiting);
        status.inQueue += m_input.size();
        status.outQueue = OutputQueued();
        return Succeed();
    }

    bool Purge(bool input, bool output) override {
        if (!Usable()) return false;
        const int which = input && output ? TCIOFLUSH : input ? TCIFLUSH : output ? TCOFLUSH : -1;
        if (which >= 0 && tcflush(m_fd, which) != 0)
            return IoFailure("the port's queues cannot be purged");
        if (input) m_input.clear();
        if (output) m_lineFreeAt = CurrentClock().Now();
        return Succeed();
    }

    bool Read(std::uint8_t* data, std::size_t length, std::size_t& received) override {
        received = 0;
        if (!Usable()) return false;
        if (StopRequested()) return FailStopped();
        // The time-outs count from when the line is free: bytes just handed to a terminal
        // that does not say what is still in flight reach the far end only at the line's
        // rate, as from a port that sends them first.
        const auto start = CurrentClock().Now();
        const auto lineFree = std::max(start, m_lineFreeAt);
        const serial_detail::TransferLimits limits =
            serial_detail::ReadLimits(m_timeouts, length, lineFree);
        WaitTimer timer(limits.deadline, start);
        Ms quietSince = std::chrono::ceil<Ms>(lineFree - start);  // then the last byte
        while (true) {
            if (!Pump()) return false;
            const std::size_t got =
                serial_detail::DrainQueue(m_input, data + received, length - received);
            received += got;
            if (got > 0) quietSince = timer.Elapsed();
            if (received == length || limits.atOnce) return Succeed();
            Ms wait = std::min(timer.Left(), kSerialStopLook);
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
            if (got > 0) {
                const auto rest =
                    CharacterTime(m_settings) * static_cast<long long>(length - received);
                const Ms nap = std::min({wait, kLongestReadNap, std::chrono::ceil<Ms>(rest)});
                if (!Nap(nap)) return false;
                timer.Charge(nap);
                continue;
            }
            const int ready = WaitFor(POLLIN, PollMilliseconds(wait));
            if (ready < 0) return false;
            if (ready == 0) timer.Charge(wait);
        }
    }

    bool Write(const std::uint8_t* data, std::size_t length, std::size_t& written) override {
        written = 0;
        if (!Usable()) return false;
        if (StopRequested()) return FailStopped();
        const auto start = CurrentClock().Now();
        Outgoing out(serial_detail::WriteLimits(m_timeouts, length, start), start, length);
        const bool xonXoff = m_settings.xonXoffOutput;
        const bool toggle =
            m_settings.rtsControl == SerialRtsControl::Toggle && !m_settings.ctsOutputFlow;
        if (toggle) SetRts(true);
        const std::size_t slice = xonXoff ? kXonXoffSlice : length;
        bool ok = true;
        while (ok && out.accepted < length) {
            if (xonXoff) {
                if (!Pump()) {
                    ok = false;
                    break;
                }
                if (m_held) {
                    ok = AwaitWrite(out, POLLIN);
                    continue;
                }
            }
            const std::size_t chunk = std::min(slice, length - out.accepted);
            const ssize_t sent = ::write(m_fd, data + out.accepted, chunk);
            if (sent > 0) {
                const auto now = CurrentClock().Now();
                m_lineFreeAt = std::max(m_lineFreeAt, now) +
                               std::chrono::duration_cast<Clock::Steady::duration>(
                                   CharacterTime(m_settings) * static_cast<long long>(sent));
                out.Moved(out.accepted + static_cast<std::size_t>(sent), out.left);
                if (xonXoff && out.accepted < length) ok = AwaitDrain(out);
            } else if (sent < 0 && errno == EINTR) {
                continue;
            } else if (sent < 0 && errno == EAGAIN) {
                ok = AwaitWrite(out, POLLOUT | (xonXoff ? POLLIN : 0));
            } else {
                ok = sent < 0 ? IoFailure("the write failed") : FailDisconnected(EIO);
            }
        }
        if (ok) ok = AwaitDrain(out);
        // Earlier writes have left the port or dropped their rest, so whatever still waits in
        // the transmit queue is this call's own.
        const std::size_t queued = ok ? 0 : OutputQueued();
        if (!ok && queued > 0) {
            tcflush(m_fd, TCOFLUSH);
            m_lineFreeAt = CurrentClock().Now();
        }
        written = out.accepted - std::min(out.accepted, queued);
        if (toggle) SetRts(false);
        return ok ? Succeed() : false;
    }

    bool Close() override {
        if (m_fd < 0) return Fail(EBADF, Name() + " is not open.");
        // The port goes back as it was found, except that closing drops DTR: a register left
        // at a higher speed returns to its power-on speed even if the port had -hupcl.
        termios restore = m_original;
        restore.c_cflag |= HUPCL;
        tcsetattr(m_fd, TCSANOW, &restore);
        ioctl(m_fd, TIOCNXCL);
        const int fd = m_fd;
        m_fd = -1;
        m_input.clear();
        if (::close(fd) != 0) {
            const int code = errno;
            return Fail(code,
                        Name() + ": the port did not close properly: " + ErrnoText(code) + ".");
        }
        return Succeed();
    }

  private:
    bool Usable() { return m_fd >= 0 ? true : Fail(EBADF, Name() + " is not open."); }

    // A failed system call: a device that went away is said as such.
    bool IoFailure(const std::string& what) {
        const int code = errno;
        if (IsDisconnectError(code)) return FailDisconnected(code);
        return Fail(code, Name() + ": " + what + ": " + ErrnoText(code) + ".");
    }

    void SetRts(bool high) {
        const int bit = TIOCM_RTS;
        ioctl(m_fd, high ? TIOCMBIS : TIOCMBIC, &bit);  // lines without RTS have nothing to set
    }

    std::size_t OutputQueued() const {
        int queued = 0;
        if (ioctl(m_fd, TIOCOUTQ, &queued) != 0 || queued < 0) return 0;
        return static_cast<std::size_t>(queued);
    }

    // Moves what has arrived into the line's queue without waiting.
    bool Pump() {
        std::array<std::uint8_t, 4096> chunk{};
        while (m_input.size() < kInputQueueLimit) {
            const ssize_t got = ::read(m_fd, chunk.data(), chunk.size());
            if (got > 0) {
                serial_detail::TakeIncoming(
                    std::span<const std::uint8_t>(chunk.data(), static_cast<std::size_t>(got)),
                    m_settings.xonXoffOutput, m_input, m_held);
                continue;
            }
            if (got == 0) return HungUp() ? FailDisconnected(EIO) : true;
            if (errno == EAGAIN) return true;
            if (errno == EINTR) continue;
            return IoFailure("the read failed");
        }
        return true;
    }

    // A raw line reads 0 bytes both when nothing waits and after a hang-up; poll() tells which.
    bool HungUp() const {
        pollfd entry{m_fd, POLLIN, 0};
        return ::poll(&entry, 1, 0) > 0 && (entry.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
    }

    // poll() on the port: 1 ready, 0 timed out, -1 failed (the error is set). A hang-up
    // fails at once.
    int WaitFor(short events, int milliseconds) {
        pollfd entry{m_fd, events, 0};
        while (true) {
            const int result = ::poll(&entry, 1, milliseconds);
            if (result < 0 && errno == EINTR) continue;
            if (result < 0) {
                IoFailure("waiting on the port failed");
                return -1;
            }
            if (result == 0) return 0;
            if ((entry.revents & events) == 0 &&
                (entry.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
                FailDisconnected(EIO);
                return -1;
            }
            return 1;
        }
    }

    // Sleeps without waking for input; only a hang-up ends it early (and fails).
    bool Nap(Ms length) {
        pollfd entry{m_fd, 0, 0};
        const int result = ::poll(&entry, 1, PollMilliseconds(length));
        if (result > 0 && (entry.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0)
            return FailDisconnected(EIO);
        return true;
    }

    // Whether a write may wait any longer, and for how long at most: false (with the error
    // set) when its time is up, its bytes stopped moving or a stop was asked for.
    bool WriteMayWait(const Outgoing& out, Ms& wait) {
        if (StopRequested()) return FailStopped();
        wait = std::min(out.timer.Left(), kSerialStopLook);
        if (wait <= Ms(0)) return TimedOut(out);
        if (out.idleGap) {
            const Ms still = out.timer.Elapsed() - out.progressAt;
            if (still >= *out.idleGap) return TimedOut(out);
            wait = std::min(wait, *out.idleGap - still);
        }
        return true;
    }

    // Waits for the port to take more (or for an XON); false ends the write.
    bool AwaitWrite(Outgoing& out, short events) {
        Ms wait{0};
        if (!WriteMayWait(out, wait)) return false;
        const int ready = WaitFor(events, PollMilliseconds(wait));
        if (ready < 0) return false;
        if (ready == 0) out.timer.Charge(wait);
        return true;
    }

    // Written means gone from the port, as on a line without a transmit buffer. The queue is
    // looked at about when it should have emptied at the line's rate, not byte by byte.
    bool AwaitDrain(Outgoing& out) {
        while (true) {
            const std::size_t queued = OutputQueued();
            out.Moved(out.accepted, out.accepted - std::min(out.accepted, queued));
            if (queued == 0) return true;
            Ms wait{0};
            if (!WriteMayWait(out, wait)) return false;
            const auto needed =
                std::chrono::ceil<Ms>(CharacterTime(m_settings) * static_cast<long long>(queued));
            wait = std::clamp(needed, kShortestDrainStep, std::max(wait, kShortestDrainStep));
            if (!Nap(wait)) return false;
            out.timer.Charge(wait);
        }
    }

    bool TimedOut(const Outgoing& out) {
        const std::size_t sent = out.accepted - std::min(out.accepted, OutputQueued());
        return Fail(ETIMEDOUT, Name() + ": the write timed out after " + std::to_string(sent) +
                                   " of " + std::to_string(out.length) + " bytes.");
    }

    std::string m_path;
    int m_fd;
    termios m_original;
    SerialSettings m_settings;
    SerialTimeouts m_timeouts;
    std::deque<std::uint8_t> m_input;
    bool m_held = false;
    bool m_noModemLines = false;
    Clock::Steady m_lineFreeAt{};  // when what was written should have left at the line's rate
};

SerialSettings SettingsOf(int fd, const termios& line) {
    SerialSettings settings;
    std::uint32_t baud = 0;
    if (serial_detail::GetLineSpeed(fd, baud) == 0 && baud != 0) settings.baudRate = baud;
    switch (line.c_cflag & CSIZE) {
        case CS5:
            settings.dataBits = 5;
            break;
        case CS6:
            settings.dataBits = 6;
            break;
        case CS7:
            settings.dataBits = 7;
            break;
        default:
            settings.dataBits = 8;
            break;
    }
    if (line.c_cflag & PARENB) {
        const bool odd = (line.c_cflag & PARODD) != 0;
        if (line.c_cflag & CMSPAR)
            settings.parity = odd ? SerialParity::Mark : SerialParity::Space;
        else
            settings.parity = odd ? SerialParity::Odd : SerialParity::Even;
    }
    if (line.c_cflag & CSTOPB)
        settings.stopBits =
            settings.dataBits == 5 ? SerialStopBits::OneAndHalf : SerialStopBits::Two;
    const bool hardware = (line.c_cflag & CRTSCTS) != 0;
    settings.ctsOutputFlow = hardware;
    settings.rtsControl = hardware ? SerialRtsControl::Handshake : SerialRtsControl::Enable;
    settings.xonXoffOutput = (line.c_iflag & IXON) != 0;
    settings.xonXoffInput = (line.c_iflag & IXOFF) != 0;
    return settings;
}

}  // namespace

namespace serial_detail {

std::unique_ptr<SerialDevice> OpenSystemDevice(const std::string& name, SerialError& error) {
    const std::string path = name.find('/') == std::string::npos ? "/dev/" + name : name;
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        error = SerialError{code, OpenFailureText(name, code)};
        return nullptr;
    }
    auto refuse = [&](int code, std::string text) {
        ::close(fd);
        error = SerialError{code, std::move(text)};
        return nullptr;
    };
    if (!isatty(fd)) return refuse(ENOTTY, FillTableText(SerialString(kStrNotASerialPort), name));
    // Held by another program: it has the lock, or it asked the kernel for the port alone.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno == EWOULDBLOCK ? EBUSY : errno;
        return refuse(code, OpenFailureText(name, code));
    }
    if (ioctl(fd, TIOCEXCL) != 0) {
        const int code = errno;
        return refuse(code, OpenFailureText(name, code));
    }
    termios original{};
    if (tcgetattr(fd, &original) != 0) {
        const int code = errno;
        return refuse(code, OpenFailureText(name, code));
    }
    // Raw bytes both ways at the port's own speed and framing; no flow control until the
    // program asks for it.
    SerialSettings settings = SettingsOf(fd, original);
    settings.ctsOutputFlow = false;
    settings.xonXoffOutput = false;
    settings.xonXoffInput = false;
    settings.rtsControl = SerialRtsControl::Enable;
    termios raw = original;
    SetLineFlags(raw, settings);
    if (tcsetattr(fd, TCSANOW, &raw) != 0) {
        const int code = errno;
        return refuse(code, OpenFailureText(name, code));
    }
    return std::make_unique<PosixDevice>(name, path, fd, original, settings);
}

}  // namespace serial_detail
}  // namespace tm_platform
