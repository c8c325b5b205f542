/*
 * Bridges a running transfer job to the GUI. Progress and option changes become signals on a
 * shared JobSignals object, and stop requests are read from and cleared on a shared JobControl.
 * Prompts and log lines reach the user or the log only while the view lives. The job and the view
 * that started it share those two objects, so both see the same stop flag and emit to the same
 * receivers. While Killed() holds, Ask answers each prompt itself with the choice that backs out,
 * and Log writes nothing once the control marks the job abandoned.
 */
#include "shell/GuiTransferContext.h"

#include "dialog/SysText.h"
#include "logfl/LogFile.h"
#include "transfer/TransferStrings.h"

namespace tm_shell {

using tm_platform::PromptAnswer;
using tm_platform::PromptButtons;

GuiTransferContext::GuiTransferContext(std::shared_ptr<JobControl> control,
                                       std::shared_ptr<JobSignals> jobSignals,
                                       tm_platform::PromptOwner owner, bool autoset38400,
                                       CLogFile* log)
    : m_pControl(std::move(control)),
      m_pSignals(std::move(jobSignals)),
      m_owner(owner),
      m_bAutoset38400(autoset38400),
      m_pLog(log) {}

void GuiTransferContext::StepBlockBar() {
    emit m_pSignals->blockStepped();
}

void GuiTransferContext::SetBlockBarRange(int maximum) {
    emit m_pSignals->blockRangeChanged(maximum);
}

void GuiTransferContext::ResetBars() {
    emit m_pSignals->barsReset();
}

void GuiTransferContext::StartActivityBar() {
    emit m_pSignals->activityStarted();
}

void GuiTransferContext::StopActivityBar() {
    emit m_pSignals->activityStopped();
}

// The reset comes first, so receivers see emptied bars before the new maximum. A step count of
// zero or less sends no range signal at all.
void GuiTransferContext::BeginPhase(tm_transfer::TransferPhase /*phase*/, int steps) {
    emit m_pSignals->barsReset();
    if (steps > 0) emit m_pSignals->blockRangeChanged(steps);
    emit m_pSignals->activityStarted();
}

// A context built without a control object never reports a stop.
bool GuiTransferContext::StopRequested() {
    return m_pControl && m_pControl->m_bStop.load();
}

void GuiTransferContext::ClearStopRequest() {
    // A console that is going away keeps its request: the job must end.
    if (m_pControl && !m_pControl->Killed()) m_pControl->ClearStop();
}

void GuiTransferContext::SetAutoset38400(bool on) {
    m_bAutoset38400.store(on);
    emit m_pSignals->option38400Changed(on);
}

void GuiTransferContext::PortTextChanged(const std::string& text) {
    emit m_pSignals->portTextChanged(tm_dialog::FromSys(text));
}

// Answers a prompt without showing it. The two stop questions, matched by their exact translated
// text, are answered Ok. Any other prompt gets its backing-out button: Cancel where the box has
// one, else No, else Abort. A plain Ok box gets Ok. For example, a YesNo prompt yields No and an
// AbortRetryIgnore prompt yields Abort.
PromptAnswer GuiTransferContext::KilledAnswer(const tm_platform::PromptRequest& request) {
    using tm_transfer::TransferString;
    const bool stopQuestion = request.text == TransferString(tm_transfer::kStrLoadStopAsk) ||
                              request.text == TransferString(tm_transfer::kStrSendStopAsk);
    if (stopQuestion) return PromptAnswer::Ok;
    switch (request.buttons) {
        case PromptButtons::OkCancel:
        case PromptButtons::RetryCancel:
        case PromptButtons::YesNoCancel:
            return PromptAnswer::Cancel;
        case PromptButtons::YesNo:
            return PromptAnswer::No;
        case PromptButtons::AbortRetryIgnore:
            return PromptAnswer::Abort;
        case PromptButtons::Ok:
            break;
    }
    return PromptAnswer::Ok;
}

// Unless the view is closing, the prompt goes to the process-wide prompt service. When the view is
// closing, the prompt text is logged and KilledAnswer supplies the reply.
PromptAnswer GuiTransferContext::Ask(const tm_platform::PromptRequest& request) {
    if (Killed()) {
        Log("[CTillmateView] not shown, the view is closing: " + request.text);
        return KilledAnswer(request);
    }
    return tm_platform::ProcessPrompt().Show(request);
}

void GuiTransferContext::Log(const std::string& line) {
    // A worker the console stopped waiting for may outlive the application's log.
    if (m_pLog && !(m_pControl && m_pControl->m_bAbandoned.load())) m_pLog->LogToFile(line);
}

}  // namespace tm_shell
