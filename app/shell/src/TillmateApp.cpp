/*
 * Runs the application object: start-up reads the command line, the stored settings and the log,
 * and afterwards it keeps the open documents, their child frames and the recent-file list in step
 * with the main frame. InitInstance creates and connects the main frame. It lets
 * ProcessShellCommand either print a file and stop or queue a file to open, and only then reads
 * the settings that give the installation path, the help file and the log. Documents enter through
 * OnFileNew or OpenDocumentFile, both of which end in AddDocument and CreateNewFrame, and they
 * leave when their last frame closes. While the instance lives, a global pointer reached through
 * TheApp refers to it.
 */
#include "shell/TillmateApp.h"

#include <strings.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QPrinter>
#include <QTimer>
#include <cstdio>

#include "dialog/PromptOwners.h"
#include "dialog/SysText.h"
#include "platform/InstallationPaths.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "resources/ProgramStrings.h"
#include "shell/AboutDlg.h"
#include "shell/ChildFrame.h"
#include "shell/CommandIds.h"
#include "shell/DesktopOpener.h"
#include "shell/DocumentHandle.h"
#include "shell/FileDialogs.h"
#include "shell/InstallSettings.h"
#include "shell/MainFrame.h"
#include "shell/Printing.h"
#include "shell/ProgramLanguage.h"
#include "shell/SettingsStore.h"
#include "shell/TillmateView.h"

using namespace tm_shell;
using tm_dialog::FromSys;
using tm_dialog::ToSys;
using tm_resources::ProgramString;

namespace {

// Set by the constructor and cleared by the destructor only while it still points at the object
// being destroyed, so TheApp returns null before construction and after destruction.
CTillmateApp* g_theApp = nullptr;

// The settings reads below treat a value equal to ERROR, in any letter case, as a failed read.
bool IsError(const std::string& value) {
    return strcasecmp(value.c_str(), "ERROR") == 0;
}

}  // namespace

CTillmateApp* TheApp() {
    return g_theApp;
}

CMainFrame* CTillmateApp::GetMainFrame() const {
    return m_pMainFrame.data();
}

// The log object starts with an empty file name; its file is created later by
// ReadSettingsAndOpenLog. The shell opener and the installation finder are held as callables, and
// ShellExecuteOpen and ReadSettingsAndOpenLog each test them for emptiness before calling them.
CTillmateApp::CTillmateApp(DocumentFactory factory)
    : m_LogFile(std::string(), "COM1", "03F8", "IRQ4", "BAUD9600", "PAR_NONE", "LENGTH_8",
                "STOPBIT_1"),
      m_factory(std::move(factory)),
      m_shellOpener([](const QUrl& url) { return tm_shell::OpenWithDesktop(url); }),
      m_installationFinder([] { return tm_platform::InstallationBesideProgram(); }) {
    g_theApp = this;
}

CTillmateApp::~CTillmateApp() {
    // The windows go first; the documents (children of this object) after them.
    delete m_pMainFrame.data();
    // The dialog layer must not keep referring to the deleted main window.
    tm_dialog::SetMainWindow(nullptr);
    if (g_theApp == this) g_theApp = nullptr;
}

// InitInstance calls this before OnCreate. Dropped files are opened one by one, so each passes
// through the duplicate check in OpenDocumentFile.
void CTillmateApp::ConnectMainFrame() {
    CMainFrame* frame = m_pMainFrame;
    connect(frame, &CMainFrame::applicationCommand, this, &CTillmateApp::OnApplicationCommand);
    connect(frame, &CMainFrame::recentFileChosen, this, &CTillmateApp::OpenRecentFile);
    connect(frame, &CMainFrame::filesDropped, this, [this](const QStringList& files) {
        for (const QString& file : files) OpenDocumentFile(file);
    });
    // Each command update lets every open document recheck its modified state.
    connect(frame, &CMainFrame::commandsUpdated, this, [this] {
        for (tm_shell::DocumentHandle* document : Documents()) document->CheckModified();
    });
    connect(this, &CTillmateApp::recentFilesChanged, frame,
            [this, frame] { frame->SetRecentFiles(m_recentFiles); });
    frame->SetRecentFiles(m_recentFiles);
    // SaveAllModified is the frame's close guard; it returns false as soon as any document refuses
    // to close.
    frame->SetCloseGuard([this] { return SaveAllModified(); });
}

