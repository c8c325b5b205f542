/*
 * Runs the cash register's transfer jobs (load, send, upgrade, clock load, clock set) each on its
 * own worker thread, one thread slot per job kind, while the GUI thread keeps the console and the
 * shared document. StartJob marks the document busy, disables the console and builds a JobSetup
 * from the document and the view's options before the worker starts. The worker reports through a
 * fresh JobSignals object whose signals reach this object only over queued connections, so widgets
 * change on the GUI thread. The worker's questions come back to the dialog methods, which record
 * the open dialog in m_pJobDialog so teardown can reject it. A restore is a send job that carries
 * a backup document.
 */
#include "shell/TransferConsole.h"

#include <QApplication>
#include <QCheckBox>
#include <QProgressBar>
#include <QScrollArea>
#include <QTabBar>
#include <exception>
#include <system_error>

#include "bufferuc/BufferUC.h"
#include "dialog/DialogInitDevice.h"
#include "dialog/DialogSelectUpgFl.h"
#include "dialog/DiaologSelectComPort.h"
#include "dialog/PromptOwners.h"
#include "dialog/SysText.h"
#include "document/TillmateDoc.h"
#include "logfl/LogFile.h"
#include "pages/MyPropertySheet.h"
#include "platform/InstallationPaths.h"
#include "platform/Paths.h"
#include "platform/StringTable.h"
#include "shell/CommandIds.h"
#include "shell/DialogOverlapped.h"
#include "shell/DocumentHandle.h"
#include "shell/FileDialogs.h"
#include "shell/FloatingBar.h"
#include "shell/SendPreviewDialog.h"
#include "shell/SettingsStore.h"
#include "shell/TillmateView.h"
#include "transfer/SafeSendStrings.h"

using namespace tm_shell;

namespace {

// The worker: runs the job, then lets go of the document (m_bIdle last) and reports.
void RunWorker(CTransferConsole::JobKind kind, JobSetup setup) {
    // These copies are taken before setup is moved into the job, so the control, the signals and
    // the document outlive the job object's scope below.
    const std::shared_ptr<JobControl> control = setup.control;
    const std::shared_ptr<JobSignals> jobSignals = setup.jobSignals;
    const std::shared_ptr<CTillmateDoc> doc = setup.doc;
    int result = 0;
    {
        // The block ends the job, and its session and port with it, before the document is handed
        // back.
        CTransferJob job(std::move(setup));
        try {
            switch (kind) {
                case CTransferConsole::kLoadJob:
                    result = job.LoadJob();
                    break;
                case CTransferConsole::kSendJob:
                    result = job.SendJob();
                    break;
                case CTransferConsole::kUpgradeJob:
                    result = job.UpgradeJob();
                    break;
                case CTransferConsole::kClockLoadJob:
                    result = job.LoadClock();
                    break;
                case CTransferConsole::kClockSetJob:
                    result = job.SetClock();
                    break;
                // kJobCount names no job, so result stays 0, the failure value.
                case CTransferConsole::kJobCount:
                    break;
            }
        } catch (const std::exception& error) {
            // Nothing may leave a worker: the job ends as a failure with its port closed.
            job.Context().Log(std::string("[CTillmateView] job ended by an error: ") +
                              error.what());
            // After an exception the port is closed here, because the job's own steps never
            // reached their end.
            job.EndPortForJob();
            result = 0;
        }
        // Runs on both the normal and the exception path, so the activity bar never keeps turning
        // after a job.
        job.Context().StopActivityBar();
    }
    // StartJob refuses while m_bIdle is 0, so a new job can begin only after the old job object is
    // gone.
    doc->m_bIdle = 1;  // the job's last touch of the document
    // The stop request is cleared and m_bRunning dropped before jobFinished goes out, so the
    // queued OnJobFinished sees no job running.
    control->ClearStop();
    control->m_bRunning = false;
    emit jobSignals->jobFinished(CTransferConsole::JobTextCode(kind), result);
    // Set last: OnKillThread joins on this event, so a join never waits on anything still to come
    // from the worker.
    control->m_DoneEvent.Set();
}

}  // namespace

