/*
 * Runs one register's send, load or clock setting on the calling thread. RegisterJob builds a
 * document, a log named after the register and a RegisterSession, drives the session, and turns
 * its outcome into a FleetResult with a message. Message boxes raised by the transfer code go to
 * RegisterPrompt. It keeps errors and plain messages as the job's trouble text, answers go-on
 * questions by itself, and sends the send preview to the fleet's one question. RegisterContext
 * turns transfer phases and block steps into stage names and percents for the observer.
 */
#include "RegisterWork.h"

#include <chrono>
#include <memory>
#include <new>
#include <sstream>

#include "conv/ReleaseAssertion.h"
#include "document/DocumentRules.h"
#include "document/TillmateDoc.h"
#include "fleet/FleetStrings.h"
#include "logfl/LogFile.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/Windows1252.h"
#include "transfer/BasicTransferContext.h"
#include "transfer/ImageReadBack.h"
#include "transfer/RegisterSession.h"
#include "transfer/SafeSend.h"
#include "transfer/SafeSendStrings.h"
#include "transfer/TransferDuration.h"
#include "transfer/TransferStrings.h"

namespace tm_fleet {

namespace {

namespace fs = std::filesystem;
using tm_platform::PromptAnswer;
using tm_platform::PromptButtons;
using tm_platform::PromptIcon;

// Splits on newlines and drops empty lines, so "a\n\nb\n" gives a and b.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// A register's job is not there to answer a question a person would: whatever merely asks
// whether to go on is answered by the fleet's one question; a question to retry or abort is
// answered the safe way, so an unattended register never loops.
PromptAnswer GoOnAnswer(PromptButtons buttons) {
    // Prefers Ok, then Yes; a box offering neither gets Cancel.
    if (tm_platform::Offers(buttons, PromptAnswer::Ok)) return PromptAnswer::Ok;
    if (tm_platform::Offers(buttons, PromptAnswer::Yes)) return PromptAnswer::Yes;
    return PromptAnswer::Cancel;
}

PromptAnswer SafeAnswer(PromptButtons buttons) {
    // Prefers Cancel, then No, then Abort; a box offering none of these gets Ok.
    if (tm_platform::Offers(buttons, PromptAnswer::Cancel)) return PromptAnswer::Cancel;
    if (tm_platform::Offers(buttons, PromptAnswer::No)) return PromptAnswer::No;
    if (tm_platform::Offers(buttons, PromptAnswer::Abort)) return PromptAnswer::Abort;
    return PromptAnswer::Ok;
}

// The message boxes of one register's job: kept as its messages and answered for it.
class RegisterPrompt : public tm_platform::Prompt {
  public:
    explicit RegisterPrompt(RegisterWorkUi& ui) : m_ui(ui) {}

    PromptAnswer Show(const tm_platform::PromptRequest& request) override {
        // Converted from Windows-1252 first, so the kept messages and notes are UTF-8.
        const std::string text = tm_platform::Win1252ToUtf8(request.text);
        // A request that names its own stop answer gets that answer once a stop is requested,
        // before anything else is looked at.
        if (request.stopAnswer && m_ui.StopRequested()) return *request.stopAnswer;
        if (request.buttons == PromptButtons::Ok) {
            // An Ok-only box is a message, so it is kept for Trouble and acknowledged.
            m_boxes.push_back({request.icon, text});
            return PromptAnswer::Ok;
        }
        // The send found nothing to show yet blocks to write: its question is its preview.
        if (request.caption == tm_transfer::SafeSendString(tm_transfer::kStrPreviewCaption)) {
            FleetPreview preview;
            preview.lines = Lines(text);
            // The notes are the go-on questions already accepted, so the one question also shows
            // what was agreed to on this register's behalf.
            preview.notes = m_notes;
            // A No picks the safe button, the same as for a stop.
            return m_ui.ConfirmPreview(std::move(preview)) ? GoOnAnswer(request.buttons)
                                                           : SafeAnswer(request.buttons);
        }
        // After a stop, any other question is answered the safe way so the job winds down.
        if (m_ui.StopRequested()) return SafeAnswer(request.buttons);
        const PromptAnswer answer = GoOnAnswer(request.buttons);
        // Only accepted questions become notes; a Cancel answer is not recorded.
        if (answer == PromptAnswer::Ok || answer == PromptAnswer::Yes) m_notes.push_back(text);
        return answer;
    }

