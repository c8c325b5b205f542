#include "shell/TransferJob.h"

#include <chrono>

#include "dialog/GuiThread.h"
#include "dialog/SysText.h"
#include "document/TillmateDoc.h"
#include "platform/Clock.h"
#include "platform/SerialDevice.h"
#include "platform/StringTable.h"
#include "shell/TransferConsole.h"
#include "sim/SimPort.h"
#include "transfer/FirmwareUpgrade.h"
#include "transfer/LineSpeed.h"
#include "transfer/NvrTransfer.h"
#include "transfer/RegisterLoad.h"
#include "transfer/RegisterRelease.h"
#include "transfer/TransferStrings.h"

using tm_dialog::RunOnGuiThread;
using tm_platform::PromptIcon;

CTransferJob::CTransferJob(tm_shell::JobSetup setup)
    : m_setup(std::move(setup)),
      m_Doc(*m_setup.doc),
      m_Context(m_setup.control, m_setup.jobSignals, m_setup.owner, m_setup.autoset38400,
                m_setup.log) {
    // The Stop button ends any wait of the port, not only the waits between blocks.
    tm_shell::GuiTransferContext* context = &m_Context;
    m_ComAm.SetCancel([context] { return context->StopRequested(); });
}

void CTransferJob::ClearJobText() {
    emit m_Context.Signals().jobTextChanged(0);
}

void CTransferJob::RefreshConsole() {
    emit m_Context.Signals().refreshRequested(0, 3);
}

// ---------------------------------------------------------------------------------------------
// Opening and closing the conversation.

int CTransferJob::InitPortForJob() {
    const QPointer<CTransferConsole> console = m_setup.console;
    tm_shell::GuiTransferContext* context = &m_Context;
    // The port chooser and the reminder belong to the console, on the GUI thread.
    const std::string current = m_Doc.m_strComPort;
    const std::string port = RunOnGuiThread([console, context, current]() -> std::string {
        if (!console || context->Killed()) return current;
        return console->ChoosePort(current);
    });
    if (port.empty()) {
        // Cancel in the chooser ends the job before anything reaches a port.
        m_Context.Log("[CTillmateView] no port chosen: the job ends");
        m_Context.PortTextChanged(kPortNotInit);
        return 0;
    }
    m_Doc.m_strComPort = port;
    RunOnGuiThread([console, context] {
        if (console && !context->Killed()) console->RemindInitDevice();
    });
    if (m_Context.Killed()) {
        m_Context.PortTextChanged(kPortNotInit);
        return 0;
    }

    // The simulated register answers for the document's nationality.
    if (tm_platform::IsSimulatedPort(port)) tm_sim::SetSimPortNationality(m_Doc.m_nCodNazionalita);
    const int result = m_ComAm.InitPrinterKx400(Owner(), port, kHardwareFlow, m_Doc.m_strLogFile,
                                                &m_Doc.GetCfgPrnFile(), m_Doc.m_nCodNazionalita);
    m_Context.PortTextChanged(result ? m_ComAm.Get_m_strSerConfig() : kPortNotInit);
    RefreshConsole();
    return result;
}

void CTransferJob::EndPortForJob() {
    tm_platform::CurrentClock().Sleep(std::chrono::milliseconds(kEndPauseMs));
    if (m_ComAm.IsPortOpen()) {
        tm_transfer::ReturnPcTo9600(m_ComAm, m_Context);
        m_ComAm.DeInitializePort();
    }
    m_Context.PortTextChanged(kPortNotInit);
    RefreshConsole();
}