// The view is the QObject parent, so the console is destroyed with it.
CTransferConsole::CTransferConsole(CTillmateView* view, DocumentHandle* handle,
                                   std::shared_ptr<CTillmateDoc> doc)
    : QObject(view), m_pView(view), m_pHandle(handle), m_pDoc(std::move(doc)) {
    setObjectName(QStringLiteral("transferConsole"));
    // The stored setting is read once here; RemindInitDevice reads it again before each reminder.
    m_bDoNotShowInitDevice = tm_shell::DoNotShowInitDeviceSetting() ? 1 : 0;
    RegisterCommands();
    // Every focus move in the application is offered to RememberFocus, which keeps only moves
    // inside this view and outside the console.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* /*old*/, QWidget* now) { RememberFocus(now); });
}

// Workers must end or be detached before the console goes, since they call back into it through
// QPointer guards.
CTransferConsole::~CTransferConsole() {
    OnKillThread();
}

// Each command pairs its action with an enabling test. A send also needs a document that holds a
// memory image, Stop follows its own flag, and the test command has no enabling test.
void CTransferConsole::RegisterCommands() {
    auto console = [this] { return IsConsoleEnabled(); };
    m_pView->SetCommand(ID_KX400_LOAD_NVRAM, {[this] { StartLoadJob(); }, console});
    m_pView->SetCommand(ID_KX400_SEND_NVRAM,
                        {[this] { StartSendJob(); },
                         [this] { return IsConsoleEnabled() && m_pDoc->m_bNvrPresente != 0; }});
    m_pView->SetCommand(ID_KX400_UPGRADE, {[this] { StartUpgradeJob(); }, console});
    m_pView->SetCommand(ID_KX400_RESTORE, {[this] { StartRestoreJob(); }, console});
    m_pView->SetCommand(ID_KX400_STOP, {[this] { StopJob(); }, [this] { return IsStopEnabled(); }});
    m_pView->SetCommand(ID_KX400_CLOCK_LOAD, {[this] { LoadClock(); }, console});
    m_pView->SetCommand(ID_KX400_CLOCK_SET, {[this] { SetClock(); }, console});
    m_pView->SetCommand(ID_KX400_CHOOSE_PORT, {[this] { AskPortAgain(); }, console});
    m_pView->SetCommand(ID_KX400_TEST, {[this] { TestBuffers(); }, {}});
}

// ---------------------------------------------------------------------------------------------
// The console's state.

bool CTransferConsole::IsConsoleEnabled() const {
    // A job from another window on the same document clears m_bIdle too, so the console is off
    // even when this console started nothing.
    return m_bConsoleEnabled != 0 && m_pDoc->m_bIdle.load() != 0;
}

// A slot that never ran has no control object and counts as not running.
bool CTransferConsole::IsJobRunning(JobKind kind) const {
    const JobSlot& slot = m_jobs[kind];
    return slot.control && slot.control->m_bRunning.load();
}

bool CTransferConsole::IsAnyJobRunning() const {
    for (int kind = 0; kind < kJobCount; ++kind)
        if (IsJobRunning(static_cast<JobKind>(kind))) return true;
    return false;
}

// Stop is enabled exactly while the console is disabled; EnableConsole reverses both flags.
void CTransferConsole::DisableConsole() {
    m_bConsoleEnabled = 0;
    m_bStopEnabled = 1;
    m_pView->Enable38400Option(false);
    m_pView->EnableSendOptions(false);
    m_pView->UpdateConsole();
}

void CTransferConsole::EnableConsole() {
    m_bConsoleEnabled = 1;
    m_bStopEnabled = 0;
    m_pView->EnableSendOptions(true);
    // Where the document fails this version check, the option is cleared as well as disabled, so
    // MakeSetup reads autoset38400 as false for the next job.
    if (m_pDoc->VersioneAlmeno(20)) {
        m_pView->Enable38400Option(true);
    } else {
        m_pView->Set_m_b38400(0);
        m_pView->Enable38400Option(false);
    }
    m_pView->UpdateConsole();
}

// ---------------------------------------------------------------------------------------------
// Starting and stopping the jobs.

CLogFile* CTransferConsole::AppLog() const {
    return m_pHandle ? m_pHandle->AppLog() : nullptr;
}

