// The grids in the program: the Form and Grid switch of a document's view, the same records in
// the pages, the grids and a second window, File > Import table... and Export table... against
// the command line, and the pages' navigation in sight at 1280 x 800.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include "ModalDriver.h"
#include "ShellFixture.h"
#include "dialog/SysText.h"
#include "document/TillmateDoc.h"
#include "pages/MyPropertySheet.h"
#include "pages/PageText.h"
#include "pages/PpPlu.h"
#include "pages/PropClienti.h"
#include "pages/RecordPage.h"
#include "pages/TableGrid.h"
#include "pages/TableGridModel.h"
#include "pages/TableGridPanel.h"
#include "pages/TableGridView.h"
#include "shell/ChildFrame.h"
#include "shell/CommandIds.h"
#include "shell/DialogCurrency.h"
#include "shell/DialogNationality.h"
#include "shell/DialogTableChoice.h"
#include "shell/DocumentHandle.h"
#include "shell/FileDialogs.h"
#include "shell/MainFrame.h"
#include "shell/SettingsStore.h"
#include "shell/TillmateView.h"

using namespace tm_shell;
using namespace tm_test;
using tm_dialog::IdName;

namespace {

// Queues answers for the questions a new document asks: picks name exactly in the nationality
// list, then presses OK, and accepts the currency question that follows with OK.
void AnswerNewDocument(const QString& name) {
    WhenModal<CDialogNationality>([name](CDialogNationality* dialog) {
        auto* list = dialog->findChild<QListWidget*>(IdName(1022));
        list->setCurrentItem(list->findItems(name, Qt::MatchExactly).front());
        // Registered from inside the nationality handler, before its OK click, so the handler is
        // in place when the currency question opens.
        WhenModal<CDialogCurrency>([](CDialogCurrency* currency) {
            currency->findChild<QPushButton*>(IdName(1))->click();
        });
        dialog->findChild<QPushButton*>(IdName(1))->click();
    });
}

// Chooses table in the next table question (and, for an export, how CSV is written) and
// presses OK.
void AnswerTable(const QString& table, const QString& separator = ",", bool titles = false) {
    // The table list carries each table's name as item data, so findData selects by name rather
    // than by shown text.
    WhenModal<CDialogTableChoice>([table, separator, titles](CDialogTableChoice* dialog) {
        QComboBox* list = dialog->TableList();
        list->setCurrentIndex(list->findData(table));
        // The CSV separator and titles controls are found by object name and set only when the
        // dialog has them, so the same helper serves questions without them.
        if (auto* separators = dialog->findChild<QComboBox*>(QStringLiteral("csvSeparator"))) {
            separators->setCurrentIndex(separators->findData(separator));
            dialog->findChild<QCheckBox*>(QStringLiteral("csvTitles"))->setChecked(titles);
        }
        dialog->findChild<QPushButton*>(IdName(1))->click();
    });
}

CTillmateDoc& DocOf(DocumentHandle* handle) {
    return *handle->Document().ProgramDocument();
}

CTillmateView* ViewOf(DocumentHandle* handle, int window = 0) {
    return handle->Frames().at(window)->GetView();
}

QString Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void Write(const QString& path, const QByteArray& text) {
    QFile file(path);
    // QVERIFY inside a void helper returns from the helper only; the calling test continues after
    // a failure here.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

}  // namespace

class GridViewTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void gridAndFormShowTheSameRecord();
    void anEditInOneWindowShowsInTheOther();
    void exportWritesWhatTheCommandLineWrites();
    void importTakesWhatTheCommandLineTakes();
    void refusedImportChangesNothingAndSaysWhere();
    void navigationInSightAt1280x800();
    void roomToWorkAt1024x640();
    void ctrlTabMovesBetweenTheTabs();
    void fileDialogsStartInTheFolderLastUsed();

