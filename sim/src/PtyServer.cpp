#include "sim/PtyServer.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/Clock.h"
#include "sim/Kx400Register.h"

namespace tm_sim {

namespace pty_detail {
bool ReadLineSpeed(int fd, std::uint32_t& baudRate);
}

namespace {

using namespace std::chrono_literals;

// How often a terminal without a program is looked at again (poll reports the hang-up at
// once, every time).
constexpr auto kIdleLook = 20ms;

}  // namespace

PtyServer::PtyServer(Kx400Register& reg) : m_register(reg) {}

PtyServer::~PtyServer() {
    Close();
}

bool PtyServer::Open(std::string* error) {
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + std::strerror(errno);
        Close();
        return false;
    };
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0) return fail("posix_openpt");
    if (grantpt(m_master) != 0) return fail("grantpt");
    if (unlockpt(m_master) != 0) return fail("unlockpt");
    char name[128];
    if (ptsname_r(m_master, name, sizeof name) != 0) return fail("ptsname");
    m_path = name;
    // Raw bytes both ways until the program sets the line up itself.
    termios settings{};
    if (tcgetattr(m_master, &settings) == 0) {
        cfmakeraw(&settings);
        cfsetispeed(&settings, B9600);
        cfsetospeed(&settings, B9600);
        tcsetattr(m_master, TCSANOW, &settings);
    }
    const int flags = fcntl(m_master, F_GETFL);
    if (flags < 0 || fcntl(m_master, F_SETFL, flags | O_NONBLOCK) != 0) return fail("fcntl");
    m_settings = ReadSettings();
    m_register.LineOpened(m_settings);
    return true;
}

void PtyServer::Close() {
    if (m_master >= 0) {
        ::close(m_master);
        m_master = -1;
        m_register.LineClosed();
    }
    m_unsent.clear();
}

tm_platform::SerialSettings PtyServer::ReadSettings() const {
    tm_platform::SerialSettings settings;
    // On the master side this reads the terminal's settings as the program set them.
    std::uint32_t baud = 0;
    if (pty_detail::ReadLineSpeed(m_master, baud) && baud != 0) settings.baudRate = baud;
    // A pseudo-terminal always carries 8 data bits without parity: take the register's own
    // framing so that only the speed decides whether the two ends understand each other.
    settings.dataBits = m_register.Format().dataBits;
    settings.parity = m_register.Format().parity;
    return settings;
}

bool PtyServer::Step(std::chrono::milliseconds wait) {
    if (m_master < 0) return false;
    tm_platform::Clock& clock = tm_platform::CurrentClock();
    const auto start = clock.Now();
    std::chrono::milliseconds timeout = wait;
    if (!m_unsent.empty()) timeout = std::min(timeout, std::chrono::milliseconds(1));
    const bool reading = m_register.WantsInput(start);
    auto wakeAt = [&](std::optional<tm_platform::Clock::Steady> at) {
        if (!at) return;
        timeout =
            *at <= start
                ? 0ms
                : std::min(timeout, std::chrono::ceil<std::chrono::milliseconds>(*at - start));
    };
    wakeAt(m_register.NextWakeTime());
    if (!reading) wakeAt(m_register.NextReadTime());
    // Unread input stays in the terminal, where a program's writes find it waiting.
    pollfd fd{m_master, static_cast<short>(reading ? POLLIN : 0), 0};
    const int ready = ::poll(&fd, 1, static_cast<int>(timeout.count()));
    if (ready < 0 && errno != EINTR) return false;

    if (ready > 0 && (fd.revents & POLLHUP) && !(fd.revents & POLLIN)) {
        // No program holds the terminal.
        if (!m_clientGone) {
            m_clientGone = true;
            m_unsent.clear();
            m_register.LineClosed();
        }
        clock.Sleep(std::min<std::chrono::milliseconds>(wait, kIdleLook));
        return true;
    }
    if (m_clientGone) {
        m_clientGone = false;
        m_settings = ReadSettings();
        m_register.LineOpened(m_settings);
    }

    const tm_platform::SerialSettings now = ReadSettings();
    if (!(now == m_settings)) {
        m_settings = now;
        m_register.PcSettingsChanged(m_settings);
    }
    if (reading && ready > 0 && (fd.revents & POLLIN)) {
        std::uint8_t buffer[4096];
        const ssize_t got = ::read(m_master, buffer, sizeof buffer);
        if (got > 0)
            m_register.Receive(
                std::span<const std::uint8_t>(buffer, static_cast<std::size_t>(got)));
    }
    m_register.Transmit(m_unsent);
    FlushOutput();
    if (m_register.TakeHangUp()) HangUp();
    return m_master >= 0;
}

void PtyServer::HangUp() {
    ::close(m_master);
    m_master = -1;
    m_unsent.clear();
    m_register.LineClosed();
    ++m_hangUps;
    if (!m_reopen) return;
    std::string error;
    if (Open(&error)) m_reopen(m_path);
}

void PtyServer::FlushOutput() {
    std::size_t done = 0;
    while (done < m_unsent.size()) {
        const ssize_t put = ::write(m_master, m_unsent.data() + done, m_unsent.size() - done);
        if (put <= 0) break;  // the terminal is full: the rest goes at the next step
        done += static_cast<std::size_t>(put);
    }
    m_unsent.erase(m_unsent.begin(), m_unsent.begin() + static_cast<std::ptrdiff_t>(done));
}

}  // namespace tm_sim
