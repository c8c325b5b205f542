#pragma once
// FleetRun: one job per register of a fleet, in parallel on threads of their own, each with
// its own port, document, log and messages, so one register failing never stops or spoils the
// others. A send stops every register at its preview until all have one (or have ended), then
// asks one question for all; a load or a clock setting asks it before any register starts.

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "fleet/FleetPlan.h"
#include "fleet/FleetReport.h"

namespace tm_fleet {

// How a front end follows a run. Progress and Finished come from the registers' threads.
class FleetObserver {
  public:
    virtual ~FleetObserver() = default;
    // The register's job is at stage ("Connecting", "Backup", "Sending", ...), percent done
    // of it (-1: no measure).
    virtual void Progress(int /*index*/, const std::string& /*stage*/, int /*percent*/) {}
    virtual void Finished(int /*index*/, const FleetResult& /*result*/) {}
    // The one question for all, with the previews of the registers that reached it; true to
    // go on. Asked at most once per run, from whichever thread completes the set.
    virtual bool ConfirmAll(const std::vector<FleetPreview>& previews) = 0;
};

class FleetGate;

class FleetRun {
  public:
    FleetRun(FleetPlan plan, FleetObserver& observer);
    ~FleetRun();
    FleetRun(const FleetRun&) = delete;
    FleetRun& operator=(const FleetRun&) = delete;

    // Runs every register and returns their results in the fleet's order.
    std::vector<FleetResult> Run();
    // Stops every register (any thread): those at work stop as their job allows, those not
    // started are skipped.
    void RequestStop();
    bool StopRequested() const { return m_bStop.load() || (m_stopSource && m_stopSource()); }
    // A stop request of the caller's own (Ctrl+C), read wherever a register's job looks for a
    // stop, so that the job stops at once and not when the caller next looks. Set before Run.
    void SetStopSource(std::function<bool()> source) { m_stopSource = std::move(source); }

    const FleetPlan& Plan() const { return m_plan; }

  private:
    void Worker();
    FleetResult RunOne(int index);
    std::vector<FleetPreview> PlannedPreviews() const;

    FleetPlan m_plan;
    FleetObserver& m_observer;
    std::unique_ptr<FleetGate> m_gate;
    std::atomic<bool> m_bStop{false};
    std::function<bool()> m_stopSource;
    std::atomic<int> m_nNext{0};
    std::vector<FleetResult> m_results;
};

}  // namespace tm_fleet
