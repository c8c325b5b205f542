// Every page of the sheet looked at and left, with the keyboard walking through its fields and
// the mouse switching the tabs, in documents of all six nationalities: new, loaded from the
// simulated register, and with every record byte scrambled. Nothing is typed, so the document
// stays unmarked and a save finds its records, its messages and its image byte for byte as
// they were.

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>
#include <random>
#include <sstream>

#include "ModalDriver.h"
#include "ShellFixture.h"
#include "cli/TmCli.h"
#include "dialog/SysText.h"
#include "document/TillmateDoc.h"
#include "pages/MyPropertySheet.h"
#include "platform/Clock.h"
#include "shell/ChildFrame.h"
#include "shell/DialogCurrency.h"
#include "shell/DialogNationality.h"
#include "shell/DocumentHandle.h"
#include "shell/MainFrame.h"
#include "shell/TillmateDocument.h"
#include "shell/TillmateView.h"

using tm_dialog::IdName;
using namespace tm_test;

namespace {

template <typename Record>
void Append(std::string& bytes, const Record& record) {
    // Appends the record's raw bytes as they lie in memory, padding included.
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
}

template <typename Record>
void Append(std::string& bytes, const std::vector<Record>& records) {
    // For a vector the records are appended one after another in order; this overload is chosen
    // over the single-record one because it is more specialized.
    for (const Record& record : records) Append(bytes, record);
}

// The document's data, part by part, as bytes.
std::vector<std::pair<std::string, std::string>> Parts(CTillmateDoc& doc) {
    CTillmateDocData& d = doc.Data();
    std::vector<std::pair<std::string, std::string>> parts;
    // Each part keeps its name for the failure message; the order is fixed, so the before and
    // after snapshots line up index by index.
    auto part = [&parts](const char* name, const auto& data) {
        std::string bytes;
        Append(bytes, data);
        parts.emplace_back(name, std::move(bytes));
    };
    part("departments", d.m_pReparti);
    part("PLU", d.m_pPlu);
    part("VAT rates", d.m_pAliquoteIva);
    part("clients", d.m_pClienti);
    part("societies", d.m_pSocieta);
    part("conventions", d.m_pConvenzioni);
    part("modifiers", d.m_pModificatori);
    part("operators", d.m_pOperatori);
    part("heading", d.m_Intestazione);
    part("options", d.m_Opzioni);
    part("euro exchange", d.m_CambioEuro);
    part("ticket day", d.m_TiketDay);
    part("invoice recordings", d.m_RegFatture.GetBuffer());
    std::string messages;
    // Messages are compared by their text, with a newline after each one.
    for (int k = 0; k < d.m_GestMessaggi.GetCount(); ++k)
        messages += d.m_GestMessaggi.GetMessaggio(k)->Text() + '\n';
    parts.emplace_back("messages", messages);
    // The register image is taken as GetSize() raw bytes from its buffer.
    parts.emplace_back("image", std::string(reinterpret_cast<const char*>(d.m_CopiaNvr.GetpBuf()),
                                            d.m_CopiaNvr.GetSize()));
    parts.emplace_back("note", doc.m_strNota);
    return parts;
}

template <typename Record>
void Scramble(std::mt19937& random, Record& record) {
    // Each byte gets the low eight bits of one generator draw, so the same seed gives the same
    // bytes.
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    for (std::size_t k = 0; k < sizeof record; ++k) bytes[k] = static_cast<unsigned char>(random());
}

template <typename Record>
void Scramble(std::mt19937& random, std::vector<Record>& records) {
    for (Record& record : records) Scramble(random, record);
}

// Every record byte at random: values no page would write, texts with bytes after their end.
void ScrambleRecords(CTillmateDocData& d, unsigned seed) {
    // Nothing else draws from this generator, so a given seed always leads to the same sequence of
    // draws across the records.
    std::mt19937 random(seed);
    Scramble(random, d.m_pReparti);
    Scramble(random, d.m_pPlu);
    Scramble(random, d.m_pAliquoteIva);
    Scramble(random, d.m_pClienti);
    Scramble(random, d.m_pSocieta);
    Scramble(random, d.m_pConvenzioni);
    Scramble(random, d.m_pModificatori);
    Scramble(random, d.m_pOperatori);
    Scramble(random, d.m_Intestazione);
    Scramble(random, d.m_Opzioni);
    Scramble(random, d.m_CambioEuro);
    Scramble(random, d.m_TiketDay);
}

}  // namespace

class PagesLeftAloneTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void everyPageLookedAtAndLeftChangesNothing_data();
    void everyPageLookedAtAndLeftChangesNothing();

  private:
    tm_shell::DocumentHandle* NewDocument(const QString& nationality);
    tm_shell::DocumentHandle* LoadedDocument(const QString& nationality);
    // Tab through every field of the current page, then click the next tab.
    void WalkThePages(CMyPropertySheet* sheet);

    std::unique_ptr<IsolatedSettings> m_settings;
    tm_platform::RecordingPrompt m_prompt;
    std::unique_ptr<tm_platform::ScopedPrompt> m_installed;
    std::unique_ptr<CTillmateApp> m_app;
    // Installed only while LoadedDocument runs the command line tool, which then reads its time
    // from this clock.
    tm_platform::ManualClock m_clock;
};

void PagesLeftAloneTest::init() {
    m_settings = std::make_unique<IsolatedSettings>();
    PrepareInstallation(*m_settings, m_prompt, m_installed, m_app);
}

