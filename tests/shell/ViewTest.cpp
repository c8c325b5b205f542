/*
 * Builds a CTillmateView console over a FakeDocument held by a DocumentHandle, with no main frame,
 * and checks it through widgets found by IdName of their numeric ids. The tests cover the
 * console's initial controls, the 38400 option as the document's version sets it, worker-thread
 * updates reaching the GUI thread, focus moving between console and pages, and the report as HTML
 * and PDF. init gives each test function its own DocumentLog, so no test sees another's log.
 */
#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <QtTest>
#include <thread>

#include "ShellFixture.h"
#include "dialog/SysText.h"
#include "shell/ChildFrame.h"
#include "shell/DocumentHandle.h"
#include "shell/DocumentReport.h"
#include "shell/FloatingBar.h"
#include "shell/TillmateView.h"

using tm_dialog::IdName;
using namespace tm_test;

namespace {

// A document handle with a view on it, outside any main frame.
struct ViewOnDocument {
    // The raw pointer is taken before ownership moves into the handle, so tests can change the
    // document's fields later. OnInitialUpdate fills the console from the document, and show gives
    // the focus and layout tests a visible window.
    explicit ViewOnDocument(std::shared_ptr<DocumentLog> log, const char* nationality = "ITALY",
                            const char* version = "2.2") {
        auto document = std::make_unique<FakeDocument>(log);
        document->m_nationality = nationality;
        document->m_version = version;
        fake = document.get();
        handle = std::make_unique<tm_shell::DocumentHandle>(std::move(document));
        handle->SetTitle("Tillmate1");
        view = std::make_unique<CTillmateView>(handle.get());
        view->OnInitialUpdate();
        view->resize(900, 900);
        view->show();
    }
    FakeDocument* fake;
    // Members are destroyed in reverse order, so the view goes before the handle it was built on.
    std::unique_ptr<tm_shell::DocumentHandle> handle;
    std::unique_ptr<CTillmateView> view;
};

}  // namespace

class ViewTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { m_log = std::make_shared<DocumentLog>(); }

    void consoleHasItsControls();
    void initialUpdateFillsTheConsole_data();
    void initialUpdateFillsTheConsole();
    void laterUpdatesApplyThe38400Rule();
    void workerRefreshAndTextsReachTheGuiThread();
    void nextPaneMovesBetweenPagesAndConsole();
    void reportHtmlHoldsCoverAndTablesEscaped();
    void reportPrintsToPdf();

  private:
    std::shared_ptr<DocumentLog> m_log;
};

void ViewTest::consoleHasItsControls() {
    ViewOnDocument on(m_log);
    const std::pair<int, const char*> buttons[] = {
        {1003, "Load Nvram from Kx400"}, {1004, "Stop Load/Send"}, {1006, "Send Nvram to Kx400"},
        {1021, "Upgrade Kx400"},         {1010, "Load"},           {1012, "Set"},
    };
    for (const auto& [id, text] : buttons) {
        auto* button = on.view->findChild<QPushButton*>(IdName(id));
        QVERIFY2(button, text);
        QCOMPARE(button->text(), QString(text));
        // No command has been bound to the view, so every console button starts disabled.
        QVERIFY(!button->isEnabled());  // no job has been given to the view
    }
    const std::pair<int, const char*> fields[] = {
        {1000, "No time read"},
        {1018, "Comunication port not init."},
        {1025, "ITALY"},
        {1027, "No active thread..."},
    };
    for (const auto& [id, text] : fields) {
        auto* field = on.view->findChild<QLineEdit*>(IdName(id));
        QVERIFY(field && field->isReadOnly());
        QCOMPARE(field->text(), QString(text));
    }
    QCOMPARE(on.view->findChild<QCheckBox*>(IdName(1117))->text(), QString("Enable/Disable"));
    QVERIFY(on.view->findChild<QProgressBar*>(IdName(1002)));
    auto* activity = on.view->findChild<CFloatingBar*>(IdName(1008));
    QVERIFY(activity);
    QCOMPARE(activity->Get_m_bRunning(), 0);
    QStringList groups;
    for (QGroupBox* group : on.view->findChildren<QGroupBox*>()) groups << group->title();
    for (const char* title : {"Data and time for Kx400", "Autoset baud rate 38400 bps",
                              "Comunication selected port", "Nationality", "Active Thread..."})
        QVERIFY2(groups.contains(title), title);
    QVERIFY(on.view->SheetContainer());
    QCOMPARE(on.view->SheetContainer()->objectName(), IdName(1118));
}

