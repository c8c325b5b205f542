#pragma once
// A pseudo-terminal whose far end the test plays on a thread of its own, as a register or a
// virtual port would: it reads what the program sent in bursts with pauses between them (or
// not at all for a while), answers on cue, sends XON/XOFF and can hang up. Real time: the
// far end runs on the system clock, as the program's waits do.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace serial_test {

using Steady = std::chrono::steady_clock;

class SlowPty {
  public:
    struct Pace {
        std::chrono::milliseconds pauseMin{0};  // between two reads of the far end
        std::chrono::milliseconds pauseMax{0};
        std::size_t burst = 4096;  // the most one read takes
    };

    SlowPty() {
        char name[128] = {};
        if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) return;
        m_path = name;
        termios raw{};
        tcgetattr(m_master, &raw);
        cfmakeraw(&raw);
        tcsetattr(m_master, TCSANOW, &raw);
        fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    }
    ~SlowPty() {
        Stop();
        if (m_master >= 0) close(m_master);
        if (m_slave >= 0) close(m_slave);
    }
    SlowPty(const SlowPty&) = delete;
    SlowPty& operator=(const SlowPty&) = delete;

    bool Ok() const { return !m_path.empty(); }
    const std::string& Path() const { return m_path; }
    // The terminal's own side, kept open by the test (for its settings).
    int Slave() const { return m_slave; }

    // Starts the far end; reading: false leaves what the program sends unread until Resume.
    void Start(Pace pace, bool reading = true, unsigned seed = 1) {
        m_pace = pace;
        m_reading = reading;
        m_random.seed(seed);
        m_thread = std::thread([this] { Run(); });
    }
    void Stop() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
    }
    void Resume() { m_reading = true; }

    // Bytes for the program, sent by the far end's thread as soon as it looks.
    void Send(std::vector<std::uint8_t> bytes, std::chrono::milliseconds after = {}) {
        std::lock_guard lock(m_lock);
        m_outgoing.push_back({Steady::now() + after, std::move(bytes)});
    }
    // The far end closes its side at that time: the line is hung up.
    void HangUpAfter(std::chrono::milliseconds after) {
        m_hangUpAt = Steady::now() + after;
        m_hangUpArmed = true;
    }
    // Called with everything received so far, after each read; may send.
    void OnReceived(std::function<void(const std::vector<std::uint8_t>&)> react) {
        std::lock_guard lock(m_lock);
        m_react = std::move(react);
    }

    std::vector<std::uint8_t> Received() {
        std::lock_guard lock(m_lock);
        return m_received;
    }
    // Waits until count bytes came (or the time is up); what came.
    std::vector<std::uint8_t> WaitFor(std::size_t count, std::chrono::milliseconds within) {
        const auto end = Steady::now() + within;
        while (Steady::now() < end) {
            {
                std::lock_guard lock(m_lock);
                if (m_received.size() >= count) return m_received;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return Received();
    }

  private:
    struct Outgoing {
        Steady::time_point at;
        std::vector<std::uint8_t> bytes;
    };

    void Run() {
        auto nextRead = Steady::now();
        while (!m_stop) {
            const auto now = Steady::now();
            if (m_hangUpArmed && now >= m_hangUpAt) {
                close(m_master);
                m_master = -1;
                m_hangUpArmed = false;
                return;
            }
            SendDue(now);
            if (m_reading && now >= nextRead) {
                std::vector<std::uint8_t> chunk(m_pace.burst);
                const ssize_t got = read(m_master, chunk.data(), chunk.size());
                if (got > 0) {
                    std::lock_guard lock(m_lock);
                    m_received.insert(m_received.end(), chunk.begin(), chunk.begin() + got);
                    if (m_react) m_react(m_received);
                }
                nextRead = now + Pause();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    std::chrono::milliseconds Pause() {
        if (m_pace.pauseMax <= m_pace.pauseMin) return m_pace.pauseMin;
        std::uniform_int_distribution<long> pick(m_pace.pauseMin.count(), m_pace.pauseMax.count());
        return std::chrono::milliseconds(pick(m_random));
    }

    void SendDue(Steady::time_point now) {
        std::lock_guard lock(m_lock);
        for (auto it = m_outgoing.begin(); it != m_outgoing.end();) {
            if (it->at > now) {
                ++it;
                continue;
            }
            (void)!write(m_master, it->bytes.data(), it->bytes.size());
            it = m_outgoing.erase(it);
        }
    }

    int m_master = -1;
    int m_slave = -1;
    std::string m_path;
    Pace m_pace;
    std::atomic<bool> m_reading{true};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_hangUpArmed{false};
    Steady::time_point m_hangUpAt{};
    std::mt19937 m_random;
    std::thread m_thread;
    std::mutex m_lock;
    std::vector<std::uint8_t> m_received;
    std::vector<Outgoing> m_outgoing;
    std::function<void(const std::vector<std::uint8_t>&)> m_react;
};

}  // namespace serial_test
