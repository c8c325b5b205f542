/*
 * Each case runs the application's start-up under its own isolated settings and checks what
 * start-up leaves behind: the main window, any opened documents, the settings group it reads or
 * fills in, where the log file goes, and the message boxes it raises. Every case follows the same
 * order. It writes an installation into the settings, installs the recording prompt with
 * ScopedPrompt, builds the app with a factory that shares a DocumentLog, and calls InitInstance
 * with the command-line files. Dialog answers are armed with WhenModal before the call that opens
 * the dialog, because the dialog runs modally inside that call. init and cleanup give every case a
 * fresh settings store, a fresh log and an empty prompt record.
 */
#ifdef _WIN32
#include <windows.h>
#include <sddl.h>
#else
#include <unistd.h>
#endif

#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

#include "ModalDriver.h"
#include "ShellFixture.h"
#include "dialog/SysText.h"
#include "platform/Paths.h"
#include "shell/AboutDlg.h"
#include "shell/DialogNationality.h"
#include "shell/DocumentHandle.h"
#include "shell/DumpPassword.h"
#include "shell/MainFrame.h"

using tm_dialog::IdName;
using namespace tm_test;

namespace {

// Answers the next nationality question with name (or with OK alone when name is empty).
void ChooseNationality(const QString& name, bool* asked = nullptr) {
    // The answer is armed here and runs later, inside whatever call opens the nationality dialog,
    // so callers invoke this before that call; name and asked are captured by value for that
    // reason.
    WhenModal<CDialogNationality>([name, asked](CDialogNationality* dialog) {
        if (asked) *asked = true;
        if (!name.isEmpty()) {
            auto* list = dialog->findChild<QListWidget*>(IdName(1022));
            // Precondition: name must be an exact entry of the list, since the first exact match
            // is taken as the selection.
            list->setCurrentItem(list->findItems(name, Qt::MatchExactly).front());
        }
        // Button 1 is clicked in both cases, so an empty name accepts the dialog's preselected
        // entry; withFileItOpensAndFirstNewCreatesNothing shows that entry gives an ITALY
        // document.
        dialog->findChild<QPushButton*>(IdName(1))->click();
    });
}

// Remembers whether a main frame was ever shown.
class ShowWatcher : public QObject {
  public:
    // Set by the filter and never cleared, so it stays true even after the frame that was shown is
    // destroyed again.
    bool mainFrameShown = false;

  protected:
    // Installed on the application object, so it sees every object's events; returning false
    // passes each event on unchanged and watching cannot alter start-up.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<CMainFrame*>(watched))
            mainFrameShown = true;
        return false;
    }
};