// Versions 2.2 and 2.0 check and enable the 38400 option, while 1.5 leaves it unchecked and
// disabled.
void ViewTest::initialUpdateFillsTheConsole_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("fast");
    QTest::newRow("2.2") << "2.2" << true;
    QTest::newRow("2.0") << "2.0" << true;
    QTest::newRow("1.5") << "1.5" << false;
}

void ViewTest::initialUpdateFillsTheConsole() {
    QFETCH(QString, version);
    QFETCH(bool, fast);
    ViewOnDocument on(m_log, "SWEDISH", version.toLatin1().constData());
    auto* option = on.view->findChild<QCheckBox*>(IdName(1117));
    QCOMPARE(option->isChecked(), fast);
    QCOMPARE(option->isEnabled(), fast);
    QCOMPARE(on.view->Get_m_b38400(), fast ? 1 : 0);
    QCOMPARE(on.view->findChild<QLineEdit*>(IdName(1025))->text(), QString("SWEDISH"));
    // The block progress bar counts in percent, up to 100.
    QCOMPARE(on.view->BlockBar()->maximum(), 100);
}

void ViewTest::laterUpdatesApplyThe38400Rule() {
    ViewOnDocument on(m_log, "ITALY", "2.2");
    auto* option = on.view->findChild<QCheckBox*>(IdName(1117));
    // Each click flips the flag: the first click gives 0 and the second gives 1.
    option->click();
    QCOMPARE(on.view->Get_m_b38400(), 0);
    option->click();
    QCOMPARE(on.view->Get_m_b38400(), 1);

    on.fake->m_version = "1.4";  // a load from an old register
    // A later update with version 1.4 clears the option and the flag, yet leaves the option
    // enabled. This differs from the initial update with 1.5, which disables it.
    on.view->OnUpdate();
    QVERIFY(!option->isChecked());
    QVERIFY(option->isEnabled());
    QCOMPARE(on.view->Get_m_b38400(), 0);
}

void ViewTest::workerRefreshAndTextsReachTheGuiThread() {
    ViewOnDocument on(m_log, "ITALY");
    on.fake->m_nationality = "ENGLISH";
    // The worker thread touches the view only through the refresh callback and the setters, so
    // these must hand their work to the GUI thread.
    std::thread worker([&on] {
        on.fake->m_refresh(0, 1);
        on.view->SetPortText("/dev/ttyUSB0 9600,N,8,1");
        on.view->SetJobText(20);
        on.view->SetClockText("12-03-24 10:15");
    });
    worker.join();
    // QTRY_COMPARE runs the event loop until the queued updates arrive. The two plain comparisons
    // after it rely on those waits having already let the loop run.
    QTRY_COMPARE(on.view->findChild<QLineEdit*>(IdName(1025))->text(), QString("ENGLISH"));
    QTRY_COMPARE(on.view->findChild<QLineEdit*>(IdName(1018))->text(),
                 QString("/dev/ttyUSB0 9600,N,8,1"));
    QCOMPARE(on.view->findChild<QLineEdit*>(IdName(1027))->text(), QString("Send Nvr to Kx400"));
    QCOMPARE(on.view->findChild<QLineEdit*>(IdName(1000))->text(), QString("12-03-24 10:15"));

    const std::pair<int, const char*> jobs[] = {
        {10, "Load Nvr from Kx400"}, {30, "Kx400 upgrade firmware"}, {0, "No active thread..."}};
    // JobText turns a job number into its text, and 0 gives the idle text.
    for (const auto& [job, text] : jobs) QCOMPARE(CTillmateView::JobText(job), std::string(text));
}

