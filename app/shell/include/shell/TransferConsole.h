#pragma once
// The register console of one document view: its commands (load, send, upgrade, stop, the
// register's clock and the buffer test), the three transfer jobs, each on a worker thread of
// its own, the enabling of the console while a job runs, and the dialogs a job shows.
//
// The GUI thread starts a job, asks it to stop and, when the view goes away, asks it to end
// and waits for it with a bound. A worker reaches the console only through its queued
// signals and the dialog calls below, which run on the GUI thread.

#include <QObject>
#include <QPointer>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "shell/JobControl.h"
#include "shell/JobSignals.h"
#include "shell/TransferJob.h"
#include "transfer/SendPreview.h"

class CLogFile;
class CTillmateDoc;
class CTillmateView;
class QDialog;

namespace tm_shell {
class DocumentHandle;
}

class CTransferConsole : public QObject {
    Q_OBJECT
  public:
    // The jobs, in the order a stop request looks for the running one. The clock commands
    // run as jobs too, so that a register that is slow to answer never freezes the window.
    enum JobKind {
        kLoadJob = 0,
        kSendJob = 1,
        kUpgradeJob = 2,
        kClockLoadJob = 3,
        kClockSetJob = 4,
        kJobCount = 5
    };
    // The job texts of the console (10, 20, 30; the clock jobs have none of their own).
    static int JobTextCode(JobKind kind) {
        return kind <= kUpgradeJob ? 10 * (static_cast<int>(kind) + 1) : 0;
    }
    // How long a view that goes away waits for its running job to end.
    static constexpr std::chrono::milliseconds kKillWait{10000};

    // Registers the console's commands with view.
    CTransferConsole(CTillmateView* view, tm_shell::DocumentHandle* handle,
                     std::shared_ptr<CTillmateDoc> doc);
    ~CTransferConsole() override;

    // ---- The commands.
    void StartLoadJob() { StartJob(kLoadJob); }
    void StartSendJob() { StartJob(kSendJob); }
    void StartUpgradeJob() { StartJob(kUpgradeJob); }
    // Asks for a backup document and sends its image as the send job does (backed up and
    // verified as the console's check boxes say); nothing when the user cancels or the file
    // is no backup of a register of the document's nationality (told).
    void StartRestoreJob();
    // The register's clock, read or set, on a worker of its own.
    void LoadClock() { StartJob(kClockLoadJob); }
    void SetClock() { StartJob(kClockSetJob); }
    // The first running job (load, send, upgrade) is asked to stop; nothing when none runs.
    void StopJob();
    void TestBuffers();

    // ---- The console's state.
    void DisableConsole();
    void EnableConsole();
    // The console's buttons may start a conversation (and the document is not busy with one
    // started from another window).
    bool IsConsoleEnabled() const;
    bool IsStopEnabled() const { return m_bStopEnabled != 0; }
    bool IsJobRunning(JobKind kind) const;
    bool IsAnyJobRunning() const;
    // How many workers this console has started.
    int WorkersStarted() const { return m_nWorkersStarted; }
    int Get_m_bDoNotShowInitDevice() const { return m_bDoNotShowInitDevice; }
    int Get_m_bOverlap() const { return m_bOverlap; }

    // The view is going away: every running job is asked to end without asking anybody, and
    // waited for at most bound (serving the GUI calls it makes meanwhile). A worker that is
    // still busy then is left to end on its own; it holds what it works on.
    void OnKillThread(std::chrono::milliseconds bound = kKillWait);

    // ---- What a job shows, on the GUI thread.
    // The port the document's jobs use: the one the user chose for it already, else the port
    // chooser on the port last chosen (kept in the settings), else on current; the chosen port
    // is kept for the document's next jobs and as the last one; empty after Cancel.
    std::string ChoosePort(const std::string& current);
    // "Choose port...": the chooser now, on the document's port; its choice serves the next
    // jobs. False after Cancel (the port kept stays).
    bool AskPortAgain();
    // The document's port failed: the next job asks again.
    void ForgetPort();
    // The reminder, until the user asked not to see it again (kept in the settings).
    void RemindInitDevice();
    // Dialog 133; the answer is remembered for the next load.
    int AskOverlap();
    // The upgrade-file chooser; false when the user cancelled.
    bool ChooseUpgradeFile(std::string& file);
    // The preview of a send; true for Send.
    bool ConfirmSend(const tm_transfer::SendPreview& preview);

  private:
    struct JobSlot {
        std::thread thread;
        std::shared_ptr<tm_shell::JobControl> control;
    };

    void RegisterCommands();
    void StartJob(JobKind kind);
    tm_shell::JobSetup MakeSetup(std::shared_ptr<tm_shell::JobControl> control);
    void ConnectSignals(tm_shell::JobSignals& jobSignals);
    void OnJobFinished(int job, int result);
    QWidget* ConsoleWidget() const;
    void RememberFocus(QWidget* now);
    void RestoreFocus();
    void StepBlockBar();
    std::string ShowPortChooser(const std::string& offered);
    std::string KeptPort() const;
    void KeepPort(const std::string& port);
    QWidget* DialogParent() const;
    CLogFile* AppLog() const;

    CTillmateView* m_pView;
    tm_shell::DocumentHandle* m_pHandle;
    std::shared_ptr<CTillmateDoc> m_pDoc;
    JobSlot m_jobs[kJobCount];
    int m_bConsoleEnabled = 0;
    int m_bStopEnabled = 0;
    int m_bDoNotShowInitDevice = 0;
    int m_bOverlap = 0;
    int m_nWorkersStarted = 0;
    QPointer<QDialog> m_pJobDialog;  // the job's dialog on screen, if any
    QPointer<QWidget> m_pWorkFocus;  // where the user last worked in the view
    // The backup the next send job restores, with its file name.
    std::shared_ptr<CTillmateDoc> m_pRestoreDoc;
    std::string m_strRestoreFile;
    std::filesystem::path m_restorePath;  // the backup a restore reads: never pruned
    std::string m_strKeptPort;  // the port of a view without a document handle
};