  private:
    DocumentHandle* NewItaly();
    void Command(DocumentHandle* handle, int id, int window = 0);
    // Keyboard and focus checks need the main frame to be the active window, so this waits until
    // it is.
    void Activate() {
        m_app->GetMainFrame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_app->GetMainFrame()));
    }
    // Finds the view's Form or Grid switch button by its object name.
    static QToolButton* Switch(CTillmateView* view, const char* name) {
        return view->findChild<QToolButton*>(QString::fromLatin1(name));
    }
    static void TypeInCell(CTableGrid* grid, int record, int column, const QString& text);
    // Runs tillmate-cli with the test's installation; its standard error on failure.
    QString RunCli(const QStringList& args);

    // Fresh settings for each test, made in init and dropped in cleanup.
    std::unique_ptr<IsolatedSettings> m_settings;
    // Collects prompts instead of showing them, so tests can check their text, caption and icon.
    tm_platform::RecordingPrompt m_prompt;
    // Keeps m_prompt installed for as long as it lives.
    std::unique_ptr<tm_platform::ScopedPrompt> m_installed;
    std::unique_ptr<CTillmateApp> m_app;
};

// Each test starts with its own settings, prompt hook and application, made by
// PrepareInstallation.
void GridViewTest::init() {
    m_settings = std::make_unique<IsolatedSettings>();
    PrepareInstallation(*m_settings, m_prompt, m_installed, m_app);
}

void GridViewTest::cleanup() {
    // Resets the file chooser a test installed, so its lambda cannot answer the next test's file
    // questions.
    tm_shell::SetFileChooser({});
    // Clearing the modified flag of every document leaves no unsaved changes when the application
    // is torn down.
    if (m_app)
        for (DocumentHandle* document : m_app->Documents()) document->SetModifiedFlag(false);
    // The application goes first, then the prompt hook it may still call, then the settings under
    // it.
    m_app.reset();
    m_installed.reset();
    m_settings.reset();
}

DocumentHandle* GridViewTest::NewItaly() {
    // The answers must be queued before OnFileNew opens its modal questions.
    AnswerNewDocument("ITALY");
    DocumentHandle* document = m_app->OnFileNew();
    // qFatal ends the run, since every caller would dereference the null handle.
    if (document == nullptr) qFatal("no new document");
    m_app->GetMainFrame()->show();
    return document;
}

// Runs a command as a user would on one window: activates that subwindow, checks that it makes
// handle the active document, refreshes the command state and requires the action to be enabled
// before triggering it.
void GridViewTest::Command(DocumentHandle* handle, int id, int window) {
    CMainFrame* frame = m_app->GetMainFrame();
    frame->MdiArea()->setActiveSubWindow(handle->Frames().at(window));
    QCOMPARE(frame->ActiveDocument(), handle);
    // An action's enabled state is current only after UpdateCommandUI.
    frame->UpdateCommandUI();
    QVERIFY(frame->Action(id)->isEnabled());
    frame->Action(id)->trigger();
}

// Edits a cell like a user. The model cell is mapped through the proxy, because sorting or
// filtering can move its row, then scrolled into view, clicked and double-clicked to open the
// editor.
void GridViewTest::TypeInCell(CTableGrid* grid, int record, int column, const QString& text) {
    const QModelIndex cell = grid->Proxy()->mapFromSource(grid->Model()->index(record, column));
    grid->View()->scrollTo(cell);
    const QPoint at = grid->View()->visualRect(cell).center();
    QTest::mouseClick(grid->View()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->View()->viewport(), Qt::LeftButton, {}, at);
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor != nullptr && editor != grid->View());
    // End then Shift+Home selects all the existing text, so the typed text replaces it.
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // Focus back on the view means the editor has closed and committed its text.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid->View()));
}

// An empty result means success, so tests compare it with QString(); a run over 60 s or a failing
// exit returns a message instead.
QString GridViewTest::RunCli(const QStringList& args) {
    QProcess cli;
    // The test's install directory comes first, so the CLI reads the same installation as the
    // test's application.
    cli.start(QStringLiteral(TILLMATE_CLI_PROGRAM),
              QStringList{"--install-dir", m_settings->InstallDir()} + args);
    if (!cli.waitForFinished(60000)) return QStringLiteral("tillmate-cli did not finish");
    if (cli.exitStatus() != QProcess::NormalExit || cli.exitCode() != 0)
        return QString::fromUtf8(cli.readAllStandardError());
    return QString();
}

