#pragma once
// What the GUI thread and one transfer worker share: the job's running flag, its stop request
// (a flag plus a manual-reset event), the kill request of a view that is going away, and the
// event that says the worker has returned.

#include <atomic>

#include "shell/ManualResetEvent.h"

namespace tm_shell {

struct JobControl {
    explicit JobControl(int job) : m_nJob(job) {}

    // 10 load, 20 send, 30 upgrade.
    const int m_nJob;

    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bStop{false};
    ManualResetEvent m_StopEvent;
    // The view is going away: stop at the next chance and ask nobody.
    std::atomic<bool> m_bKill{false};
    ManualResetEvent m_KillEvent;
    // Set when the worker has returned (after its last touch of the document).
    ManualResetEvent m_DoneEvent;
    // The console stopped waiting for the worker: it ends on its own and leaves the
    // application's objects alone.
    std::atomic<bool> m_bAbandoned{false};

    void RequestStop() {
        m_bStop.store(true);
        m_StopEvent.Set();
    }
    void ClearStop() {
        m_bStop.store(false);
        m_StopEvent.Reset();
    }
    void RequestKill() {
        m_bKill.store(true);
        m_KillEvent.Set();
        RequestStop();
    }
    bool Killed() const { return m_bKill.load(); }
};

}  // namespace tm_shell