#ifdef Q_OS_WIN
// A folder where nobody may add a file or a folder while the object lives.
class ClosedFolder {
  public:
    // The first GetFileSecurityW call, with no buffer, only reports the size needed; the second
    // reads the current DACL into m_saved so the destructor can put it back.
    explicit ClosedFolder(const QString& dir) : m_dir(QDir::toNativeSeparators(dir).toStdWString()) {
        DWORD size = 0;
        GetFileSecurityW(m_dir.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
        m_saved.resize(size);
        // If the size is zero or the read fails, m_saved is emptied, which tells the destructor to
        // apply its fixed DACL rather than restore.
        if (size == 0 || !GetFileSecurityW(m_dir.c_str(), DACL_SECURITY_INFORMATION,
                                           m_saved.data(), size, &size))
            m_saved.clear();
        // Adding a file or a folder is denied to everyone.
        m_closed = SetDacl(L"D:(D;;0x6;;;WD)(A;OICI;FA;;;WD)");
    }
    // Gives the folder its rights back so the test's temporary tree can be removed; when nothing
    // was saved, or restoring the saved DACL fails, a fixed SDDL string is applied instead.
    ~ClosedFolder() {
        if (m_saved.empty() ||
            !SetFileSecurityW(m_dir.c_str(), DACL_SECURITY_INFORMATION, m_saved.data()))
            SetDacl(L"D:(A;OICI;FA;;;WD)");
    }
    // Copying is deleted so exactly one object restores the folder's rights.
    ClosedFolder(const ClosedFolder&) = delete;
    ClosedFolder& operator=(const ClosedFolder&) = delete;

    // False when the SDDL text could not be converted or applied; the test requires true before it
    // relies on the folder being closed.
    bool Closed() const { return m_closed; }

  private:
    // Converts the SDDL text to a security descriptor, applies its DACL to m_dir, and releases the
    // converted descriptor with LocalFree whether or not applying it succeeded.
    bool SetDacl(const wchar_t* sddl) const {
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1,
                                                                  &descriptor, nullptr))
            return false;
        const bool set = SetFileSecurityW(m_dir.c_str(), DACL_SECURITY_INFORMATION, descriptor);
        LocalFree(descriptor);
        return set;
    }

    std::wstring m_dir;
    bool m_closed = false;
    // Raw bytes of the descriptor read in the constructor; empty means there is nothing to
    // restore.
    std::vector<char> m_saved;
};
#endif

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

  private slots:
    // Each case starts with its own settings location, a new document log and an empty prompt
    // record, so counts such as created and Entries() start from zero.
    void init() {
        m_settings = std::make_unique<IsolatedSettings>();
        m_log = std::make_shared<DocumentLog>();
        m_prompt.Clear();
    }
    // The settings object is released after every case; the log and the prompt record are replaced
    // by the next init.
    void cleanup() { m_settings.reset(); }

    void withoutFileNoDocumentAndFirstNewAsksTheNationality();
    void withFileItOpensAndFirstNewCreatesNothing();
    void unreadableCommandLineFileEndsTheStartup();
    void missingSettingEndsTheStartup_data();
    void missingSettingEndsTheStartup();
    void pathIsUsedExactlyAsStored_data();
    void pathIsUsedExactlyAsStored();
    void uncreatableLogEndsTheStartup();
    void firstStartOfAnInstalledProgramWritesItsSettings_data();
    void firstStartOfAnInstalledProgramWritesItsSettings();
    void sharedInstallationLogsInTheDataDirectory();
    void htmlHelpOpensTheFileOrNamesTheFailure_data();
    void htmlHelpOpensTheFileOrNamesTheFailure();
    void helpWithoutABrowserSaysSo();
    void aboutShowsTheSettingsNameAndVersion();

  private:
    std::unique_ptr<IsolatedSettings> m_settings;
    std::shared_ptr<DocumentLog> m_log;
    tm_platform::RecordingPrompt m_prompt;
};

void StartupTest::withoutFileNoDocumentAndFirstNewAsksTheNationality() {
    m_settings->WriteInstallation();
    tm_platform::ScopedPrompt installed(m_prompt);
    CTillmateApp app(FakeFactory(m_log));
    // With no file on the command line, start-up opens no document: the frame shows with no
    // subwindows and no document menus.
    QVERIFY(app.InitInstance({}));
    CMainFrame* frame = app.GetMainFrame();
    QVERIFY(frame && frame->isVisible());
    QVERIFY(app.Documents().isEmpty());
    QVERIFY(frame->MdiArea()->subWindowList().isEmpty());
    QVERIFY(!frame->HasDocumentMenus());
    QCOMPARE(m_log->created, 0);  // start-up's request was refused before any document
    QCOMPARE(app.Get_m_bStartupDoc(), 0);

    // The nationality answer is armed before OnFileNew because the dialog is modal inside that
    // call; asked proves the dialog really appeared.
    bool asked = false;
    ChooseNationality(QStringLiteral("ESPANA"), &asked);
    tm_shell::DocumentHandle* document = app.OnFileNew();
    QVERIFY(asked);
    QVERIFY(document);
    // The log records the creation together with the nationality that was chosen.
    QCOMPARE(m_log->events, std::vector<std::string>{"new ESPANA"});
    // The first untitled document takes the program name with the suffix 1.
    QCOMPARE(document->GetTitle(), QString("Tillmate1"));
    QCOMPARE(frame->MdiArea()->subWindowList().size(), 1);
    QVERIFY(frame->HasDocumentMenus());
    // No box was raised during start-up or during the first New.
    QVERIFY(m_prompt.Entries().empty());
}