    void ShowAssertionReport(const tm_platform::AssertionReport& report) override {
        // An assertion is kept as an error box, so Trouble reports it as the job's last error.
        m_boxes.push_back({PromptIcon::Error, FleetText(kStrInternalError, report.module,
                                                        report.className, report.function)});
    }

    const std::vector<std::string>& Notes() const { return m_notes; }

    // What the job said last of its trouble: its last error, else its last message.
    std::string Trouble() const {
        // Boxes [error A, info B] give A, boxes [info B, info C] give C, and no boxes give an
        // empty string.
        for (auto box = m_boxes.rbegin(); box != m_boxes.rend(); ++box)
            if (box->icon == PromptIcon::Error) return box->text;
        return m_boxes.empty() ? std::string() : m_boxes.back().text;
    }

  private:
    struct Box {
        PromptIcon icon;
        std::string text;
    };
    RegisterWorkUi& m_ui;
    std::vector<Box> m_boxes;
    std::vector<std::string> m_notes;
};

// The job context of one register: the block steps become its stage and percent.
class RegisterContext : public tm_transfer::BasicTransferContext {
  public:
    // BasicTransferContext gets the log and the fast flag, and questions go to the job's
    // RegisterPrompt.
    RegisterContext(RegisterWorkUi& ui, RegisterPrompt& prompt, CLogFile* log, bool fast)
        : BasicTransferContext(log, fast), m_ui(ui), m_prompt(prompt) {}

    tm_platform::PromptAnswer Ask(const tm_platform::PromptRequest& request) override {
        return m_prompt.Show(request);
    }

    // A load sets the bar's range as it learns the image's size.
    void SetBlockBarRange(int maximum) override {
        BasicTransferContext::SetBlockBarRange(maximum);
        // Resets the count so percents follow the new range.
        m_total = maximum;
        m_steps = 0;
    }

    void Stage(unsigned stage, int total) {
        m_stage = FleetString(stage);
        m_total = total;
        m_steps = 0;
        // A total of zero or less reports -1 instead of a percent.
        m_ui.Stage(m_stage, total > 0 ? 0 : -1);
    }

    // Each transfer phase maps to a stage name, with its step count as the total.
    void BeginPhase(tm_transfer::TransferPhase phase, int steps) override {
        using tm_transfer::TransferPhase;
        switch (phase) {
            case TransferPhase::Load:
                Stage(kStrStageLoading, steps);
                break;
            case TransferPhase::Backup:
                Stage(kStrStageBackup, steps);
                break;
            case TransferPhase::Send:
                Stage(kStrStageSending, steps);
                break;
            case TransferPhase::Verify:
                Stage(kStrStageVerifying, steps);
                break;
        }
    }

    void StepBlockBar() override {
        BasicTransferContext::StepBlockBar();
        ++m_steps;
        // Capped at 100 once the steps pass the total; step 3 of 8 gives 37, because the division
        // truncates.
        if (m_total > 0) m_ui.Stage(m_stage, std::min(100, m_steps * 100 / m_total));
    }

    bool StopRequested() override {
        // True if either the base context or the run asks to stop.
        return BasicTransferContext::StopRequested() || m_ui.StopRequested();
    }

  private:
    RegisterWorkUi& m_ui;
    RegisterPrompt& m_prompt;
    std::string m_stage;
    int m_total = 0;
    int m_steps = 0;
};

// The register's session asks nothing of a person; its preview goes to the one question.
class RegisterSessionUi : public tm_transfer::SessionUi {
  public:
    // Holds the prompt by reference so it can read the prompt's notes when the preview comes.
    RegisterSessionUi(RegisterWorkUi& ui, const RegisterPrompt& prompt) : m_ui(ui), m_prompt(prompt) {}

