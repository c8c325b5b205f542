#pragma once
// The cable between the program and kx400-sim: a pseudo-terminal for the program on one side,
// the simulator's terminal on the other. A pseudo-terminal passes bytes at once; this line
// hands the program's bytes to the register at the line rate of the speed the program set
// (10 bits a byte), so a frame reaches the register when its last byte would have. The
// register paces its own answers (kx400-sim --pace); they pass straight through. The
// program's speed is mirrored onto the simulator's side.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <thread>

namespace transferbench {

class PacedLine {
  public:
    PacedLine() = default;
    ~PacedLine();
    PacedLine(const PacedLine&) = delete;
    PacedLine& operator=(const PacedLine&) = delete;

    // Opens the program's terminal and the simulator's device; false with the reason.
    bool Open(const std::string& simulatorDevice, std::string* error);
    // The device path the program opens.
    const std::string& ProgramDevice() const { return m_programPath; }
    void Start();
    void Stop();

  private:
    using Steady = std::chrono::steady_clock;
    struct Pending {
        std::uint8_t byte;
        std::uint32_t baud;
        Steady::time_point due;
    };

    void Run();
    void DeliverDue(Steady::time_point now);
    void MirrorSpeed();

    int m_program = -1;    // master of the program's terminal
    int m_simulator = -1;  // the simulator's terminal, opened as a program would
    std::string m_programPath;
    std::uint32_t m_simulatorBaud = 9600;
    std::deque<Pending> m_pending;
    Steady::time_point m_lastDue{};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

}  // namespace transferbench
