// "Send to many registers...": a small fleet edited in the dialog's table, saved, started and
// sent, with a dead port among live kx400-sim registers; the one question is asked on the GUI
// thread with every register's preview, each row shows its result and the report lies beside
// the fleet file. Under the Italian translation its stages, results, messages and the fleet
// file's problems are Italian, and the report keeps the words scripts read.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QThread>

#include "ShellFixture.h"
#include "SimProcess.h"
#include "shell/FleetDialog.h"
#include "shell/ProgramLanguage.h"

using namespace tm_test;

class FleetDialogTest : public QObject {
    Q_OBJECT
  private slots:
    // Each test gets a fleet folder with a docs subfolder. Fleet files are saved in that folder,
    // and their rows name documents such as docs/shop.kxn.
    void init();
    void cleanup();
    void aFleetEditedStartedAndReported();
    void noToTheQuestionSendsNothing();
    void aTableWithProblemsIsNotStarted();
    void stopTakesEveryRegisterOffBeforeItIsWritten();
    void anItalianUserReadsTheRunInItalian();
    void anItalianUserReadsTheFleetsProblemsInItalian();

  private:
    // A document made by the command line, in the fleet's folder.
    QString MakeDocument(const QString& name);
    // Fills the table through the dialog's buttons and cells.
    void FillTable(tm_shell::FleetDialog& dialog, const QStringList& rows);
    void RunToTheEnd(tm_shell::FleetDialog& dialog);
    QPushButton* Button(tm_shell::FleetDialog& dialog, const char* name) {
        return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    std::unique_ptr<IsolatedSettings> m_settings;
    tm_platform::RecordingPrompt m_prompt;
    std::unique_ptr<tm_platform::ScopedPrompt> m_installed;
    std::unique_ptr<CTillmateApp> m_app;
    QString m_folder;
};

void FleetDialogTest::init() {
    m_settings = std::make_unique<IsolatedSettings>();
    PrepareInstallation(*m_settings, m_prompt, m_installed, m_app);
    m_folder = m_settings->Root() + "/fleet";
    QDir().mkpath(m_folder + "/docs");
}

void FleetDialogTest::cleanup() {
    m_app.reset();
    m_installed.reset();
    m_settings.reset();
}

// Runs the command-line program through the shell to make an ITALY document at docs/<name>, with
// its output silenced and the paths single-quoted. A non-zero exit gives an empty string, which
// each test checks.
QString FleetDialogTest::MakeDocument(const QString& name) {
    const QString path = m_folder + "/docs/" + name;
    const std::string command = std::string("'") + TILLMATE_CLI_PROGRAM + "' --install-dir '" +
                                m_settings->InstallDir().toStdString() + "' new ITALY -o '" +
                                path.toStdString() + "' > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return QString();
    return path;
}

// Each row is "name,port,document". The add button appends a row whose first three cells are then
// set, so every row string must split into at least three parts.
void FleetDialogTest::FillTable(tm_shell::FleetDialog& dialog, const QStringList& rows) {
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("fleetTable"));
    QVERIFY(table);
    for (const QString& row : rows) {
        Button(dialog, "addRowButton")->click();
        const int at = table->rowCount() - 1;
        const QStringList cells = row.split(',');
        for (int column = 0; column < 3; ++column) table->item(at, column)->setText(cells[column]);
    }
}

// The spy is made before Start, so a quick finish is not missed. Start must be disabled while the
// run lasts, and the wait allows two minutes.
void FleetDialogTest::RunToTheEnd(tm_shell::FleetDialog& dialog) {
    QSignalSpy ended(&dialog, &tm_shell::FleetDialog::finished);
    Button(dialog, "startButton")->click();
    QVERIFY(dialog.Running());
    QVERIFY(!Button(dialog, "startButton")->isEnabled());
    QVERIFY(ended.wait(120000));
    QVERIFY(!dialog.Running());
}