void GridViewTest::gridAndFormShowTheSameRecord() {
    DocumentHandle* document = NewItaly();
    CTillmateView* view = ViewOf(document);
    CMyPropertySheet* sheet = view->GetSheet();
    CPpPlu* plu = sheet->Plu();
    QVERIFY(sheet->SetActivePage(sheet->indexOf(plu)));
    Activate();
    // Record 5 on the PLU page, its description typed but not yet stored.
    QTest::mouseClick(plu->GotoEdit(), Qt::LeftButton);
    plu->GotoEdit()->selectAll();
    QTest::keyClicks(plu->GotoEdit(), QStringLiteral("5"));
    QTest::mouseClick(plu->GotoButton(), Qt::LeftButton);
    QCOMPARE(plu->GetIndex(), 4);
    auto* description = plu->findChild<QLineEdit*>(tm_pages::IdName(1005));
    QTest::mouseClick(description, Qt::LeftButton);
    description->selectAll();
    QTest::keyClicks(description, QStringLiteral("FROM THE PAGE"));
    // Cleared here so that the later IsModified check shows the grid edit alone marks the
    // document.
    document->SetModifiedFlag(false);

    // The Grid switch shows the PLU grid on record 5, with what was typed.
    QTest::mouseClick(Switch(view, "gridSwitch"), Qt::LeftButton);
    QVERIFY(view->IsGridShown());
    QVERIFY(!view->SheetContainer()->isVisible());
    CTableGridPanel* panel = view->GridPanel();
    QVERIFY(panel && panel->isVisible());
    QCOMPARE(panel->CurrentTable(), std::string("plu"));
    CTableGrid* grid = panel->CurrentGrid();
    QCOMPARE(grid->CurrentRecord(), 4);
    // The switch to the grid stored the description still pending on the page, both in the grid's
    // model and in the document's record 4.
    QCOMPARE(grid->Model()->index(4, 1).data().toString(), QStringLiteral("FROM THE PAGE"));
    // The description is read as a fixed-width field of 20 characters.
    QCOMPARE(tm_pages::FieldText(DocOf(document).m_pPlu[4].description, 20),
             QStringLiteral("FROM THE PAGE"));
    m_app->GetMainFrame()->UpdateCommandUI();
    QVERIFY(m_app->GetMainFrame()->Action(ID_VIEW_GRID)->isChecked());

    // An edit in the grid marks the document and shows on the page, on the grid's record.
    TypeInCell(grid, 7, 1, QStringLiteral("FROM THE GRID"));
    QVERIFY(document->IsModified());
    QVERIFY(document->Frames().front()->isWindowModified());
    QCOMPARE(grid->CurrentRecord(), 7);
    QTest::mouseClick(Switch(view, "formSwitch"), Qt::LeftButton);
    QVERIFY(!view->IsGridShown());
    QVERIFY(view->SheetContainer()->isVisible());
    QVERIFY(!panel->isVisible());
    QCOMPARE(sheet->GetActivePage(), static_cast<CPropertyPage*>(plu));
    QCOMPARE(plu->GetIndex(), 7);
    QCOMPARE(description->text(), QStringLiteral("FROM THE GRID"));
    // The page shows record numbers 1-based, so index 7 shows 8.
    QCOMPARE(plu->CurrentEdit()->text(), QStringLiteral("8"));

    // Ctrl+G switches too, and the grid comes up on the page's table.
    QVERIFY(sheet->SetActivePage(sheet->indexOf(sheet->Clienti())));
    m_app->GetMainFrame()->UpdateCommandUI();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
    QVERIFY(view->IsGridShown());
    QCOMPARE(panel->CurrentTable(), std::string("clients"));
    // The whole sequence raised no prompt.
    QVERIFY(m_prompt.Entries().empty());
}