void StartupTest::withFileItOpensAndFirstNewCreatesNothing() {
    m_settings->WriteInstallation();
    const QString file =
        WriteDocumentFile(m_settings->Root() + QStringLiteral("/shop.kxn"), "FRANCE");
    tm_platform::ScopedPrompt installed(m_prompt);
    CTillmateApp app(FakeFactory(m_log));
    // The command-line file is opened: its title is the file name, its nationality is the one
    // written into it, and it goes into the recent files.
    QVERIFY(app.InitInstance({file}));
    QCOMPARE(app.Documents().size(), 1);
    QCOMPARE(app.Documents().front()->GetTitle(), QString("shop.kxn"));
    QCOMPARE(app.Documents().front()->Document().GetNationality(), std::string("FRANCE"));
    QCOMPARE(app.RecentFiles(), QStringList{file});

    // The user's first New is the refused one: nothing is asked, nothing is made.
    QVERIFY(app.OnFileNew() == nullptr);
    // created stays at 1, so only the opened file produced a document.
    QCOMPARE(m_log->created, 1);
    QCOMPARE(app.Documents().size(), 1);

    // An empty name clicks OK on the preselected entry, which the check below shows is ITALY.
    ChooseNationality(QString());
    tm_shell::DocumentHandle* second = app.OnFileNew();
    QVERIFY(second);
    QCOMPARE(second->Document().GetNationality(), std::string("ITALY"));
    QCOMPARE(app.Documents().size(), 2);
}

void StartupTest::unreadableCommandLineFileEndsTheStartup() {
    m_settings->WriteInstallation();
    const QString file = m_settings->Root() + QStringLiteral("/missing.kxn");
    tm_platform::ScopedPrompt installed(m_prompt);
    CTillmateApp app(FakeFactory(m_log));
    // A missing command-line file makes InitInstance fail and leaves no main frame behind.
    QVERIFY(!app.InitInstance({file}));
    QVERIFY(app.GetMainFrame() == nullptr);
    QCOMPARE(m_prompt.Entries().size(), size_t(1));  // the document's own message, then the end
    // ExitInstance returns 1 after a failed start-up, against 0 after the successful one in
    // pathIsUsedExactlyAsStored.
    QCOMPARE(app.ExitInstance(), 1);
}

// Each row deletes one value of the settings group, to show that each of the four is required.
void StartupTest::missingSettingEndsTheStartup_data() {
    QTest::addColumn<QString>("missing");
    QTest::newRow("Application Name") << "Application Name";
    QTest::newRow("Version") << "Version";
    QTest::newRow("Path") << "Path";
    QTest::newRow("HtmlHelpFile") << "HtmlHelpFile";
}

