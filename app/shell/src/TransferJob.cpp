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
#include "transfer/ReleaseVersion.h"
#include "transfer/TransferStrings.h"

using tm_dialog::RunOnGuiThread;
using tm_platform::PromptIcon;

CTransferJob::CTransferJob(tm_shell::JobSetup setup)
    : m_setup(std::move(setup)),
      m_Doc(*m_setup.doc),
      m_Context(m_setup.control, m_setup.jobSignals, m_setup.owner, m_setup.autoset38400,
                m_setup.log) {}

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

void CTransferJob::AfterLoad(int overlap) {
    CTillmateDocData& data = m_Doc.Data();
    if (overlap) {
        // The document keeps its own records over the register's image.
        if (!data.m_bMessaggiPresenti) data.LoadMessaggiFromNvr();
        if (data.HasRegFatture()) {
            if (data.m_RegFatture.HasBuffer())
                data.SaveRegFattureToNvr();
            else
                data.LoadRegFattureFromNvr();
        }
        return;
    }
    data.ConvertNvrToDoc();
    data.LoadMessaggiFromNvr();
    if (data.HasRegFatture()) data.LoadRegFattureFromNvr();
}

int CTransferJob::LoadJob() {
    // The console was disabled, m_bIdle cleared and the job text shown before the worker
    // started, so that nothing can slip in between.
    if (!InitPortForJob()) {
        m_Doc.m_bNvrPresente = 0;
        return EndLoad();
    }

    const std::string release = m_ComAm.GetReleaseSwKx400();
    const std::string version =
        tm_transfer::DataVersionFromRelease(release, m_Doc.m_nCodNazionalita, Owner());
    if (version == tm_transfer::kVersionError) {
        if (!m_Context.Killed()) tm_transfer::ShowReleaseNotManaged(Owner());
        return EndLoad();
    }
    if (version == tm_transfer::kVersionStopByUser) return EndLoad();
    m_Doc.m_strVersione = version;
    if (!tm_transfer::CheckReleaseCompatibility(m_Doc.m_strVersione, release,
                                                m_Doc.m_nCodNazionalita, Owner()))
        return EndLoad();

    CNvrTransfer transfer(m_ComAm, m_Doc.Data(), m_Context);
    if (!transfer.LoadIndexFromKx400()) {
        m_Doc.m_bNvrPresente = 0;
        return EndLoad();
    }
    const QPointer<CTransferConsole> console = m_setup.console;
    tm_shell::GuiTransferContext* context = &m_Context;
    const int overlap = RunOnGuiThread([console, context]() -> int {
        if (!console || context->Killed()) return 0;
        return console->AskOverlap();
    });
    m_Context.StartActivityBar();
    if (!transfer.LoadDataToKx400()) {
        m_Doc.m_bNvrPresente = 0;
        return EndLoad();
    }

    EndPortForJob();
    ClearJobText();
    AfterLoad(overlap);
    m_Doc.m_bNvrPresente = 1;
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Sending.

int CTransferJob::SendJob() {
    int result = 0;
    if (InitPortForJob()) {
        const std::string release = m_ComAm.GetReleaseSwKx400();
        if (tm_transfer::CheckReleaseCompatibility(m_Doc.m_strVersione, release,
                                                   m_Doc.m_nCodNazionalita, Owner())) {
            CNvrTransfer transfer(m_ComAm, m_Doc.Data(), m_Context);
            result = transfer.SendDataToKx400();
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
        LengthenReadTimeouts();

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

void CTransferJob::LengthenReadTimeouts() {
    // Programming a bank takes long; the next conversation opens the port with the values at
    // open again.
    _CalcTimeout timeout;
    if (!m_ComAm.GetCurrentTimeoutSystem(&timeout)) return;
    timeout.ReadConstant *= kUpgradeReadConstantFactor;
    timeout.ReadMultiplier *= kUpgradeReadMultiplierFactor;
    m_ComAm.SetNewTimeoutSystem(timeout);
}

// ---------------------------------------------------------------------------------------------
// The register's clock (GUI thread).

int CTransferJob::LoadClock() {
    if (!InitPortForJob()) {
        EndPortForJob();
        return 0;
    }
    int result = 0;
    if (!m_Context.Autoset38400() || SwitchTo38400()) {
        const std::string clock = m_ComAm.GetRealTimeClockData();
        emit m_Context.Signals().clockTextChanged(tm_dialog::FromSys(clock));
        result = clock != CPrintersKx400::kError;
        EndPortForJob();
        RefreshConsole();
    } else {
        EndPortForJob();
    }
    return result;
}

int CTransferJob::SetClock() {
    if (!InitPortForJob()) {
        EndPortForJob();
        return 0;
    }
    if (m_Context.Autoset38400() && !SwitchTo38400()) {
        EndPortForJob();
        return 0;
    }
    const int result = m_ComAm.SetRealTimeClockData(0);
    if (result) {
        emit m_Context.Signals().clockTextChanged(
            tm_dialog::FromSys(m_ComAm.GetRealTimeClockData()));
        RefreshConsole();
    }
    EndPortForJob();
    return result;
}
