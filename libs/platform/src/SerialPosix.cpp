// The termios backend: real ports, USB adapters and pseudo-terminals. The port is held
// exclusively (flock plus TIOCEXCL), runs raw, and every transfer is bounded by the total
// time-outs measured on CurrentClock(); poll() does the waiting. XON/XOFF on output is done
// here rather than in the kernel so that the line can tell when output is held.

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
#include "platform/Clock.h"
#include "platform/SerialDevice.h"

namespace tm_platform {

namespace {

using namespace std::chrono_literals;
using Ms = std::chrono::milliseconds;

// Received bytes wait in the line's own queue up to this much; beyond it they stay in the
// kernel until the program reads.
constexpr std::size_t kInputQueueLimit = 64 * 1024;
// How often a write looks whether its bytes have left the port.
constexpr Ms kDrainStep = 1ms;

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

// Time left of a transfer. Measured on CurrentClock(); waits that ran their full length count
// too, so a clock that stands still (a manual test clock) cannot make a real wait endless.
class Budget {
  public:
    explicit Budget(std::optional<Clock::Steady> deadline)
        : m_deadline(deadline), m_start(CurrentClock().Now()) {}

    bool Bounded() const { return m_deadline.has_value(); }
    Ms Left() const {
        if (!m_deadline) return Ms::max();
        const auto total = *m_deadline - m_start;
        const auto elapsed =
            std::max<Clock::Steady::duration>(CurrentClock().Now() - m_start, m_charged);
        if (elapsed >= total) return Ms(0);
        return std::chrono::ceil<Ms>(total - elapsed);
    }
    bool Expired() const { return Bounded() && Left() <= Ms(0); }
    void Charge(Ms waited) { m_charged += waited; }

