#pragma once
// What the serial backends share: opening by kind, read deadlines and the software XON/XOFF
// handling of received bytes.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/Clock.h"
#include "platform/SerialDevice.h"

namespace tm_platform::serial_detail {

inline constexpr std::uint8_t kXon = 0x11;
inline constexpr std::uint8_t kXoff = 0x13;

// The system's own ports: termios, or the Win32 communications calls on Windows.
std::unique_ptr<SerialDevice> OpenSystemDevice(const std::string& name, SerialError& error);
// Null with error.code 0 when name is no network address ("scheme://...").
std::unique_ptr<SerialDevice> OpenNetworkDevice(const std::string& name, SerialError& error);
// Null with error.code 0 when name is no simulated port.
std::unique_ptr<SerialDevice> OpenSimulatedDevice(const std::string& name, SerialError& error);

// How long a transfer of n bytes may take under the time-outs.
struct TransferLimits {
    bool atOnce = false;                                // return with what is there
    std::optional<Clock::Steady> deadline;              // none: no total limit
    std::optional<std::chrono::milliseconds> interval;  // longest gap between two bytes
    std::optional<std::chrono::milliseconds> idleGap;   // longest quiet, from the start on
};
TransferLimits ReadLimits(const SerialTimeouts& timeouts, std::size_t length, Clock::Steady now);
TransferLimits WriteLimits(const SerialTimeouts& timeouts, std::size_t length, Clock::Steady now);

// Queues received bytes for the reader. With XON/XOFF output flow the two control bytes are
// taken out of the data and switch held.
void TakeIncoming(std::span<const std::uint8_t> incoming, bool xonXoff,
                  std::deque<std::uint8_t>& queue, bool& held);

// Moves up to length queued bytes to data; returns how many.
std::size_t DrainQueue(std::deque<std::uint8_t>& queue, std::uint8_t* data, std::size_t length);

}  // namespace tm_platform::serial_detail

namespace tm_platform::serial_detail {

// Any baud rate through the kernel's termios2 (the B-constants stop at the standard rates).
// Each returns 0 or the system error number.
int SetLineSpeed(int fd, std::uint32_t baudRate);
int GetLineSpeed(int fd, std::uint32_t& baudRate);

}  // namespace tm_platform::serial_detail