    bool ConfirmSend(const tm_transfer::SendPreview& preview) override {
        FleetPreview shown;
        shown.lines = preview.Lines();
        // The write line, when present, is appended after the preview's own lines and converted to
        // UTF-8.
        if (!preview.writeLine.empty())
            shown.lines.push_back(tm_platform::Win1252ToUtf8(preview.writeLine));
        shown.notes = m_prompt.Notes();
        // The notes collected so far go with it, as for the prompt's preview.
        return m_ui.ConfirmPreview(std::move(shown));
    }

  private:
    RegisterWorkUi& m_ui;
    const RegisterPrompt& m_prompt;
};

// The answers a document of the register's nationality asks for when it is made.
class PlanQuestions : public IDocumentQuestions {
  public:
    explicit PlanQuestions(std::string nationality) : m_nationality(std::move(nationality)) {}
    std::string AskNationality() override { return m_nationality; }
    // Decimal currency for every nationality code except 10.
    CurrencyChoice AskCurrency(int nCodNazionalita) override {
        CurrencyChoice choice;
        choice.bDecimal = nCodNazionalita != 10;
        return choice;
    }
    // No dump password is ever given.
    std::optional<std::string> AskDumpPassword() override { return std::nullopt; }

  private:
    std::string m_nationality;
};

// One register's job: its document, log and context, and the session that holds the
// conversation with the register.
class RegisterJob {
  public:
    // Members are built in declaration order, so m_prompt and m_log exist before m_context and
    // m_sessionUi take references to them; reordering the fields would break that.
    RegisterJob(const FleetPlan& plan, int index, RegisterWorkUi& ui)
        : m_plan(plan),
          m_reg(plan.registers.at(static_cast<std::size_t>(index))),
          m_ui(ui),
          m_prompt(ui),
          m_threadPrompt(m_prompt),
          m_context(ui, m_prompt, &m_log, plan.fast),
          m_sessionUi(ui, m_prompt) {
        m_environment = plan.environment;
        // The job runs on a worker thread, so it gets no main window and no wait cursor.
        m_environment.hWndMain = nullptr;
        m_environment.waitCursor = nullptr;
        // Each register keeps a log of its own beside the program's.
        const fs::path programLog = fs::path(plan.environment.strLogFile);
        // A program log logs/tm.log and a register till1 give logs/tm-till1.log.
        m_environment.strLogFile = tm_platform::PathText(
            programLog.parent_path() / (programLog.stem().string() + "-" + m_reg.name + ".log"));
    }

    ~RegisterJob() {
        // The session, which was handed the document's pointer, ends before the document is marked
        // idle.
        m_session.reset();
        if (m_doc) m_doc->m_bIdle = 1;
    }

    FleetResult Run() {
        m_result.name = m_reg.name;
        m_result.port = m_reg.port;
        // Failed until a step succeeds, so an early return or an exception leaves a failure.
        m_result.result = FleetOutcome::Failed;
        try {
            switch (m_plan.operation) {
                case FleetOperation::Send:
                    Send();
                    break;
                case FleetOperation::Load:
                    Load();
                    break;
                case FleetOperation::ClockSet:
                    SetClock();
                    break;
            }
        } catch (const CReleaseAssertion&) {
            // Assertion and memory failures get fixed texts, each followed by the last trouble the
            // prompt kept, when there is one.
            Fail(kStrStoppedByInternalError, kStrStoppedByInternalErrorBecause);
        } catch (const std::bad_alloc&) {
            Fail(kStrNoMemory, kStrNoMemoryBecause);
        } catch (const std::exception& problem) {
            FailWith(problem.what());
        }
        // A register the stop reached before anything was written to it was skipped.
        if (m_result.result == FleetOutcome::Failed && m_ui.StopRequested() && !m_bWrote) {
            m_result.result = FleetOutcome::Skipped;
            // The message "nothing was sent" becomes "stopped: nothing was sent".
            m_result.message = FleetText(kStrStopped, m_result.message);
        }
        return m_result;
    }