// Everything the worker needs from the view and the document is copied here on the GUI thread, so
// the worker never reads widgets.
JobSetup CTransferConsole::MakeSetup(std::shared_ptr<JobControl> control) {
    JobSetup setup;
    setup.doc = m_pDoc;
    setup.port = m_pDoc->m_strComPort;
    setup.logFile = m_pDoc->m_strLogFile;
    setup.upgradeFile = m_pDoc->m_strUpgradeFile;
    setup.control = std::move(control);
    // Each job gets new signals, connected to this console before the worker can emit anything.
    setup.jobSignals = JobSignals::Create();
    ConnectSignals(*setup.jobSignals);
    setup.console = this;
    setup.owner = tm_dialog::OwnerOf(m_pView);
    setup.autoset38400 = m_pView->Get_m_b38400() != 0;
    setup.log = AppLog();
    setup.safeSend.backup = m_pView->Get_m_bBackup() != 0;
    setup.safeSend.verify = m_pView->Get_m_bVerify() != 0;
    setup.safeSend.verifyAll = m_pView->Get_m_bVerifyAll() != 0;
    setup.safeSend.backupSettings = ProgramBackupSettings();
    return setup;
}

void CTransferConsole::StartJob(JobKind kind) {
    JobSlot& slot = m_jobs[kind];
    // A second start of a kind that is still running is ignored.
    if (slot.control && slot.control->m_bRunning.load()) return;
    // Another window's job works on the document.
    if (m_pDoc->m_bIdle.load() == 0) return;
    // The thread object of the job's last run is replaced; that worker has returned.
    if (slot.thread.joinable()) slot.thread.join();

    // The console and the document are taken before the worker runs, so that nothing can
    // start or close in between.
    m_pDoc->m_bIdle = 0;
    // Disabling happens before the worker exists, so no command can start another job in between.
    DisableConsole();
    m_pView->SetJobText(JobTextCode(kind));
    // The bar starts at 0 of 100 until the worker sends its own range through blockRangeChanged.
    m_pView->BlockBar()->setRange(0, 100);
    m_pView->BlockBar()->setValue(0);

    auto control = std::make_shared<JobControl>(JobTextCode(kind));
    JobSetup setup = MakeSetup(control);
    // A backup is taken only by a send job; StartRestoreJob fills m_pRestoreDoc just before it
    // calls here.
    if (kind == kSendJob && m_pRestoreDoc) {
        setup.restoreDoc = std::move(m_pRestoreDoc);
        setup.safeSend.restore = true;
        setup.safeSend.restoreFile = m_strRestoreFile;
        setup.safeSend.restorePath = m_restorePath;
    }
    // Cleared on every path, so a prepared backup never turns a later send into a restore.
    m_pRestoreDoc.reset();
    control->m_bRunning = true;
    slot.control = control;
    ++m_nWorkersStarted;
    try {
        // If the thread cannot be created, std::thread throws std::system_error and everything
        // taken above is handed back.
        slot.thread = std::thread(RunWorker, kind, std::move(setup));
    } catch (const std::system_error&) {
        control->m_bRunning = false;
        m_pDoc->m_bIdle = 1;
        m_pView->SetJobText(0);
        EnableConsole();
    }
}

// Checks a backup file before sending it: the file opens as a separate document, needs a memory
// image with a bound index, and must carry the same nationality code as the open document, or an
// error box explains the refusal.
void CTransferConsole::StartRestoreJob() {
    using namespace tm_transfer;
    if (!IsConsoleEnabled()) return;
    const QString suggested =
        tm_dialog::FromSys(tm_platform::PathText(ProgramBackupSettings().Folder()));
    const QString file = AskFileName(m_pView, FileQuestion::RestoreBackup, suggested);
    if (file.isEmpty()) return;
    const std::string path = tm_platform::PathText(std::filesystem::path(file.toStdString()));
    auto backup = std::make_shared<CTillmateDoc>(m_pDoc->GetEnvironment());
    backup->SetOwner(tm_dialog::OwnerOf(m_pView));
    // When the backup does not open, nothing is restored and the console stays as it was.
    if (!backup->Open(std::filesystem::path(file.toStdString()))) return;
    std::string refusal;
    if (!backup->m_bNvrPresente || !backup->m_GestIndNvr.IsBound())
        refusal = tm_platform::FormatTableText(SafeSendString(kStrRestoreNoImage), path.c_str());
    else if (backup->m_nCodNazionalita != m_pDoc->m_nCodNazionalita)
        refusal = tm_platform::FormatTableText(SafeSendString(kStrRestoreOtherNationality),
                                               path.c_str(), backup->m_strNazionalita.c_str(),
                                               m_pDoc->m_strNazionalita.c_str());
    if (!refusal.empty()) {
        tm_platform::ShowMessage(refusal, SafeSendString(kStrRestoreCaption),
                                 tm_platform::PromptIcon::Error, tm_platform::PromptButtons::Ok,
                                 tm_dialog::OwnerOf(m_pView));
        return;
    }
    m_pRestoreDoc = std::move(backup);
    m_strRestoreFile = path;
    m_restorePath = std::filesystem::path(file.toStdString());
    // StartJob may still refuse, for example when another window holds the document.
    StartJob(kSendJob);
    m_pRestoreDoc.reset();  // when the job did not start, the next send is no restore
}

