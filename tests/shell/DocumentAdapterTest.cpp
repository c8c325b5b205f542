/*
 * Drives the program's new, save, open, close and report paths through a real application and its
 * modal dialogs, then checks the document those paths produce. init() prepares an installation in
 * an isolated settings tree, with prompts recorded rather than shown. New() queues the nationality
 * and currency answers with WhenModal before it calls OnFileNew, because the dialogs run modally
 * inside that call. cleanup() marks every document idle and unmodified before the app is
 * destroyed. A busy document refuses to close, as runningTransferKeepsTheDocumentOpen shows. The
 * report tests compare titles and cells from BuildReport, and the command tests read enablement
 * only after UpdateCommandUI.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "ModalDriver.h"
#include "ShellFixture.h"
#include "dialog/SysText.h"
#include "document/DocumentRules.h"
#include "pages/MyPropertySheet.h"
#include "pages/PropCambioEuro.h"
#include "shell/ChildFrame.h"
#include "shell/DialogCurrency.h"
#include "shell/DialogNationality.h"
#include "shell/DocumentFactory.h"
#include "shell/DocumentHandle.h"
#include "shell/FileDialogs.h"
#include "shell/MainFrame.h"
#include "shell/ProgramLanguage.h"
#include "shell/TillmateDocument.h"
#include "shell/TillmateView.h"

using tm_dialog::IdName;
using namespace tm_test;

namespace {

// Answers the nationality question with name, then the currency question (Euro when asked).
void AnswerNewDocument(const QString& name, bool euro = false) {
    // The handler is registered before the nationality dialog exists; WhenModal runs it once a
    // dialog of that type is shown modally. The currency handler is registered before the OK click
    // at the end, so it is already waiting when the currency question follows the accepted
    // nationality.
    WhenModal<CDialogNationality>([name, euro](CDialogNationality* dialog) {
        auto* list = dialog->findChild<QListWidget*>(IdName(1022));
        // Precondition: the name must match a list entry exactly, since front() of an empty match
        // list is not allowed.
        list->setCurrentItem(list->findItems(name, Qt::MatchExactly).front());
        WhenModal<CDialogCurrency>([euro](CDialogCurrency* currency) {
            // Only the Euro answer clicks a radio button. Otherwise the dialog's default is
            // accepted, which newDocumentHoldsTheCurrencyChosen expects to give euroFlag 0.
            if (euro) currency->findChild<QRadioButton*>(IdName(1074))->click();
            currency->findChild<QPushButton*>(IdName(1))->click();
        });
        dialog->findChild<QPushButton*>(IdName(1))->click();
    });
}

// Keeps the report's table titles in order, so a whole report layout can be compared as one list.
QStringList TableTitles(const tm_shell::ReportContent& report) {
    QStringList titles;
    for (const tm_shell::ReportTable& table : report.tables)
        titles << QString::fromStdString(table.title);
    return titles;
}

CTillmateDoc& DocOf(tm_shell::DocumentHandle* handle) {
    // A dynamic_cast to a reference throws std::bad_cast if the handle holds another document
    // type, so a wrong type fails the test rather than yielding null.
    return dynamic_cast<tm_shell::TillmateDocument&>(handle->Document()).Doc();
}

}  // namespace

class DocumentAdapterTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void newDocumentAsksNationalityAndCurrency();
    void newDocumentHoldsTheCurrencyChosen_data();
    void newDocumentHoldsTheCurrencyChosen();
    void reportFollowsNationalityAndVersion();
    void reportSpeaksTheProgramsLanguage();
    void savedDocumentOpensAgain();
    void commandLineDocumentFindsItsConfiguration();
    void documentCommandsFollowTheDocument();
    void runningTransferKeepsTheDocumentOpen();

  private:
    // Answers both new-document questions, then creates the document. It returns whatever
    // OnFileNew returns, which the callers check for null.
    tm_shell::DocumentHandle* New(const QString& nationality, bool euro = false);

    std::unique_ptr<IsolatedSettings> m_settings;
    tm_platform::RecordingPrompt m_prompt;
    std::unique_ptr<tm_platform::ScopedPrompt> m_installed;
    std::unique_ptr<CTillmateApp> m_app;
};

void DocumentAdapterTest::init() {
    m_settings = std::make_unique<IsolatedSettings>();
    PrepareInstallation(*m_settings, m_prompt, m_installed, m_app);
}

void DocumentAdapterTest::cleanup() {
    // Clears any file chooser a test installed, so the next test's file questions do not get its
    // path.
    tm_shell::SetFileChooser({});
    for (tm_shell::DocumentHandle* document : m_app->Documents()) {
        // A document with a job running (m_bIdle 0) stays open when closed. Marking each one idle
        // and unmodified lets the app be destroyed without holding anything open or asking about
        // it.
        DocOf(document).m_bIdle = 1;
        document->SetModifiedFlag(false);
    }
    // Torn down in reverse order of setup: the app first, then the installed prompt, then the
    // settings tree both were made over.
    m_app.reset();
    m_installed.reset();
    m_settings.reset();
}

tm_shell::DocumentHandle* DocumentAdapterTest::New(const QString& nationality, bool euro) {
    AnswerNewDocument(nationality, euro);
    return m_app->OnFileNew();
}

void DocumentAdapterTest::newDocumentAsksNationalityAndCurrency() {
    // Spain with Euro. The new document must be unmodified and must have raised no prompt at all.
    tm_shell::DocumentHandle* document = New("ESPANA", true);
    QVERIFY(document);
    QCOMPARE(document->Document().GetNationality(), std::string("ESPANA"));
    QCOMPARE(document->Document().GetVersion(), std::string("2.1"));
    CTillmateDoc& doc = DocOf(document);
    // ESPANA gets 600 PLU records while ITALY's report counts 300, so the record count follows the
    // nationality.
    QCOMPARE(doc.m_pPlu.size(), size_t(600));
    QCOMPARE(doc.m_Opzioni.decimalPrice, (unsigned char)2);  // Euro amounts are decimal
    // The application folder is the install folder with a trailing slash.
    QCOMPARE(doc.m_strDirApp, m_settings->InstallDir().toStdString() + "/");
    QVERIFY(!document->IsModified());
    QVERIFY(m_prompt.Entries().empty());

    CTillmateView* view = document->Frames().front()->GetView();
    QCOMPARE(view->findChild<QLineEdit*>(IdName(1025))->text(), QString("ESPANA"));
}

void DocumentAdapterTest::newDocumentHoldsTheCurrencyChosen_data() {
    QTest::addColumn<QString>("nationality");
    QTest::addColumn<bool>("euro");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("exchange");
    // Two rows per nationality, one for each currency answer. The expected rate comes from the
    // nationality table, so both rows of a nationality expect the same exchange text whichever
    // currency was chosen.
    for (const char* name : {"ITALY", "ENGLISH", "SWEDISH", "ESPANA", "PORTUGAL", "FRANCE"}) {
        // FindNationality's result is dereferenced directly, so every name listed here must be in
        // the nationality table.
        const QString exchange = QString::fromLatin1(tm_document::FindNationality(name)->exchange);
        QTest::addRow("%s euro", name) << name << true << "Euro" << exchange;
        QTest::addRow("%s national", name)
            << name << false << "No Euro (Nationale Currency)" << exchange;
    }
}

// The Euro exchange page of a new document shows the currency chosen in the dialog.
void DocumentAdapterTest::newDocumentHoldsTheCurrencyChosen() {
    QFETCH(QString, nationality);
    QFETCH(bool, euro);
    QFETCH(QString, shown);
    QFETCH(QString, exchange);
    tm_shell::DocumentHandle* document = New(nationality, euro);
    QVERIFY(document);
    // The currency answer is stored as 1 for Euro and 0 for the national currency.
    QCOMPARE(DocOf(document).m_CambioEuro.euroFlag, (unsigned char)(euro ? 1 : 0));
    CTillmateView* view = document->Frames().front()->GetView();
    auto* sheet = view->findChild<CMyPropertySheet*>();
    QVERIFY(sheet);
    CPropCambioEuro* page = sheet->CambioEuro();
    // Makes the Euro exchange page the active one before its combo box and rate field are read.
    QVERIFY(sheet->SetActivePage(sheet->indexOf(page)));
    QCOMPARE(page->findChild<QComboBox*>(IdName(1089))->currentText(), shown);
    QCOMPARE(page->findChild<QLineEdit*>(IdName(1090))->text(), exchange);
}

void DocumentAdapterTest::reportFollowsNationalityAndVersion() {
    // Spain's layout has ten tables. Italy's below adds Societies, Ticket day and Conventions, so
    // the indices into italy.tables count those three extra tables.
    const tm_shell::ReportContent spain = New("ESPANA")->Document().BuildReport();
    QCOMPARE(TableTitles(spain),
             (QStringList{"VAT rates", "Departments", "PLU (10 of 600 in use)", "Operators",
                          "Clients", "Modifiers", "Receipt heading", "Form sizes [mm]",
                          "Euro exchange", "Options"}));
    QCOMPARE(spain.cover.front(), (std::pair<std::string, std::string>{"Nationality", "ESPANA"}));

    const tm_shell::ReportContent italy = New("ITALY")->Document().BuildReport();
    QCOMPARE(TableTitles(italy),
             (QStringList{"VAT rates", "Departments", "PLU (10 of 300 in use)", "Operators",
                          "Clients", "Societies", "Ticket day", "Conventions", "Modifiers",
                          "Receipt heading", "Form sizes [mm]", "Euro exchange", "Options"}));
    // Index 11 of Italy's thirteen titles is "Euro exchange". Its first row holds the Euro flag as
    // "No" and the rate written with a decimal comma.
    const tm_shell::ReportTable& euro = italy.tables[11];
    QCOMPARE(euro.rows.front(), (std::vector<std::string>{"No", "1936,27"}));
    // Index 9 is "Receipt heading". Its row 6 carries a non-ASCII byte in the report's 8-bit text,
    // and the HTML check at the end expects that byte as the matching Unicode character.
    const tm_shell::ReportTable& heading = italy.tables[9];
    QCOMPARE(heading.rows[6][1], std::string("Turno chiuso: Lined\xEC"));
    // The double-width marks are no characters of the printed line.
    QCOMPARE(heading.rows[0][1], std::string("RISTORANTE IL Sole"));
    // Form lengths in millimetres as the Form Size page shows them; the rounding in the
    // prices' unit.
    QCOMPARE(italy.tables[10].rows.front().front(), std::string("152.250"));
    // Options is the last table in both layouts. For Spain its Rounding value must be written with
    // a comma.
    const tm_shell::ReportTable& spanishOptions = spain.tables.back();
    QCOMPARE(spanishOptions.rows.front().front(), std::string("Rounding"));
    // The value itself is the failure message, so a wrong separator shows what was printed.
    QVERIFY2(spanishOptions.rows.front()[1].find(',') != std::string::npos,
             spanishOptions.rows.front()[1].c_str());
    QVERIFY(tm_shell::ReportHtml(italy).contains(QString::fromUtf8("Lined\u00ec")));
}

void DocumentAdapterTest::reportSpeaksTheProgramsLanguage() {
    tm_shell::DocumentHandle* document = New("ITALY");
    // While this object lives the Italian translation is in effect, so titles, cover labels and
    // row names are built in Italian.
    const tm_shell::ProgramLanguage italian(QStringLiteral("it"));
    const tm_shell::ReportContent report = document->Document().BuildReport();
    // Only the first four titles are compared; the PLU count is still 10 of 300, as in the English
    // report.
    QCOMPARE(TableTitles(report).mid(0, 4),
             (QStringList{"Aliquote IVA", "Reparti", "PLU (10 di 300 in uso)", "Operatori"}));
    // The cover's first label is translated too, and it is held as 8-bit text.
    QCOMPARE(report.cover.front().first, std::string("Nazionalit\xE0"));
    QCOMPARE(report.tables.back().rows.front().front(), std::string("Arrotondamento"));
}

void DocumentAdapterTest::savedDocumentOpensAgain() {
    tm_shell::DocumentHandle* document = New("PORTUGAL");
    const QString path = m_settings->Root() + "/shop.kxn";
    // Replaces the file dialog: every file question answers with this path, so DoFileSave writes
    // without opening a window.
    tm_shell::SetFileChooser(
        [path](QWidget*, tm_shell::FileQuestion, const QString&) { return path; });
    // Forces the modified state, so the save is seen to clear it.
    document->SetModifiedFlag(true);
    QVERIFY(document->DoFileSave(m_app->GetMainFrame()));
    QVERIFY(!document->IsModified());
    // The title becomes the file's name without its folder.
    QCOMPARE(document->GetTitle(), QString("shop.kxn"));
    QVERIFY(QFile::exists(path));

    m_app->CloseDocument(document);
    // The close can finish later through the event loop, so QTRY polls until no document is left.
    QTRY_VERIFY(m_app->Documents().isEmpty());
    tm_shell::DocumentHandle* again = m_app->OpenDocumentFile(path);
    QVERIFY(again);
    QCOMPARE(again->Document().GetNationality(), std::string("PORTUGAL"));
    QCOMPARE(DocOf(again).m_pPlu.size(), size_t(600));
    QVERIFY(!again->IsModified());

    // A file that is no document: the document's message, nothing opened.
    const QString junk = WriteDocumentFile(m_settings->Root() + "/junk.kxn", "garbage");
    // Clears the earlier prompts so that only the refusal's message is counted.
    m_prompt.Clear();
    QVERIFY(!m_app->OpenDocumentFile(junk));
    QCOMPARE(m_prompt.Entries().size(), size_t(1));
    QCOMPARE(m_app->Documents().size(), 1);
}

void DocumentAdapterTest::commandLineDocumentFindsItsConfiguration() {
    tm_shell::DocumentHandle* document = New("FRANCE");
    const QString path = m_settings->Root() + "/cash.kxn";
    tm_shell::SetFileChooser(
        [path](QWidget*, tm_shell::FileQuestion, const QString&) { return path; });
    QVERIFY(document->DoFileSave(m_app->GetMainFrame()));
    m_app->CloseDocument(document);
    QTRY_VERIFY(m_app->Documents().isEmpty());

    // A fresh start with the file on the command line: the document opens once the
    // installation path is known, so its configuration loads without a message.
    m_prompt.Clear();
    // The assignment builds the new app before the old one is destroyed. The new app gets the
    // program's document factory, as a fresh start would.
    m_app = std::make_unique<CTillmateApp>(tm_shell::ProgramDocumentFactory());
    // The path is passed as a command-line argument. The document must open only after the
    // installation path is known, so its folder below matches the install folder and no prompt is
    // recorded.
    QVERIFY(m_app->InitInstance({path}));
    QCOMPARE(m_app->Documents().size(), 1);
    QCOMPARE(DocOf(m_app->Documents().front()).m_strDirApp,
             m_settings->InstallDir().toStdString() + "/");
    QVERIFY2(m_prompt.Entries().empty(),
             m_prompt.Entries().empty() ? "" : m_prompt.Entries().front().request.text.c_str());
}

void DocumentAdapterTest::documentCommandsFollowTheDocument() {
    New("ITALY");
    CMainFrame* frame = m_app->GetMainFrame();
    // Enablement is read only after UpdateCommandUI recomputes it. After the FRANCE document is
    // made, the same import command is off, so it follows the document just made and not the ITALY
    // one still open.
    frame->UpdateCommandUI();
    QVERIFY(frame->IsCommandEnabled(32790));   // .kxd import into a new ITALY document
    QVERIFY(!frame->IsCommandEnabled(32783));  // no image to dump

    New("FRANCE");
    frame->UpdateCommandUI();
    QVERIFY(!frame->IsCommandEnabled(32790));
}

void DocumentAdapterTest::runningTransferKeepsTheDocumentOpen() {
    tm_shell::DocumentHandle* document = New("ENGLISH");
    DocOf(document).m_bIdle = 0;  // a transfer job runs
    // While the job runs the command leaves the document open, and exactly one prompt carries the
    // text below.
    m_app->GetMainFrame()->OnCommand(57602);
    // Lets any queued close work run before counting, so a document that stayed open really
    // stayed.
    QCoreApplication::processEvents();
    QCOMPARE(m_app->Documents().size(), 1);
    QCOMPARE(m_prompt.Entries().size(), size_t(1));
    QCOMPARE(m_prompt.Last().request.text,
             std::string("The Load/Save data process is in running mode. Is not possible to "
                         "close the Document when every process is running.\nFirst close it "
                         "and after close the docoment."));
    DocOf(document).m_bIdle = 1;
    // Once the document is idle the same command closes it. QTRY waits because the close completes
    // through the event loop.
    m_app->GetMainFrame()->OnCommand(57602);
    QTRY_VERIFY(m_app->Documents().isEmpty());
}

// Creates the application and runs each private slot, with init() before it and cleanup() after
// it.
QTEST_MAIN(DocumentAdapterTest)
#include "DocumentAdapterTest.moc"
