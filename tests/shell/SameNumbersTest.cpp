// A document loaded from the simulated register shows the same department and VAT numbers on
// its pages, in its print report and in the command line's export; an edit on its pages is a
// change that closing asks to save.

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <sstream>

#include "ShellFixture.h"
#include "cli/TmCli.h"
#include "dialog/SysText.h"
#include "pages/MyPropertySheet.h"
#include "pages/PpPlu.h"
#include "pages/PropReparti.h"
#include "platform/Clock.h"
#include "shell/ChildFrame.h"
#include "shell/DocumentHandle.h"
#include "shell/MainFrame.h"
#include "shell/TillmateView.h"

using tm_dialog::IdName;
using namespace tm_test;

namespace {

// The CSV cells of record number (1-based) in an export.
QStringList CsvRow(const std::string& csv, int number) {
    // Reads the export one line at a time. Cells are split at commas outside double quotes, and
    // the quotes themselves are dropped, so the line "a,b",c gives the two cells a,b and c.
    std::istringstream lines(csv);
    std::string line;
    while (std::getline(lines, line)) {
        // Drops a trailing carriage return so CRLF files split the same as LF ones; otherwise the
        // last cell would end in '\r'.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Starts with one empty cell, so even an empty line has a first cell to compare.
        QStringList cells{QString()};
        bool quoted = false;
        for (const char c : line) {
            if (c == '"')
                quoted = !quoted;
            else if (c == ',' && !quoted)
                cells << QString();
            else
                cells.back() += QLatin1Char(c);
        }
        // A record is found by its first cell holding the record number as text: number 2 matches
        // a line that begins "2,". When no line matches, the empty list's value() gives an empty
        // string, so a later QCOMPARE fails instead of crashing.
        if (cells.front() == QString::number(number)) return cells;
    }
    return {};
}

// Returns the first table whose title starts with prefix, because rfind from position 0 only
// matches at the start: "PLU" finds "PLU list" but not "Old PLU". Returns null when no title
// matches.
const tm_shell::ReportTable* Table(const tm_shell::ReportContent& report, const char* prefix) {
    for (const tm_shell::ReportTable& table : report.tables)
        if (table.title.rfind(prefix, 0) == 0) return &table;
    return nullptr;
}

}  // namespace

class SameNumbersTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void pagesPrintAndExportAgreeOnALoadedDocument();
    void anEditOnThePluPageAsksToBeSaved();

  private:
    // Runs the command line in-process on the test's installation.
    std::string Cli(std::vector<std::string> args, int* status = nullptr);
    QString LoadFromTheRegister();

    std::unique_ptr<IsolatedSettings> m_settings;
    tm_platform::RecordingPrompt m_prompt;
    std::unique_ptr<tm_platform::ScopedPrompt> m_installed;
    std::unique_ptr<CTillmateApp> m_app;
    // The clock the command line sees, installed only for the length of each Cli call by the
    // ScopedClock there.
    tm_platform::ManualClock m_clock;
};

void SameNumbersTest::init() {
    m_settings = std::make_unique<IsolatedSettings>();
    PrepareInstallation(*m_settings, m_prompt, m_installed, m_app);
}

void SameNumbersTest::cleanup() {
    // Documents are marked unmodified before the program goes, so closing them asks nothing. The
    // program, the prompt guard and the settings are then released in the reverse of the order
    // init made them.
    if (m_app)
        for (tm_shell::DocumentHandle* document : m_app->Documents())
            document->SetModifiedFlag(false);
    m_app.reset();
    m_installed.reset();
    m_settings.reset();
}

std::string SameNumbersTest::Cli(std::vector<std::string> args, int* status) {
    // The install directory goes first so every command runs on this test's installation.
    args.insert(args.begin(), {"--install-dir", m_settings->InstallDir().toStdString()});
    tm_platform::ScopedClock clock(m_clock);
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    tm_cli::CliIo io{in, out, err, false, nullptr, nullptr};
    const int result = tm_cli::TmCli(io).Run(args);
    if (status) *status = result;
    // Only a failed run is logged, with its error stream; the output is returned whatever the
    // status.
    if (result != 0) qWarning("tillmate-cli: %s", err.str().c_str());
    return out.str();
}

QString SameNumbersTest::LoadFromTheRegister() {
    // The file lives under the test's temporary root, so it goes away with the settings.
    const QString file = m_settings->Root() + "/loaded.kxn";
    int status = -1;
    Cli({"--yes", "load", "-o", file.toStdString()}, &status);
    // An empty name means the load failed, which each caller checks before using the file.
    return status == 0 ? file : QString();
}