void GridViewTest::anEditInOneWindowShowsInTheOther() {
    DocumentHandle* document = NewItaly();
    // A second window on the same document: frame 0 will show the grids and frame 1 the pages.
    Command(document, ID_WINDOW_NEW);
    QCOMPARE(document->Frames().size(), 2);
    CTillmateView* gridView = ViewOf(document, 0);
    CTillmateView* pageView = ViewOf(document, 1);
    Command(document, ID_VIEW_GRID, 0);
    QVERIFY(gridView->IsGridShown());
    CTableGrid* grid = gridView->GridPanel()->Grid("plu");
    gridView->GridPanel()->ShowTable("plu", 0);

    // A page edit in the second window shows in the first window's grid at once.
    CMyPropertySheet* sheet = pageView->GetSheet();
    m_app->GetMainFrame()->MdiArea()->setActiveSubWindow(document->Frames().at(1));
    QVERIFY(sheet->SetActivePage(sheet->indexOf(sheet->Plu())));
    Activate();
    auto* description = sheet->Plu()->findChild<QLineEdit*>(tm_pages::IdName(1005));
    QTest::mouseClick(description, Qt::LeftButton);
    description->selectAll();
    QTest::keyClicks(description, QStringLiteral("PAGE EDIT"));
    // Clicking another field takes focus away from the description, which stores it.
    QTest::mouseClick(sheet->Plu()->findChild<QLineEdit*>(tm_pages::IdName(1023)),
                      Qt::LeftButton);  // leaving the field stores it
    // Cell (0, 1) is record 0's description.
    QCOMPARE(grid->Model()->index(0, 1).data().toString(), QStringLiteral("PAGE EDIT"));

    // A grid edit in the first window shows on the second window's page when it comes up.
    m_app->GetMainFrame()->MdiArea()->setActiveSubWindow(document->Frames().at(0));
    TypeInCell(grid, 0, 1, QStringLiteral("GRID EDIT"));
    m_app->GetMainFrame()->MdiArea()->setActiveSubWindow(document->Frames().at(1));
    // Read only after the second window is activated, so this checks that the page refreshes when
    // its window comes up.
    QCOMPARE(description->text(), QStringLiteral("GRID EDIT"));
}

void GridViewTest::exportWritesWhatTheCommandLineWrites() {
    DocumentHandle* document = NewItaly();
    CTillmateDoc& doc = DocOf(document);
    // A quote and a comma in the descriptions put the CSV quoting rules to the test when the two
    // exports are compared.
    tm_pages::SetFieldText(doc.m_pPlu[0].description, 20, std::string("CAFFE' \"ESPRESSO\""));
    tm_pages::SetFieldText(doc.m_pPlu[1].description, 20, std::string("Tea, green"));
    doc.m_pPlu[1].department = 3;
    // The CLI works on a file, so the document is saved first and both sides start from the same
    // data.
    const QString saved = m_settings->Root() + "/shop.kxn";
    QVERIFY(document->DoSave(saved, nullptr));

    // The part of each name before the dot names the table; the two plu passes differ only in the
    // file's extension.
    for (const QString& name : {QStringLiteral("plu.csv"), QStringLiteral("plu.json"),
                                QStringLiteral("options.csv")}) {
        const QString table = name.section(QLatin1Char('.'), 0, 0);
        const QString program = m_settings->Root() + "/program-" + name;
        const QString cli = m_settings->Root() + "/cli-" + name;
        // Returns the path only for the export question; any other file question gets an empty
        // string.
        tm_shell::SetFileChooser([program](QWidget*, FileQuestion question, const QString&) {
            return question == FileQuestion::ExportTable ? program : QString();
        });
        AnswerTable(table);
        Command(document, ID_FILE_EXPORT_TABLE);
        QVERIFY2(QFile::exists(program), qPrintable(name));
        QCOMPARE(RunCli({"export", saved, table, "-o", cli}), QString());
        QCOMPARE(Read(program), Read(cli));
        // Read gives an empty string for a missing file, so the equality above alone would pass if
        // both files were missing.
        QVERIFY(!Read(program).isEmpty());
    }
    // The last pass exported options, so the status bar names that table.
    QVERIFY(m_app->GetMainFrame()->statusBar()->currentMessage().startsWith("Exported options"));

    // For a spreadsheet that writes decimal commas: ';' and the columns' titles, as the
    // command line writes them; the next export offers the same.
    const QString program = m_settings->Root() + "/program-semicolon.csv";
    const QString cli = m_settings->Root() + "/cli-semicolon.csv";
    tm_shell::SetFileChooser([program](QWidget*, FileQuestion, const QString&) { return program; });
    // Semicolon separator with the titles row turned on, matching the CLI's --separator and
    // --titles.
    AnswerTable("plu", ";", true);
    Command(document, ID_FILE_EXPORT_TABLE);
    QCOMPARE(RunCli({"export", saved, "plu", "--separator", ";", "--titles", "-o", cli}),
             QString());
    QCOMPARE(Read(program), Read(cli));
    // Each title has the form "Title (field)", with the columns joined by ';'.
    QVERIFY2(Read(program).startsWith("Number (number);Description (description);Price (price);"),
             qPrintable(Read(program).left(80)));
    // The dialog's choices are kept as the CSV style setting, the one the next export offers.
    QCOMPARE(tm_shell::CsvStyleSetting().separator, ';');
    QVERIFY(tm_shell::CsvStyleSetting().titles);
    QVERIFY(m_prompt.Entries().empty());
}