  private:
    std::optional<Clock::Steady> m_deadline;
    Clock::Steady m_start;
    Clock::Steady::duration m_charged{0};
};

std::string OpenFailureText(const std::string& name, int code) {
    switch (code) {
        case ENOENT:
        case ENXIO:
        case ENODEV:
            return "Serial port " + name + " does not exist.";
        case EBUSY:
        case EWOULDBLOCK:
            return "Serial port " + name + " is in use by another program.";
        case EACCES:
        case EPERM:
            return "No permission to open serial port " + name +
                   " (the user may need to join the port's group, often \"dialout\").";
        default:
            return "Serial port " + name + " cannot be opened: " + ErrnoText(code) + ".";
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
        if (tcgetattr(m_fd, &line) != 0) return SystemFailure("the line settings cannot be read");
        settings = m_settings;
        return Succeed();
    }

    bool SetSettings(const SerialSettings& settings) override {
        if (!Usable()) return false;
        const std::string problem = CheckSerialSettings(settings);
        if (!problem.empty()) return Fail(EINVAL, Name() + ": " + problem + ".");
        termios line{};
        if (tcgetattr(m_fd, &line) != 0) return SystemFailure("the line settings cannot be read");
        line.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
        static constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
        line.c_cflag |= kSizes[settings.dataBits - 5];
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
        line.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
        if (settings.xonXoffInput) line.c_iflag |= IXOFF;
        speed_t constant = B0;
        const bool standard = StandardConstant(settings.baudRate, constant);
        if (standard) {
            line.c_cflag &= ~static_cast<tcflag_t>(CIBAUD);  // input at the output speed
            cfsetispeed(&line, constant);
            cfsetospeed(&line, constant);
        }
        if (tcsetattr(m_fd, TCSANOW, &line) != 0)
            return SystemFailure("the line settings cannot be applied");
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
        if (tcgetattr(m_fd, &line) != 0)
            return SystemFailure("the port's properties cannot be read");
        properties.driver = "termios";
        properties.path = m_path;
        properties.maxBaudRate = 0;  // termios does not say
        return Succeed();
    }

    bool GetCts(bool& high) override {
        if (!Usable()) return false;
        int lines = 0;
        if (ioctl(m_fd, TIOCMGET, &lines) != 0) {
            if (errno == ENOTTY || errno == EINVAL) {
                if (!m_saidNoModemLines) {
                    m_saidNoModemLines = true;
                    Notice(Name() + " has no modem lines: CTS reads as high.");
                }
                high = true;
                return Succeed();
            }
            return SystemFailure("the CTS line cannot be read");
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
            return SystemFailure("the port's queues cannot be purged");
        if (input) m_input.clear();
        return Succeed();
    }

    bool Read(std::uint8_t* data, std::size_t length, std::size_t& received) override {
        received = 0;
        if (!Usable()) return false;
        const serial_detail::TransferLimits limits =
            serial_detail::ReadLimits(m_timeouts, length, CurrentClock().Now());
        const Budget total(limits.deadline);
        auto lastByte = CurrentClock().Now();
        while (true) {
            if (!Pump()) return false;
            const std::size_t got =
                serial_detail::DrainQueue(m_input, data + received, length - received);
            received += got;
            if (got > 0) lastByte = CurrentClock().Now();
            if (received == length || limits.atOnce) return Succeed();
            Ms wait = total.Left();
            if (total.Bounded() && wait <= Ms(0)) return Succeed();
            if (limits.interval && received > 0) {
                const auto gap = CurrentClock().Now() - lastByte;
                if (gap >= *limits.interval) return Succeed();
                wait = std::min(wait, std::chrono::ceil<Ms>(*limits.interval - gap));
            }
            const int ready = WaitFor(POLLIN, wait == Ms::max() ? -1 : PollMilliseconds(wait));
            if (ready < 0) return false;
            if (ready == 0) return Succeed();  // the time-out ran out
        }
    }

    bool Write(const std::uint8_t* data, std::size_t length, std::size_t& written) override {
        written = 0;
        if (!Usable()) return false;
        Budget budget(
            serial_detail::WriteLimits(m_timeouts, length, CurrentClock().Now()).deadline);
        const bool toggle =
            m_settings.rtsControl == SerialRtsControl::Toggle && !m_settings.ctsOutputFlow;
        if (toggle) SetRts(true);
        std::size_t accepted = 0;
        bool ok = true;
        while (ok && accepted < length) {
            if (m_settings.xonXoffOutput) {
                if (!Pump()) {
                    ok = false;
                    break;
                }
                if (m_held) {
                    ok = AwaitBudget(budget, POLLIN, accepted, length);
                    continue;
                }
            }
            const ssize_t sent = ::write(m_fd, data + accepted, length - accepted);
            if (sent > 0) {
                accepted += static_cast<std::size_t>(sent);
            } else if (sent < 0 && errno == EINTR) {
                continue;
            } else if (sent < 0 && errno == EAGAIN) {
                ok = AwaitBudget(budget, POLLOUT | (m_settings.xonXoffOutput ? POLLIN : 0),
                                 accepted, length);
            } else {
                ok = SystemFailure("the write failed");
            }
        }
        if (ok) ok = AwaitDrain(budget, accepted, length);
        const std::size_t queued = ok ? 0 : OutputQueued();
        if (!ok && queued > 0) tcflush(m_fd, TCOFLUSH);  // what did not leave in time is dropped
        written = accepted - std::min(accepted, queued);
        if (toggle) SetRts(false);
        return ok ? Succeed() : false;
    }

    bool Close() override {
        if (m_fd < 0) return Fail(EBADF, Name() + " is not open.");
        tcsetattr(m_fd, TCSANOW, &m_original);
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

    bool SystemFailure(const std::string& what) {
        const int code = errno;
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
            if (got == 0) return HungUp() ? Fail(EIO, Name() + ": the line was hung up.") : true;
            if (errno == EAGAIN) return true;
            if (errno == EINTR) continue;
            return SystemFailure("the read failed");
        }
        return true;
    }

    // A raw line reads 0 bytes both when nothing waits and after a hang-up; poll() tells which.
    bool HungUp() const {
        pollfd entry{m_fd, POLLIN, 0};
        return ::poll(&entry, 1, 0) > 0 && (entry.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
    }

    // poll() on the port: 1 ready, 0 timed out, -1 failed (the error is set).
    int WaitFor(short events, int milliseconds) {
        pollfd entry{m_fd, events, 0};
        while (true) {
            const int result = ::poll(&entry, 1, milliseconds);
            if (result < 0 && errno == EINTR) continue;
            if (result < 0) {
                SystemFailure("waiting on the port failed");
                return -1;
            }
            if (result == 0) return 0;
            if ((entry.revents & events) == 0 &&
                (entry.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
                Fail(EIO, Name() + ": the line was hung up.");
                return -1;
            }
            return 1;
        }
    }

    // Waits for the port within the write budget; false (timed out or failed) ends the write.
    bool AwaitBudget(Budget& budget, short events, std::size_t accepted, std::size_t length) {
        if (budget.Expired()) return TimedOut(accepted, length);
        const Ms left = budget.Left();
        const int ready = WaitFor(events, left == Ms::max() ? -1 : PollMilliseconds(left));
        if (ready < 0) return false;
        if (ready == 0) {
            budget.Charge(left);
            return TimedOut(accepted, length);
        }
        return true;
    }

    // Written means gone from the port, as on a line without a transmit buffer.
    bool AwaitDrain(Budget& budget, std::size_t accepted, std::size_t length) {
        while (OutputQueued() > 0) {
            if (budget.Expired()) return TimedOut(accepted - OutputQueued(), length);
            const Ms step = std::min(kDrainStep, budget.Left());
            ::poll(nullptr, 0, PollMilliseconds(step));
            budget.Charge(step);
        }
        return true;
    }

    bool TimedOut(std::size_t sent, std::size_t length) {
        return Fail(ETIMEDOUT, Name() + ": the write timed out after " + std::to_string(sent) +
                                   " of " + std::to_string(length) + " bytes.");
    }

    std::string m_path;
    int m_fd;
    termios m_original;
    SerialSettings m_settings;
    SerialTimeouts m_timeouts;
    std::deque<std::uint8_t> m_input;
    bool m_held = false;
    bool m_saidNoModemLines = false;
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
    if (!isatty(fd)) return refuse(ENOTTY, name + " is not a serial port.");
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
    // Raw bytes both ways, keeping the port's speed, framing and flow control.
    termios raw = original;
    raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                          ICRNL | IXON | IXANY);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    raw.c_cflag |= CLOCAL | CREAD;
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(fd, TCSANOW, &raw) != 0) {
        const int code = errno;
        return refuse(code, OpenFailureText(name, code));
    }
    const SerialSettings settings = SettingsOf(fd, original);
    return std::make_unique<PosixDevice>(name, path, fd, original, settings);
}

}  // namespace serial_detail
}  // namespace tm_platform