// Command ids not listed are ignored. Close and New Window act on the active document; with no
// main frame they pass null, which CloseDocument and CreateNewFrame both accept as nothing to do.
void CTillmateApp::OnApplicationCommand(int id) {
    switch (id) {
        case ID_FILE_NEW:
            OnFileNew();
            break;
        case ID_FILE_OPEN:
            OnFileOpen();
            break;
        case ID_FILE_PRINT_SETUP:
            OnFilePrintSetup();
            break;
        case ID_APP_ABOUT:
            OnAppAbout();
            break;
        case ID_HELP_HTML:
            OnHtmlHelp();
            break;
        case ID_FILE_CLOSE:
            CloseDocument(m_pMainFrame ? m_pMainFrame->ActiveDocument() : nullptr);
            break;
        case ID_WINDOW_NEW:
            CreateNewFrame(m_pMainFrame ? m_pMainFrame->ActiveDocument() : nullptr);
            break;
        default:
            break;
    }
}

// The start-up steps run in a fixed order. Any failure deletes the main frame and returns false,
// leaving the exit code at 1.
bool CTillmateApp::InitInstance(const QStringList& arguments) {
    m_nExitCode = 1;  // until the start-up has gone through
    m_recentFiles = LoadRecentFiles(kRecentFileCount);

    m_pMainFrame = new CMainFrame();
    ConnectMainFrame();
    if (!m_pMainFrame->OnCreate()) {
        delete m_pMainFrame.data();
        return false;
    }
    m_pMainFrame->PlaceOnScreen();
    tm_dialog::SetMainWindow(m_pMainFrame);

    // The command line is handled before show, so a print run deletes the frame and ends without
    // the main window ever appearing.
    if (!ProcessShellCommand(arguments)) {
        delete m_pMainFrame.data();
        return false;
    }
    m_pMainFrame->show();

    // From here on the installation path, help file and log are known; a failure still ends
    // start-up with exit code 1.
    if (!ReadSettingsAndOpenLog()) {
        delete m_pMainFrame.data();
        return false;
    }
    // A document named on the command line opens once the installation path and the log are
    // known: its configuration file is found under that path.
    if (!m_strPendingOpen.isEmpty() && !OpenDocumentFile(m_strPendingOpen)) {
        delete m_pMainFrame.data();
        return false;
    }
    m_strPendingOpen.clear();
    m_nExitCode = 0;
    return true;
}

// Returns the code last set by InitInstance or by the print path of ProcessShellCommand.
int CTillmateApp::ExitInstance() {
    return m_nExitCode;
}

// Only the first argument that does not start with a dash becomes the file to open; later ones are
// ignored. The option --print or -p takes the next argument as the file to print; when given last,
// it has no file and is reported as unknown. Example: the arguments a.tmd -p b.tmd print b.tmd and
// never open a.tmd, because printing is checked first.
bool CTillmateApp::ProcessShellCommand(const QStringList& arguments) {
    QString fileToOpen;
    QString fileToPrint;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if ((argument == QLatin1String("--print") || argument == QLatin1String("-p")) &&
            i + 1 < arguments.size()) {
            fileToPrint = arguments[++i];
        } else if (argument.startsWith(QLatin1Char('-'))) {
            // Unknown options are reported on standard error and otherwise ignored.
            std::fprintf(stderr, "tillmate: unknown option %s\n", qPrintable(argument));
        } else if (fileToOpen.isEmpty()) {
            fileToOpen = argument;
        }
    }
    if (!fileToPrint.isEmpty()) {
        // Print the document on the current printer, then end, as the shell's print verb does.
        // The settings come first: the document finds its configuration under their path.
        if (!ReadSettingsAndOpenLog()) return false;
        DocumentHandle* document = OpenDocumentFile(fileToPrint);
        if (document) {
            QPrinter& printer = SharedPrinter();
            if (printer.isValid()) {
                printer.setDocName(document->GetTitle());
                PrintReport(document->Document().BuildReport(), &printer);
                m_nExitCode = 0;
            } else {
                tm_platform::ShowMessage(ProgramString(tm_resources::IDS_NO_PRINTER),
                                         ProgramString(tm_resources::IDS_TILLMATE_CAPTION),
                                         tm_platform::PromptIcon::Error);
            }
            for (CChildFrame* frame : document->Frames()) frame->CloseWithoutQuestion();
        }
        // Returning false ends start-up whether or not the printing worked; only the exit code
        // tells the two apart.
        return false;
    }
    if (!fileToOpen.isEmpty()) {
        m_strPendingOpen = fileToOpen;  // opened after the settings are read
        return true;
    }
    OnFileNew();  // the start-up's empty document, which New refuses
    return true;
}

