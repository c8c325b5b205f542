#pragma once
// The application object: owns the program's log and settings objects, the document type,
// the main frame and the open documents; serves New, Open, Print Setup, About and the HTML
// help. Construct it after the QApplication; TheApp() reaches it from anywhere.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "logfl/LogFile.h"
#include "reghnd/RegHnd.h"
#include "shell/ShellDocument.h"

class CMainFrame;
class CChildFrame;

namespace tm_shell {
class DocumentHandle;
}

class CTillmateApp : public QObject {
    Q_OBJECT
  public:
    // Makes the documents of the program's one document type.
    using DocumentFactory = std::function<std::unique_ptr<tm_shell::ShellDocument>()>;
    // Opens a file with the desktop's program for it; false when nothing opened it.
    using ShellOpener = std::function<bool(const QUrl&)>;
    // Where the installation lies when the settings do not say yet (the first start).
    using InstallationFinder = std::function<std::filesystem::path()>;

    explicit CTillmateApp(DocumentFactory factory);
    ~CTillmateApp() override;

    // The start-up: main frame, command line, settings and log. False ends the program (the
    // main frame is gone by then).
    bool InitInstance(const QStringList& arguments);
    // The program's exit code: 0, or 1 after a failed start-up.
    int ExitInstance();

    // The installation directory, as the settings hold it.
    std::string GetPath() const { return m_strPath; }
    const std::string& GetLogFilePath() const { return m_strLogFile; }
    const std::string& GetAppName() const { return m_strAppName; }
    const std::string& GetVersion() const { return m_strVersion; }
    const std::string& GetHelpFile() const { return m_strHelpFile; }
    int Get_m_bStartupDoc() const { return m_bStartupDoc; }

    CMainFrame* GetMainFrame() const;

    // Commands.
    void OnAppAbout();
    void OnHtmlHelp();
    // New: the first request of the program's life is refused without a word (the empty
    // document that start-up asks for); later ones create a document. The new document's
    // handle, or null.
    tm_shell::DocumentHandle* OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    // Opens path, or shows the window of the document already open from it.
    tm_shell::DocumentHandle* OpenDocumentFile(const QString& path);
    // A further window on document (Window > New Window).
    CChildFrame* CreateNewFrame(tm_shell::DocumentHandle* document);
    // Closes document and its windows after its questions; false when it stays open.
    bool CloseDocument(tm_shell::DocumentHandle* document);
    // Closes every document (Exit); false when one stays open.
    bool SaveAllModified();
    QList<tm_shell::DocumentHandle*> Documents() const;

    // A command of the application's own that the main frame handed on.
    void OnApplicationCommand(int id);

    // The recently-used files, most recent first (at most four).
    QStringList RecentFiles() const { return m_recentFiles; }
    void AddToRecentFileList(const QString& path);
    void OpenRecentFile(int index);

    void SetShellOpener(ShellOpener opener) { m_shellOpener = std::move(opener); }
    void SetInstallationFinder(InstallationFinder finder) {
        m_installationFinder = std::move(finder);
    }

    // The shared objects of the program.
    CLogFile m_LogFile;
    CRegHnd m_RegHnd;

    // The state of the last clipboard copy (the clipboard exchange keeps it here).
    void* m_hAppunti = nullptr;
    int m_nCodiceFoglioAppunti = 0;
    int m_nTipoAppunti = 0;
    std::string m_strVersioneAppunti;
    std::string m_strNazionalitaAppunti;

  signals:
    void recentFilesChanged();
    void documentsChanged();

  private:
    // The main frame hands on the application's commands, the recent files and the dropped
    // files.
    void ConnectMainFrame();
    bool ProcessShellCommand(const QStringList& arguments);
    // Reads the four settings and creates the log: the start-up's result.
    bool ReadSettingsAndOpenLog();
    tm_shell::DocumentHandle* AddDocument(std::unique_ptr<tm_shell::ShellDocument> document);
    void RemoveDocument(tm_shell::DocumentHandle* document);
    // The result of opening path the way the desktop's "open" verb reports it (above 32 is
    // success).
    int ShellExecuteOpen(const QString& path);

    int m_bStartupDoc = 1;
    QString m_strPendingOpen;  // the command line's document, opened after the settings
    int m_nExitCode = 0;
    std::string m_strPath;
    std::string m_strAppName;
    std::string m_strVersion;
    std::string m_strHelpFile;
    std::string m_strLogFile;

    DocumentFactory m_factory;
    ShellOpener m_shellOpener;
    InstallationFinder m_installationFinder;
    int m_nUntitledCount = 0;
    QPointer<CMainFrame> m_pMainFrame;
    QList<tm_shell::DocumentHandle*> m_documents;
    QStringList m_recentFiles;
};

// The application object of the running program (null before it exists and after it ended).
CTillmateApp* TheApp();
