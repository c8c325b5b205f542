#pragma once
// A line on which kx400-sim serves a simulated register: a pseudo-terminal or a serial port.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace tm_sim {

class Kx400Register;

class LineServer {
  public:
    virtual ~LineServer() = default;
    // Makes the line ready; false with the reason in error.
    virtual bool Open(std::string* error = nullptr) = 0;
    virtual void Close() = 0;
    // What a program opens to reach the register ("/dev/pts/7", "COM5").
    virtual const std::string& DevicePath() const = 0;
    // Moves what has arrived to the register and what the register has sent to the line,
    // waiting at most wait for something to do. False when the line failed (Failure says why).
    virtual bool Step(std::chrono::milliseconds wait) = 0;
    virtual std::string Failure() const = 0;
    // Where a line that hangs up (the register's hang-up fault) comes back, newPath is told
    // the new device path; a serial port never goes away.
    virtual void SetReopenOnHangUp(std::function<void(const std::string& path)> /*newPath*/) {}
};

// A pseudo-terminal server for reg, or null where the system has no pseudo-terminals.
std::unique_ptr<LineServer> MakePtyServer(Kx400Register& reg);

}  // namespace tm_sim