  private:
    // The job failed: text, or because with what the job said last of its trouble after the
    // values.
    template <typename... Values>
    void Fail(unsigned text, unsigned because, const Values&... values) {
        // kStrNotSentWhole with 12 and 40 and the trouble "timeout" gives "the document was not
        // sent whole (12 of 40 blocks written): timeout".
        m_result.result = FleetOutcome::Failed;
        const std::string trouble = m_prompt.Trouble();
        m_result.message = trouble.empty() ? FleetText(text, values...)
                                           : FleetText(because, values..., trouble);
    }

    // A failure the job's own code did not foresee: its words as they come.
    void FailWith(const std::string& what) {
        m_result.result = FleetOutcome::Failed;
        const std::string trouble = m_prompt.Trouble();
        // "bad port" with the trouble "no answer" gives "bad port: no answer".
        m_result.message = what + (trouble.empty() ? "" : ": " + trouble);
    }

    void Succeed(FleetOutcome outcome, std::string message) {
        m_result.result = outcome;
        m_result.message = std::move(message);
    }

    bool MakeDocument() {
        // -1 means no percent while the document is made.
        m_context.Stage(kStrStageDocument, -1);
        const fs::path document = DocumentPath(m_plan.fleetFile, m_reg);
        // A send opens the register's document as it is; a load or a clock setting makes a fresh
        // one.
        if (m_plan.operation == FleetOperation::Send) {
            m_doc = std::make_unique<CTillmateDoc>(m_environment);
            if (!m_doc->Open(document)) {
                m_doc.reset();
                Fail(kStrDocumentNotOpened, kStrDocumentNotOpenedBecause,
                     tm_platform::PathText(document));
                return false;
            }
        } else {
            std::string nationality = m_plan.nationality;
            // An empty document path keeps the plan's nationality; otherwise a model document is
            // opened only to read its nationality.
            if (!document.empty()) {
                CTillmateDoc model(m_environment);
                if (!model.Open(document)) {
                    Fail(kStrDocumentNotOpened, kStrDocumentNotOpenedBecause,
                         tm_platform::PathText(document));
                    return false;
                }
                nationality = model.GetNazionalita();
            }
            PlanQuestions questions(nationality);
            // The new document takes its answers from PlanQuestions instead of a person.
            m_doc = CTillmateDoc::New(m_environment, questions);
            if (!m_doc) {
                Fail(kStrDocumentNotMade, kStrDocumentNotMadeBecause, nationality);
                return false;
            }
        }
        if (!m_doc->IsCfgLoaded()) {
            Fail(kStrConfigurationNotLoaded, kStrConfigurationNotLoadedBecause,
                 m_doc->GetNazionalita());
            return false;
        }
        // Marked busy and bound to the register's port before the log and the session start; the
        // destructor marks it idle again.
        m_doc->m_bIdle = 0;
        m_doc->m_strComPort = m_reg.port;
        m_log.CreateLogFile(nullptr, m_environment.strLogFile);

        tm_transfer::SessionInputs inputs;
        inputs.port = m_reg.port;
        inputs.document = m_doc.get();
        inputs.logFile = m_environment.strLogFile;
        inputs.log = &m_log;
        inputs.keep = m_plan.operation == FleetOperation::Send;
        inputs.safeSend = m_plan.safe;
        // The clock is set without asking.
        inputs.confirmClock = false;
        m_session = std::make_unique<tm_transfer::RegisterSession>(std::move(inputs), m_context,
                                                                   m_sessionUi);
        return true;
    }

