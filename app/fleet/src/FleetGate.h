#pragma once
// FleetGate: the one question of a fleet send. Every register stops at its preview until each
// of the others has one too or has ended; the last to come asks the question for all, and every
// register takes its answer.

#include <condition_variable>
#include <mutex>
#include <vector>

#include "fleet/FleetRun.h"

namespace tm_fleet {

class FleetGate {
  public:
    FleetGate(int expected, FleetObserver& observer) : m_nPending(expected), m_observer(observer) {}

    // A register's preview; blocks until the question is answered. True to go on.
    bool Arrive(FleetPreview preview);
    // A register that ends without a preview (a failure, or nothing to write).
    void Leave();
    // The answer is No for everyone who has not had it yet.
    void Stop();

  private:
    // With the lock held: asks when nobody is missing any more. Releases the lock meanwhile.
    void AskWhenComplete(std::unique_lock<std::mutex>& lock);

    std::mutex m_lock;
    std::condition_variable m_decided;
    int m_nPending;
    bool m_bAsking = false;
    bool m_bDecided = false;
    bool m_bAnswer = false;
    std::vector<FleetPreview> m_previews;
    FleetObserver& m_observer;
};

}  // namespace tm_fleet