void SameNumbersTest::pagesPrintAndExportAgreeOnALoadedDocument() {
    const QString file = LoadFromTheRegister();
    QVERIFY(!file.isEmpty());
    // Both exports are read from the file before the shell opens it, so each view of the numbers
    // comes from the same file on its own.
    const std::string plu = Cli({"export", file.toStdString(), "plu"});
    const std::string departments = Cli({"export", file.toStdString(), "departments"});

    tm_shell::DocumentHandle* document = m_app->OpenDocumentFile(file);
    QVERIFY(document);
    CMyPropertySheet* sheet = document->Frames().front()->GetView()->GetSheet();
    const tm_shell::ReportContent report = document->Document().BuildReport();
    const tm_shell::ReportTable* pluTable = Table(report, "PLU");
    const tm_shell::ReportTable* departmentTable = Table(report, "Departments");
    QVERIFY(pluTable && departmentTable);

    // The coffee is in the drinks, department 2, wherever it is shown.
    QVERIFY(sheet->SetActivePage(sheet->indexOf(sheet->Plu())));
    auto* department = sheet->Plu()->findChild<QComboBox*>(IdName(1028));
    QCOMPARE(sheet->Plu()->findChild<QLineEdit*>(IdName(1005))->text(),
             QStringLiteral("CAFFE' ESPRESSO"));
    QCOMPARE(department->currentText(), QStringLiteral("2"));
    // Column 3 holds the department in both the report's first PLU row and CSV record 1, and both
    // must match the page's combo.
    QCOMPARE(QString::fromStdString(pluTable->rows[0][3]), department->currentText());
    QCOMPARE(CsvRow(plu, 1).value(3), department->currentText());
    QVERIFY(sheet->SetActivePage(sheet->indexOf(sheet->Reparti())));
    QVERIFY(sheet->Reparti()->findChild<QLineEdit*>(IdName(1002))->text().isEmpty() == false);
    // Going to department 2 makes the department page show the drinks, so the VAT combos below
    // belong to that department.
    sheet->Reparti()->GotoEdit()->setText(QStringLiteral("2"));
    sheet->Reparti()->OnGoto();
    QCOMPARE(sheet->Reparti()->findChild<QLineEdit*>(IdName(1002))->text(),
             QStringLiteral("BEVANDE"));

    // The VAT rates of a department, by their numbers on the VAT page.
    auto* vat1 = sheet->Reparti()->findChild<QComboBox*>(IdName(1074));
    auto* vat2 = sheet->Reparti()->findChild<QComboBox*>(IdName(1007));
    // Department 2 is CSV record 2 and the report table's second row, rows[1]; columns 6 and 7
    // hold the two VAT numbers in both.
    const QStringList row = CsvRow(departments, 2);
    QCOMPARE(QString::fromStdString(departmentTable->rows[1][6]), vat1->currentText());
    QCOMPARE(QString::fromStdString(departmentTable->rows[1][7]), vat2->currentText());
    QCOMPARE(row.value(6), vat1->currentText());
    QCOMPARE(row.value(7), vat2->currentText());
    QCOMPARE(vat1->currentText(), QStringLiteral("1"));
}

void SameNumbersTest::anEditOnThePluPageAsksToBeSaved() {
    const QString file = LoadFromTheRegister();
    QVERIFY(!file.isEmpty());
    tm_shell::DocumentHandle* document = m_app->OpenDocumentFile(file);
    QVERIFY(document);
    CMainFrame* frame = m_app->GetMainFrame();
    QVERIFY(QTest::qWaitForWindowActive(frame));
    CMyPropertySheet* sheet = document->Frames().front()->GetView()->GetSheet();
    QVERIFY(sheet->SetActivePage(sheet->indexOf(sheet->Plu())));
    auto* description = sheet->Plu()->findChild<QLineEdit*>(IdName(1005));
    auto* price = sheet->Plu()->findChild<QLineEdit*>(IdName(1023));
    // Clicking into the price field moves focus off the description, and after that the edit must
    // count as a change.
    QTest::mouseClick(description, Qt::LeftButton);
    description->selectAll();
    QTest::keyClicks(description, QStringLiteral("CAFFE LUNGO"));
    QTest::mouseClick(price, Qt::LeftButton);
    QVERIFY(document->IsModified());
    QVERIFY(frame->isWindowModified());
    QVERIFY(frame->windowTitle().contains(QStringLiteral("[*]")));

    // Closing asks; Cancel keeps the window and the edit.
    m_prompt.Clear();
    m_prompt.QueueAnswer(tm_platform::PromptAnswer::Cancel);
    frame->OnCommand(57602);  // File > Close
    // Lets any queued handling of the close run before the counts are checked.
    QCoreApplication::processEvents();
    QCOMPARE(m_prompt.Entries().size(), std::size_t(1));
    QCOMPARE(m_prompt.Last().request.buttons, tm_platform::PromptButtons::YesNoCancel);
    QCOMPARE(m_app->Documents().size(), 1);
    QCOMPARE(description->text(), QStringLiteral("CAFFE LUNGO"));
}

QTEST_MAIN(SameNumbersTest)
#include "SameNumbersTest.moc"