void StartupTest::missingSettingEndsTheStartup() {
    QFETCH(QString, missing);
    m_settings->WriteInstallation();
    {
        // The block scope destroys the QSettings object, which writes its changes, before the app
        // reads the settings.
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Velmar", "Tillmate");
        store.beginGroup("App. settings");
        // For the Path row, HtmlHelpFile is removed as well; the expected text still names Path,
        // so Path is checked before HtmlHelpFile.
        store.remove(missing);
        if (missing == "Path") store.remove("HtmlHelpFile");  // only the first one is reported
    }
    tm_platform::ScopedPrompt installed(m_prompt);
    ShowWatcher watcher;
    // The filter goes on the application so it catches the Show of the main frame, which the app
    // has destroyed again by the time InitInstance returns.
    qApp->installEventFilter(&watcher);
    CTillmateApp app(FakeFactory(m_log));
    const bool started = app.InitInstance({});
    qApp->removeEventFilter(&watcher);

    QVERIFY(!started);
    QVERIFY(watcher.mainFrameShown);  // the window was up when the settings were read
    QVERIFY(app.GetMainFrame() == nullptr);
    QCOMPARE(m_prompt.Entries().size(), size_t(1));
    const tm_platform::PromptRequest& box = m_prompt.Last().request;
    // The expected text is built from the row's name; for the Version row the key path ends in
    // App. settings\Version.
    QCOMPARE(QString::fromStdString(box.text),
             "The sub registry key:..\\Software\\Velmar\\Tillmate\\App. settings\\" + missing +
                 " is not present.\nVeryfy the registry configuration integrity.");
    QCOMPARE(box.caption, std::string("VlRegHnd.dll"));
    QCOMPARE(box.icon, tm_platform::PromptIcon::Error);
    QCOMPARE(app.ExitInstance(), 1);
}

void StartupTest::pathIsUsedExactlyAsStored_data() {
    QTest::addColumn<bool>("trailingSeparator");
    QTest::newRow("with the separator") << true;
    QTest::newRow("without it, glued to the last name") << false;
}

void StartupTest::pathIsUsedExactlyAsStored() {
    QFETCH(bool, trailingSeparator);
    // The stored Path keeps or drops its trailing "/", and the app must use it as stored. With the
    // separator the log is InstallDir/Kx400log.log; without it the file name is glued on as
    // InstallDir + "Kx400log.log", a sibling of the folder.
    const QString path = m_settings->InstallDir() + (trailingSeparator ? "/" : "");
    m_settings->WriteInstallation(path.toUtf8().constData());
    tm_platform::ScopedPrompt installed(m_prompt);
    CTillmateApp app(FakeFactory(m_log));
    QVERIFY(app.InitInstance({}));
    QCOMPARE(QString::fromStdString(app.GetPath()), path);
    // The log path is the plain concatenation of the stored path and the file name; no separator
    // is added.
    const QString log = path + "Kx400log.log";
    QCOMPARE(QString::fromStdString(app.GetLogFilePath()), log);
    QVERIFY2(QFile::exists(log), qPrintable(log));
    QCOMPARE(app.GetHelpFile(), std::string("Tillmate.html"));
    // A successful start-up ends with ExitInstance returning 0.
    QCOMPARE(app.ExitInstance(), 0);
}

void StartupTest::uncreatableLogEndsTheStartup() {
    // A folder that does not exist, so the log file cannot be created there.
    m_settings->WriteInstallation("/nonexistent-tillmate-dir/");
    tm_platform::ScopedPrompt installed(m_prompt);
    CTillmateApp app(FakeFactory(m_log));
    QVERIFY(!app.InitInstance({}));
    QVERIFY(app.GetMainFrame() == nullptr);
    QCOMPARE(m_prompt.Entries().size(), size_t(1));
    // The only box raised names the failure to create the log.
    QCOMPARE(m_prompt.Last().request.text, std::string("NO log file created."));
}

void StartupTest::firstStartOfAnInstalledProgramWritesItsSettings_data() {
    QTest::addColumn<QStringList>("present");  // installation values there before the start
    QTest::addColumn<bool>("installationFound");
    QTest::addColumn<QString>("missingReported");  // empty: the program starts

    // A row with no settings and a found installation expects start-up to write the settings and
    // go on.
    QTest::newRow("no settings, installation found") << QStringList() << true << QString();
    QTest::newRow("no settings, no installation") << QStringList() << false << "Application Name";
    // Settings of the user's own are never completed behind their back.
    QTest::newRow("some settings, installation found")
        << QStringList{"Application Name", "Version"} << true << "Path";
}

