/*
 * Provides the serial layer's shared parts: error bookkeeping for devices, checks on settings, the
 * choice of backend when a port is opened by name, and helpers that turn time-outs into transfer
 * limits and sort received bytes. OpenSerialDevice tries the simulated backend, then the network
 * backend, then the system one; the first two answer null with a zero code when the name is not of
 * their kind. Devices report through Fail and Succeed, so the error held describes the latest call
 * that went through them.
 */
#include "platform/SerialDevice.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "SerialDeviceInternal.h"

namespace tm_platform {

namespace {
constexpr std::uint32_t kLowestBaud = 50;
constexpr std::uint32_t kHighestBaud = 4000000;
}  // namespace

// Returns false so that a method can end with return Fail(...); the code and text stay until the
// next Fail or Succeed.
bool SerialDevice::Fail(int code, std::string text) {
    m_error.code = code;
    m_error.text = std::move(text);
    return false;
}

bool SerialDevice::Succeed() {
    // Resets both code and text, so a successful call leaves no earlier error behind.
    m_error = SerialError{};
    return true;
}

void SerialDevice::Notice(const std::string& text) {
    // A notice goes nowhere when no handler is set.
    if (m_notices) m_notices(text);
}

bool SerialDevice::FailStopped() {
    // ECANCELED marks a call ended by a stop request rather than by the device.
    return Fail(ECANCELED, Name() + ": stopped on request.");
}

bool SerialDevice::FailDisconnected(int code) {
    return Fail(code, Name() + ": the device was disconnected (" + std::strerror(code) + ").");
}

// These error numbers mean that the device went away, not that a single call failed.
bool IsDisconnectError(int code) {
    switch (code) {
        case EIO:
        case ENXIO:
        case ENODEV:
        case EPIPE:
#ifdef ESHUTDOWN  // not among the Windows C library's errors
        case ESHUTDOWN:
#endif
            return true;
        default:
            return false;
    }
}

// Returns an empty string when the settings can be used, and otherwise the reason for the caller's
// message. The casts catch enum values stored from integers past the last declared value.
std::string CheckSerialSettings(const SerialSettings& settings) {
    if (settings.baudRate < kLowestBaud || settings.baudRate > kHighestBaud)
        return "baud rate " + std::to_string(settings.baudRate) + " is not supported";
    if (settings.dataBits < 5 || settings.dataBits > 8)
        return "data bits " + std::to_string(settings.dataBits) + " are not supported";
    if (static_cast<unsigned>(settings.parity) > static_cast<unsigned>(SerialParity::Space))
        return "parity " + std::to_string(static_cast<unsigned>(settings.parity)) +
               " is not supported";
    switch (settings.stopBits) {
        case SerialStopBits::One:
        case SerialStopBits::Two:
            break;
        case SerialStopBits::OneAndHalf:
            // A UART sends one and a half stop bits only with 5-bit characters.
            if (settings.dataBits != 5) return "1.5 stop bits need 5 data bits";
            break;
        // Any other value, including one cast from an integer, is refused.
        default:
            return "stop bits " + std::to_string(static_cast<unsigned>(settings.stopBits)) +
                   " are not supported";
    }
    if (static_cast<unsigned>(settings.rtsControl) >
        static_cast<unsigned>(SerialRtsControl::Toggle))
        return "RTS control " + std::to_string(static_cast<unsigned>(settings.rtsControl)) +
               " is not supported";
    return std::string();
}

std::unique_ptr<SerialDevice> OpenSerialDevice(const std::string& name, SerialError* error) {
    SerialError local;
    // Callers may pass no error; the reason then goes to a local copy that is dropped.
    SerialError& reason = error ? *error : local;
    reason = SerialError{};
    if (name.empty()) {
        reason = SerialError{ENOENT, "No serial port was named."};
        return nullptr;
    }
    if (auto simulated = serial_detail::OpenSimulatedDevice(name, reason)) return simulated;
    // A backend that recognized the name but could not open it sets a code, and the search stops
    // there instead of trying the next kind.
    if (reason.code != 0) return nullptr;
    if (auto network = serial_detail::OpenNetworkDevice(name, reason)) return network;
    if (reason.code != 0) return nullptr;
    // Any name that is neither simulated nor a network address is taken as a system port.
    return serial_detail::OpenSystemDevice(name, reason);
}

namespace serial_detail {

// Turns the read time-outs into limits measured from now. kSerialReadAtOnce as the interval, with
// both totals zero, means return what is queued without waiting.
TransferLimits ReadLimits(const SerialTimeouts& timeouts, std::size_t length, Clock::Steady now) {
    TransferLimits limits;
    if (timeouts.readInterval == kSerialReadAtOnce && timeouts.readTotalConstant == 0 &&
        timeouts.readTotalMultiplier == 0) {
        limits.atOnce = true;
        return limits;
    }
    if (timeouts.readTotalConstant != 0 || timeouts.readTotalMultiplier != 0) {
        // Computed in 64 bits so that a large multiplier times a long read cannot wrap: a constant
        // of 100, a multiplier of 2 and 50 bytes set the deadline 200 ms after now.
        const std::uint64_t total =
            std::uint64_t{timeouts.readTotalConstant} +
            std::uint64_t{timeouts.readTotalMultiplier} * std::uint64_t{length};
        limits.deadline = now + std::chrono::milliseconds(total);
    }
    // The at-once marker sets no interval when a total is non-zero.
    if (timeouts.readInterval != 0 && timeouts.readInterval != kSerialReadAtOnce)
        limits.interval = std::chrono::milliseconds(timeouts.readInterval);
    if (timeouts.readIdleGap != 0) limits.idleGap = std::chrono::milliseconds(timeouts.readIdleGap);
    return limits;
}

// A write has no at-once mode and no limit between bytes: only a total deadline and an idle gap.
TransferLimits WriteLimits(const SerialTimeouts& timeouts, std::size_t length, Clock::Steady now) {
    TransferLimits limits;
    if (timeouts.writeTotalConstant != 0 || timeouts.writeTotalMultiplier != 0) {
        const std::uint64_t total =
            std::uint64_t{timeouts.writeTotalConstant} +
            std::uint64_t{timeouts.writeTotalMultiplier} * std::uint64_t{length};
        limits.deadline = now + std::chrono::milliseconds(total);
    }
    if (timeouts.writeIdleGap != 0)
        limits.idleGap = std::chrono::milliseconds(timeouts.writeIdleGap);
    return limits;
}

void TakeIncoming(std::span<const std::uint8_t> incoming, bool xonXoff,
                  std::deque<std::uint8_t>& queue, bool& held) {
    for (const std::uint8_t byte : incoming) {
        // With XON/XOFF on, the two control bytes only switch held and never reach the queue: A,
        // XOFF, B queues A and B and leaves held true. With it off they are ordinary data.
        if (xonXoff && byte == kXoff) {
            held = true;
        } else if (xonXoff && byte == kXon) {
            held = false;
        } else {
            queue.push_back(byte);
        }
    }
}

std::size_t DrainQueue(std::deque<std::uint8_t>& queue, std::uint8_t* data, std::size_t length) {
    // Copies at most what is queued, so a short queue gives a short count.
    const std::size_t count = std::min(length, queue.size());
    std::copy_n(queue.begin(), count, data);
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(count));
    return count;
}

}  // namespace serial_detail
}  // namespace tm_platform