void PagesLeftAloneTest::cleanup() {
    // Deletes every QTimer parented directly to the application object before the app itself is
    // destroyed.
    for (QTimer* timer : qApp->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
        delete timer;
    if (m_app)
        for (tm_shell::DocumentHandle* document : m_app->Documents())
            document->SetModifiedFlag(false);
    m_app.reset();
    m_installed.reset();
    m_settings.reset();
}

tm_shell::DocumentHandle* PagesLeftAloneTest::NewDocument(const QString& nationality) {
    // Picks the nationality by exact text in list 1022 and arms the currency dialog's answer
    // before clicking OK, since that dialog only opens after OK.
    WhenModal<CDialogNationality>([nationality](CDialogNationality* dialog) {
        auto* list = dialog->findChild<QListWidget*>(IdName(1022));
        list->setCurrentItem(list->findItems(nationality, Qt::MatchExactly).front());
        WhenModal<CDialogCurrency>([](CDialogCurrency* currency) {
            currency->findChild<QPushButton*>(IdName(1))->click();
        });
        dialog->findChild<QPushButton*>(IdName(1))->click();
    });
    return m_app->OnFileNew();
}

tm_shell::DocumentHandle* PagesLeftAloneTest::LoadedDocument(const QString& nationality) {
    const QString file = m_settings->Root() + "/loaded.kxn";
    tm_platform::ScopedClock clock(m_clock);
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    tm_cli::CliIo io{in, out, err, false, nullptr, nullptr};
    // Runs the command line tool's load in-process, writing the register's data to file with the
    // given nationality.
    const int status = tm_cli::TmCli(io).Run(
        {"--install-dir", m_settings->InstallDir().toStdString(), "--yes", "load", "-o",
         file.toStdString(), "--nationality", nationality.toStdString()});
    // On failure the tool's error output goes to the log and null is returned, which the caller's
    // QVERIFY turns into a failed test.
    if (status != 0) {
        qWarning("tillmate-cli: %s", err.str().c_str());
        return nullptr;
    }
    return m_app->OpenDocumentFile(file);
}

void PagesLeftAloneTest::WalkThePages(CMyPropertySheet* sheet) {
    QTabBar* tabs = sheet->tabBar();
    // Takes count() steps. Step k clicks tab k % count: with 12 tabs, steps 1 to 11 click tabs 1
    // to 11, and step 12 clicks tab 0, where the walk began.
    for (int step = 1; step <= sheet->count(); ++step) {
        QWidget* page = sheet->currentWidget();
        // Into the page, then through its fields as the Tab key goes.
        const QList<QWidget*> children = page->findChildren<QWidget*>();
        for (QWidget* child : children) {
            // Focus goes to the first visible, enabled, tab-focusable child in findChildren order.
            if (child->isVisible() && child->isEnabled() && child->focusPolicy() & Qt::TabFocus) {
                child->setFocus(Qt::TabFocusReason);
                break;
            }
        }
        // Tab is pressed until focus leaves the page, at most once per child, so a focus cycle
        // inside the page cannot loop forever.
        for (int k = 0; k < children.size() && page->isAncestorOf(QApplication::focusWidget());
             ++k)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const int next = step % sheet->count();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(next).center());
        QVERIFY2(sheet->currentIndex() == next,
                 qPrintable(QStringLiteral("the sheet stayed on ") + tabs->tabText(next - 1)));
    }
}

void PagesLeftAloneTest::everyPageLookedAtAndLeftChangesNothing_data() {
    QTest::addColumn<QString>("nationality");
    QTest::addColumn<QString>("data");
    // Six nationalities times three kinds of data gives 18 rows, named like "ITALY new".
    for (const char* nationality : {"ITALY", "ENGLISH", "SWEDISH", "ESPANA", "PORTUGAL", "FRANCE"})
        for (const char* data : {"new", "loaded", "scrambled"})
            QTest::addRow("%s %s", nationality, data) << nationality << data;
}

void PagesLeftAloneTest::everyPageLookedAtAndLeftChangesNothing() {
    QFETCH(QString, nationality);
    QFETCH(QString, data);
    tm_shell::DocumentHandle* document =
        data == "loaded" ? LoadedDocument(nationality) : NewDocument(nationality);
    QVERIFY(document);
    CTillmateDoc& doc = dynamic_cast<tm_shell::TillmateDocument&>(document->Document()).Doc();
    // Scrambled rows start from a new document; each nationality gets its own seed.
    if (data == "scrambled")
        ScrambleRecords(doc.Data(), static_cast<unsigned>(qHash(nationality)));
    const QString file = m_settings->Root() + "/left-alone.kxn";
    // The first snapshot is taken after a save, so both snapshots follow a save, and that save
    // must leave the document unmarked.
    QVERIFY(document->DoSave(file, nullptr));
    QVERIFY(!document->IsModified());
    const auto before = Parts(doc);

    CTillmateView* view = document->Frames().front()->GetView();
    m_app->GetMainFrame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_app->GetMainFrame()));
    WalkThePages(view->GetSheet());
    // A QVERIFY2 inside WalkThePages only leaves that helper, so the failure is checked here and
    // the test stops.
    if (QTest::currentTestFailed()) return;
    QVERIFY2(!document->IsModified(), "looking at the pages marked the document");
    QVERIFY(document->DoSave(file, nullptr));
    const auto after = Parts(doc);
    // Compares part by part, so a failure names the first part whose bytes differ.
    for (std::size_t k = 0; k < before.size(); ++k)
        QVERIFY2(after[k].second == before[k].second, qPrintable(QString::fromStdString(
                                                          before[k].first + " changed")));
}

QTEST_MAIN(PagesLeftAloneTest)
#include "PagesLeftAloneTest.moc"