void StartupTest::firstStartOfAnInstalledProgramWritesItsSettings() {
    QFETCH(QStringList, present);
    QFETCH(bool, installationFound);
    QFETCH(QString, missingReported);
    // For the partial row, the installation is written with both arguments null and the names not
    // in present are removed; that row expects Path to be reported, so this call leaves Path
    // unwritten.
    if (!present.isEmpty()) {
        m_settings->WriteInstallation(nullptr, nullptr);
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Velmar", "Tillmate");
        // Only these two names are candidates for removal; every other value stays as written.
        for (const char* name : {"Application Name", "Version"})
            if (!present.contains(name)) store.remove(QStringLiteral("App. settings/") + name);
    }
    const QString install = m_settings->InstallDir();
    // The finder below returns the same folder in every row; the found and not-found rows differ
    // only in whether its CfgFile subfolder exists.
    if (installationFound) QVERIFY(QDir().mkpath(install + "/CfgFile"));

    tm_platform::ScopedPrompt installed(m_prompt);
    CTillmateApp app(FakeFactory(m_log));
    // Replaces the app's lookup of its installation with the test folder, for this app only.
    app.SetInstallationFinder([install] { return std::filesystem::path(install.toStdString()); });
    const bool started = app.InitInstance({});

    QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Velmar", "Tillmate");
    store.beginGroup("App. settings");
    // A non-empty name means start-up must stop and report that value; in that case Path must not
    // have been written.
    if (!missingReported.isEmpty()) {
        QVERIFY(!started);
        QCOMPARE(m_prompt.Entries().size(), size_t(1));
        QVERIFY(QString::fromStdString(m_prompt.Last().request.text)
                    .contains("App. settings\\" + missingReported + " is not present"));
        QVERIFY(!store.contains("Path"));
        return;
    }
    QVERIFY(started);
    QVERIFY(m_prompt.Entries().empty());
    QCOMPARE(store.value("Application Name").toString(), QString("Tillmate"));
    QCOMPARE(store.value("Version").toString(), QString(TILLMATE_VERSION));
    // The installation folder as the system writes it, with its trailing separator.
    const QString path = QDir::toNativeSeparators(install + "/");
    // Written Path is compared in native form with its trailing separator, and GetPath below must
    // return exactly the same string.
    QCOMPARE(store.value("Path").toString(), path);
    QCOMPARE(store.value("HtmlHelpFile").toString(), QString("Tillmate.html"));
    // A dump-password value is written too; only its presence is checked.
    QVERIFY(store.contains(tm_shell::kDumpPasswordValue));
    QCOMPARE(QString::fromStdString(app.GetPath()), path);
    // With a writable installation folder, the log is created inside it.
    QVERIFY(QFile::exists(install + "/Kx400log.log"));
}

void StartupTest::sharedInstallationLogsInTheDataDirectory() {
#ifdef Q_OS_WIN
    // Program Files is closed to the programs a user starts, an administrator's included.
    const QString install = m_settings->Root() + "/Program Files/Tillmate";
    // The folder is created before it is closed; closed lives to the end of the case, so its
    // destructor restores the rights after the app has run.
    QVERIFY(QDir().mkpath(install));
    const ClosedFolder closed(install);
    QVERIFY(closed.Closed());
    // CanWriteIn probes the folder; if writing still works there, the premise of the case does not
    // hold, so it is skipped rather than failed.
    if (tm_platform::CanWriteIn(std::filesystem::path(install.toStdWString())))
        QSKIP("Wine does not enforce a folder's access rights: every folder can be written");
    m_settings->WriteInstallation((install + "/").toUtf8().constData());
#else
    // /usr is written by the package manager alone, whoever runs the program.
    const QString install = QStringLiteral("/usr/share");
    // Given with a trailing separator, like the Windows branch.
    m_settings->WriteInstallation("/usr/share/");
#endif
    tm_platform::ScopedPrompt installed(m_prompt);
    CTillmateApp app(FakeFactory(m_log));
    QVERIFY(app.InitInstance({}));
    // Because the installation folder cannot be written, the log goes to the data directory under
    // the isolated root.
    const QString log = m_settings->Root() + "/data/Kx400log.log";
    QCOMPARE(QDir::fromNativeSeparators(QString::fromStdString(app.GetLogFilePath())), log);
    QVERIFY(QFile::exists(log));
    // Nothing may be written into the installation folder itself.
    QVERIFY(!QFile::exists(install + "/Kx400log.log"));
}

