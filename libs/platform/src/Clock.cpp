#include "platform/Clock.h"

#include <atomic>
#include <numeric>
#include <thread>

namespace tm_platform {

namespace {
std::atomic<Clock*> g_installed{nullptr};

SystemClock& DefaultClock() {
    static SystemClock clock;
    return clock;
}
}  // namespace

std::tm Clock::LocalTime() {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(WallNow());
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

long LocalUtcOffset(std::time_t at) {
    std::tm local{};
    localtime_r(&at, &local);
    return static_cast<long>(timegm(&local) - at);
}

void SystemClock::Sleep(std::chrono::milliseconds duration) {
    if (duration.count() > 0) std::this_thread::sleep_for(duration);
}

ManualClock::ManualClock()
    : m_steady(std::chrono::steady_clock::time_point{} + std::chrono::hours(1)),
      m_wall(std::chrono::system_clock::now()) {}

Clock::Steady ManualClock::Now() {
    std::lock_guard lock(m_lock);
    return m_steady;
}

Clock::Wall ManualClock::WallNow() {
    std::lock_guard lock(m_lock);
    return m_wall;
}

void ManualClock::Sleep(std::chrono::milliseconds duration) {
    std::lock_guard lock(m_lock);
    m_sleeps.push_back(duration);
    m_steady += duration;
    m_wall += duration;
}

void ManualClock::Advance(std::chrono::milliseconds duration) {
    std::lock_guard lock(m_lock);
    m_steady += duration;
    m_wall += duration;
}

void ManualClock::SetWallTime(Wall wall) {
    std::lock_guard lock(m_lock);
    m_wall = wall;
}

std::vector<std::chrono::milliseconds> ManualClock::Sleeps() const {
    std::lock_guard lock(m_lock);
    return m_sleeps;
}

std::chrono::milliseconds ManualClock::TotalSlept() const {
    std::lock_guard lock(m_lock);
    return std::accumulate(m_sleeps.begin(), m_sleeps.end(), std::chrono::milliseconds(0));
}

Clock& CurrentClock() {
    Clock* clock = g_installed.load();
    return clock ? *clock : DefaultClock();
}

Clock* SetClock(Clock* clock) { return g_installed.exchange(clock); }

}  // namespace tm_platform