void GridViewTest::importTakesWhatTheCommandLineTakes() {
    DocumentHandle* document = NewItaly();
    const QString saved = m_settings->Root() + "/shop.kxn";
    QVERIFY(document->DoSave(saved, nullptr));
    const QString csv = m_settings->Root() + "/prices.csv";
    // Records 1 and 3 with CRLF line ends; the second description is quoted because it holds a
    // comma.
    Write(csv, "number,description,price\r\n1,ESPRESSO,120\r\n3,\"CAPPUCCINO, BIG\",150\r\n");
    Command(document, ID_VIEW_GRID);
    CTableGrid* grid = ViewOf(document)->GridPanel()->Grid("plu");

    tm_shell::SetFileChooser([csv](QWidget*, FileQuestion question, const QString&) {
        return question == FileQuestion::ImportTable ? csv : QString();
    });
    AnswerTable("plu");
    Command(document, ID_FILE_IMPORT_TABLE);
    QVERIFY(m_prompt.Entries().empty());
    QVERIFY(document->IsModified());
    // QTRY because the grid may refresh only after events; record number 3 lands on row 2.
    QTRY_COMPARE(grid->Model()->index(2, 1).data().toString(), QStringLiteral("CAPPUCCINO, BIG"));
    // Two data lines were read and both changed a record.
    QVERIFY(m_app->GetMainFrame()->statusBar()->currentMessage().startsWith(
        "Imported 2 records into plu (2 changed)"));

    // The command line imports the same file into the saved document: both export alike.
    QCOMPARE(RunCli({"import", saved, "plu", csv}), QString());
    const QString program = m_settings->Root() + "/program.csv";
    tm_shell::SetFileChooser([program](QWidget*, FileQuestion, const QString&) { return program; });
    AnswerTable("plu");
    Command(document, ID_FILE_EXPORT_TABLE);
    const QString cli = m_settings->Root() + "/cli.csv";
    QCOMPARE(RunCli({"export", saved, "plu", "-o", cli}), QString());
    QCOMPARE(Read(program), Read(cli));
}

void GridViewTest::refusedImportChangesNothingAndSaysWhere() {
    DocumentHandle* document = NewItaly();
    const QString saved = m_settings->Root() + "/shop.kxn";
    QVERIFY(document->DoSave(saved, nullptr));
    // A copy of the PLU records before the import, compared byte for byte afterwards.
    const std::vector<RecPlu> before = DocOf(document).m_pPlu;
    const QString csv = m_settings->Root() + "/bad.csv";
    // The CLI reports two problem lines for this file, and they are enough to refuse the whole
    // import, first line included.
    Write(csv, "number,description,price\r\n1,ESPRESSO,120\r\n2,TEA,1.5\r\n900,X,1\r\n");
    tm_shell::SetFileChooser([csv](QWidget*, FileQuestion, const QString&) { return csv; });
    AnswerTable("plu");
    Command(document, ID_FILE_IMPORT_TABLE);

    // The problems as the command line tells them, and the document as it was.
    QProcess cli;
    // Run from Root with the relative name bad.csv, so the CLI's messages name the file as
    // "bad.csv:", which the filter below relies on.
    cli.setWorkingDirectory(m_settings->Root());
    cli.start(QStringLiteral(TILLMATE_CLI_PROGRAM),
              {"--install-dir", m_settings->InstallDir(), "import", saved, "plu", "bad.csv"});
    QVERIFY(cli.waitForFinished(60000));
    // Lines of text end in "\r\n" on Windows.
    QStringList cliLines =
        QString::fromUtf8(cli.readAllStandardError()).remove(QLatin1Char('\r')).split('\n');
    // Keeps only the lines that name the file and drops any other standard error output.
    cliLines = cliLines.filter(QStringLiteral("bad.csv:"));
    QCOMPARE(cliLines.size(), 2);
    QCOMPARE(m_prompt.Entries().size(), std::size_t(1));
    // The GUI's single warning is a count line followed by the CLI's problem lines, word for word.
    QCOMPARE(QString::fromStdString(m_prompt.Last().request.text),
             QStringLiteral("Nothing was imported: 2 problems.\n") + cliLines.join('\n'));
    QCOMPARE(m_prompt.Last().request.icon, tm_platform::PromptIcon::Warning);
    const std::vector<RecPlu>& after = DocOf(document).m_pPlu;
    // The comparison spans the earlier size, so record contents and the document's flag must both
    // be unchanged.
    QVERIFY(std::memcmp(before.data(), after.data(), before.size() * sizeof(RecPlu)) == 0);
    QVERIFY(!document->IsModified());
}

