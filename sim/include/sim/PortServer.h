#pragma once
// Serves a simulated register on a serial port of this machine, for a program on the far end
// of a null-modem cable or of a virtual null-modem pair (the way to serve it on Windows). The
// port follows the register's line format, so a speed switch of the register switches the
// port too, and RTS carries the register's CTS to the far end. A serial port cannot tell
// whether a program holds its far end: the line counts as open while the server runs.
// Real time: the loop waits on the port.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/SerialDevice.h"
#include "sim/LineServer.h"

namespace tm_sim {

class Kx400Register;

class PortServer final : public LineServer {
  public:
    PortServer(Kx400Register& reg, std::string portName);
    ~PortServer() override;
    PortServer(const PortServer&) = delete;
    PortServer& operator=(const PortServer&) = delete;

    bool Open(std::string* error = nullptr) override;
    void Close() override;
    const std::string& DevicePath() const override { return m_name; }
    bool Step(std::chrono::milliseconds wait) override;
    std::string Failure() const override { return m_failure; }

  private:
    tm_platform::SerialSettings PortSettings() const;
    bool ApplyPortSettings();
    bool Failed();

    Kx400Register& m_register;
    std::string m_name;
    std::unique_ptr<tm_platform::SerialDevice> m_port;
    tm_platform::SerialSettings m_settings;
    std::vector<std::uint8_t> m_unsent;
    std::string m_failure;
};

}  // namespace tm_sim
