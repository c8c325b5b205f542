#pragma once
// A simulated register served on a pseudo-terminal by a thread of its own, for tests that
// drive the real termios backend against a register that behaves as real ones do: reading in
// bursts, answering late, pacing the line, falling back to 9600, hanging up. Open
// DevicePath() as the port. It runs on the system clock: no manual clock may be installed
// while it serves.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sim/CommandSet.h"
#include "sim/Kx400Register.h"

namespace tm_sim {

class PtyServer;

class PtyHarness {
  public:
    PtyHarness(const RegisterOptions& options, CommandSet commands);
    ~PtyHarness();
    PtyHarness(const PtyHarness&) = delete;
    PtyHarness& operator=(const PtyHarness&) = delete;

    // Makes the terminal and starts serving; false with the reason in error.
    bool Start(std::string* error = nullptr);
    void Stop();

    // The terminal's path; a new one after each hang-up.
    std::string DevicePath() const;
    int HangUps() const;
    // Runs work on the register while the server leaves it alone (faults, memory, clock).
    void WithRegister(const std::function<void(Kx400Register&)>& work);
    // Everything the register said (commands taken, faults struck), in order.
    std::vector<std::string> Events() const;

  private:
    void Serve();

    mutable std::mutex m_lock;  // the register, the server and the events
    Kx400Register m_register;
    std::unique_ptr<PtyServer> m_server;
    std::string m_path;
    std::vector<std::string> m_events;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

}  // namespace tm_sim