    void Send() {
        if (!MakeDocument()) return;
        if (!m_doc->Data().m_bNvrPresente) {
            // A document that was never loaded takes the register's memory first, keeping
            // its own data over it, as a single send does.
            m_context.Stage(kStrStageLoading, -1);
            if (!m_session->Load()) {
                Fail(kStrNothingSent, kStrNothingSentBecause);
                return;
            }
        }
        m_context.Stage(kStrStageConnecting, -1);
        const int sent = m_session->Send();
        const tm_transfer::SendOutcome& send = m_session->LastSend();
        // Kept so that a stop after anything was written still reports a failure, not a skip.
        m_bWrote = send.wrote;
        m_result.backup =
            send.backupPath.empty() ? std::string() : tm_platform::PathText(send.backupPath);
        // Checked in this order: nothing to write, nothing written, not every block written, then
        // the session's result; if every block was written but sent is zero, the send counts as
        // not verified.
        if (sent && send.nothingDiffered) {
            Succeed(FleetOutcome::Sent, FleetString(kStrNothingToWrite));
            return;
        }
        if (!send.wrote) {
            Fail(kStrNotTouched, kStrNotTouchedBecause);
            return;
        }
        const std::size_t written = send.written.size();
        // The total block count comes from the document's image size, for the "x of y blocks"
        // messages.
        const auto blocks = tm_transfer::BlockCount(m_doc->m_GestIndNvr.GetImageSize());
        if (!send.sent) {
            Fail(kStrNotSentWhole, kStrNotSentWholeBecause, written, blocks);
            return;
        }
        if (!sent) {
            Fail(kStrNotVerified, kStrNotVerifiedBecause, written, blocks);
            return;
        }
        Succeed(FleetOutcome::Sent,
                FleetText(m_plan.safe.verify ? kStrSentVerified : kStrSent, written, blocks));
    }

    void Load() {
        if (!MakeDocument()) return;
        m_context.Stage(kStrStageLoading, -1);
        if (!m_session->Load()) {
            Fail(kStrNothingLoaded, kStrNothingLoadedBecause);
            return;
        }
        // Register till1 is saved as till1.kxn in outputDir, the same path the load preview names.
        const fs::path output = m_plan.outputDir / (m_reg.name + ".kxn");
        m_context.Stage(kStrStageSaving, -1);
        if (!m_doc->Save(output)) {
            Fail(kStrDocumentNotWritten, kStrDocumentNotWrittenBecause,
                 tm_platform::PathText(output));
            return;
        }
        // Reports the bytes held in the loaded copy and the place where it was saved.
        Succeed(FleetOutcome::Loaded, FleetText(kStrLoaded, m_doc->m_CopiaNvr.GetSize(),
                                                tm_platform::PathText(output)));
    }

    void SetClock() {
        if (!MakeDocument()) return;
        m_context.Stage(kStrStageClock, -1);
        if (!m_session->SetClock()) {
            Fail(kStrClockNotSet, kStrClockNotSetBecause);
            return;
        }
        Succeed(FleetOutcome::ClockSet,
                FleetText(kStrClockSet, tm_platform::Win1252ToUtf8(m_session->ClockText())));
    }

    const FleetPlan& m_plan;
    const FleetRegister& m_reg;
    RegisterWorkUi& m_ui;
    RegisterPrompt m_prompt;
    tm_platform::ThreadPrompt m_threadPrompt;
    DocumentEnvironment m_environment;
    CLogFile m_log;
    RegisterContext m_context;
    RegisterSessionUi m_sessionUi;
    std::unique_ptr<CTillmateDoc> m_doc;
    std::unique_ptr<tm_transfer::RegisterSession> m_session;
    FleetResult m_result;
    // Set only by a send, so a failed load or clock setting under a stop is always reported as
    // skipped.
    bool m_bWrote = false;
};

}  // namespace

FleetResult RunRegisterWork(const FleetPlan& plan, int index, RegisterWorkUi& ui) {
    // Timed with the platform clock around the whole job, including the making of the document.
    const auto started = tm_platform::CurrentClock().Now();
    // The job is a temporary, so its session is closed and its document marked idle before the end
    // time is read.
    FleetResult result = RegisterJob(plan, index, ui).Run();
    result.seconds =
        std::chrono::duration<double>(tm_platform::CurrentClock().Now() - started).count();
    return result;
}

}  // namespace tm_fleet
