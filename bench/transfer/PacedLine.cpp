#include "PacedLine.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace transferbench {

bool ReadLineSpeed(int fd, std::uint32_t& baudRate);
bool WriteLineSpeed(int fd, std::uint32_t baudRate);

namespace {

// Switches the terminal to raw mode, so bytes pass unchanged in both directions with no echo and
// no line editing; false if the settings cannot be read or applied.
bool MakeRaw(int fd) {
    termios settings{};
    if (tcgetattr(fd, &settings) != 0) return false;
    cfmakeraw(&settings);
    return tcsetattr(fd, TCSANOW, &settings) == 0;
}

// Loops until every byte is written, because both descriptors are non-blocking and a write may
// take only part of the data.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t length) {
    while (length > 0) {
        const ssize_t put = ::write(fd, data, length);
        // EAGAIN means the terminal's buffer is full, so it waits up to 10 ms for room and
        // retries. EINTR retries too. Any other error, or a write of zero bytes, gives up.
        if (put < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd wait{fd, POLLOUT, 0};
            ::poll(&wait, 1, 10);
            continue;
        }
        if (put <= 0) return false;
        data += put;
        length -= static_cast<std::size_t>(put);
    }
    return true;
}

}  // namespace

// Stop joins the thread before the descriptors close, so Run never uses a closed descriptor.
PacedLine::~PacedLine() {
    Stop();
    if (m_program >= 0) ::close(m_program);
    if (m_simulator >= 0) ::close(m_simulator);
}

bool PacedLine::Open(const std::string& simulatorDevice, std::string* error) {
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + std::strerror(errno);
        return false;
    };
    // The master side stays here. The program opens the slave path kept in m_programPath.
    // O_NONBLOCK keeps reads in Run from blocking after ppoll.
    m_program = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (m_program < 0) return fail("posix_openpt");
    if (grantpt(m_program) != 0 || unlockpt(m_program) != 0) return fail("unlockpt");
    char name[128];
    if (ptsname_r(m_program, name, sizeof name) != 0) return fail("ptsname");
    m_programPath = name;
    if (!MakeRaw(m_program)) return fail("program terminal settings");

    m_simulator = ::open(simulatorDevice.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (m_simulator < 0) return fail("open the simulator's terminal");
    // The simulator's side starts at m_simulatorBaud, which is 9600 until the program's speed is
    // mirrored.
    if (!MakeRaw(m_simulator) || !WriteLineSpeed(m_simulator, m_simulatorBaud))
        return fail("simulator terminal settings");
    return true;
}

void PacedLine::Start() {
    // Call only after a successful Open. From here on, only this thread touches m_pending,
    // m_lastDue and m_simulatorBaud. m_stop is the only field shared with Stop.
    m_thread = std::thread([this] { Run(); });
}

void PacedLine::Stop() {
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
}

void PacedLine::MirrorSpeed() {
    std::uint32_t baud = 0;
    // Speed is mirrored only when nothing is queued. Otherwise DeliverDue switches speed byte by
    // byte, so a new speed never overtakes bytes still due at the old one. A speed of zero is
    // ignored.
    if (!m_pending.empty() || !ReadLineSpeed(m_program, baud) || baud == 0) return;
    if (baud != m_simulatorBaud && WriteLineSpeed(m_simulator, baud)) m_simulatorBaud = baud;
}

// Collects every byte whose due time has passed into one write. When a byte's speed differs from
// the current one, the batch so far is flushed first and the speed is changed, so the earlier
// bytes go out at their own speed.
void PacedLine::DeliverDue(Steady::time_point now) {
    std::vector<std::uint8_t> batch;
    while (!m_pending.empty() && m_pending.front().due <= now) {
        // Bytes sent before a change of speed arrive at the speed they were sent at.
        if (m_pending.front().baud != m_simulatorBaud) {
            WriteAll(m_simulator, batch.data(), batch.size());
            batch.clear();
            if (WriteLineSpeed(m_simulator, m_pending.front().baud))
                m_simulatorBaud = m_pending.front().baud;
        }
        batch.push_back(m_pending.front().byte);
        m_pending.pop_front();
    }
    WriteAll(m_simulator, batch.data(), batch.size());
}

// Each pass delivers due bytes, mirrors the speed, then waits on both ends. The wait lasts until
// the next due byte, or 20 ms when the queue is empty.
void PacedLine::Run() {
    std::uint8_t buffer[4096];
    while (!m_stop) {
        auto now = Steady::now();
        DeliverDue(now);
        MirrorSpeed();

        std::chrono::nanoseconds wait = std::chrono::milliseconds(20);
        if (!m_pending.empty())
            wait = std::max(std::chrono::nanoseconds(0),
                            std::chrono::nanoseconds(m_pending.front().due - now));
        // Splits the wait into seconds and nanoseconds, e.g. 20 ms becomes {0, 20000000}.
        timespec timeout{static_cast<time_t>(wait.count() / 1000000000),
                         static_cast<long>(wait.count() % 1000000000)};
        pollfd fds[2] = {{m_program, POLLIN, 0}, {m_simulator, POLLIN, 0}};
        const int ready = ::ppoll(fds, 2, &timeout, nullptr);
        if (ready < 0 && errno != EINTR) break;
        // A timeout or an interrupted wait goes straight back to deliver the bytes now due.
        if (ready <= 0) continue;

        now = Steady::now();
        if (fds[0].revents & POLLIN) {
            const ssize_t got = ::read(m_program, buffer, sizeof buffer);
            std::uint32_t baud = m_simulatorBaud;
            ReadLineSpeed(m_program, baud);
            // Ten bits per byte, in nanoseconds: at 9600 a byte takes 1,041,666 ns, and at 38400
            // it takes 260,416 ns. max(baud, 1) avoids dividing by zero.
            const auto byteTime = std::chrono::nanoseconds(10'000'000'000LL / std::max(baud, 1u));
            for (ssize_t i = 0; i < got; ++i) {
                // Each byte is due one byte time after the later of now and the previous byte's
                // due time, so a burst spreads out back to back at the line rate.
                m_lastDue = std::max(now, m_lastDue) + byteTime;
                m_pending.push_back(Pending{buffer[i], baud, m_lastDue});
            }
        } else if (fds[0].revents & POLLHUP) {
            // No program holds its terminal yet (or any more).
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (fds[1].revents & POLLIN) {
            const ssize_t got = ::read(m_simulator, buffer, sizeof buffer);
            // The simulator's answers go to the program at once, with no pacing here.
            if (got > 0) WriteAll(m_program, buffer, static_cast<std::size_t>(got));
        } else if (fds[1].revents & (POLLHUP | POLLERR)) {
            break;  // the simulator is gone
        }
    }
}

}  // namespace transferbench