void FleetDialogTest::aFleetEditedStartedAndReported() {
    QVERIFY(!MakeDocument("shop.kxn").isEmpty());
    // Two simulated registers, each with its own image file. Device() is the port the rows name,
    // and it is empty if a simulator did not start.
    tm_cli_test::SimProcess first(m_settings->InstallDir().toStdString(),
                                  (m_settings->Root() + "/r1.nvr").toStdString());
    tm_cli_test::SimProcess second(m_settings->InstallDir().toStdString(),
                                   (m_settings->Root() + "/r2.nvr").toStdString());
    QVERIFY(!first.Device().empty() && !second.Device().empty());

    tm_shell::FleetDialog dialog;
    const QString fleetPath = m_folder + "/north.csv";
    // Only the save question gets a path and open questions get none. The table is saved there, as
    // FleetPath and the reopened fleet confirm.
    dialog.chooseFile = [fleetPath](const QString&, bool save, const QString&) {
        return save ? fleetPath : QString();
    };
    QStringList asked;
    Qt::HANDLE askedOn = nullptr;
    // Records the question, the previews and the thread the call ran on. Answering true lets the
    // sending go on.
    dialog.confirm = [&](const QString& question, const QString& previews) {
        asked << question << previews;
        askedOn = QThread::currentThreadId();
        return true;
    };
    dialog.show();
    // Four rows: two live registers, a port that does not exist, and a spare that is removed
    // before the start.
    FillTable(dialog, {"shop1," + QString::fromStdString(first.Device()) + ",docs/shop.kxn",
                       "gone,/dev/no-such-register,docs/shop.kxn",
                       "shop2," + QString::fromStdString(second.Device()) + ",docs/shop.kxn",
                       "spare,/dev/ttyS99,docs/shop.kxn"});
    // The spare row goes again.
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("fleetTable"));
    // Selects the spare, row 3, so the remove button deletes that row.
    table->selectRow(3);
    Button(dialog, "removeRowButton")->click();
    QCOMPARE(table->rowCount(), 3);

    RunToTheEnd(dialog);
    QCOMPARE(dialog.FleetPath(), fleetPath);
    // Asked once, on the GUI thread, with the previews of the two live registers.
    QCOMPARE(asked.size(), 2);
    QCOMPARE(askedOn, QThread::currentThreadId());
    // Previews come only from registers that were reached. The dead port's row has none.
    QVERIFY(asked[1].contains("shop1 (") && asked[1].contains("shop2 ("));
    QVERIFY(!asked[1].contains("gone ("));
    QVERIFY(asked[1].contains("Blocks to write:"));

    // Column 3 holds each row's result, which starts with the result word.
    QVERIFY2(table->item(0, 3)->text().startsWith("sent:"), qPrintable(table->item(0, 3)->text()));
    QVERIFY2(table->item(1, 3)->text().startsWith("failed:"), qPrintable(table->item(1, 3)->text()));
    QVERIFY(table->item(1, 3)->text().contains("/dev/no-such-register"));
    QVERIFY2(table->item(2, 3)->text().startsWith("sent:"), qPrintable(table->item(2, 3)->text()));
    auto* progress = dialog.findChild<QProgressBar*>(QStringLiteral("fleetProgress"));
    // The progress bar ends full.
    QCOMPARE(progress->value(), progress->maximum());

    // The report takes the fleet file's base name: north.csv gives north-report.json in the same
    // folder.
    QFile report(m_folder + "/north-report.json");
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QJsonArray registers = QJsonDocument::fromJson(report.readAll())["registers"].toArray();
    QCOMPARE(registers.size(), 3);
    QCOMPARE(registers[0]["result"].toString(), QStringLiteral("sent"));
    QCOMPARE(registers[1]["result"].toString(), QStringLiteral("failed"));
    // The third register's backup path names a file that exists.
    QVERIFY(QFile::exists(registers[2]["backup"].toString()));

    // The fleet file was saved as the table stood, and opens again into a table.
    tm_shell::FleetDialog reopened;
    // Reopening the saved file rebuilds the three rows as the table stood at the start.
    QVERIFY(reopened.OpenFleet(fleetPath));
    const tm_fleet::FleetFile fleet = reopened.TableFleet();
    QCOMPARE(fleet.registers.size(), std::size_t(3));
    QCOMPARE(fleet.registers[1].name, std::string("gone"));
    QCOMPARE(fleet.registers[2].document, std::string("docs/shop.kxn"));
}

void FleetDialogTest::noToTheQuestionSendsNothing() {
    QVERIFY(!MakeDocument("shop.kxn").isEmpty());
    tm_cli_test::SimProcess only(m_settings->InstallDir().toStdString(),
                                 (m_settings->Root() + "/r1.nvr").toStdString());
    tm_shell::FleetDialog dialog;
    // Any file question gets one.csv.
    dialog.chooseFile = [this](const QString&, bool, const QString&) {
        return m_folder + "/one.csv";
    };
    int questions = 0;
    // Counts the questions and answers no.
    dialog.confirm = [&](const QString&, const QString&) {
        ++questions;
        return false;
    };
    FillTable(dialog, {"shop1," + QString::fromStdString(only.Device()) + ",docs/shop.kxn"});
    RunToTheEnd(dialog);
    QCOMPARE(questions, 1);
    // A No leaves the register Skipped rather than Failed.
    QCOMPARE(dialog.Results().front().result, tm_fleet::FleetOutcome::Skipped);
}

