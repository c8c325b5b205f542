// What the user answers before talking to the register stays answered: the port chosen last
// is the one the chooser offers, and the reminder asked away stays away, in the next document
// and after the program starts again.

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "ModalDriver.h"
#include "ShellFixture.h"
#include "dialog/DialogInitDevice.h"
#include "dialog/DiaologSelectComPort.h"
#include "dialog/SysText.h"
#include "shell/ChildFrame.h"
#include "shell/DialogCurrency.h"
#include "shell/DialogNationality.h"
#include "shell/DocumentFactory.h"
#include "shell/DocumentHandle.h"
#include "shell/TillmateView.h"
#include "shell/TransferConsole.h"
#include "sim/SimPort.h"

using namespace tm_shell;
using namespace tm_test;
using tm_dialog::IdName;
using tm_dialog::PortEntry;

namespace {

void AnswerNewDocument(const QString& name) {
    WhenModal<CDialogNationality>([name](CDialogNationality* dialog) {
        auto* list = dialog->findChild<QListWidget*>(IdName(1022));
        list->setCurrentItem(list->findItems(name, Qt::MatchExactly).front());
        WhenModal<CDialogCurrency>([](CDialogCurrency* currency) {
            currency->findChild<QPushButton*>(IdName(1))->click();
        });
        dialog->findChild<QPushButton*>(IdName(1))->click();
    });
}

QString SelectedPort(CDiaologSelectComPort* dialog) {
    QListWidgetItem* item = dialog->findChild<QListWidget*>(IdName(10001))->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

// The chooser: keeps what it offered, then the user clicks the line of choice (none: takes
// what is offered) and presses Enter.
void AnswerPortChooser(std::shared_ptr<QString> offered, const QString& choice = QString()) {
    WhenModal<CDiaologSelectComPort>([offered, choice](CDiaologSelectComPort* dialog) {
        *offered = SelectedPort(dialog);
        auto* list = dialog->findChild<QListWidget*>(IdName(10001));
        for (int row = 0; row < list->count() && !choice.isEmpty(); ++row) {
            if (list->item(row)->data(Qt::UserRole).toString() == choice)
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(row)).center());
        }
        QTest::keyClick(dialog, Qt::Key_Return);
    });
}

// The reminder, counted when it comes: its box clicked when asked, then OK clicked.
void AnswerReminder(std::shared_ptr<int> shown, bool doNotShowAgain) {
    WhenModal<CDialogInitDevice>([shown, doNotShowAgain](CDialogInitDevice* dialog) {
        ++*shown;
        auto* box = dialog->findChild<QCheckBox*>(IdName(10060));
        if (doNotShowAgain && !box->isChecked()) QTest::mouseClick(box, Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>(IdName(1)), Qt::LeftButton);
    });
}

}  // namespace

class RememberedAnswersTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void portAndReminderOutliveTheDocumentAndTheProgram();

  private:
    void Start();
    // Reads the register's clock in a new document, through the console's button.
    void ReadClockInANewDocument();

    std::unique_ptr<IsolatedSettings> m_settings;
    tm_platform::RecordingPrompt m_prompt;
    std::unique_ptr<tm_platform::ScopedPrompt> m_installed;
    std::unique_ptr<CTillmateApp> m_app;
};

void RememberedAnswersTest::init() {
    m_settings = std::make_unique<IsolatedSettings>();
    PrepareInstallation(*m_settings, m_prompt, m_installed, m_app);
    if (QTest::currentTestFailed()) return;
    RegisterBuiltInPorts(m_settings->InstallDir().toStdString() + "/");
    // Two system ports before the simulated register, whatever this machine has.
    tm_dialog::SetDefaultPortLister([] {
        return std::optional(std::vector<PortEntry>{
            {"/dev/ttyS0", ""}, {"/dev/ttyUSB0", "FT232R USB UART"}, {"SIM", "", true}});
    });
}

void RememberedAnswersTest::cleanup() {
    for (QTimer* timer : qApp->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
        delete timer;
    if (m_app) {
        for (DocumentHandle* document : m_app->Documents()) document->SetModifiedFlag(false);
        m_app.reset();
    }
    tm_dialog::SetDefaultPortLister({});
    tm_sim::UnregisterSimPort();
    m_installed.reset();
    m_settings.reset();
}

// The program ends and starts again on the same settings.
void RememberedAnswersTest::Start() {
    for (DocumentHandle* document : m_app->Documents()) document->SetModifiedFlag(false);
    m_app.reset();
    m_app = std::make_unique<CTillmateApp>(ProgramDocumentFactory());
    QVERIFY(m_app->InitInstance({}));
}

void RememberedAnswersTest::ReadClockInANewDocument() {
    AnswerNewDocument("ITALY");
    DocumentHandle* document = m_app->OnFileNew();
    QVERIFY(document);
    CTillmateView* view = document->Frames().front()->GetView();
    QWidget* console = view->findChild<QWidget*>(QStringLiteral("console"));
    QTest::mouseClick(console->findChild<QPushButton*>(IdName(1010)), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(
        !view->GetConsole()->IsAnyJobRunning() && view->GetConsole()->IsConsoleEnabled(), 60000);
    QTRY_VERIFY(console->findChild<QLineEdit*>(IdName(1000))->text() !=
                QStringLiteral("No time read"));
}

void RememberedAnswersTest::portAndReminderOutliveTheDocumentAndTheProgram() {
    auto offered = std::make_shared<QString>();
    auto reminders = std::make_shared<int>(0);

    // First time: the first port is offered; the user picks SIM and asks the reminder away.
    AnswerPortChooser(offered, QStringLiteral("SIM"));
    AnswerReminder(reminders, true);
    ReadClockInANewDocument();
    if (QTest::currentTestFailed()) return;
    QCOMPARE(*offered, QStringLiteral("/dev/ttyS0"));
    QCOMPARE(*reminders, 1);

    // The next document: SIM is offered, Enter takes it, and no reminder comes.
    AnswerPortChooser(offered);
    AnswerReminder(reminders, false);
    ReadClockInANewDocument();
    if (QTest::currentTestFailed()) return;
    QCOMPARE(*offered, QStringLiteral("SIM"));
    QCOMPARE(*reminders, 1);

    // The next start of the program: the same.
    Start();
    if (QTest::currentTestFailed()) return;
    AnswerPortChooser(offered);
    AnswerReminder(reminders, false);
    ReadClockInANewDocument();
    if (QTest::currentTestFailed()) return;
    QCOMPARE(*offered, QStringLiteral("SIM"));
    QCOMPARE(*reminders, 1);
    std::string boxes;
    for (const std::string& text : m_prompt.Texts()) boxes += text + "\n";
    QVERIFY2(boxes.empty(), boxes.c_str());
}

QTEST_MAIN(RememberedAnswersTest)
#include "RememberedAnswersTest.moc"
