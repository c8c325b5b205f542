#include "sim/PortServer.h"

#include <algorithm>
#include <cerrno>

#include "platform/Clock.h"
#include "sim/Kx400Register.h"

namespace tm_sim {

namespace {

using namespace std::chrono_literals;

// A read ends this long after the last byte of a burst, so a frame reaches the register whole
// while the answer is not held up.
constexpr std::uint32_t kReadGapMs = 2;
// How long what the register sends may take to leave, at most, per step.
constexpr std::uint32_t kWriteLimitMs = 200;

}  // namespace

PortServer::PortServer(Kx400Register& reg, std::string portName)
    : m_register(reg), m_name(std::move(portName)) {}

PortServer::~PortServer() { Close(); }

tm_platform::SerialSettings PortServer::PortSettings() const {
    tm_platform::SerialSettings settings;
    settings.baudRate = m_register.Format().baudRate;
    settings.dataBits = m_register.Format().dataBits;
    settings.parity = m_register.Format().parity;
    // RTS on this side is CTS on the program's side of the cable.
    settings.rtsControl = m_register.Cts() ? tm_platform::SerialRtsControl::Enable
                                           : tm_platform::SerialRtsControl::Disable;
    return settings;
}

bool PortServer::Failed() {
    m_failure = m_port->LastErrorText();
    return false;
}

bool PortServer::ApplyPortSettings() {
    const tm_platform::SerialSettings wanted = PortSettings();
    if (wanted == m_settings) return true;
    if (!m_port->SetSettings(wanted)) return Failed();
    const bool formatChanged = wanted.baudRate != m_settings.baudRate ||
                               wanted.dataBits != m_settings.dataBits ||
                               wanted.parity != m_settings.parity;
    m_settings = wanted;
    // Both ends of a cable run at the speed this port runs at, as far as the register can tell.
    if (formatChanged) m_register.PcSettingsChanged(m_settings);
    return true;
}

bool PortServer::Open(std::string* error) {
    tm_platform::SerialError reason;
    m_port = tm_platform::OpenSerialDevice(m_name, &reason);
    if (!m_port) {
        if (error) *error = reason.text;
        return false;
    }
    m_settings = PortSettings();
    tm_platform::SerialTimeouts timeouts;
    timeouts.readInterval = kReadGapMs;
    timeouts.writeTotalConstant = kWriteLimitMs;
    if (!m_port->SetSettings(m_settings) || !m_port->SetTimeouts(timeouts)) {
        if (error) *error = m_port->LastErrorText();
        m_port.reset();
        return false;
    }
    m_register.LineOpened(m_settings);
    return true;
}

void PortServer::Close() {
    if (!m_port) return;
    m_port->Close();
    m_port.reset();
    m_register.LineClosed();
    m_unsent.clear();
}

bool PortServer::Step(std::chrono::milliseconds wait) {
    if (!m_port) return false;
    if (!ApplyPortSettings()) return false;

    std::chrono::milliseconds timeout = wait;
    if (!m_unsent.empty()) timeout = std::min(timeout, 1ms);
    if (const auto next = m_register.NextOutputTime()) {
        const auto now = tm_platform::CurrentClock().Now();
        timeout = *next <= now ? 0ms
                               : std::min(timeout, std::chrono::ceil<std::chrono::milliseconds>(
                                                       *next - now));
    }
    tm_platform::SerialTimeouts timeouts;
    if (timeout > 0ms) {
        timeouts.readInterval = kReadGapMs;
        timeouts.readTotalConstant = static_cast<std::uint32_t>(timeout.count());
    } else {
        timeouts.readInterval = tm_platform::kSerialReadAtOnce;
    }
    timeouts.writeTotalConstant = kWriteLimitMs;
    if (!m_port->SetTimeouts(timeouts)) return Failed();

    std::uint8_t buffer[4096];
    std::size_t got = 0;
    if (!m_port->Read(buffer, sizeof buffer, got)) return Failed();
    if (got > 0) m_register.Receive(std::span<const std::uint8_t>(buffer, got));

    m_register.Transmit(m_unsent);
    if (!m_unsent.empty()) {
        std::size_t sent = 0;
        // A write that ran out of time sent part: the rest goes at the next step.
        const bool wrote = m_port->Write(m_unsent.data(), m_unsent.size(), sent);
        m_unsent.erase(m_unsent.begin(), m_unsent.begin() + static_cast<std::ptrdiff_t>(sent));
        if (!wrote && m_port->LastError() != ETIMEDOUT) return Failed();
    }
    return true;
}

}  // namespace tm_sim
