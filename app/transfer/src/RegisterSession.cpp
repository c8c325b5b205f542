/*
 * Runs one operation at a time on a register: load, send, restore, firmware upgrade, or reading or
 * setting its clock. Each public operation builds an OperationScope, opens the port through
 * OpenPort (port chooser, reminder, printer initialisation), does its work through the owned
 * CPrintersKx400, and closes the port through ClosePort on every path. While the scope lives, the
 * session prompt sends every box asked on the thread to the TransferContext. Outcomes are left in
 * members for the caller to read afterwards: m_bReached, m_send, m_strClock and
 * m_bUpgradeDeclined. The destructor closes a port still left open.
 */
#include "transfer/RegisterSession.h"

#include <chrono>

#include "document/TillmateDoc.h"
#include "platform/Clock.h"
#include "platform/SerialDevice.h"
#include "sim/SimPort.h"
#include "transfer/FirmwareUpgrade.h"
#include "transfer/LineSpeed.h"
#include "transfer/RegisterLoad.h"
#include "transfer/RegisterRelease.h"
#include "transfer/TransferStrings.h"

namespace tm_transfer {

// Every box asked on the session's thread while an operation runs, the port object's
// included, goes to the session's context. A context that asks the installed prompt itself
// reaches the process's prompt, not this one again.
class RegisterSession::SessionPrompt : public tm_platform::Prompt {
  public:
    explicit SessionPrompt(TransferContext& context) : m_context(context) {}

    // The flag is set only while a box is being handed to the context, so a box raised during that
    // call goes to the process prompt.
    tm_platform::PromptAnswer Show(const tm_platform::PromptRequest& request) override {
        if (m_bInside) return tm_platform::ProcessPrompt().Show(request);
        m_bInside = true;
        // Leave clears the flag on every way out of Ask, including a thrown exception, so the next
        // box on this thread comes back to the context.
        struct Leave {
            bool& inside;
            ~Leave() { inside = false; }
        } leave{m_bInside};
        return m_context.Ask(request);
    }
    // Assertion reports skip the context and always go to the process prompt.
    void ShowAssertionReport(const tm_platform::AssertionReport& report) override {
        tm_platform::ProcessPrompt().ShowAssertionReport(report);
    }

  private:
    TransferContext& m_context;
    bool m_bInside = false;
};

namespace {

// The boxes of the calling thread go to the session for the life of an operation.
class OperationScope {
  public:
    // The printer's line-lost meaning is replaced on construction, with an empty text when the
    // operation gives none; it is not restored when the scope ends.
    OperationScope(tm_platform::Prompt& prompt, CPrintersKx400& printer,
                   std::string lineLostMeaning = std::string())
        : m_prompt(prompt) {
        // What a lost line means belongs to the operation, not to an earlier one.
        printer.SetLineLostMeaning(std::move(lineLostMeaning));
    }

