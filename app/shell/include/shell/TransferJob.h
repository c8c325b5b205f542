#pragma once
// One conversation of the register console with the register: a load, a send, an upgrade or a
// clock command, each run on the job's worker thread. It owns the port object it talks
// through, made from the document's configuration, port name, log file and nationality, and
// it opens and closes the port itself: every path ends with EndPortForJob. The dialogs it
// needs are shown by its console on the GUI thread.

#include <QPointer>
#include <memory>
#include <string>

#include "platform/Prompt.h"
#include "shell/GuiTransferContext.h"
#include "shell/JobControl.h"
#include "shell/JobSignals.h"
#include "transfer/PrintersKx400.h"
#include "transfer/SafeSend.h"

class CLogFile;
class CTillmateDoc;
class CTransferConsole;

namespace tm_shell {

// What a job is given when it is made (on the GUI thread).
struct JobSetup {
    std::shared_ptr<CTillmateDoc> doc;
    std::shared_ptr<JobControl> control;  // null: the job cannot be stopped
    std::shared_ptr<JobSignals> jobSignals;
    QPointer<CTransferConsole> console;  // shows the job's dialogs
    tm_platform::PromptOwner owner = nullptr;
    bool autoset38400 = false;
    CLogFile* log = nullptr;
    // The send's backup, preview and verification (the console's check boxes, the settings).
    tm_transfer::SafeSendOptions safeSend;
    // A restore: the backup document whose image the send job writes instead of doc's.
    std::shared_ptr<CTillmateDoc> restoreDoc;
};

}  // namespace tm_shell

class CTransferJob {
  public:
    // Hardware flow control, as every conversation opens the port.
    static constexpr unsigned int kHardwareFlow = 1;
    // The pause before the port goes back to 9600 and closes.
    static constexpr int kEndPauseMs = 200;
    static constexpr const char* kPortNotInit = "Comunication port not init.";

    explicit CTransferJob(tm_shell::JobSetup setup);
    CTransferJob(const CTransferJob&) = delete;
    CTransferJob& operator=(const CTransferJob&) = delete;

    // The jobs (worker thread); 1 when the job did what it was for.
    int LoadJob();
    int SendJob();
    int UpgradeJob();
    // The clock commands; the clock text is sent to the console. Setting shows the clock the
    // register reads back, or why it was not set.
    int LoadClock();
    int SetClock();

    // Opening and closing the conversation.
    int InitPortForJob();
    void EndPortForJob();
    // Both ends to 38400 baud; 1 when both talk at one speed.
    int SwitchTo38400();

    CPrintersKx400& Printer() { return m_ComAm; }
    tm_shell::GuiTransferContext& Context() { return m_Context; }

  private:
    int EndLoad();
    void ClearJobText();
    void RefreshConsole();
    tm_platform::PromptOwner Owner() const { return m_setup.owner; }

    tm_shell::JobSetup m_setup;
    CTillmateDoc& m_Doc;
    tm_shell::GuiTransferContext m_Context;
    CPrintersKx400 m_ComAm;
};
