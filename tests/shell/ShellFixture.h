#pragma once
// What the shell tests share: settings and data in a temporary directory, an installation
// there, and a small document that records what the shell asks of it.

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "platform/Prompt.h"
#include "shell/CreationQuestions.h"
#include "shell/DocumentFactory.h"
#include "shell/ShellDocument.h"
#include "shell/TillmateApp.h"

namespace tm_test {

#ifdef Q_OS_WIN
// On Windows the program's settings are its registry key, which QSettings::setPath does not
// move: a test starts from an empty key and leaves what stood there before.
class SavedProgramKey {
  public:
    SavedProgramKey() {
        QSettings store = Store();
        for (const QString& key : store.allKeys()) m_saved.insert(key, store.value(key));
        store.clear();
    }
    ~SavedProgramKey() {
        QSettings store = Store();
        store.clear();
        for (auto value = m_saved.cbegin(); value != m_saved.cend(); ++value)
            store.setValue(value.key(), value.value());
    }
    SavedProgramKey(const SavedProgramKey&) = delete;
    SavedProgramKey& operator=(const SavedProgramKey&) = delete;

  private:
    static QSettings Store() {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Velmar", "Tillmate");
    }
    QVariantMap m_saved;
};
#endif

// Settings, recent files and the user's data directory of one test, never the user's own.
class IsolatedSettings {
  public:
    IsolatedSettings() {
        const QString user = m_dir.filePath(QStringLiteral("config"));
        const QString system = m_dir.filePath(QStringLiteral("system"));
        for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, user);
            QSettings::setPath(format, QSettings::SystemScope, system);
        }
        qputenv("TILLMATE_DATA_DIR", m_dir.filePath(QStringLiteral("data")).toUtf8());
        QDir().mkpath(InstallDir());
    }

    QString Root() const { return m_dir.path(); }
    QString InstallDir() const { return m_dir.filePath(QStringLiteral("opt/tillmate")); }

    // The four values of the installation; a value given as null is left out.
    void WriteInstallation(const char* path = "", const char* help = "Tillmate.html") {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Velmar", "Tillmate");
        store.clear();
        store.beginGroup("App. settings");
        store.setValue("Application Name", "Tillmate");
        store.setValue("Version", "1.0.0");
        if (path) store.setValue("Path", *path ? QString(path) : InstallDir() + "/");
        if (help) store.setValue("HtmlHelpFile", help);
        store.sync();
    }

  private:
#ifdef Q_OS_WIN
    SavedProgramKey m_programKey;
#endif
    QTemporaryDir m_dir;
};

#ifdef TILLMATE_CFG_DIR
// Starts the program on its own documents in the installation of settings: the installation's
// values, its folders and the two configuration files of TILLMATE_CFG_DIR, with prompt cleared
// and installed for everything the program shows. A failed step fails the running test case
// (check QTest::currentTestFailed()).
inline void PrepareInstallation(IsolatedSettings& settings, tm_platform::RecordingPrompt& prompt,
                                std::unique_ptr<tm_platform::ScopedPrompt>& installed,
                                std::unique_ptr<CTillmateApp>& app) {
    settings.WriteInstallation();
    for (const char* folder : {"/CfgFile", "/UpgradeFile", "/DebugFile"})
        QDir().mkpath(settings.InstallDir() + folder);
    for (const char* name : {"Kx400.cfg", "Kx400EspPor.cfg"})
        QVERIFY(QFile::copy(QStringLiteral(TILLMATE_CFG_DIR "/") + name,
                            settings.InstallDir() + "/CfgFile/" + name));
    prompt.Clear();
    installed = std::make_unique<tm_platform::ScopedPrompt>(prompt);
    app = std::make_unique<CTillmateApp>(tm_shell::ProgramDocumentFactory());
    QVERIFY(app->InitInstance({}));
}
#endif