void ViewTest::nextPaneMovesBetweenPagesAndConsole() {
    ViewOnDocument on(m_log);
    on.view->activateWindow();
    // Focus is reported only for an active window, so the test waits for it before moving between
    // panes.
    QVERIFY(QTest::qWaitForWindowActive(on.view.get()));
    // Binding command 32775 enables console button 1003, which gives the first command a place to
    // move focus to.
    on.view->SetCommand(32775, {[] {}, {}});  // an enabled console button to land on
    QVERIFY(on.view->RunCommand(57680, false));
    QCOMPARE(QApplication::focusWidget(), on.view->findChild<QPushButton*>(IdName(1003)));
    QVERIFY(on.view->RunCommand(57681, false));
    // The second command moves focus back into the sheet container, either to a page inside it or
    // to the container itself.
    QVERIFY(on.view->SheetContainer()->isAncestorOf(QApplication::focusWidget()) ||
            QApplication::focusWidget() == on.view->SheetContainer());
}

void ViewTest::reportHtmlHoldsCoverAndTablesEscaped() {
    auto document = std::make_unique<FakeDocument>(m_log);
    document->m_nationality = "ITALY";
    const QString html = tm_shell::ReportHtml(document->BuildReport());
    // The cover's title wraps the nationality in angle brackets, so it must come out escaped.
    QVERIFY(html.contains("Kx400 &lt;ITALY&gt;"));
    // A label and its value stand apart.
    QVERIFY(html.contains("<td class=\"label\">Nationality:&nbsp;&nbsp;</td><td>ITALY</td>"));
    // A table's title heads the table itself, so that it never stands alone at a page's foot.
    QVERIFY(html.contains("<thead><tr><th class=\"title\" colspan=\"3\">VAT rates</th></tr><tr>"));
    QVERIFY(!html.contains("<h2>"));
    QVERIFY(html.contains("<th>Description</th>"));
    // Table cells are escaped, so the test description R&D <b> never turns into bold markup.
    QVERIFY(html.contains("<td>R&amp;D &lt;b&gt;</td>"));
    QVERIFY(!html.contains("<b>"));

    // Windows-1252 texts print as what they are.
    tm_shell::ReportContent content;
    // The title's bytes are Windows-1252, and they must come out as the characters the test
    // expects rather than as undecoded bytes.
    content.title = "Lined\xEC \x80";
    QVERIFY(tm_shell::ReportHtml(content).contains(QString::fromUtf8("Linedì €")));
}

void ViewTest::reportPrintsToPdf() {
    tm_shell::ReportContent content;
    content.title = "Tillmate1";
    content.cover = {{"Nationality", "ITALY"}};
    tm_shell::ReportTable plu{"PLU", {"#", "Description", "Price"}, {}};
    // Three hundred rows of PLU make the report long enough to need more than one page.
    for (int i = 1; i <= 300; ++i)
        plu.rows.push_back({std::to_string(i), "Description " + std::to_string(i), "0"});
    content.tables.push_back(plu);

    // The temporary directory and the PDF in it are removed when the test ends.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("report.pdf"));
    tm_shell::PrintReport(content, &printer);
    QFile pdf(dir.filePath("report.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // A PDF header and more than 2000 bytes show that something was actually printed, not just an
    // empty file created.
    QVERIFY(bytes.size() > 2000);
    // 300 records do not fit one page.
    std::unique_ptr<QTextDocument> laidOut(tm_shell::NewReportDocument(content));
    laidOut->documentLayout()->setPaintDevice(&printer);
    // Laying out against the printer's page rectangle in device pixels makes the page count follow
    // the printer's page size.
    laidOut->setPageSize(printer.pageRect(QPrinter::DevicePixel).size());
    QVERIFY(laidOut->pageCount() >= 2);
}

QTEST_MAIN(ViewTest)
#include "ViewTest.moc"