int CTransferJob::SwitchTo38400() {
    if (!tm_transfer::SwitchTo38400(m_ComAm, m_Context)) return 0;
    RefreshConsole();
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Loading.

int CTransferJob::EndLoad() {
    EndPortForJob();
    ClearJobText();
    return 0;
}

int CTransferJob::LoadJob() {
    // The console was disabled, m_bIdle cleared and the job text shown before the worker
    // started, so that nothing can slip in between. The document changes only once the whole
    // load (conversion included) has succeeded.
    if (!InitPortForJob()) return EndLoad();

    CRegisterLoad load(m_ComAm, m_Doc.Data(), m_Context);
    if (!load.CheckRelease() || !load.LoadIndex()) return EndLoad();
    const QPointer<CTransferConsole> console = m_setup.console;
    tm_shell::GuiTransferContext* context = &m_Context;
    const int overlap = RunOnGuiThread([console, context]() -> int {
        if (!console || context->Killed()) return 0;
        return console->AskOverlap();
    });
    // The bar fills as the blocks come.
    m_Context.SetBlockBarRange(load.BlockSteps());
    m_Context.StartActivityBar();
    if (!load.LoadImage()) return EndLoad();

    EndPortForJob();
    ClearJobText();
    // The pages show the document's records: they change on the GUI thread.
    const bool converted = RunOnGuiThread([&load, overlap]() -> bool {
        if (!load.Convert(overlap != 0)) return false;
        load.Commit();
        return true;
    });
    if (!converted) return 0;
    load.ReportDone();
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Sending.

namespace {

// The preview of a send, shown by the console on the GUI thread.
class ConsoleSendPreview : public tm_transfer::SendPreviewUi {
  public:
    ConsoleSendPreview(QPointer<CTransferConsole> console, tm_shell::GuiTransferContext& context)
        : m_console(std::move(console)), m_context(context) {}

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
    tm_shell::GuiTransferContext& m_context;
};

}  // namespace

int CTransferJob::SendJob() {
    int result = 0;
    // A restore writes the backup's image through this document's port and configuration.
    CTillmateDoc& sent = m_setup.restoreDoc ? *m_setup.restoreDoc : m_Doc;
    if (InitPortForJob()) {
        if (tm_transfer::CheckRegisterRelease(m_ComAm, sent.m_strVersione, sent.m_nCodNazionalita,
                                              Owner())) {
            tm_transfer::SafeSendOptions options = m_setup.safeSend;
            options.port = m_Doc.m_strComPort;
            ConsoleSendPreview preview(m_setup.console, m_Context);
            tm_transfer::CSafeSend send(m_ComAm, sent, m_Context, preview, options);
            result = send.Run();
        }
    }
    EndPortForJob();
    ClearJobText();
    return result;
}

// ---------------------------------------------------------------------------------------------
// Upgrading the firmware.

int CTransferJob::UpgradeJob() {
    int result = 0;
    if (InitPortForJob()) {
        const QPointer<CTransferConsole> console = m_setup.console;
        tm_shell::GuiTransferContext* context = &m_Context;
        std::string file = m_Doc.m_strUpgradeFile;
        const bool chosen = RunOnGuiThread([console, context, &file]() -> bool {
            if (!console || context->Killed()) return false;
            return console->ChooseUpgradeFile(file);
        });
        if (!chosen) {
            tm_platform::PromptRequest request;
            request.owner = Owner();
            request.caption = tm_transfer::TransferString(tm_transfer::kStrUpgradeCaption);
            request.text = tm_transfer::TransferString(tm_transfer::kStrUpgradeStoppedByUser);
            request.icon = PromptIcon::Error;
            m_Context.Ask(request);
        } else {
            m_Doc.m_strUpgradeFile = file;
            CFirmwareUpgrade upgrade(m_ComAm, m_Context, m_setup.log);
            result = upgrade.UpgradeFirmWareKX400(file);
        }
    }
    EndPortForJob();
    ClearJobText();
    return result;
}

// ---------------------------------------------------------------------------------------------
// The register's clock (GUI thread).

int CTransferJob::LoadClock() {
    m_ComAm.SetLineLostMeaning(tm_transfer::TransferString(tm_transfer::kStrLineLostClock));
    if (!InitPortForJob()) {
        EndPortForJob();
        return 0;
    }
    int result = 0;
    if (!m_Context.Autoset38400() || SwitchTo38400()) {
        const std::string clock = m_ComAm.GetRealTimeClockData();
        emit m_Context.Signals().clockTextChanged(tm_dialog::FromSys(clock));
        result = clock != CPrintersKx400::kError;
    }
    EndPortForJob();
    return result;
}

int CTransferJob::SetClock() {
    m_ComAm.SetLineLostMeaning(tm_transfer::TransferString(tm_transfer::kStrLineLostClock));
    if (!InitPortForJob()) {
        EndPortForJob();
        return 0;
    }
    if (m_Context.Autoset38400() && !SwitchTo38400()) {
        EndPortForJob();
        return 0;
    }
    // The box names the clock read back, so the user sees what the register took.
    const int result = m_ComAm.SetRealTimeClockData(1);
    if (m_ComAm.ClockReadBack() != CPrintersKx400::kError)
        emit m_Context.Signals().clockTextChanged(tm_dialog::FromSys(m_ComAm.ClockReadBack()));
    EndPortForJob();
    return result;
}
