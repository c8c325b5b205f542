#pragma once
// Serves a simulated register on a pseudo-terminal, so that a program opens the terminal's
// device path as if a register were attached to a serial port. The register learns the far
// end's speed from the terminal's settings; a pseudo-terminal has no modem lines, so CTS is
// not seen on it and parity cannot be set. Real time: the loop waits on the system clock.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/SerialDevice.h"

namespace tm_sim {

class Kx400Register;

class PtyServer {
  public:
    explicit PtyServer(Kx400Register& reg);
    ~PtyServer();
    PtyServer(const PtyServer&) = delete;
    PtyServer& operator=(const PtyServer&) = delete;

    // Creates the terminal; false with the reason in error.
    bool Open(std::string* error = nullptr);
    void Close();
    // The device path that programs open ("/dev/pts/7").
    const std::string& DevicePath() const { return m_path; }

    // Moves what has arrived to the register and what the register has sent to the terminal,
    // waiting at most wait for something to do. A register that reads in bursts has its
    // input left in the terminal until it reads. False when the terminal failed, or was hung
    // up and is not to be made again.
    bool Step(std::chrono::milliseconds wait);

    // After a hang-up (the register's hang-up fault) a new terminal is made and its path
    // given here; without it the server stays closed.
    void SetReopenOnHangUp(std::function<void(const std::string& path)> newPath) {
        m_reopen = std::move(newPath);
    }
    int HangUps() const { return m_hangUps; }

  private:
    tm_platform::SerialSettings ReadSettings() const;
    void FlushOutput();
    void HangUp();

    Kx400Register& m_register;
    int m_master = -1;
    std::string m_path;
    bool m_clientGone = false;  // the last program closed the terminal
    tm_platform::SerialSettings m_settings;
    std::vector<std::uint8_t> m_unsent;
    std::function<void(const std::string&)> m_reopen;
    int m_hangUps = 0;
};

}  // namespace tm_sim