// Sets up the settings object under the built-in program title and writes first-start settings
// when none exist. It then reads four values, and the first one that reads as ERROR stops with
// false. The built-in title in m_strAppName is replaced by the stored Application Name.
bool CTillmateApp::ReadSettingsAndOpenLog() {
    const tm_platform::PromptOwner owner = tm_dialog::OwnerOf(m_pMainFrame);
    m_strAppName = ProgramString(tm_resources::AFX_IDS_APP_TITLE);
    m_RegHnd.InitObject(owner, m_strAppName);
    // A user's first start of an installed program: the settings that the installation step
    // writes are written for the installation the program stands in, then read as always.
    const bool firstStart = InstallationSettingsAbsent() && m_installationFinder &&
                            WriteFirstStartSettings(m_installationFinder(), TILLMATE_VERSION);

    m_strAppName = m_RegHnd.ReadStringRegValue("Application Name");
    if (IsError(m_strAppName)) return false;
    m_strVersion = m_RegHnd.ReadStringRegValue("Version");
    if (IsError(m_strVersion)) return false;
    m_strPath = m_RegHnd.ReadStringRegValue("Path");
    if (IsError(m_strPath)) return false;
    m_strHelpFile = m_RegHnd.ReadStringRegValue("HtmlHelpFile");
    if (IsError(m_strHelpFile)) return false;

    // The path is used exactly as stored: it is expected to end in a separator. A read-only
    // installation keeps its log in the user's data directory.
    m_strLogFile =
        tm_platform::InstallationWritable(m_strPath)
            ? m_strPath + "Kx400log.log"
            : tm_platform::PathText(tm_platform::InstallationOutputFile(m_strPath, "Kx400log.log"));
    // CreateLogFile signals success with 1; any other result fails start-up.
    if (m_LogFile.CreateLogFile(owner, m_strLogFile) != 1) return false;
    if (firstStart) m_LogFile.LogToFile("Settings written for the installation in " + m_strPath);
    return true;
}

void CTillmateApp::OnAppAbout() {
    CAboutDlg about(m_pMainFrame, m_strAppName, m_strVersion);
    about.exec();
}

// The checks run from folder to file to read access, and the first one that fails decides the
// small error code returned. 42 means the opener accepted the file, and callers treat any value
// above 32 as success.
int CTillmateApp::ShellExecuteOpen(const QString& path) {
    const QFileInfo file(path);
    if (!QFileInfo(file.absolutePath()).isDir()) return 3;  // path not found
    if (!file.exists()) return 2;                           // file not found
    if (!file.isReadable()) return 5;                       // access denied
    if (!m_shellOpener || !m_shellOpener(QUrl::fromLocalFile(file.absoluteFilePath())))
        return 31;  // nothing opens this kind of file
    return 42;
}

void CTillmateApp::OnHtmlHelp() {
    const QString help = FromSys(m_strHelpFile);
    // The installation directory is the working directory of the help file.
    const QString path =
        QFileInfo(help).isAbsolute() ? help : QDir(FromSys(m_strPath)).filePath(help);
    // An empty help setting is reported as file not found, code 2, without calling the opener.
    const int result = help.isEmpty() ? 2 : ShellExecuteOpen(path);
    if (result > 32) return;
    // The user can only put it right knowing which file was looked for.
    std::string text = tm_resources::ShellErrorText(result);
    if (!help.isEmpty()) text += "\n" + ToSys(QDir::toNativeSeparators(path));
    tm_platform::ShowMessage(text, ProgramString(tm_resources::IDS_TILLMATE_CAPTION),
                             tm_platform::PromptIcon::Error, tm_platform::PromptButtons::Ok,
                             nullptr);
}

// While m_bStartupDoc is set, the call only clears it and creates nothing. Otherwise the title is
// the program title followed by a counter that is raised before use, so the first new document
// gets number 1.
DocumentHandle* CTillmateApp::OnFileNew() {
    if (m_bStartupDoc) {
        m_bStartupDoc = 0;
        return nullptr;
    }
    // With no factory, no document from it, or a failed OnNewDocument, null is returned and
    // nothing is added; the unique_ptr destroys a document that failed.
    std::unique_ptr<ShellDocument> document = m_factory ? m_factory() : nullptr;
    if (!document) return nullptr;
    document->SetOwner(tm_dialog::OwnerOf(m_pMainFrame));
    if (!document->OnNewDocument()) return nullptr;
    DocumentHandle* handle = AddDocument(std::move(document));
    handle->SetTitle(ShownText(ProgramString(tm_resources::AFX_IDS_APP_TITLE)) +
                     QString::number(++m_nUntitledCount));
    CreateNewFrame(handle);
    return handle;
}

void CTillmateApp::OnFileOpen() {
    const QString file = AskFileName(m_pMainFrame, FileQuestion::OpenDocument);
    if (!file.isEmpty()) OpenDocumentFile(file);
}

void CTillmateApp::OnFilePrintSetup() {
    PrintSetup(m_pMainFrame);
}