  private:
    // Held as a member so the thread's prompt stays installed until the scope is destroyed at the
    // end of the operation's function.
    tm_platform::ThreadPrompt m_prompt;
};

}  // namespace

// The printer object and the session prompt are created here and owned for the session's whole
// life; the port name starts as the input's and then follows the user's choice in OpenPort.
RegisterSession::RegisterSession(SessionInputs inputs, TransferContext& context, SessionUi& ui)
    : m_inputs(std::move(inputs)),
      m_context(context),
      m_ui(ui),
      m_pComAm(std::make_unique<CPrintersKx400>()),
      m_pPrompt(std::make_unique<SessionPrompt>(context)),
      m_strPort(m_inputs.port) {
    // The stop request ends any wait of the port, not only the waits between blocks.
    TransferContext* stop = &m_context;
    // The check reads the context's stop request each time the port calls it; it captures a
    // pointer to the context, so the context must outlive the printer object.
    m_pComAm->SetCancel([stop] { return stop->StopRequested(); });
}

// A port still open at destruction is closed with the session prompt installed, so boxes raised
// while closing reach the context.
RegisterSession::~RegisterSession() {
    if (m_pComAm->IsPortOpen()) {
        tm_platform::ThreadPrompt scope(*m_pPrompt);
        ClosePort();
    }
}

// An explicit configuration in the inputs wins; otherwise the document's own is used, and null
// comes back when there is neither.
CLoadCfgPrnFile* RegisterSession::Configuration() const {
    if (m_inputs.configuration) return m_inputs.configuration;
    return m_inputs.document ? &m_inputs.document->GetCfgPrnFile() : nullptr;
}

// A nonzero input nationality overrides the document's code; 0 comes back when the input is 0 and
// there is no document.
int RegisterSession::Nationality() const {
    if (m_inputs.nationality != 0) return m_inputs.nationality;
    return m_inputs.document ? m_inputs.document->m_nCodNazionalita : 0;
}

// Shared exit for operations started without a document: the register counts as not reached and 0
// is returned before any port is opened.
int RegisterSession::NoDocument() {
    m_bReached = false;
    m_context.Log("[RegisterSession] no document: nothing to load or send");
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Opening and closing the conversation.

int RegisterSession::OpenPort() {
    // Cleared first so that a failure at any step below leaves it false.
    m_bReached = false;
    // The chooser starts from the port used last; the choice replaces it only when it is not
    // empty.
    const std::string port = m_ui.ChoosePort(m_strPort);
    if (port.empty()) {
        // Cancel in the chooser ends the operation before anything reaches a port.
        m_context.Log("[CTillmateView] no port chosen: the job ends");
        m_context.PortTextChanged(kPortNotInit);
        return 0;
    }
    m_strPort = port;
    m_ui.RemindInitDevice();
    // Abandoning the dialog after the reminder ends the operation with the port text reset and
    // nothing opened.
    if (m_ui.Abandoned()) {
        m_context.PortTextChanged(kPortNotInit);
        return 0;
    }

    int result = 0;
    {
        // A simulated register answers for the nationality this session speaks, whatever
        // another session on another thread chose.
        tm_sim::SimNationalityOnThisThread nationality(Nationality());
        // The nationality is computed twice, once for the simulated register's scope and once for
        // the printer; both calls give the same value.
        result = m_pComAm->InitPrinterKx400(m_inputs.owner, port, kHardwareFlow, m_inputs.logFile,
                                            Configuration(), Nationality());
    }
    // On success the port text shows the serial configuration the printer reports. PortOpenFailed
    // runs only on failure, and PortStateChanged runs in both cases.
    m_context.PortTextChanged(result ? m_pComAm->Get_m_strSerConfig() : kPortNotInit);
    if (!result) m_ui.PortOpenFailed();
    m_ui.PortStateChanged();
    m_bReached = result != 0;
    return result;
}

void RegisterSession::ClosePort() {
    m_ui.ClosingPort();
    // The pause of kEndPauseMs always comes first. The line speed goes back to 9600 and the port
    // is closed only when it is open, but the port text and state are reset either way.
    tm_platform::CurrentClock().Sleep(std::chrono::milliseconds(kEndPauseMs));
    if (m_pComAm->IsPortOpen()) {
        ReturnPcTo9600(*m_pComAm, m_context);
        m_pComAm->DeInitializePort();
    }
    m_context.PortTextChanged(kPortNotInit);
    m_ui.PortStateChanged();
}

// Returns 1 only when the speed switch succeeded, and only then is the UI told of the new state.
int RegisterSession::SwitchTo38400() {
    if (!tm_transfer::SwitchTo38400(*m_pComAm, m_context)) return 0;
    m_ui.PortStateChanged();
    return 1;
}

// Runs work only when the port opened, and closes the port in both cases. It returns work's
// result, or 0 when opening failed; the scope clears any earlier line-lost meaning.
int RegisterSession::WithOpenPort(const std::function<int(CPrintersKx400&)>& work) {
    OperationScope scope(*m_pPrompt, *m_pComAm);
    int result = 0;
    if (OpenPort()) result = work(*m_pComAm);
    ClosePort();
    return result;
}

// ---------------------------------------------------------------------------------------------
// Loading.

int RegisterSession::EndLoad() {
    // Failure exit of Load: it closes the port and returns 0.
    ClosePort();
    return 0;
}

int RegisterSession::Load() {
    OperationScope scope(*m_pPrompt, *m_pComAm);
    if (m_inputs.document == nullptr) return NoDocument();
    // The document changes only once the whole load (conversion included) has succeeded.
    if (!OpenPort()) return EndLoad();
    // CRegisterLoad reads through the open port into the document's data. The release check and
    // the index must pass before the user is asked whether to keep the document's data.
    CRegisterLoad load(*m_pComAm, m_inputs.document->Data(), m_context);
    if (!load.CheckRelease() || !load.LoadIndex()) return EndLoad();
    // Asked after the index and before the image, so the choice is already known when Convert runs
    // with the port closed.
    const bool keep = m_ui.KeepDocumentData(m_inputs.keep);
    // The bar fills as the blocks come.
    m_context.SetBlockBarRange(load.BlockSteps());
    m_context.StartActivityBar();
    if (!load.LoadImage()) return EndLoad();
    // The port closes before conversion, so a failed conversion returns 0 without passing through
    // EndLoad.
    ClosePort();
    // Commit runs only after Convert succeeds, and ReportDone only when both did; both run inside
    // the UI's WithDocument.
    const bool converted = m_ui.WithDocument([&load, keep]() -> bool {
        if (!load.Convert(keep)) return false;
        load.Commit();
        return true;
    });
    if (!converted) return 0;
    load.ReportDone();
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Sending.

int RegisterSession::SendImage(CTillmateDoc& sent, SafeSendOptions options) {
    // Reset so the caller never reads an earlier send's outcome; started stays false when the port
    // did not open or the release check failed.
    m_send = SendOutcome{};
    int result = 0;
    if (OpenPort() && CheckRegisterRelease(*m_pComAm, sent.m_strVersione, sent.m_nCodNazionalita,
                                           m_inputs.owner)) {
        // The send gets the port actually chosen, which its backup uses in the file name and note.
        options.port = m_strPort;
        CSafeSend send(*m_pComAm, sent, m_context, m_ui, options);
        m_send.started = true;
        // The outcome fields are copied after Run whatever it returned, so a failed send still
        // reports what it wrote and where its backup went.
        result = send.Run();
        m_send.wrote = send.Wrote();
        m_send.sent = send.Sent();
        m_send.nothingDiffered = send.NothingDiffered();
        m_send.blocks = send.Blocks();
        m_send.written = send.Written();
        m_send.backupPath = send.BackupPath();
    }
    ClosePort();
    return result;
}

int RegisterSession::Send() {
    OperationScope scope(*m_pPrompt, *m_pComAm);
    if (m_inputs.document == nullptr) return NoDocument();
    return SendImage(*m_inputs.document, m_inputs.safeSend);
}

int RegisterSession::Restore() {
    OperationScope scope(*m_pPrompt, *m_pComAm);
    if (m_inputs.document == nullptr) return NoDocument();
    // A restore writes the backup's image through this document's port and configuration.
    CTillmateDoc& sent = m_inputs.restoreDocument ? *m_inputs.restoreDocument : *m_inputs.document;
    SafeSendOptions options = m_inputs.safeSend;
    // With restore set, CSafeSend asks the restore question, skips image preparation and spares
    // the restore file from backup pruning.
    options.restore = true;
    return SendImage(sent, options);
}

// ---------------------------------------------------------------------------------------------
// Upgrading the firmware.

int RegisterSession::Upgrade() {
    OperationScope scope(*m_pPrompt, *m_pComAm);
    // Cleared first so that it reports a decline only from this run.
    m_bUpgradeDeclined = false;
    int result = 0;
    if (OpenPort()) {
        std::string file = m_inputs.upgradeFile;
        // The chooser may change the file name. A false answer is shown as stopped by the user,
        // and the result stays 0.
        if (!m_ui.ChooseUpgradeFile(file)) {
            tm_platform::PromptRequest request;
            request.owner = m_inputs.owner;
            request.caption = TransferString(kStrUpgradeCaption);
            request.text = TransferString(kStrUpgradeStoppedByUser);
            request.icon = tm_platform::PromptIcon::Error;
            m_context.Ask(request);
        } else {
            CFirmwareUpgrade upgrade(*m_pComAm, m_context, m_inputs.log);
            result = upgrade.UpgradeFirmWareKX400(file);
            m_bUpgradeDeclined = upgrade.Declined();
        }
    }
    ClosePort();
    return result;
}

// ---------------------------------------------------------------------------------------------
// The register's clock.

int RegisterSession::GetClock() {
    // Both clock operations give a lost line the clock's meaning.
    OperationScope scope(*m_pPrompt, *m_pComAm, TransferString(kStrLineLostClock));
    // Starts at the error marker, so a register that was not reached leaves the error in it.
    m_strClock = CPrintersKx400::kError;
    int result = 0;
    // When the context asks for 38400, the register counts as reached only if the speed switch
    // also succeeded.
    m_bReached = OpenPort() && (!m_context.Autoset38400() || SwitchTo38400());
    if (m_bReached) {
        m_strClock = m_pComAm->GetRealTimeClockData();
        m_ui.ClockRead(m_strClock);
        // ClockRead is told of the read even when it is the error marker; the result is 1 only for
        // any other text.
        result = m_strClock != CPrintersKx400::kError;
    }
    ClosePort();
    return result;
}

int RegisterSession::SetClock() {
    OperationScope scope(*m_pPrompt, *m_pComAm, TransferString(kStrLineLostClock));
    m_strClock = CPrintersKx400::kError;
    int result = 0;
    m_bReached = OpenPort() && (!m_context.Autoset38400() || SwitchTo38400());
    if (m_bReached) {
        // The clock read back is the register's word on the setting: it is what is shown.
        result = m_pComAm->SetRealTimeClockData(m_inputs.confirmClock ? 1 : 0);
        m_strClock = m_pComAm->ClockReadBack();
        // The UI sees the read-back clock only when it is not the error marker.
        if (m_strClock != CPrintersKx400::kError) m_ui.ClockRead(m_strClock);
    }
    ClosePort();
    return result;
}

}  // namespace tm_transfer
