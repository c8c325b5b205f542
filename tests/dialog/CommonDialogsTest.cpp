/*
 * Drives the shared dialogs under Qt Test, finding each control by IdName of its numeric id and
 * working it as a user would, by clicks, key presses and row changes. Boxes a dialog raises go to
 * a RecordingPrompt installed by ScopedPrompt, so their text, icon and owner can be compared. The
 * port chooser takes its ports from a supplied function, where an empty optional stands for a
 * failed enumeration. A nested modal dialog is answered by a WhenModal callback that is set up
 * before the click that opens it.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "ModalDriver.h"
#include "dialog/DialogInitDevice.h"
#include "dialog/DialogMessage.h"
#include "dialog/DialogNetworkPort.h"
#include "dialog/DialogSelectUpgFl.h"
#include "dialog/DialogThreadStatus.h"
#include "dialog/DiaologSelectComPort.h"
#include "dialog/NewDialogMtReleaseAssetFailed.h"
#include "dialog/PromptOwners.h"
#include "dialog/SysText.h"
#include "dialog/WindowMessage.h"
#include "platform/Prompt.h"
#include "platform/SerialDevice.h"

using tm_dialog::IdName;
using tm_dialog::PortEntry;
using tm_test::WhenModal;

// Lets QTest::addColumn and QFETCH carry a list of reported port entries as a data column.
Q_DECLARE_METATYPE(std::vector<PortEntry>)

namespace {

// Answers the name stored in each row's Qt::UserRole, in row order, rather than the shown text.
// The dialog must hold a list with id 10001.
QStringList ListedNames(const CDiaologSelectComPort& dialog) {
    QStringList names;
    auto* list = dialog.findChild<QListWidget*>(IdName(10001));
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->data(Qt::UserRole).toString();
    return names;
}

// Keeps the private messages posted to it.
class MessageSink : public QWidget {
  public:
    std::vector<unsigned> messages;

  protected:
    // Only the private message event is kept, and returning true accepts it. Every other event
    // goes to QWidget::event, so the widget still works as a normal parent.
    bool event(QEvent* event) override {
        if (event->type() == tm_dialog::WindowMessageEvent::EventType()) {
            auto* message = static_cast<tm_dialog::WindowMessageEvent*>(event);
            messages.push_back(message->Message());
            return true;
        }
        return QWidget::event(event);
    }
};

// Stands in for the file dialog with the answer put in next: a name for a pick, an empty string
// for a cancel.
class ScriptedUpgFl : public CDialogSelectUpgFl {
  public:
    using CDialogSelectUpgFl::CDialogSelectUpgFl;
    QString next;

  protected:
    QString ChooseFile() override { return next; }
};

}  // namespace

// Each private slot is one test. A slot ending in _data supplies the rows for the slot of the same
// name.
class CommonDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void portChooserListsSystemPortsThenSim_data();
    void portChooserListsSystemPortsThenSim();
    void portChooserFailedEnumerationKeepsTheGivenPort();
    void portChooserTakesTheChosenEntryAtOnce();
    void portChooserListsThePlatformsSimulatedRegister();
    void portChooserTakesATypedName_data();
    void portChooserTakesATypedName();
    void networkPortDialogRefusesWithTheReasonAndStays();
    void portChooserOffersNetworkPortsUsedLately();

    void reminderStoresTheCheckBoxOnOkOnly();
    void reminderCanHideItsCheckBox();

    void threadStatusStepsAndWraps();
    void threadStatusStopPostsOnlyPrivateMessages();

    void messageWindowDeletesItselfOnEscape();

    void upgradeFileChooserTakesPickedAndEditedNames();

    void assertionReportShowsItsTexts();
};

// Each row gives the reported entries, the printer ports flag, the starting port, and the expected
// names and selection. In these rows, with the flag at 1, 'LPT1:', 'COM1:' and 'com2:' list as
// LPT1, COM1 and COM2. With the flag at 0, LPT1, 'FILE:' and /dev/lp0 are left out. When the only
// entry is SIM, a missing COM2 falls back to SIM.
void CommonDialogsTest::portChooserListsSystemPortsThenSim_data() {
    QTest::addColumn<std::vector<PortEntry>>("reported");
    QTest::addColumn<int>("withPrinterPorts");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("selected");

    // The simulated register comes from the platform wherever it reports it; it is listed
    // after the system's ports.
    auto withSim = [](std::vector<PortEntry> ports) {
        // SIM is put before the system ports here, while every expected list ends with it. So the
        // rows check that the dialog moves it after them.
        ports.insert(ports.begin(), PortEntry{"SIM", "Simulated Kx400 register", true});
        return ports;
    };
    const std::vector<PortEntry> windows{{"COM1", ""}, {"COM2", ""}, {"LPT1", ""}};
    QTest::newRow("COM ports only, the given one selected")
        << withSim(windows) << 0 << "COM2" << QStringList{"COM1", "COM2", "SIM"} << "COM2";
    QTest::newRow("the simulated register given")
        << withSim(windows) << 0 << "SIM" << QStringList{"COM1", "COM2", "SIM"} << "SIM";
    QTest::newRow("a given port that is gone: the first one")
        << withSim(windows) << 0 << "/dev/ttyUSB3" << QStringList{"COM1", "COM2", "SIM"} << "COM1";
    QTest::newRow("with printer ports, in reported order")
        << withSim({{"LPT1:", ""}, {"COM1:", ""}, {"com2:", ""}}) << 1 << "COM9"
        << QStringList{"LPT1", "COM1", "COM2", "SIM"} << "LPT1";
    QTest::newRow("spooler names that are no ports")
        << withSim({{"FILE:", ""}, {"COM3:", ""}}) << 0 << "FILE" << QStringList{"COM3", "SIM"}
        << "COM3";
    QTest::newRow("system serial devices")
        << withSim(
               {{"/dev/ttyS0", ""}, {"/dev/ttyUSB0", "FT232R USB UART"}, {"/dev/lp0", "printer"}})
        << 0 << "/dev/ttyUSB0" << QStringList{"/dev/ttyS0", "/dev/ttyUSB0", "SIM"}
        << "/dev/ttyUSB0";
    QTest::newRow("no system port") << withSim({}) << 0 << "COM2" << QStringList{"SIM"} << "SIM";
}

void CommonDialogsTest::portChooserListsSystemPortsThenSim() {
    QFETCH(std::vector<PortEntry>, reported);
    QFETCH(int, withPrinterPorts);
    QFETCH(QString, given);
    QFETCH(QStringList, listed);
    QFETCH(QString, selected);

    tm_platform::RecordingPrompt prompt;
    tm_platform::ScopedPrompt installed(prompt);
    // std::optional(reported) is a filled optional, so enumeration succeeds and, as the last check
    // shows, raises no box.
    CDiaologSelectComPort dialog(nullptr, given.toStdString(), withPrinterPorts,
                                 [reported] { return std::optional(reported); });
    dialog.show();
    QCOMPARE(ListedNames(dialog), listed);
    // The given port stays selected where it is listed; else the first entry replaces it.
    QCOMPARE(QString::fromStdString(dialog.GetComPort()), selected);
    QCOMPARE(dialog.findChild<QLineEdit*>(IdName(10002))->text(), selected);
    // The current row is the index of the expected name. For example, COM2 is at 1 in the first
    // row, and a port that replaced a missing one is at 0.
    QCOMPARE(dialog.findChild<QListWidget*>(IdName(10001))->currentRow(), listed.indexOf(selected));
    QVERIFY(prompt.Entries().empty());
}

// An empty optional means enumeration failed. The chooser raises one warning box that it owns and
// lists the given port alone without selecting it. The edit and GetComPort still hold that port.
void CommonDialogsTest::portChooserFailedEnumerationKeepsTheGivenPort() {
    tm_platform::RecordingPrompt prompt;
    tm_platform::ScopedPrompt installed(prompt);
    CDiaologSelectComPort dialog(nullptr, "COM2", 0,
                                 [] { return std::optional<std::vector<PortEntry>>(); });
    dialog.show();

    QCOMPARE(prompt.Entries().size(), size_t(1));
    const tm_platform::PromptRequest& box = prompt.Last().request;
    QCOMPARE(box.text, std::string("No system comunication port are not detected.\n"
                                   "Verify if the port are right setting on the system."));
    QCOMPARE(box.caption, std::string("VlDialog.dll"));
    QCOMPARE(box.icon, tm_platform::PromptIcon::Warning);
    QVERIFY(box.owner == tm_dialog::OwnerOf(&dialog));

    QCOMPARE(ListedNames(dialog), (QStringList{"COM2"}));
    QCOMPARE(dialog.findChild<QListWidget*>(IdName(10001))->currentRow(), -1);
    QCOMPARE(dialog.findChild<QLineEdit*>(IdName(10002))->text(), QString("COM2"));
    QCOMPARE(dialog.GetComPort(), std::string("COM2"));
}

// Changing the row updates GetComPort and the edit at once, without OK. reject keeps the last
// selected COM4 rather than going back to the given COM9.
void CommonDialogsTest::portChooserTakesTheChosenEntryAtOnce() {
    CDiaologSelectComPort dialog(nullptr, "COM9", 0, [] {
        return std::optional(std::vector<PortEntry>{{"COM1", ""}, {"COM4", ""}, {"SIM", "", true}});
    });
    dialog.show();
    auto* list = dialog.findChild<QListWidget*>(IdName(10001));
    list->setCurrentRow(2);
    QCOMPARE(dialog.GetComPort(), std::string("SIM"));
    QCOMPARE(dialog.findChild<QLineEdit*>(IdName(10002))->text(), QString("SIM"));
    list->setCurrentRow(1);
    dialog.reject();  // Cancel too answers the selected port
    QCOMPARE(dialog.GetComPort(), std::string("COM4"));
}

// With no enumerator, the dialog lists the system's ports plus the platform's simulated ports. The
// SIM factory answers a null peer, which is enough because the test never opens the port.
void CommonDialogsTest::portChooserListsThePlatformsSimulatedRegister() {
    tm_platform::RegisterSimulatedPort(
        "SIM", [] { return std::shared_ptr<tm_platform::SerialPeer>(); },
        "Simulated Kx400 register");
    CDiaologSelectComPort dialog(nullptr, "COM2", 0);
    dialog.show();
    const QStringList names = ListedNames(dialog);
    // Unregistered before any check, because a failing QVERIFY returns from the function and would
    // leave SIM registered for later tests.
    tm_platform::UnregisterSimulatedPort("SIM");
    QVERIFY(!names.isEmpty());
    QCOMPARE(names.back(), QString("SIM"));
    QCOMPARE(names.count(QStringLiteral("SIM")), 1);
    // The system's own ports before it: serial devices, or COM ports on Windows.
#ifdef Q_OS_WIN
    const QString systemPort = QStringLiteral("COM");
#else
    const QString systemPort = QStringLiteral("/dev/");
#endif
    // Every name but the last must be a system port. With no system ports the slice is empty and
    // nothing is checked.
    for (const QString& name : names.mid(0, names.size() - 1))
        QVERIFY2(name.startsWith(systemPort), qPrintable(name));
}

// Accepted forms are a device path, the same with blanks, a listed name, and rfc2217 or tcp with
// HOST:PORT. Refusals need a missing port, a port outside 1..65535 (70000 is over) or an unknown
// scheme.
void CommonDialogsTest::portChooserTakesATypedName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("told");  // a part of the box's text; empty: no box
    QTest::newRow("a pseudo-terminal of kx400-sim") << "/dev/pts/7" << true << "";
    QTest::newRow("blanks around it go") << "  /dev/pts/7 " << true << "";
    QTest::newRow("a listed port typed") << "SIM" << true << "";
    QTest::newRow("rfc2217 with a host name") << "rfc2217://shop7.example:2000" << true << "";
    QTest::newRow("raw tcp with its speed") << "tcp://10.0.0.5:4001?baud=19200" << true << "";
    QTest::newRow("nothing") << "   " << false << "Choose a port from the list, or type its name.";
    QTest::newRow("no port number")
        << "rfc2217://shop7.example" << false << "the address lacks its port (HOST:PORT)";
    QTest::newRow("a port out of range")
        << "tcp://10.0.0.5:70000" << false << "the port must be a number from 1 to 65535";
    QTest::newRow("an unknown kind")
        << "telnet://10.0.0.5:23" << false << "the kind of port 'telnet' is unknown";
}

// selectAll then keyClicks replaces COM1 with the typed text, blanks included, and OK (id 1)
// checks it. An accepted name closes the dialog with the trimmed text, and only names containing
// '://' join the recent ports. A refused one raises a single owned warning and leaves the dialog
// open, the text as typed and the recent list empty.
void CommonDialogsTest::portChooserTakesATypedName() {
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, told);
    tm_platform::RecordingPrompt prompt;
    tm_platform::ScopedPrompt installed(prompt);
    CDiaologSelectComPort dialog(nullptr, "COM1", 0, [] {
        return std::optional(std::vector<PortEntry>{{"COM1", ""}, {"SIM", "", true}});
    });
    dialog.show();
    auto* edit = dialog.findChild<QLineEdit*>(IdName(10002));
    QVERIFY(!edit->isReadOnly());
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    auto* list = dialog.findChild<QListWidget*>(IdName(10001));
    // The list shows the typed port where it holds it, else nothing.
    QCOMPARE(list->currentRow(), typed.trimmed() == "SIM" ? 1 : -1);
    dialog.findChild<QPushButton*>(IdName(1))->click();
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(dialog.isVisible(), !accepted);
    if (accepted) {
        QVERIFY(prompt.Entries().empty());
        QCOMPARE(QString::fromStdString(dialog.GetComPort()), typed.trimmed());
        const bool network = typed.contains("://");
        QCOMPARE(dialog.RecentNetworkPorts(),
                 network ? QStringList{typed.trimmed()} : QStringList());
    } else {
        QCOMPARE(prompt.Entries().size(), size_t(1));
        QVERIFY2(QString::fromStdString(prompt.Last().request.text).contains(told),
                 prompt.Last().request.text.c_str());
        QCOMPARE(prompt.Last().request.icon, tm_platform::PromptIcon::Warning);
        QVERIFY(prompt.Last().request.owner == tm_dialog::OwnerOf(&dialog));
        QCOMPARE(edit->text(), typed);  // kept for the user to mend
        QVERIFY(dialog.RecentNetworkPorts().isEmpty());
    }
}

// The networkPort button opens CDialogNetworkPort modally, and the WhenModal callback runs once it
// is up. The callback records the offered recent address. OK with port 99999 is then refused: the
// dialog stays visible ('1'), keeps the text, and the box text starts with the address. A second
// OK with blanks is accepted, and the trimmed address reaches the chooser's edit.
void CommonDialogsTest::networkPortDialogRefusesWithTheReasonAndStays() {
    tm_platform::RecordingPrompt prompt;
    tm_platform::ScopedPrompt installed(prompt);
    CDiaologSelectComPort dialog(nullptr, "COM1", 0, [] {
        return std::optional(std::vector<PortEntry>{{"COM1", ""}, {"SIM", "", true}});
    });
    dialog.SetRecentNetworkPorts({"tcp://10.0.0.5:4001"});
    dialog.show();
    auto network = std::make_shared<QStringList>();  // what the address box offered
    WhenModal<CDialogNetworkPort>([network, &prompt](CDialogNetworkPort* ask) {
        auto* address = ask->findChild<QComboBox*>(QStringLiteral("networkAddress"));
        for (int k = 0; k < address->count(); ++k) *network << address->itemText(k);
        address->setEditText(QStringLiteral("rfc2217://shop7.example:99999"));
        ask->findChild<QPushButton*>(IdName(1))->click();
        // Refused with the reason; the dialog stays with what was typed.
        *network << QString::number(ask->isVisible()) << address->currentText()
                 << QString::fromStdString(prompt.Last().request.text);
        address->setEditText(QStringLiteral(" rfc2217://shop7.example:2000 "));
        ask->findChild<QPushButton*>(IdName(1))->click();
    });
    dialog.findChild<QPushButton*>(QStringLiteral("networkPort"))->click();
    QCOMPARE(*network, (QStringList{"tcp://10.0.0.5:4001", "1", "rfc2217://shop7.example:99999",
                                    "rfc2217://shop7.example:99999: the port must be a number "
                                    "from 1 to 65535"}));
    QCOMPARE(prompt.Entries().size(), size_t(1));
    QCOMPARE(dialog.findChild<QLineEdit*>(IdName(10002))->text(),
             QString("rfc2217://shop7.example:2000"));
    // Return accepts the chooser. The new address goes to the front of the recent list, ahead of
    // the older one.
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.GetComPort(), std::string("rfc2217://shop7.example:2000"));
    // Most recent first, each once.
    QCOMPARE(dialog.RecentNetworkPorts(),
             (QStringList{"rfc2217://shop7.example:2000", "tcp://10.0.0.5:4001"}));
}

// Recent network addresses are listed after the system ports and SIM, in the order given. A given
// port found among them stays selected.
void CommonDialogsTest::portChooserOffersNetworkPortsUsedLately() {
    CDiaologSelectComPort dialog(nullptr, "tcp://10.0.0.5:4001", 0, [] {
        return std::optional(std::vector<PortEntry>{{"COM1", ""}, {"SIM", "", true}});
    });
    dialog.SetRecentNetworkPorts({"rfc2217://shop7.example:2000", "tcp://10.0.0.5:4001"});
    dialog.show();
    QCOMPARE(ListedNames(dialog),
             (QStringList{"COM1", "SIM", "rfc2217://shop7.example:2000", "tcp://10.0.0.5:4001"}));
    QCOMPARE(dialog.GetComPort(), std::string("tcp://10.0.0.5:4001"));

    // The list is short: the oldest address goes.
    QStringList recent;
    // Adds kRecentNetworkPorts + 2 addresses, each new one in front, so the size check proves
    // older ones were dropped. Adding h5 again moves it to the front instead of listing it twice,
    // and the loop's newest address comes second.
    for (int k = 1; k <= tm_dialog::kRecentNetworkPorts + 2; ++k)
        recent = tm_dialog::WithRecentNetworkPort(recent, QStringLiteral("tcp://h%1:1").arg(k));
    recent = tm_dialog::WithRecentNetworkPort(recent, QStringLiteral("tcp://h5:1"));
    QCOMPARE(recent.size(), tm_dialog::kRecentNetworkPorts);
    QCOMPARE(recent.front(), QString("tcp://h5:1"));
    QCOMPARE(recent.count(QStringLiteral("tcp://h5:1")), 1);
    QCOMPARE(recent[1], QStringLiteral("tcp://h%1:1").arg(tm_dialog::kRecentNetworkPorts + 2));
}

// The check box starts from *dontShow and is written back only when OK accepts. The second dialog
// starts checked from the stored 1; unchecking it and leaving with Escape keeps 1. Each dialog has
// its own scope, so the value is read after the dialog is destroyed.
void CommonDialogsTest::reminderStoresTheCheckBoxOnOkOnly() {
    int dontShow = 0;
    {
        CDialogInitDevice dialog(nullptr, &dontShow);
        dialog.show();
        auto* box = dialog.findChild<QCheckBox*>(IdName(10060));
        QVERIFY(!box->isChecked());
        QCOMPARE(box->text(), QString("Do not show this message again."));
        QVERIFY(!dialog.findChild<QPushButton*>(IdName(2))->isVisible());
        box->setChecked(true);
        dialog.findChild<QPushButton*>(IdName(1))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(dontShow, 1);
    {
        CDialogInitDevice dialog(nullptr, &dontShow);
        dialog.show();
        auto* box = dialog.findChild<QCheckBox*>(IdName(10060));
        QVERIFY(box->isChecked());
        box->setChecked(false);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    QCOMPARE(dontShow, 1);
}

void CommonDialogsTest::reminderCanHideItsCheckBox() {
    int dontShow = 0;
    CDialogInitDevice dialog(nullptr, &dontShow);
    dialog.HiddenCheckBox(1);
    dialog.show();
    QVERIFY(!dialog.findChild<QCheckBox*>(IdName(10060))->isVisible());
    QCOMPARE(dialog.windowTitle(), QString("Set the device comunication port."));
}

void CommonDialogsTest::threadStatusStepsAndWraps() {
    CDialogThreadStatus dialog(nullptr, "Upgrade", "Bank 1", 0);
    dialog.InitPcThread(0, 100, 1, 0);
    int previous = -1;
    for (int i = 0; i < 10; ++i) previous = dialog.StepIt();
    QCOMPARE(previous, 9);
    QCOMPARE(dialog.Position(), 10);

    dialog.InitPcThread(0, 100, 30, 90);
    QCOMPARE(dialog.StepIt(), 90);
    QCOMPARE(dialog.Position(), 19);  // past the upper end it starts again from the lower end
    QCOMPARE(dialog.windowTitle(), QString("Upgrade"));
    QCOMPARE(dialog.findChild<QLineEdit*>(IdName(2002))->text(), QString("Bank 1"));
}

// Stop is id 2001. With 1024 nothing reaches the parent and the dialog hides. With 1025 the parent
// receives 1025, but only after processEvents, and the dialog stays shown.
void CommonDialogsTest::threadStatusStopPostsOnlyPrivateMessages() {
    MessageSink parent;
    {
        CDialogThreadStatus dialog(&parent, "Job", "Working", 1024);
        dialog.findChild<QPushButton*>(IdName(2001))->click();
        QCoreApplication::processEvents();
        QVERIFY(parent.messages.empty());
        QVERIFY(dialog.isVisible() == false);
    }
    CDialogThreadStatus dialog(&parent, "Job", "Working", 1025);
    dialog.show();
    dialog.findChild<QPushButton*>(IdName(2001))->click();
    QVERIFY(parent.messages.empty());  // posted, not sent
    QCoreApplication::processEvents();
    QCOMPARE(parent.messages, std::vector<unsigned>{1025});
    QVERIFY(dialog.isVisible());  // the window does not close itself
}

// Show does not block. Escape deletes the window, and QPointer turns null once the object is gone.
// QTRY_VERIFY keeps processing events until then, so a deletion deferred to the event loop still
// passes.
void CommonDialogsTest::messageWindowDeletesItselfOnEscape() {
    QPointer<CDialogMessage> window = new CDialogMessage(nullptr, "Kx400", "Loading...");
    window->Show();
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    QCOMPARE(window->windowTitle(), QString("Kx400"));
    QCOMPARE(window->findChild<QPlainTextEdit*>(IdName(2003))->toPlainText(),
             QString("Loading..."));
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(window.isNull());
}

// The browse button (id 2060) asks ChooseFile: an empty answer keeps the edit, and a name replaces
// it. OK reads the edit as it stands, so a name typed after picking wins.
void CommonDialogsTest::upgradeFileChooserTakesPickedAndEditedNames() {
    ScriptedUpgFl dialog(nullptr, "/opt/tillmate/UpgradeFile/Kx400ita.psw");
    dialog.show();
    auto* edit = dialog.findChild<QLineEdit*>(IdName(2059));
    QCOMPARE(edit->text(), QString("/opt/tillmate/UpgradeFile/Kx400ita.psw"));

    dialog.next = QString();  // the user cancels the file dialog
    dialog.findChild<QPushButton*>(IdName(2060))->click();
    QCOMPARE(edit->text(), QString("/opt/tillmate/UpgradeFile/Kx400ita.psw"));

    // A file dialog answers an absolute name, which on Windows begins with its drive.
    const QString picked = QDir::cleanPath(QDir::tempPath() + "/new/Kx400eng.psw");
    dialog.next = picked;
    dialog.findChild<QPushButton*>(IdName(2060))->click();
    QCOMPARE(edit->text(), picked);

    edit->setText(QStringLiteral("/tmp/typed.psw"));
    dialog.findChild<QPushButton*>(IdName(1))->click();
    QCOMPARE(dialog.Get_m_strNomeFileUpgrade(), std::string("/tmp/typed.psw"));
}

// Ids 10009, 10008 and 10010 hold the module, class and function. Built without names, the dialog
// shows fixed placeholders; built with names, it shows them as given, OK (id 1) is the default
// button, and Escape closes it.
void CommonDialogsTest::assertionReportShowsItsTexts() {
    auto texts = [](const CNewDialogMtReleaseAssetFailed& dialog) {
        return QStringList{dialog.findChild<QLineEdit*>(IdName(10009))->text(),
                           dialog.findChild<QLineEdit*>(IdName(10008))->text(),
                           dialog.findChild<QLineEdit*>(IdName(10010))->text()};
    };
    CNewDialogMtReleaseAssetFailed defaults;
    QCOMPARE(texts(defaults), (QStringList{"NO File", "NO Obj Name", "No Proc. Name"}));
    QCOMPARE(defaults.windowTitle(), QString("Error"));

    CNewDialogMtReleaseAssetFailed report(nullptr, "Conversioni", "CConversioni",
                                          "CStrExadecByteToInt(CString _exadec)");
    QCOMPARE(texts(report),
             (QStringList{"Conversioni", "CConversioni", "CStrExadecByteToInt(CString _exadec)"}));
    QVERIFY(report.findChild<QPushButton*>(IdName(1))->isDefault());
    report.show();
    QTest::keyClick(&report, Qt::Key_Escape);  // Cancel closes it as OK does
    QVERIFY(!report.isVisible());
}

QTEST_MAIN(CommonDialogsTest)
#include "CommonDialogsTest.moc"
