#pragma once
// One conversation of the register console with the register: a load, a send, an upgrade or a
// clock command, each run on the job's worker thread. The conversation is a register session
// made from the document's configuration, port name, log file and nationality; this job
// gives it the console's options and answers its questions with the console's dialogs, on
// the GUI thread. Every path ends with EndPortForJob.

#include <QPointer>
#include <memory>
#include <string>

#include "platform/Prompt.h"
#include "shell/GuiTransferContext.h"
#include "shell/JobControl.h"
#include "shell/JobSignals.h"
#include "transfer/PrintersKx400.h"
#include "transfer/RegisterSession.h"
#include "transfer/SafeSend.h"

class CLogFile;
class CTillmateDoc;
class CTransferConsole;

namespace tm_shell {

// What a job is given when it is made (on the GUI thread).
struct JobSetup {
    std::shared_ptr<CTillmateDoc> doc;
    // The document's port as the job starts (the chooser offers it), its log file and its
    // upgrade file (the upgrade's file chooser offers it).
    std::string port;
    std::string logFile;
    std::string upgradeFile;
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
    static constexpr unsigned int kHardwareFlow = tm_transfer::RegisterSession::kHardwareFlow;
    // The pause before the port goes back to 9600 and closes.
    static constexpr int kEndPauseMs = tm_transfer::RegisterSession::kEndPauseMs;
    static constexpr const char* kPortNotInit = tm_transfer::RegisterSession::kPortNotInit;

    explicit CTransferJob(tm_shell::JobSetup setup);
    ~CTransferJob();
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

    CPrintersKx400& Printer() { return m_Session.Printer(); }
    tm_shell::GuiTransferContext& Context() { return m_Context; }

  private:
    class ConsoleUi;

    static tm_transfer::SessionInputs InputsOf(const tm_shell::JobSetup& setup);

    tm_shell::JobSetup m_setup;
    tm_shell::GuiTransferContext m_Context;
    std::unique_ptr<ConsoleUi> m_pUi;
    tm_transfer::RegisterSession m_Session;
};
