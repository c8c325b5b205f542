/*
 * Adapts one simulated Kx400 register to the serial peer interface: every line event and query
 * takes the mutex shared with the register's other users, then forwards to the matching register
 * method, so calls from the platform never overlap other work on that register.
 */
#include "sim/RegisterPeer.h"

#include "sim/Kx400Register.h"

namespace tm_sim {

// keepAlive carries the owner of the register and of the mutex, so both outlive the peer.
RegisterPeer::RegisterPeer(Kx400Register& reg, std::mutex& lock, std::shared_ptr<void> keepAlive)
    : m_register(reg), m_lock(lock), m_keepAlive(std::move(keepAlive)) {}

void RegisterPeer::Opened(const tm_platform::SerialSettings& settings) {
    std::lock_guard guard(m_lock);
    m_register.LineOpened(settings);
}

void RegisterPeer::Closed() {
    std::lock_guard guard(m_lock);
    m_register.LineClosed();
}

void RegisterPeer::SettingsChanged(const tm_platform::SerialSettings& settings) {
    std::lock_guard guard(m_lock);
    m_register.PcSettingsChanged(settings);
}

void RegisterPeer::Received(std::span<const std::uint8_t> bytes) {
    std::lock_guard guard(m_lock);
    m_register.Receive(bytes);
}

void RegisterPeer::Transmit(std::vector<std::uint8_t>& toProgram) {
    std::lock_guard guard(m_lock);
    m_register.Transmit(toProgram);
}

bool RegisterPeer::Cts() {
    std::lock_guard guard(m_lock);
    return m_register.Cts();
}

bool RegisterPeer::Connected() {
    std::lock_guard guard(m_lock);
    return m_register.Connected();
}

}  // namespace tm_sim
