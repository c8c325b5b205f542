#pragma once
// A manual-reset event: once set it stays set, waking every waiter, until it is reset.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tm_shell {

class ManualResetEvent {
  public:
    void Set() {
        {
            std::lock_guard lock(m_lock);
            m_bSet = true;
        }
        m_changed.notify_all();
    }
    void Reset() {
        std::lock_guard lock(m_lock);
        m_bSet = false;
    }
    bool IsSet() const {
        std::lock_guard lock(m_lock);
        return m_bSet;
    }
    // True when the event was set within timeout.
    bool Wait(std::chrono::milliseconds timeout) const {
        std::unique_lock lock(m_lock);
        return m_changed.wait_for(lock, timeout, [this] { return m_bSet; });
    }

  private:
    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    bool m_bSet = false;
};

}  // namespace tm_shell
