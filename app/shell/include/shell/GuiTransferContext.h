#pragma once
// The transfer context of the register console: a job's progress, activity, port text and
// 38400 option reach the console through queued signals; the stop request is the job's flag
// and event; the job's boxes go through the installed prompt, except once the console is
// going away (then the job is answered without a box, so that it ends at once).

#include <atomic>
#include <memory>
#include <string>

#include "shell/JobControl.h"
#include "shell/JobSignals.h"
#include "transfer/TransferContext.h"

class CLogFile;

namespace tm_shell {

class GuiTransferContext : public tm_transfer::TransferContext {
  public:
    // control may be null (a job made outside the console, which cannot be stopped); log may
    // be null.
    GuiTransferContext(std::shared_ptr<JobControl> control, std::shared_ptr<JobSignals> jobSignals,
                       tm_platform::PromptOwner owner, bool autoset38400, CLogFile* log);

    void StepBlockBar() override;
    void SetBlockBarRange(int maximum) override;
    void ResetBars() override;
    void StartActivityBar() override;
    void StopActivityBar() override;
    // The block bar starts again with its range the stage's steps; the activity bar runs.
    void BeginPhase(tm_transfer::TransferPhase phase, int steps) override;

    bool StopRequested() override;
    void ClearStopRequest() override;

    bool Autoset38400() override { return m_bAutoset38400.load(); }
    void SetAutoset38400(bool on) override;
    void PortTextChanged(const std::string& text) override;

    tm_platform::PromptOwner Owner() override { return m_owner; }
    tm_platform::PromptAnswer Ask(const tm_platform::PromptRequest& request) override;
    void Log(const std::string& line) override;

    // The console is going away.
    bool Killed() const { return m_pControl && m_pControl->Killed(); }
    JobSignals& Signals() { return *m_pSignals; }

    // The answer a killed job gets instead of a box: a stop question is answered "stop",
    // anything else with its refusing button.
    static tm_platform::PromptAnswer KilledAnswer(const tm_platform::PromptRequest& request);

  private:
    std::shared_ptr<JobControl> m_pControl;
    std::shared_ptr<JobSignals> m_pSignals;
    tm_platform::PromptOwner m_owner;
    std::atomic<bool> m_bAutoset38400;
    CLogFile* m_pLog;
};

}  // namespace tm_shell
