/*
 * Counts down pending registers under one mutex; the call that brings the count to zero asks the
 * observer once with all previews, and every waiter is woken with that answer.
 */
#include "FleetGate.h"

#include <algorithm>

namespace tm_fleet {

bool FleetGate::Arrive(FleetPreview preview) {
    std::unique_lock lock(m_lock);
    // Once a decision exists, for example from Stop, the preview is dropped, the count is left
    // alone, and only the answer is taken.
    if (!m_bDecided) {
        m_previews.push_back(std::move(preview));
        --m_nPending;
        AskWhenComplete(lock);
    }
    m_decided.wait(lock, [this] { return m_bDecided; });
    return m_bAnswer;
}

void FleetGate::Leave() {
    std::unique_lock lock(m_lock);
    --m_nPending;
    AskWhenComplete(lock);
}

void FleetGate::Stop() {
    std::lock_guard lock(m_lock);
    if (m_bDecided || m_bAsking) return;  // a question being asked is cut short by its asker
    m_bDecided = true;
    m_bAnswer = false;
    m_decided.notify_all();
}

void FleetGate::AskWhenComplete(std::unique_lock<std::mutex>& lock) {
    if (m_nPending > 0 || m_bDecided || m_bAsking) return;
    // Nobody arrived, so the decision is made with the answer still false.
    if (m_previews.empty()) {
        m_bDecided = true;
        m_decided.notify_all();
        return;
    }
    m_bAsking = true;
    std::vector<FleetPreview> previews = m_previews;
    std::sort(previews.begin(), previews.end(),
              [](const FleetPreview& a, const FleetPreview& b) { return a.index < b.index; });
    // Unlocked while the observer answers; m_bAsking keeps Stop and any other caller from deciding
    // meanwhile.
    lock.unlock();
    const bool answer = m_observer.ConfirmAll(previews);
    lock.lock();
    m_bAsking = false;
    m_bDecided = true;
    m_bAnswer = answer;
    m_decided.notify_all();
}

}  // namespace tm_fleet