void StartupTest::htmlHelpOpensTheFileOrNamesTheFailure_data() {
    QTest::addColumn<QString>("helpSetting");
    QTest::addColumn<bool>("createFile");
    QTest::addColumn<bool>("openerWorks");
    QTest::addColumn<QString>("message");

    // The opened row expects no box, and a single opened URL.
    QTest::newRow("opened") << "Tillmate.html" << true << true << QString();
    QTest::newRow("file not found")
        << "Tillmate.html" << false << true << "The specified file was not found.";
    // Expected texts are compared exactly, trailing space included; here the help subfolder does
    // not exist, so the reason is the missing path.
    QTest::newRow("path not found")
        << "help/Tillmate.html" << false << true << "The specified path was not found. ";
    QTest::newRow("no program for the extension")
        << "Tillmate.hlp" << true << false
        << "There is no application associated with the given file name extension. ";
    // An empty setting expects the file-not-found reason alone, with no path after it.
    QTest::newRow("no help file named")
        << "" << false << true << "The specified file was not found.";
}

void StartupTest::htmlHelpOpensTheFileOrNamesTheFailure() {
    QFETCH(QString, helpSetting);
    QFETCH(bool, createFile);
    QFETCH(bool, openerWorks);
    QFETCH(QString, message);

    m_settings->WriteInstallation("", helpSetting.toUtf8().constData());
    const QString helpPath = m_settings->InstallDir() + "/" + helpSetting;
    // Only rows with createFile put a file at the help path; an empty file is enough because the
    // opener is replaced.
    if (createFile) WriteDocumentFile(helpPath, "");
    tm_platform::ScopedPrompt installed(m_prompt);
    CTillmateApp app(FakeFactory(m_log));
    QList<QUrl> opened;
    // The opener records every URL it is given and returns openerWorks, so no program is started;
    // false produces the no-association reason.
    app.SetShellOpener([&opened, openerWorks](const QUrl& url) {
        opened << url;
        return openerWorks;
    });
    QVERIFY(app.InitInstance({}));
    app.OnHtmlHelp();

    if (message.isEmpty()) {
        QVERIFY(m_prompt.Entries().empty());
        // On success exactly one URL is opened: the local-file URL of InstallDir/helpSetting.
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(helpPath)});
        return;
    }
    QCOMPARE(m_prompt.Entries().size(), size_t(1));
    const tm_platform::PromptRequest& box = m_prompt.Last().request;
    // The system's reason, then the file that was looked for, as the system writes paths.
    QCOMPARE(QString::fromStdString(box.text),
             helpSetting.isEmpty() ? message
                                   : message + "\n" + QDir::toNativeSeparators(helpPath));
    QCOMPARE(box.caption, std::string("Tillmate"));
    QCOMPARE(box.icon, tm_platform::PromptIcon::Error);
    // The box is raised with no owner window.
    QVERIFY(box.owner == nullptr);
}