void GridViewTest::navigationInSightAt1280x800() {
    DocumentHandle* document = NewItaly();
    CMainFrame* frame = m_app->GetMainFrame();
    frame->resize(1280, 800);
    // A maximized child frame inside a 1280 x 800 main frame; processEvents lets the layout settle
    // before anything is measured.
    document->Frames().front()->showMaximized();
    QCoreApplication::processEvents();
    CTillmateView* view = ViewOf(document);
    CMyPropertySheet* sheet = view->GetSheet();
    for (int k = 0; k < sheet->GetPageCount(); ++k) {
        auto* page = dynamic_cast<CRecordPage*>(sheet->GetPage(k));
        // Only pages derived from CRecordPage have the navigation buttons checked here.
        if (page == nullptr) continue;
        QVERIFY(sheet->SetActivePage(k));
        QCoreApplication::processEvents();
        // The "<", ">" and "Go to" buttons stand in the part of the page the window shows.
        QWidget* area = view->viewport();
        for (QWidget* button : {static_cast<QWidget*>(page->NextButton()),
                                static_cast<QWidget*>(page->GotoButton())}) {
            // The button's rectangle in the view viewport's coordinates must lie fully inside it,
            // and the second check does the same inside the page container's own scroll viewport.
            const QRect shown(button->mapTo(area, QPoint(0, 0)), button->size());
            QVERIFY2(area->rect().contains(shown) && button->isVisible(),
                     qPrintable(page->GetCaption()));
            const QRect inSheet(button->mapTo(view->SheetContainer()->viewport(), QPoint(0, 0)),
                                button->size());
            QVERIFY2(view->SheetContainer()->viewport()->rect().contains(inSheet),
                     qPrintable(page->GetCaption()));
        }
    }
}

void GridViewTest::roomToWorkAt1024x640() {
    DocumentHandle* document = NewItaly();
    CMainFrame* frame = m_app->GetMainFrame();
    frame->resize(1024, 640);
    document->Frames().front()->showMaximized();
    QCoreApplication::processEvents();
    CTillmateView* view = ViewOf(document);
    const auto wholeInSight = [view](QWidget* widget) {
        const QRect shown(widget->mapTo(view->viewport(), QPoint(0, 0)), widget->size());
        return widget->isVisible() && view->viewport()->rect().contains(shown);
    };
    // Nothing of the view hides behind its scroll bars: the safe-send options and the clock
    // are in sight as they are.
    QCOMPARE(view->verticalScrollBar()->maximum(), 0);
    QVERIFY(wholeInSight(view->findChild<QCheckBox*>(QStringLiteral("backupBeforeSend"))));
    QVERIFY(wholeInSight(view->findChild<QCheckBox*>(QStringLiteral("verifyAfterSend"))));
    QVERIFY(wholeInSight(view->findChild<QLineEdit*>(IdName(1000))));

    // A page scrolled to its end leaves its tabs in sight at the top.
    CMyPropertySheet* sheet = view->GetSheet();
    QScrollBar* bar = view->SheetContainer()->verticalScrollBar();
    // At this size the page container must scroll, or the checks below would prove nothing.
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    const QPoint tabs = sheet->tabBar()->mapTo(view->SheetContainer()->viewport(), QPoint(0, 0));
    // Scrolled to the end, the tab bar's top still lies within its own height of the viewport's
    // top, so the tabs stay in sight.
    QVERIFY2(tabs.y() >= 0 && tabs.y() < sheet->tabBar()->height(),
             qPrintable(QString::number(tabs.y())));
    // ... also after a move to another tab.
    QVERIFY(sheet->SetActivePage(sheet->indexOf(sheet->Plu())));
    QCoreApplication::processEvents();
    bar->setValue(bar->maximum());
    // After the tab change and a new scroll to the end, the tabs sit at the same height as before.
    QCOMPARE(sheet->tabBar()->mapTo(view->SheetContainer()->viewport(), QPoint(0, 0)).y(),
             tabs.y());

    // The console folds away and gives the pages its room; the choice holds for new windows,
    // and a move to the console (F6) shows it again.
    auto* toggle = view->findChild<QToolButton*>(QStringLiteral("consoleToggle"));
    QWidget* console = view->findChild<QWidget*>(QStringLiteral("console"));
    const int pagesBefore = view->SheetContainer()->height();
    toggle->click();
    QCoreApplication::processEvents();
    QVERIFY(view->IsConsoleCollapsed() && !console->isVisible());
    // Folding the console must give the pages more than 100 pixels.
    QVERIFY(view->SheetContainer()->height() > pagesBefore + 100);
    Command(document, ID_WINDOW_NEW);
    // The folded state carries over to a window opened afterwards.
    QVERIFY(ViewOf(document, 1)->IsConsoleCollapsed());
    // FocusNextPane(true) stands for F6 here: moving to the console unfolds it and unchecks the
    // toggle.
    view->FocusNextPane(true);
    QVERIFY(!view->IsConsoleCollapsed() && console->isVisible());
    QVERIFY(!toggle->isChecked());
}