// Only the first running slot in the order of the job kinds is asked to stop.
void CTransferConsole::StopJob() {
    for (int kind = 0; kind < kJobCount; ++kind) {
        JobSlot& slot = m_jobs[kind];
        if (slot.control && slot.control->m_bRunning.load()) {
            slot.control->RequestStop();
            return;
        }
    }
}

// Asks every running worker to end, then waits for them all within one shared deadline rather than
// one deadline per thread.
void CTransferConsole::OnKillThread(std::chrono::milliseconds bound) {
    bool killed = false;
    for (JobSlot& slot : m_jobs) {
        if (slot.control && slot.control->m_bRunning.load()) {
            slot.control->RequestKill();
            killed = true;
        }
    }
    // A worker blocked on a dialog through the GUI thread can only go on once that dialog closes.
    if (m_pJobDialog) m_pJobDialog->reject();

    // With a bound of 500 ms and two workers, the second gets only what the first left of the 500
    // ms.
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (JobSlot& slot : m_jobs) {
        // A joinable thread always has a control, since StartJob sets the control before it
        // creates the thread.
        if (!slot.thread.joinable()) continue;
        // The worker may be waiting for the GUI thread (a box, a dialog): keep serving it.
        while (!slot.control->m_DoneEvent.IsSet() && std::chrono::steady_clock::now() < deadline) {
            if (QCoreApplication::instance())
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
            slot.control->m_DoneEvent.Wait(std::chrono::milliseconds(10));
        }
        // Joining happens only once the event is set, so join never blocks the GUI thread past the
        // deadline.
        if (slot.control->m_DoneEvent.IsSet()) {
            slot.thread.join();
        } else {
            // It ends on its own (and clears its running flag then); it holds the document and
            // its state, and writes no log.
            slot.control->m_bAbandoned = true;
            // A detached worker keeps its own shared pointers to the document and the control, so
            // both stay valid until it returns.
            slot.thread.detach();
        }
    }
    if (killed && AppLog())
        AppLog()->LogToFile("CDraftMasterView::OnKillThread() thread killed !!!!");
}

// Runs on the GUI thread through the queued jobFinished; result 1 means the job went through.
void CTransferConsole::OnJobFinished(int job, int result) {
    // A job that went through shows it whole, whatever its steps added up to.
    if (result == 1) m_pView->BlockBar()->setValue(m_pView->BlockBar()->maximum());
    // The register's data replaced or overlapped the document's: closing asks to save them.
    if (job == JobTextCode(kLoadJob) && result == 1 && m_pHandle != nullptr)
        m_pHandle->SetModifiedFlag(true);
    // The records a load brought are shown before the console comes back.
    m_pView->RefreshIfPending();
    // The console comes back only after the refresh, so the user cannot act on pages that are not
    // yet redrawn.
    EnableConsole();
    RestoreFocus();
}

QWidget* CTransferConsole::ConsoleWidget() const {
    return m_pView->findChild<QWidget*>(QStringLiteral("console"));
}

// QPointer storage in m_pWorkFocus means a widget deleted later reads back as null in
// RestoreFocus.
void CTransferConsole::RememberFocus(QWidget* now) {
    // Where the user works in this view: anywhere but on the console, whose buttons only
    // start and stop jobs.
    // While a job runs the focus only moves because the console and the pages are disabled.
    if (now == nullptr || m_bConsoleEnabled == 0 || !m_pView->isAncestorOf(now)) return;
    const QWidget* console = ConsoleWidget();
    if (console != nullptr && (console == now || console->isAncestorOf(now))) return;
    m_pWorkFocus = now;
}