// No document is made here, so the row's document is missing as well.
void FleetDialogTest::aTableWithProblemsIsNotStarted() {
    tm_shell::FleetDialog dialog;
    dialog.chooseFile = [this](const QString&, bool, const QString&) {
        return m_folder + "/bad.csv";
    };
    // A name that would leave the folder, and a document that is not there.
    FillTable(dialog, {"../up,/dev/ttyS0,docs/shop.kxn"});
    // The problems box is modal. A zero timer queued before the click fires inside its event loop
    // and closes it, so the click returns.
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    Button(dialog, "startButton")->click();
    // Nothing started and no result was recorded.
    QVERIFY(!dialog.Running());
    QVERIFY(dialog.Results().empty());
}

void FleetDialogTest::stopTakesEveryRegisterOffBeforeItIsWritten() {
    QVERIFY(!MakeDocument("shop.kxn").isEmpty());
    // Registers at the line rate: the load before the send takes minutes.
    std::vector<std::unique_ptr<tm_cli_test::SimProcess>> registers;
    for (const char* image : {"/r1.nvr", "/r2.nvr"})
        registers.push_back(std::make_unique<tm_cli_test::SimProcess>(
            m_settings->InstallDir().toStdString(), (m_settings->Root() + image).toStdString(),
            std::vector<std::string>{"--pace"}));
    tm_shell::FleetDialog dialog;
    dialog.chooseFile = [this](const QString&, bool, const QString&) {
        return m_folder + "/stop.csv";
    };
    int questions = 0;
    // Counts the questions and answers yes. The count staying 0 shows that Stop came before any
    // question.
    dialog.confirm = [&](const QString&, const QString&) { return ++questions > 0; };
    FillTable(dialog, {"shop1," + QString::fromStdString(registers[0]->Device()) + ",docs/shop.kxn",
                       "shop2," + QString::fromStdString(registers[1]->Device()) + ",docs/shop.kxn"});
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("fleetTable"));
    QSignalSpy ended(&dialog, &tm_shell::FleetDialog::finished);
    Button(dialog, "startButton")->click();
    // Both registers are at work: their rows show how far their load has come.
    QTRY_VERIFY_WITH_TIMEOUT(table->item(0, 3)->text().startsWith("Loading ") &&
                                 table->item(1, 3)->text().startsWith("Loading "),
                             60000);
    Button(dialog, "stopButton")->click();
    QVERIFY(ended.wait(60000));
    QCOMPARE(questions, 0);
    // Every result is Skipped. rfind(..., 0) == 0 tests that the message starts with "stopped: ".
    for (const tm_fleet::FleetResult& result : dialog.Results()) {
        QCOMPARE(result.result, tm_fleet::FleetOutcome::Skipped);
        QVERIFY2(result.message.rfind("stopped: ", 0) == 0, result.message.c_str());
    }
}

