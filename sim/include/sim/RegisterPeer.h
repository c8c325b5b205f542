#pragma once
// The far end of an in-process serial line: hands the line's calls to a simulated register
// under the lock that the register's owner holds for it.

#include <memory>
#include <mutex>

#include "platform/SerialDevice.h"

namespace tm_sim {

class Kx400Register;

class RegisterPeer : public tm_platform::SerialPeer {
  public:
    // The register and the mutex that guards it must outlive the peer, or be kept alive by
    // keepAlive.
    RegisterPeer(Kx400Register& reg, std::mutex& lock, std::shared_ptr<void> keepAlive = nullptr);

    void Opened(const tm_platform::SerialSettings& settings) override;
    void Closed() override;
    void SettingsChanged(const tm_platform::SerialSettings& settings) override;
    void Received(std::span<const std::uint8_t> bytes) override;
    void Transmit(std::vector<std::uint8_t>& toProgram) override;
    bool Cts() override;
    bool Connected() override;

  private:
    Kx400Register& m_register;
    std::mutex& m_lock;
    std::shared_ptr<void> m_keepAlive;
};

}  // namespace tm_sim