void GridViewTest::ctrlTabMovesBetweenTheTabs() {
    DocumentHandle* document = NewItaly();
    Activate();
    CTillmateView* view = ViewOf(document);
    CMyPropertySheet* sheet = view->GetSheet();
    QVERIFY(sheet->SetActivePage(sheet->indexOf(sheet->Plu())));
    // Waits until focus is inside the view, so the key clicks below reach it.
    QTRY_VERIFY(view->isAncestorOf(QApplication::focusWidget()));
    const int plu = sheet->currentIndex();
    // Sends to whichever widget has focus at the moment, since focus moves as the tabs change.
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    };
    // Ctrl+Tab and Ctrl+PageDown step forward one tab, Ctrl+Shift+Backtab and Ctrl+PageUp step
    // back; the checks need two tabs after PLU.
    key(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(sheet->currentIndex(), plu + 1);
    key(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(sheet->currentIndex(), plu + 2);
    key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(sheet->currentIndex(), plu + 1);
    key(Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(sheet->currentIndex(), plu);
    // From the first tab back to the last one shown.
    QVERIFY(sheet->SetActivePage(0));
    // Stepping back from the first tab wraps to the last visible one, found by walking down from
    // count - 1 past hidden tabs.
    view->MoveToNextTab(false);
    int last = sheet->count() - 1;
    while (!sheet->isTabVisible(last)) --last;
    QCOMPARE(sheet->currentIndex(), last);
    // The grids' tabs the same way.
    Command(document, ID_VIEW_GRID);
    auto* tabs = view->GridPanel()->findChild<QTabWidget*>();
    const int table = tabs->currentIndex();
    key(Qt::Key_PageDown, Qt::ControlModifier);
    // The grid tabs wrap forward too, hence the modulo on the count.
    QCOMPARE(tabs->currentIndex(), (table + 1) % tabs->count());
}

void GridViewTest::fileDialogsStartInTheFolderLastUsed() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // With no folder used yet, files start in the Documents folder when it exists, otherwise in
    // the home folder.
    const QString first = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    QCOMPARE(tm_shell::StartPath(QStringLiteral("Tillmate1.kxn")),
             QDir(first).filePath(QStringLiteral("Tillmate1.kxn")));
    const QString folder = m_settings->Root() + "/shop";
    QVERIFY(QDir().mkpath(folder));
    tm_shell::SetFileChooser(
        [folder](QWidget*, FileQuestion, const QString&) { return folder + "/a.kxn"; });
    QCOMPARE(tm_shell::AskFileName(nullptr, FileQuestion::SaveDocument, "a.kxn"),
             folder + "/a.kxn");
    // Answering a file question records the chosen file's folder as the start folder.
    QCOMPARE(tm_shell::StartFolder(), folder);
    QCOMPARE(tm_shell::StartPath(QStringLiteral("b.kxn")), folder + "/b.kxn");
    // A path that already names its folder comes back unchanged.
    QCOMPARE(tm_shell::StartPath(QStringLiteral("/elsewhere/c.kxn")),
             QStringLiteral("/elsewhere/c.kxn"));
}

QTEST_MAIN(GridViewTest)
#include "GridViewTest.moc"