void StartupTest::helpWithoutABrowserSaysSo() {
    // Writes text to path, replacing any content; the file is closed when the QFile goes out of
    // scope.
    const auto write = [](const QString& path, const QByteArray& text) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
#ifdef Q_OS_WIN
    // A help file of a kind that no program on this machine opens: the shell refuses it.
    const QString helpName = QStringLiteral("Tillmate.tillmate-help");
#else
    // A desktop launcher that starts with no program for HTML set up: nothing would show.
    const QString helpName = QStringLiteral("Tillmate.html");
    // Scripts in bin are placed first on PATH. The xdg-mime script exits 0 and prints nothing, and
    // the xdg-open script creates the marker file if it is ever run.
    const QString bin = m_settings->Root() + "/bin";
    QVERIFY(QDir().mkpath(bin));
    const QString marker = m_settings->Root() + "/opened";
    write(bin + "/xdg-mime", "#!/bin/sh\nexit 0\n");
    write(bin + "/xdg-open", "#!/bin/sh\ntouch " + marker.toUtf8() + "\n");
    // Owner read and execute are all the scripts need to run.
    QFile::setPermissions(bin + "/xdg-mime", QFile::ReadOwner | QFile::ExeOwner);
    QFile::setPermissions(bin + "/xdg-open", QFile::ReadOwner | QFile::ExeOwner);
    // PATH and BROWSER are saved so they can be put back once the app is gone.
    const QByteArray path = qgetenv("PATH");
    const QByteArray browser = qgetenv("BROWSER");
    // bin goes in front so these scripts are found before any installed ones.
    qputenv("PATH", bin.toUtf8() + ":" + path);
    // BROWSER is unset so no browser can be taken from the environment.
    qunsetenv("BROWSER");
#endif
    m_settings->WriteInstallation("", helpName.toUtf8().constData());
    const QString help = m_settings->InstallDir() + "/" + helpName;
    write(help, "<html></html>");
    tm_platform::ScopedPrompt installed(m_prompt);
    {
        // The block scope destroys the app before the environment is restored.
        CTillmateApp app(FakeFactory(m_log));
        QVERIFY(app.InitInstance({}));
        app.OnHtmlHelp();
    }
#ifndef Q_OS_WIN
    // The environment is restored; BROWSER is set again only when it had a value before.
    qputenv("PATH", path);
    if (!browser.isEmpty()) qputenv("BROWSER", browser);
    // The marker must not exist, which shows the xdg-open script never ran.
    QVERIFY(!QFile::exists(marker));
#endif
    QCOMPARE(m_prompt.Entries().size(), size_t(1));
    // Both platforms expect the same box: the reason, a newline, then the help file in native
    // form.
    QCOMPARE(QString::fromStdString(m_prompt.Last().request.text),
             "There is no application associated with the given file name extension. \n" +
                 QDir::toNativeSeparators(help));
}

void StartupTest::aboutShowsTheSettingsNameAndVersion() {
    m_settings->WriteInstallation();
    {
        // Scoped, like in missingSettingEndsTheStartup, so these values are written before
        // start-up reads them.
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Velmar", "Tillmate");
        store.setValue("App. settings/Application Name", "Tillmate Pro");
        store.setValue("App. settings/Version", "3.1.4");
    }
    tm_platform::ScopedPrompt installed(m_prompt);
    CTillmateApp app(FakeFactory(m_log));
    QVERIFY(app.InitInstance({}));
    QString title, name, version;
    bool versionReadOnly = false;
    // The answer captures the locals by reference; it runs inside OnCommand below, while they are
    // still alive. It reads controls 1028 and 1043, then accepts.
    WhenModal<CAboutDlg>([&](CAboutDlg* about) {
        title = about->windowTitle();
        name = about->findChild<QLineEdit*>(IdName(1028))->text();
        auto* versionEdit = about->findChild<QLineEdit*>(IdName(1043));
        version = versionEdit->text();
        versionReadOnly = versionEdit->isReadOnly();
        about->accept();
    });
    // The test expects this command to open the about box modally; the answer armed above runs
    // inside this call.
    app.GetMainFrame()->OnCommand(57664);
    QCOMPARE(title, QString("About..."));
    QCOMPARE(name, QString("Tillmate Pro"));
    QCOMPARE(version, QString("3.1.4"));
    // The version field must be read-only.
    QVERIFY(versionReadOnly);
}

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
