#pragma once
// Every wait and every time stamp of the system asks the installed clock, so tests can
// run long protocols in no time and check the waits that were asked for.

#include <chrono>
#include <ctime>
#include <functional>
#include <mutex>
#include <vector>

namespace tm_platform {

// A stop request: asked during long waits; true ends them.
using StopCheck = std::function<bool()>;

// How often a wait looks at its stop request, at the longest.
inline constexpr std::chrono::milliseconds kStopLook{50};

class Clock {
public:
    using Steady = std::chrono::steady_clock::time_point;
    using Wall = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;
    virtual Steady Now() = 0;               // monotonic, for deadlines
    virtual Wall WallNow() = 0;             // calendar time, for stamps
    virtual void Sleep(std::chrono::milliseconds duration) = 0;
    // Sleeps like Sleep but looks at stop at least every kStopLook and gives up as soon as it
    // answers true; false when it did (also when it was true before the sleep began). A null
    // stop never answers.
    virtual bool SleepUnless(std::chrono::milliseconds duration, const StopCheck& stop);

    std::tm LocalTime();                    // WallNow broken down in the local time zone
};

class SystemClock : public Clock {
public:
    Steady Now() override { return std::chrono::steady_clock::now(); }
    Wall WallNow() override { return std::chrono::system_clock::now(); }
    void Sleep(std::chrono::milliseconds duration) override;
};

// Time stands still until someone sleeps or advances it; every sleep is recorded.
class ManualClock : public Clock {
public:
    ManualClock();
    Steady Now() override;
    Wall WallNow() override;
    void Sleep(std::chrono::milliseconds duration) override;
    // Time moves on in steps of kStopLook while stop is asked; what was slept is recorded as
    // one sleep.
    bool SleepUnless(std::chrono::milliseconds duration, const StopCheck& stop) override;

    void Advance(std::chrono::milliseconds duration);
    void SetWallTime(Wall wall);
    std::vector<std::chrono::milliseconds> Sleeps() const;
    std::chrono::milliseconds TotalSlept() const;

private:
    mutable std::mutex m_lock;
    Steady m_steady;
    Wall m_wall;
    std::vector<std::chrono::milliseconds> m_sleeps;
};

Clock& CurrentClock();
// Installs clock (not owned); null puts the system clock back. Returns the previous one.
Clock* SetClock(Clock* clock);

class ScopedClock {
public:
    explicit ScopedClock(Clock& clock) : m_previous(SetClock(&clock)) {}
    ~ScopedClock() { SetClock(m_previous); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* m_previous;
};

}  // namespace tm_platform