// Paths are compared in absolute form, so a file named once relatively and once absolutely is
// opened only once. A repeat open activates the document's first frame and returns the existing
// handle.
DocumentHandle* CTillmateApp::OpenDocumentFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    for (DocumentHandle* open : m_documents) {
        if (open->GetPathName() == absolute) {
            QList<CChildFrame*> frames = open->Frames();
            if (!frames.isEmpty() && m_pMainFrame)
                m_pMainFrame->MdiArea()->setActiveSubWindow(frames.front());
            return open;
        }
    }
    std::unique_ptr<ShellDocument> document = m_factory ? m_factory() : nullptr;
    if (!document) return nullptr;
    document->SetOwner(tm_dialog::OwnerOf(m_pMainFrame));
    if (!document->OnOpenDocument(std::filesystem::path(absolute.toStdString()))) return nullptr;
    // A freshly loaded document starts unmodified. Its path is set and placed at the top of the
    // recent list only after the load succeeded.
    document->SetModifiedFlag(false);
    DocumentHandle* handle = AddDocument(std::move(document));
    handle->SetPathName(absolute);
    AddToRecentFileList(absolute);
    CreateNewFrame(handle);
    return handle;
}

// A null document or a missing main frame gives null. The view's initial update runs only after
// the frame has joined the main frame.
CChildFrame* CTillmateApp::CreateNewFrame(DocumentHandle* document) {
    if (!document || !m_pMainFrame) return nullptr;
    auto* frame = new CChildFrame(document);
    m_pMainFrame->AddChild(frame);
    frame->GetView()->OnInitialUpdate();
    return frame;
}

// The handle is parented to this object, which is why the destructor leaves documents to be
// deleted after the windows. Closing the last frame removes the document, and each save moves its
// path to the top of the recent list.
DocumentHandle* CTillmateApp::AddDocument(std::unique_ptr<ShellDocument> document) {
    auto* handle = new DocumentHandle(std::move(document), this);
    handle->SetAppLog(&m_LogFile);
    m_documents.append(handle);
    connect(handle, &DocumentHandle::lastFrameClosed, this,
            [this, handle] { RemoveDocument(handle); });
    connect(handle, &DocumentHandle::saved, this, &CTillmateApp::AddToRecentFileList);
    emit documentsChanged();
    return handle;
}

// removeOne makes a second call for the same handle do nothing. deleteLater is needed because this
// runs from the handle's own lastFrameClosed signal, and deleting the handle there would destroy
// the sender during its emission.
void CTillmateApp::RemoveDocument(DocumentHandle* document) {
    if (!m_documents.removeOne(document)) return;
    document->Document().OnCloseDocument();
    document->deleteLater();
    emit documentsChanged();
}

// Null counts as closed. If CanClose refuses, no frame is touched; otherwise every frame closes,
// and the last one to close triggers RemoveDocument.
bool CTillmateApp::CloseDocument(DocumentHandle* document) {
    if (!document) return true;
    if (!document->CanClose(m_pMainFrame)) return false;
    for (CChildFrame* frame : document->Frames()) frame->CloseWithoutQuestion();
    return true;
}

// Every document is asked first, so a refusal from any of them leaves all documents open. The
// second loop walks a copy because each last frame that closes removes its document from
// m_documents.
bool CTillmateApp::SaveAllModified() {
    for (DocumentHandle* document : m_documents)
        if (!document->CanClose(m_pMainFrame)) return false;
    for (DocumentHandle* document : QList<DocumentHandle*>(m_documents))
        for (CChildFrame* frame : document->Frames()) frame->CloseWithoutQuestion();
    return true;
}

QList<DocumentHandle*> CTillmateApp::Documents() const {
    return m_documents;
}

// Moves or adds the path to the front, trims the list to kRecentFileCount, stores it and notifies
// the main frame. Example: [A, B, C] with B added becomes [B, A, C], and adding a new path to a
// full list drops the last entry.
void CTillmateApp::AddToRecentFileList(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_recentFiles.removeAll(absolute);
    m_recentFiles.prepend(absolute);
    while (m_recentFiles.size() > kRecentFileCount) m_recentFiles.removeLast();
    SaveRecentFiles(m_recentFiles);
    emit recentFilesChanged();
}

void CTillmateApp::OpenRecentFile(int index) {
    if (index < 0 || index >= m_recentFiles.size()) return;
    const QString file = m_recentFiles[index];
    // An entry is dropped only when opening failed and the file no longer exists; a file that
    // exists but fails to load stays in the list.
    if (!OpenDocumentFile(file) && !QFileInfo::exists(file)) {
        // A file that is gone leaves the list.
        m_recentFiles.removeAll(file);
        SaveRecentFiles(m_recentFiles);
        emit recentFilesChanged();
    }
}
