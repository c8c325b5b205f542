#pragma once
// Time keeping that every serial backend shares: how long a character takes on the line and
// how long one transfer has waited.

#include <algorithm>
#include <chrono>
#include <optional>

#include "platform/Clock.h"
#include "platform/SerialDevice.h"

namespace tm_platform::serial_detail {

// How long one character takes on the line: start bit, data bits, parity, stop bits.
inline std::chrono::nanoseconds CharacterTime(const SerialSettings& settings) {
    const long long bits = 1 + settings.dataBits + (settings.parity == SerialParity::None ? 0 : 1) +
                           (settings.stopBits == SerialStopBits::One ? 1 : 2);
    return std::chrono::nanoseconds(bits * 1'000'000'000LL /
                                    std::max<std::uint32_t>(settings.baudRate, 1));
}

// Time spent in one transfer, measured on CurrentClock(). Waits that ran their full length
// count too, so a clock that stands still (a manual test clock) cannot make a real wait
// endless.
class WaitTimer {
  public:
    using Ms = std::chrono::milliseconds;

    WaitTimer(std::optional<Clock::Steady> deadline, Clock::Steady start) : m_start(start) {
        if (deadline) m_total = std::chrono::ceil<Ms>(*deadline - start);
    }

    Ms Elapsed() const {
        const auto measured = std::chrono::floor<Ms>(CurrentClock().Now() - m_start);
        return std::max(measured, m_charged);
    }
    bool Bounded() const { return m_total.has_value(); }
    Ms Left() const {
        if (!m_total) return Ms::max();
        const Ms elapsed = Elapsed();
        return elapsed >= *m_total ? Ms(0) : *m_total - elapsed;
    }
    void Charge(Ms waited) { m_charged += waited; }

  private:
    Clock::Steady m_start;
    std::optional<Ms> m_total;
    Ms m_charged{0};
};

}  // namespace tm_platform::serial_detail
