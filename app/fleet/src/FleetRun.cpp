/*
 * Runs one operation over every register of a plan on worker threads. The threads take indexes
 * from a shared atomic counter and store each result in that index's slot. A send that asks once
 * gets a FleetGate up front, which holds each register's job at its preview until every register
 * has arrived or left. Any other ask-once run asks the observer before starting, using previews
 * built from the plan. RequestStop sets an atomic flag that jobs poll, and it makes the gate
 * answer No.
 */
#include "fleet/FleetRun.h"

#include <thread>

#include "FleetGate.h"
#include "RegisterWork.h"
#include "fleet/FleetStrings.h"
#include "platform/Paths.h"

namespace tm_fleet {

namespace {

// What one register's job sees of the run.
class RunWorkUi : public RegisterWorkUi {
  public:
    // The gate is null when the run has none, and then previews are answered from the stop flag
    // alone.
    RunWorkUi(int index, FleetRun& run, FleetObserver& observer, FleetGate* gate)
        : m_index(index), m_run(run), m_observer(observer), m_gate(gate) {}

    ~RunWorkUi() override {
        // A job that ends without arriving still counts down the gate, so the other registers are
        // not left waiting.
        if (m_gate && !m_bArrived) m_gate->Leave();
    }

    void Stage(const std::string& stage, int percent) override {
        m_observer.Progress(m_index, stage, percent);
    }
    bool StopRequested() override { return m_run.StopRequested(); }
    bool ConfirmPreview(FleetPreview preview) override {
        preview.index = m_index;
        // Without a gate, or when this ui has already arrived, the answer rests only on the stop
        // flag.
        bool answer = !m_run.StopRequested();
        if (m_gate && !m_bArrived) {
            m_bArrived = true;
            // A stop requested after the gate answered still turns the answer to No.
            answer = m_gate->Arrive(std::move(preview)) && !m_run.StopRequested();
        }
        // Recorded so that RunOne can tell a declined register from one that failed.
        if (!answer) m_bDeclined = true;
        return answer;
    }
    bool Declined() const { return m_bDeclined; }

  private:
    int m_index;
    FleetRun& m_run;
    FleetObserver& m_observer;
    FleetGate* m_gate;
    bool m_bArrived = false;
    bool m_bDeclined = false;
};

FleetResult Skipped(const FleetRegister& reg, std::string why) {
    FleetResult result;
    result.name = reg.name;
    result.port = reg.port;
    result.result = FleetOutcome::Skipped;
    result.message = std::move(why);
    return result;
}

}  // namespace

FleetRun::FleetRun(FleetPlan plan, FleetObserver& observer)
    : m_plan(std::move(plan)), m_observer(observer) {
    // Made before any thread may ask for a stop.
    if (m_plan.operation == FleetOperation::Send && m_plan.askOnce)
        m_gate = std::make_unique<FleetGate>(static_cast<int>(m_plan.registers.size()), m_observer);
}

FleetRun::~FleetRun() = default;

void FleetRun::RequestStop() {
    m_bStop.store(true);
    if (m_gate) m_gate->Stop();
}

// Previews for runs that ask before starting: each register's line names either the .kxn file a
// load writes into outputDir or the clock setting.
std::vector<FleetPreview> FleetRun::PlannedPreviews() const {
    std::vector<FleetPreview> previews;
    for (std::size_t k = 0; k < m_plan.registers.size(); ++k) {
        const FleetRegister& reg = m_plan.registers[k];
        FleetPreview preview;
        preview.index = static_cast<int>(k);
        if (m_plan.operation == FleetOperation::Load)
            preview.lines.push_back(FleetText(
                kStrPreviewLoad, tm_platform::PathText(m_plan.outputDir / (reg.name + ".kxn"))));
        else
            preview.lines.push_back(FleetString(kStrPreviewClock));
        previews.push_back(std::move(preview));
    }
    return previews;
}

FleetResult FleetRun::RunOne(int index) {
    const FleetRegister& reg = m_plan.registers[static_cast<std::size_t>(index)];
    if (m_bStop.load()) {
        FleetResult result = Skipped(reg, FleetString(kStrStoppedBeforeStart));
        // A register skipped before its job starts still leaves the gate, so the rest are not
        // held.
        if (m_gate) m_gate->Leave();
        return result;
    }
    FleetResult result;
    bool declined = false;
    {
        // Scoped so that the ui's destructor leaves the gate as soon as the job returns.
        RunWorkUi ui(index, *this, m_observer, m_gate.get());
        result = RunRegisterWork(m_plan, index, ui);
        declined = ui.Declined();
    }
    // A register that was never written because the answer was No (or a stop came first)
    // was skipped, not failed.
    if (declined && result.result == FleetOutcome::Failed) {
        result.result = FleetOutcome::Skipped;
        // The stop flag at this moment decides whether the message speaks of a stop or of a No
        // answer.
        result.message = FleetString(m_bStop.load() ? kStrStoppedBeforeWrite : kStrDeclinedSend);
    }
    return result;
}

void FleetRun::Worker() {
    const int count = static_cast<int>(m_plan.registers.size());
    // fetch_add hands out each index once across all workers, and a worker ends at the first index
    // past the last register.
    for (int index = m_nNext.fetch_add(1); index < count; index = m_nNext.fetch_add(1)) {
        FleetResult result = RunOne(index);
        // Each index has its own slot, sized before any thread starts, so workers write without a
        // lock.
        m_results[static_cast<std::size_t>(index)] = result;
        m_observer.Finished(index, result);
    }
}

std::vector<FleetResult> FleetRun::Run() {
    const int count = static_cast<int>(m_plan.registers.size());
    m_results.assign(m_plan.registers.size(), FleetResult{});
    m_nNext.store(0);
    int jobs = m_plan.Jobs();
    if (m_gate) {
        // Every register's preview comes before the one question: all of them talk at once.
        jobs = count;
    } else if (m_plan.askOnce && count > 0 && !m_observer.ConfirmAll(PlannedPreviews())) {
        // A No before starting marks every register skipped and reports each one to the observer,
        // and no thread is started; an empty plan is never asked.
        for (int k = 0; k < count; ++k) {
            m_results[static_cast<std::size_t>(k)] =
                Skipped(m_plan.registers[static_cast<std::size_t>(k)],
                        FleetString(kStrDeclinedStart));
            m_observer.Finished(k, m_results[static_cast<std::size_t>(k)]);
        }
        return m_results;
    }
    std::vector<std::thread> workers;
    for (int k = 0; k < jobs; ++k) workers.emplace_back([this] { Worker(); });
    for (std::thread& worker : workers) worker.join();
    return m_results;
}

}  // namespace tm_fleet