// What the documents of a test did, kept after the documents are gone.
struct DocumentLog {
    std::vector<std::string> events;  // "new ITALY", "open <path>", "save <path>", "close"
    bool failOpen = false;
    bool busy = false;
    int created = 0;
};

// A document that stands in for the program's: New asks the real nationality question, files
// hold "KXN:" and the nationality.
class FakeDocument : public tm_shell::ShellDocument {
  public:
    explicit FakeDocument(std::shared_ptr<DocumentLog> log) : m_log(std::move(log)) {
        ++m_log->created;
    }

    void SetOwner(tm_platform::PromptOwner owner) override { m_owner = owner; }
    bool OnNewDocument() override {
        m_nationality = tm_shell::AskNationality(m_owner);
        m_log->events.push_back("new " + m_nationality);
        return true;
    }
    bool OnOpenDocument(const std::filesystem::path& path) override {
        m_log->events.push_back("open " + path.string());
        QFile file(QString::fromStdString(path.string()));
        if (m_log->failOpen || !file.open(QIODevice::ReadOnly)) {
            tm_platform::ShowMessage("Cannot read " + path.string(), "Tillmate",
                                     tm_platform::PromptIcon::Error);
            return false;
        }
        const QByteArray content = file.readAll();
        if (!content.startsWith("KXN:")) {
            tm_platform::ShowMessage("Not a document", "Tillmate", tm_platform::PromptIcon::Error);
            return false;
        }
        m_nationality = content.mid(4).trimmed().toStdString();
        return true;
    }
    bool OnSaveDocument(const std::filesystem::path& path) override {
        m_log->events.push_back("save " + path.string());
        QFile file(QString::fromStdString(path.string()));
        if (!file.open(QIODevice::WriteOnly)) return false;
        file.write("KXN:" + QByteArray::fromStdString(m_nationality));
        return true;
    }
    bool IsModified() const override { return m_modified; }
    void SetModifiedFlag(bool modified) override { m_modified = modified; }
    bool CanCloseDocument() override {
        if (!m_log->busy) return true;
        tm_platform::ShowMessage(
            "The Load/Save data process is in running mode. Is not possible to close the "
            "Document when every process is running.\nFirst close it and after close the "
            "docoment.",
            "Tillmate", tm_platform::PromptIcon::Error, tm_platform::PromptButtons::Ok, m_owner);
        return false;
    }
    void OnCloseDocument() override { m_log->events.push_back("close"); }
    std::string GetNationality() const override { return m_nationality; }
    std::string GetVersion() const override { return m_version; }
    void SetRefreshHandler(RefreshHandler handler) override { m_refresh = std::move(handler); }
    tm_shell::ReportContent BuildReport() const override {
        tm_shell::ReportContent report;
        report.title = "Kx400 <" + m_nationality + ">";
        report.cover = {{"Nationality", m_nationality}, {"Version", m_version}};
        report.tables.push_back({"VAT rates",
                                 {"#", "Description", "Rate"},
                                 {{"1", "Descr. VAT 1", "20"}, {"2", "R&D <b>", "10"}}});
        return report;
    }

    std::string m_nationality;
    std::string m_version = "2.2";
    bool m_modified = false;
    RefreshHandler m_refresh;

  private:
    std::shared_ptr<DocumentLog> m_log;
    tm_platform::PromptOwner m_owner = nullptr;
};

inline CTillmateApp::DocumentFactory FakeFactory(std::shared_ptr<DocumentLog> log) {
    return [log]() -> std::unique_ptr<tm_shell::ShellDocument> {
        return std::make_unique<FakeDocument>(log);
    };
}

inline FakeDocument& FakeOf(tm_shell::ShellDocument& document) {
    return dynamic_cast<FakeDocument&>(document);
}

// Writes a document file the fake document reads.
inline QString WriteDocumentFile(const QString& path, const char* nationality) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(QByteArray("KXN:") + nationality);
    return path;
}

}  // namespace tm_test