void FleetDialogTest::anItalianUserReadsTheRunInItalian() {
    QVERIFY(!MakeDocument("shop.kxn").isEmpty());
    tm_cli_test::SimProcess live(m_settings->InstallDir().toStdString(),
                                 (m_settings->Root() + "/r1.nvr").toStdString());
    // The Italian translation is in effect while this object lives; Loaded() checks that it was
    // found.
    const tm_shell::ProgramLanguage italian(QStringLiteral("it"));
    QVERIFY(italian.Loaded());
    tm_shell::FleetDialog dialog;
    dialog.chooseFile = [this](const QString&, bool, const QString&) {
        return m_folder + "/it.csv";
    };
    QString previews;
    dialog.confirm = [&previews](const QString&, const QString& shown) {
        previews = shown;
        return true;
    };
    FillTable(dialog, {"shop1," + QString::fromStdString(live.Device()) + ",docs/shop.kxn",
                       "gone,/dev/no-such-register,docs/shop.kxn"});
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("fleetTable"));
    QStringList shown;
    // Collects every text written into the result column, so the stages passed on the way are seen
    // and not only the final text.
    connect(table, &QTableWidget::itemChanged, this, [&shown](QTableWidgetItem* item) {
        if (item->column() == 3) shown << item->text();
    });
    RunToTheEnd(dialog);

    // The stages on the way, in Italian and never in English.
    const QString stages = shown.join(QLatin1Char('|'));
    // "Documento" contains "Document", so the English checks test only whole cells and words
    // followed by a space, where an English stem inside an Italian word does not count.
    QVERIFY2(stages.contains(QStringLiteral("Documento")) &&
                 stages.contains(QStringLiteral("Connessione")),
             qPrintable(stages));
    // ("Backup" is an Italian word as well.)
    for (const char* english : {"Document", "Loading", "Connecting", "Sending", "Verifying"})
        QVERIFY2(!shown.contains(QString::fromLatin1(english)) &&
                     !stages.contains(QString::fromLatin1(english) + QLatin1Char(' ')),
                 qPrintable(stages));
    // The questions the one question answers for the register, in Italian too.
    QVERIFY2(previews.contains(QStringLiteral("shop1 (")) &&
                 !previews.contains(QStringLiteral("Send NVram operation")) &&
                 !previews.contains(QStringLiteral("Load NVRam operation")),
             qPrintable(previews));
    // The result words and the messages, as far as the fleet's own words go.
    const QString sent = table->item(0, 3)->text();
    // A sent row starts with the Italian result word and message, and it counts blocks in Italian.
    QVERIFY2(sent.startsWith(QStringLiteral("inviato: inviato e verificato, ")) &&
                 sent.contains(QStringLiteral(" blocchi su ")),
             qPrintable(sent));
    const QString failed = table->item(1, 3)->text();
    // A failed row is Italian and carries none of the English message.
    QVERIFY2(failed.startsWith(QStringLiteral("non riuscito: ")) &&
                 !failed.contains(QStringLiteral("nothing was sent")),
             qPrintable(failed));
    // The report stays in the words scripts read.
    QCOMPARE(dialog.Results().front().message.rfind("sent and verified, ", 0), std::size_t(0));
    QFile report(m_folder + "/it-report.json");
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QJsonArray registers = QJsonDocument::fromJson(report.readAll())["registers"].toArray();
    // The report's result words stay English under the translation.
    QCOMPARE(registers[0]["result"].toString(), QStringLiteral("sent"));
    QCOMPARE(registers[1]["result"].toString(), QStringLiteral("failed"));
}

void FleetDialogTest::anItalianUserReadsTheFleetsProblemsInItalian() {
    const tm_shell::ProgramLanguage italian(QStringLiteral("it"));
    QVERIFY(italian.Loaded());
    // The text of the next message box, which is then closed.
    QString said;
    // Queues a zero timer that reads and closes the next modal message box. It must be armed just
    // before the call that opens the box, because it fires inside that box's event loop.
    const auto readNextBox = [&said] {
        QTimer::singleShot(0, [&said] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said = box->text();
                box->close();
            }
        });
    };

    const QString badFile = m_folder + "/bad.csv";
    QFile file(badFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The header has no document column. The message must name the file, row 1 and the missing
    // column.
    file.write("name,port\nshop1,COM1\n");
    file.close();
    tm_shell::FleetDialog dialog;
    readNextBox();
    // The bad file is refused, and its box's text is kept in said.
    QVERIFY(!dialog.OpenFleet(badFile));
    QVERIFY2(said.startsWith(badFile + QStringLiteral(": riga 1: l'intestazione non ha la "
                                                      "colonna \"document\"")),
             qPrintable(said));

    dialog.chooseFile = [this](const QString&, bool, const QString&) {
        return m_folder + "/table.csv";
    };
    // Two problems at once: the name CON, and a port the second row repeats. Both must appear in
    // the one box.
    FillTable(dialog, {"CON,/dev/ttyS0,docs/shop.kxn", "ok,/dev/ttyS0,docs/shop.kxn"});
    readNextBox();
    Button(dialog, "startButton")->click();
    QVERIFY2(
        said.contains(QStringLiteral("il nome \"CON\" è un nome di dispositivo in Windows")) &&
            said.contains(QStringLiteral("la porta \"/dev/ttyS0\" è già la porta della riga 2")),
        qPrintable(said));
}

// Creates the application and runs each private slot between init() and cleanup().
QTEST_MAIN(FleetDialogTest)
#include "FleetDialogTest.moc"
