/*
 * Supplies the program's time source. CurrentClock returns a clock installed with SetClock, or a
 * process-wide SystemClock when none is installed, and SetClock hands back the previous clock so a
 * caller can put it back. SleepUnless breaks a wait into slices of at most kStopLook so that a
 * stop request is noticed between them. ManualClock moves only when slept on or advanced, and it
 * keeps a log of every sleep under a mutex for tests to read.
 */
#include "platform/Clock.h"

#include <algorithm>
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

bool Clock::SleepUnless(std::chrono::milliseconds duration, const StopCheck& stop) {
    if (!stop) {
        Sleep(duration);
        return true;
    }
    // With a stop check the wait is sliced; ceil rounds a 0.4 ms remainder up to 1 ms, so the last
    // slice does not become a zero sleep that spins until the end.
    const Steady end = Now() + duration;
    while (true) {
        if (stop()) return false;
        const Steady now = Now();
        if (now >= end) return true;
        Sleep(std::min(kStopLook, std::chrono::ceil<std::chrono::milliseconds>(end - now)));
    }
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

// Never sleeps for real: each step only calls Advance. Stop is asked before every step and once
// more after the full duration. The whole wait is logged once, as the time that passed before
// stopping, so Sleeps shows one entry per call.
bool ManualClock::SleepUnless(std::chrono::milliseconds duration, const StopCheck& stop) {
    std::chrono::milliseconds slept{0};
    bool stopped = false;
    while (true) {
        if (stop && stop()) {
            stopped = true;
            break;
        }
        if (slept >= duration) break;
        const auto step = stop ? std::min(kStopLook, duration - slept) : duration - slept;
        Advance(step);
        slept += step;
    }
    std::lock_guard lock(m_lock);
    m_sleeps.push_back(slept);
    return !stopped;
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