void CTransferConsole::RestoreFocus() {
    // The focus that a disabled console or sheet pushed along the chain goes back to where
    // the user worked; never to a transfer button, where one Enter would start a job.
    const QWidget* now = QApplication::focusWidget();
    if (now != nullptr && !m_pView->isAncestorOf(now)) return;  // the user is elsewhere
    QWidget* target = m_pWorkFocus.data();
    // A lost, hidden or disabled work widget falls back to the sheet's tab bar; with no sheet
    // nothing gets the focus.
    if (target == nullptr || !target->isVisible() || !target->isEnabled()) {
        CMyPropertySheet* sheet = m_pView->GetSheet();
        target = sheet != nullptr ? static_cast<QWidget*>(sheet->tabBar()) : nullptr;
    }
    if (target != nullptr) target->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------
// The worker's road to the console.

void CTransferConsole::ConnectSignals(JobSignals& jobSignals) {
    // Queued connections run each slot in the console's thread, whichever thread emits, so the
    // worker never touches a widget directly.
    const auto queued = Qt::QueuedConnection;
    connect(
        &jobSignals, &JobSignals::jobTextChanged, this,
        [this](int job) { m_pView->SetJobText(job); }, queued);
    connect(
        &jobSignals, &JobSignals::portTextChanged, this,
        [this](const QString& text) { m_pView->SetPortText(tm_dialog::ToSys(text)); }, queued);
    connect(
        &jobSignals, &JobSignals::clockTextChanged, this,
        [this](const QString& text) { m_pView->SetClockText(tm_dialog::ToSys(text)); }, queued);
    connect(
        &jobSignals, &JobSignals::blockStepped, this, [this] { StepBlockBar(); }, queued);
    connect(
        &jobSignals, &JobSignals::blockRangeChanged, this,
        [this](int maximum) { m_pView->BlockBar()->setRange(0, maximum); }, queued);
    connect(
        &jobSignals, &JobSignals::barsReset, this,
        [this] {
            m_pView->BlockBar()->setValue(m_pView->BlockBar()->minimum());
            m_pView->ActivityBar()->Stop();
            m_pView->ActivityBar()->setValue(m_pView->ActivityBar()->minimum());
        },
        queued);
    connect(
        &jobSignals, &JobSignals::activityStarted, this,
        [this] { m_pView->ActivityBar()->Start(); }, queued);
    connect(
        &jobSignals, &JobSignals::activityStopped, this,
        [this] {
            // A still bar shows nothing going on.
            m_pView->ActivityBar()->Stop();
            m_pView->ActivityBar()->setValue(m_pView->ActivityBar()->minimum());
        },
        queued);
    connect(
        &jobSignals, &JobSignals::option38400Changed, this,
        [this](bool on) { m_pView->Set_m_b38400(on ? 1 : 0); }, queued);
    connect(
        &jobSignals, &JobSignals::refreshRequested, this,
        [this](long wParam, long lParam) { m_pView->OnRefreshView(wParam, lParam); }, queued);
    connect(
        &jobSignals, &JobSignals::jobFinished, this,
        [this](int job, int result) { OnJobFinished(job, result); }, queued);
}

// With a range of 0 to 100 and value 100, next is 101, above the maximum, so the bar goes back to
// 0.
void CTransferConsole::StepBlockBar() {
    // The bar starts again from its lower end once it passes the upper one.
    QProgressBar* bar = m_pView->BlockBar();
    int next = bar->value() + 1;
    if (next > bar->maximum()) next = bar->minimum();
    bar->setValue(next);
}

// ---------------------------------------------------------------------------------------------
// The buffer test (GUI thread).

void CTransferConsole::TestBuffers() {
    // Writes buffers of known sizes and fill values, and their concatenations with +=, to files in
    // the installation's output folder, then writes test lines to the application log when there
    // is one.
    const std::string dir = m_pDoc->m_strDirApp;
    auto file = [&dir](const char* name) {
        return tm_platform::PathText(tm_platform::InstallationOutputFile(dir, name));
    };
    CBufferUC first(3, 65);
    first.FileFlusOut(file("Buf1fileInit.ucb"));
    CBufferUC second(256, 0);
    second.FileFlusOut(file("Buf2fileInit.ucb"));
    first += second;
    first.FileFlusOut(file("Buf1strcatBuf2.ucb"));
    CBufferUC third(3, 66);
    third += second;
    third.FileFlusOut(file("Buf3strcatBuf2.ucb"));
    if (CLogFile* log = AppLog()) {
        log->LogToFile("Test String!!!!");
        log->LogToFile("Test String!!!!::: %s", std::string("Test Var Value"));
        log->LogToFile("Test String!!!!::: %d", 234);
    }
}

// ---------------------------------------------------------------------------------------------
// The jobs' dialogs.

QWidget* CTransferConsole::DialogParent() const {
    return m_pView;
}

// With a document handle the port is kept there, shared by the document's windows; without one
// this console keeps it.
std::string CTransferConsole::KeptPort() const {
    return m_pHandle != nullptr ? m_pHandle->JobPort() : m_strKeptPort;
}

void CTransferConsole::KeepPort(const std::string& port) {
    if (m_pHandle != nullptr)
        m_pHandle->SetJobPort(port);
    else
        m_strKeptPort = port;
}

// An empty kept port makes the next ChoosePort show the chooser again.
void CTransferConsole::ForgetPort() {
    KeepPort(std::string());
}

std::string CTransferConsole::ShowPortChooser(const std::string& offered) {
    // A QPointer because the dialog may be deleted with its parent while exec runs; delete of a
    // null pointer then does nothing.
    QPointer<CDiaologSelectComPort> dialog = new CDiaologSelectComPort(DialogParent(), offered, 0);
    dialog->SetRecentNetworkPorts(tm_shell::RecentNetworkPortsSetting());
    m_pJobDialog = dialog.data();
    dialog->exec();
    // Cancel, or the dialog gone with the view, chooses nothing.
    const bool chosen = dialog && dialog->result() == QDialog::Accepted;
    std::string port = chosen ? dialog->GetComPort() : std::string();
    if (chosen) tm_shell::SetRecentNetworkPortsSetting(dialog->RecentNetworkPorts());
    delete dialog.data();
    if (!chosen) return std::string();
    // An accepted dialog with no port entered takes the offered one.
    if (port.empty()) port = offered;
    tm_shell::SetLastComPortSetting(port);
    KeepPort(port);
    return port;
}

// The port kept for the document wins; otherwise the chooser opens, and an empty result means
// cancel.
std::string CTransferConsole::ChoosePort(const std::string& current) {
    // Once chosen, the document's jobs go on on that port without asking.
    if (const std::string kept = KeptPort(); !kept.empty()) return kept;
    // The port the user chose last, in any document and any earlier run, comes first.
    const std::string last = tm_shell::LastComPortSetting();
    // With no kept port and a last port of "P", the chooser offers "P"; with no last port it
    // offers current.
    return ShowPortChooser(last.empty() ? current : last);
}

// Offers, in order, the kept port, the last chosen port and the document's own port; true when a
// port was chosen.
bool CTransferConsole::AskPortAgain() {
    if (!IsConsoleEnabled()) return false;
    std::string offered = KeptPort();
    if (offered.empty()) offered = tm_shell::LastComPortSetting();
    if (offered.empty()) offered = m_pDoc->m_strComPort;
    return !ShowPortChooser(offered).empty();
}

void CTransferConsole::RemindInitDevice() {
    // Another document, or an earlier run, may have been told not to show it again.
    if (tm_shell::DoNotShowInitDeviceSetting()) m_bDoNotShowInitDevice = 1;
    if (m_bDoNotShowInitDevice) return;
    QPointer<CDialogInitDevice> dialog =
        new CDialogInitDevice(DialogParent(), &m_bDoNotShowInitDevice);
    m_pJobDialog = dialog.data();
    dialog->exec();
    delete dialog.data();
    if (m_bDoNotShowInitDevice) tm_shell::SetDoNotShowInitDeviceSetting(true);
}

int CTransferConsole::AskOverlap() {
    // The answer is read from m_bOverlap, the member the dialog was given to write into.
    QPointer<CDialogOverlapped> dialog = new CDialogOverlapped(DialogParent(), &m_bOverlap);
    m_pJobDialog = dialog.data();
    dialog->exec();
    delete dialog.data();
    return m_bOverlap;
}

bool CTransferConsole::ConfirmSend(const tm_transfer::SendPreview& preview) {
    QPointer<CSendPreviewDialog> dialog = new CSendPreviewDialog(DialogParent(), preview);
    m_pJobDialog = dialog.data();
    // A dialog destroyed during exec counts as a refusal, so a send needs an accepted dialog that
    // still exists.
    const bool send = dialog->exec() == QDialog::Accepted && dialog;
    delete dialog.data();
    return send;
}

// file is both the suggestion shown and, on acceptance only, the chosen file.
bool CTransferConsole::ChooseUpgradeFile(std::string& file) {
    QPointer<CDialogSelectUpgFl> dialog = new CDialogSelectUpgFl(DialogParent(), file);
    m_pJobDialog = dialog.data();
    const bool accepted = dialog->exec() == QDialog::Accepted && dialog;
    if (accepted) file = dialog->Get_m_strNomeFileUpgrade();
    delete dialog.data();
    return accepted;
}
