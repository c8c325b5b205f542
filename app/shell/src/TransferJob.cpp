#include "shell/TransferJob.h"

#include <utility>

#include "dialog/GuiThread.h"
#include "dialog/SysText.h"
#include "document/TillmateDoc.h"
#include "shell/TransferConsole.h"

using tm_dialog::RunOnGuiThread;

// The session's questions, answered by the console's dialogs on the GUI thread; what the
// document keeps of the answers (the port, the upgrade file) is written there too.
class CTransferJob::ConsoleUi : public tm_transfer::SessionUi {
  public:
    ConsoleUi(const tm_shell::JobSetup& setup, tm_shell::GuiTransferContext& context)
        : m_console(setup.console), m_pDoc(setup.doc), m_context(context) {}

    std::string ChoosePort(const std::string& offered) override {
        const QPointer<CTransferConsole> console = m_console;
        tm_shell::GuiTransferContext* context = &m_context;
        const std::shared_ptr<CTillmateDoc> doc = m_pDoc;
        return RunOnGuiThread([console, context, doc, offered]() -> std::string {
            if (!console || context->Killed()) return offered;
            const std::string port = console->ChoosePort(offered);
            if (!port.empty()) doc->m_strComPort = port;
            return port;
        });
    }

    void RemindInitDevice() override {
        const QPointer<CTransferConsole> console = m_console;
        tm_shell::GuiTransferContext* context = &m_context;
        RunOnGuiThread([console, context] {
            if (console && !context->Killed()) console->RemindInitDevice();
        });
    }

    bool Abandoned() override { return m_context.Killed(); }

    void PortOpenFailed() override {
        // A port that cannot be opened (a pseudo-terminal that went away, a server that is
        // down) is asked for again by the next job.
        const QPointer<CTransferConsole> console = m_console;
        RunOnGuiThread([console] {
            if (console) console->ForgetPort();
        });
    }

    void ClosingPort() override { m_bClosing = true; }
    void PortStateChanged() override {
        emit m_context.Signals().refreshRequested(0, 3);
        // The job's text goes with the conversation, before what the job says at its end.
        if (std::exchange(m_bClosing, false)) emit m_context.Signals().jobTextChanged(0);
    }

    bool KeepDocumentData(bool /*given*/) override {
        const QPointer<CTransferConsole> console = m_console;
        tm_shell::GuiTransferContext* context = &m_context;
        return RunOnGuiThread([console, context]() -> int {
                   if (!console || context->Killed()) return 0;
                   return console->AskOverlap();
               }) != 0;
    }

    // The pages show the document's records: they change on the GUI thread.
    bool WithDocument(const std::function<bool()>& work) override { return RunOnGuiThread(work); }

    bool ChooseUpgradeFile(std::string& file) override {
        const QPointer<CTransferConsole> console = m_console;
        tm_shell::GuiTransferContext* context = &m_context;
        const std::shared_ptr<CTillmateDoc> doc = m_pDoc;
        return RunOnGuiThread([console, context, doc, &file]() -> bool {
            if (!console || context->Killed()) return false;
            if (!console->ChooseUpgradeFile(file)) return false;
            doc->m_strUpgradeFile = file;
            return true;
        });
    }

    void ClockRead(const std::string& clock) override {
        emit m_context.Signals().clockTextChanged(tm_dialog::FromSys(clock));
    }

    bool ConfirmSend(const tm_transfer::SendPreview& preview) override {
        const QPointer<CTransferConsole> console = m_console;
        tm_shell::GuiTransferContext* context = &m_context;
        return RunOnGuiThread([console, context, &preview]() -> bool {
            if (!console || context->Killed()) return false;
            return console->ConfirmSend(preview);
        });
    }

  private:
    QPointer<CTransferConsole> m_console;
    std::shared_ptr<CTillmateDoc> m_pDoc;
    tm_shell::GuiTransferContext& m_context;
    bool m_bClosing = false;
};

tm_transfer::SessionInputs CTransferJob::InputsOf(const tm_shell::JobSetup& setup) {
    tm_transfer::SessionInputs inputs;
    inputs.port = setup.port;
    inputs.document = setup.doc.get();
    inputs.logFile = setup.logFile;
    inputs.log = setup.log;
    inputs.owner = setup.owner;
    inputs.safeSend = setup.safeSend;
    inputs.restoreDocument = setup.restoreDoc.get();
    inputs.upgradeFile = setup.upgradeFile;
    inputs.confirmClock = true;
    return inputs;
}

CTransferJob::CTransferJob(tm_shell::JobSetup setup)
    : m_setup(std::move(setup)),
      m_Context(m_setup.control, m_setup.jobSignals, m_setup.owner, m_setup.autoset38400,
                m_setup.log),
      m_pUi(std::make_unique<ConsoleUi>(m_setup, m_Context)),
      m_Session(InputsOf(m_setup), m_Context, *m_pUi) {}

CTransferJob::~CTransferJob() = default;

int CTransferJob::InitPortForJob() {
    return m_Session.OpenPort();
}

void CTransferJob::EndPortForJob() {
    m_Session.ClosePort();
}

int CTransferJob::SwitchTo38400() {
    return m_Session.SwitchTo38400();
}

int CTransferJob::LoadJob() {
    // The console was disabled, m_bIdle cleared and the job text shown before the worker
    // started, so that nothing can slip in between.
    return m_Session.Load();
}

int CTransferJob::SendJob() {
    return m_setup.restoreDoc ? m_Session.Restore() : m_Session.Send();
}

int CTransferJob::UpgradeJob() {
    return m_Session.Upgrade();
}

int CTransferJob::LoadClock() {
    return m_Session.GetClock();
}

int CTransferJob::SetClock() {
    return m_Session.SetClock();
}
