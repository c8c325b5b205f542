// The register console against the built-in simulated register "SIM": whole sessions (load,
// edit, send), the stop request, the console's enabling, closing during a job, the view going
// away during a job, the clock and the upgrade.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QTreeWidget>
#include <QtTest>
#include <tuple>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

#include "ModalDriver.h"
#include "ShellFixture.h"
#include "bufferuc/BufferUC.h"
#include "dialog/DialogInitDevice.h"
#include "dialog/DialogNetworkPort.h"
#include "dialog/DialogSelectUpgFl.h"
#include "dialog/DiaologSelectComPort.h"
#include "dialog/SysText.h"
#include "document/TillmateDoc.h"
#include "pages/MyPropertySheet.h"
#include "pages/PpPlu.h"
#include "pages/TableGrid.h"
#include "pages/TableGridPanel.h"
#include "shell/ChildFrame.h"
#include "shell/CommandIds.h"
#include "shell/DialogCurrency.h"
#include "shell/DialogNationality.h"
#include "shell/DialogOverlapped.h"
#include "shell/DocumentFactory.h"
#include "shell/DocumentHandle.h"
#include "shell/FileDialogs.h"
#include "shell/FloatingBar.h"
#include "shell/MainFrame.h"
#include "shell/SendPreviewDialog.h"
#include "shell/SettingsStore.h"
#include "shell/TillmateDocument.h"
#include "shell/TillmateView.h"
#include "shell/TransferConsole.h"
#include "shell/TransferJob.h"
#include "sim/FaultRule.h"
#include "sim/Kx400Register.h"
#include "sim/SimPort.h"

using tm_dialog::IdName;
using tm_platform::PromptAnswer;
using namespace tm_test;
using namespace tm_shell;

namespace {

// Prompt texts are compared exactly as the program writes them, spelling included.
const std::string kLoadStopAsk = "Do you want to break the load data process from Kx400?";
const std::string kLoadDone = "Load data from Kx400 succesfully completed.";
const std::string kSendDone = "Send data from Kx400 succesfully completed.";
const std::string kCloseRefused =
    "The Load/Save data process is in running mode. Is not possible to close the Document when "
    "every process is running.\nFirst close it and after close the docoment.";
// The port field shows this text whenever no port is open.
const QString kPortNotInit = QStringLiteral("Comunication port not init.");
// The register's command that switches it to 38400 baud.
const std::string kTo38400 = "C0384XXnoP8bt";

// The job waits at the register here until the test opens the gate.
class Gate {
  public:
    // Runs on the worker thread. It marks the gate reached and wakes any waiters, then blocks
    // until Open or until 30 seconds pass, so a case that never opens the gate still lets the
    // worker go on.
    void Reach() {
        std::unique_lock lock(m_lock);
        m_bReached = true;
        m_changed.notify_all();
        m_changed.wait_for(lock, std::chrono::seconds(30), [this] { return m_bOpen; });
    }
    // Runs on the GUI thread; notify_all wakes the blocked worker, whose predicate now holds.
    void Open() {
        std::lock_guard lock(m_lock);
        m_bOpen = true;
        m_changed.notify_all();
    }
    // Polled from the GUI thread with QTRY_VERIFY; the lock orders the read after Reach's write.
    bool Reached() {
        std::lock_guard lock(m_lock);
        return m_bReached;
    }

  private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    // Both flags only ever go from false to true, so a Gate serves a single stop.
    bool m_bReached = false;
    bool m_bOpen = false;
};

// What the simulated register said, and an action on its n-th block read (worker thread).
struct SimEvents {
    std::mutex lock;
    std::vector<std::string> events;
    int readsSeen = 0;
    // With 0, no read ever matches, because readsSeen is incremented before the comparison;
    // ActOnRead must set n to 1 or more.
    int actOnRead = 0;
    std::function<void()> onRead;

    // Called on the worker thread by the register's event sink. Events that start with "read " are
    // counted, and when the count reaches actOnRead the action is copied out; ActOnRead(5, f) runs
    // f during the fifth read.
    void Add(const std::string& event) {
        std::function<void()> action;
        {
            std::lock_guard guard(lock);
            events.push_back(event);
            if (event.rfind("read ", 0) == 0 && ++readsSeen == actOnRead) action = onRead;
        }
        // The action runs after the lock is released, because actions such as Gate::Reach block
        // and a GUI-thread Take would otherwise wait on this mutex.
        if (action) action();
    }
    // Hands back everything recorded and leaves the list empty, so each call sees only the events
    // since the previous one.
    std::vector<std::string> Take() {
        std::lock_guard guard(lock);
        std::vector<std::string> taken;
        taken.swap(events);
        return taken;
    }
    // Restarts the count from this call and replaces any earlier action.
    void ActOnRead(int n, std::function<void()> action) {
        std::lock_guard guard(lock);
        readsSeen = 0;
        actOnRead = n;
        onRead = std::move(action);
    }
};

// Matches substrings: true when any event contains text anywhere, not only when an event equals
// it.
bool Contains(const std::vector<std::string>& events, const std::string& text) {
    return std::any_of(events.begin(), events.end(),
                       [&text](const std::string& e) { return e.find(text) != std::string::npos; });
}

void AnswerNewDocument(const QString& name) {
    // Arms the nationality answer: it selects name, arms the currency answer, then clicks OK.
    WhenModal<CDialogNationality>([name](CDialogNationality* dialog) {
        auto* list = dialog->findChild<QListWidget*>(IdName(1022));
        list->setCurrentItem(list->findItems(name, Qt::MatchExactly).front());
        // Armed inside the nationality answer, just before OK, because the currency dialog opens
        // from that click.
        WhenModal<CDialogCurrency>([](CDialogCurrency* currency) {
            currency->findChild<QPushButton*>(IdName(1))->click();
        });
        dialog->findChild<QPushButton*>(IdName(1))->click();
    });
}

// The port chooser answers SIM.
void AnswerPortChooser(std::shared_ptr<int> shown = nullptr) {
    // shown is shared so the count outlives this function and is read after the dialog has run.
    WhenModal<CDiaologSelectComPort>([shown](CDiaologSelectComPort* dialog) {
        if (shown) ++*shown;
        auto* list = dialog->findChild<QListWidget*>(IdName(10001));
        // Selects the row whose UserRole data is SIM, comparing the stored id rather than the
        // displayed text; if no row matches, the current row stays as it was.
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toString() == QStringLiteral("SIM"))
                list->setCurrentRow(row);
        dialog->findChild<QPushButton*>(IdName(1))->click();
    });
}

void AnswerReminder(bool doNotShowAgain, std::shared_ptr<int> shown = nullptr) {
    // Sets checkbox 10060 to doNotShowAgain before OK; shown counts how often the reminder
    // appeared.
    WhenModal<CDialogInitDevice>([doNotShowAgain, shown](CDialogInitDevice* dialog) {
        if (shown) ++*shown;
        dialog->findChild<QCheckBox*>(IdName(10060))->setChecked(doNotShowAgain);
        dialog->findChild<QPushButton*>(IdName(1))->click();
    });
}

void AnswerOverlap(bool overlap, std::shared_ptr<QString> caption = nullptr) {
    // caption, when given, receives the dialog's title; checkbox 1026 is set to overlap before OK.
    WhenModal<CDialogOverlapped>([overlap, caption](CDialogOverlapped* dialog) {
        if (caption) *caption = dialog->windowTitle();
        dialog->findChild<QCheckBox*>(IdName(1026))->setChecked(overlap);
        dialog->findChild<QPushButton*>(IdName(1))->click();
    });
}

// The preview answers Send or Cancel; shown gets its changes as "Table record Field: register
// -> document".
void AnswerPreview(bool send, std::shared_ptr<QStringList> shown = nullptr) {
    WhenModal<CSendPreviewDialog>(
        [send, shown](CSendPreviewDialog* dialog) {
            if (shown) {
                // Walks the tree depth-first. Each level's column 0 is appended to place with a
                // space between, and every leaf adds one line with columns 1 and 2; items whose
                // texts join to "Plu 2 Price" give "Plu 2 Price: 1,00 -> 150".
                std::function<void(QTreeWidgetItem*, QString)> walk = [&](QTreeWidgetItem* item,
                                                                          QString place) {
                    place += (place.isEmpty() ? "" : " ") + item->text(0);
                    if (item->childCount() == 0)
                        *shown << place + ": " + item->text(1) + " -> " + item->text(2);
                    for (int i = 0; i < item->childCount(); ++i) walk(item->child(i), place);
                };
                QTreeWidget* tree = dialog->Tree();
                for (int i = 0; i < tree->topLevelItemCount(); ++i)
                    walk(tree->topLevelItem(i), QString());
            }
            // Button 1 sends and button 2 cancels.
            dialog->findChild<QPushButton*>(IdName(send ? 1 : 2))->click();
        },
        60000);
}

// The field may fill all of width with no terminator. strnlen stops at the first zero or at width,
// so a price field holding "150\0" in 12 bytes gives "150".
std::string FieldOf(const unsigned char* field, std::size_t width) {
    return std::string(reinterpret_cast<const char*>(field),
                       strnlen(reinterpret_cast<const char*>(field), width));
}

}  // namespace

class TransferConsoleTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void wholeSessionLoadEditAndSend();
    void loadOverTheDocumentKeepsItsRecords();
    void loadReachesTheRegisterOfTheDocumentsNationality();
    void stopDuringALoadAsksTheQuestion_data();
    void stopDuringALoadAsksTheQuestion();
    void loadStartedTwiceStartsOneWorker();
    void stopWithNothingRunningDoesNothing();
    void closingDuringAJobIsRefused();
    void viewGoingAwayEndsItsJob();
    void waitForAGoneViewsJobIsBounded();
    void progressBarsMoveDuringAPacedLoad();
    void clockReadAt38400ReturnsTo9600();
    void stopEndsAClockReadOfABusyRegister();
    void aPortThatVanishesDuringALoadIsSaidOnceAndTheNextLoadWorks();
    void upgradeCancelledClosesThePort();
    void consoleFollowsTheDataVersion();
    void testCommandWritesFourBufferFiles();
    void sendBacksUpPreviewsAndVerifies();
    void aSendCancelledAtThePreviewWritesNothing();
    void restoreFromTheKx400Menu();
    void verifyIsOnAtEverySpeedUntilTheUserClearsIt();
    void cancelInThePortChooserEndsTheJob_data();
    void cancelInThePortChooserEndsTheJob();
    void focusGoesBackWhereItWasAfterAJob();
    void thePortChosenOnceServesTheDocumentsNextJobs();

  private:
    DocumentHandle* NewItaly();
    // The view of the document's first frame.
    CTillmateView* ViewOf(DocumentHandle* document) {
        return document->Frames().front()->GetView();
    }
    CTillmateDoc& DocOf(DocumentHandle* document) {
        // A dynamic_cast to a reference throws std::bad_cast if the document is of another type.
        return dynamic_cast<TillmateDocument&>(document->Document()).Doc();
    }
    // The console's controls (the pages have controls of the same numbers).
    static QWidget* ConsoleOf(CTillmateView* view) {
        return view->findChild<QWidget*>(QStringLiteral("console"));
    }
    QPushButton* Button(CTillmateView* view, int id) {
        return ConsoleOf(view)->findChild<QPushButton*>(IdName(id));
    }
    QString Field(CTillmateView* view, int id) {
        return ConsoleOf(view)->findChild<QLineEdit*>(IdName(id))->text();
    }
    // Checkbox 1117 drives the view's 38400 flag, as consoleFollowsTheDataVersion shows.
    QCheckBox* Option(CTillmateView* view) {
        return ConsoleOf(view)->findChild<QCheckBox*>(IdName(1117));
    }
    // Load from SIM through the console's button, answering its dialogs.
    void Load(CTillmateView* view, bool overlap = false);
    // Both conditions must hold at once; the default allows two minutes.
    void WaitForTheJob(CTillmateView* view, int timeoutMs = 120000);
    std::vector<std::uint8_t> SimImage();
    std::vector<std::string> PromptTexts();
    // The main window takes the keyboard back (after the job's dialogs had it).
    void Activate() {
        m_app->GetMainFrame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_app->GetMainFrame()));
    }
    bool MenuMirrorsButtons(CTillmateView* view);
    QCheckBox* SendOption(CTillmateView* view, const char* name) {
        return ConsoleOf(view)->findChild<QCheckBox*>(QString::fromLatin1(name));
    }
    // A document loaded from SIM and a PLU price changed on it; the register's image before.
    DocumentHandle* LoadedAndEdited(std::vector<std::uint8_t>& before);
    QStringList Backups() const {
        // Backup files are listed by name, so front() is the first name in order.
        return QDir(qEnvironmentVariable("TILLMATE_DATA_DIR") + QStringLiteral("/backups"))
            .entryList(QDir::Files, QDir::Name);
    }

    std::unique_ptr<IsolatedSettings> m_settings;
    tm_platform::RecordingPrompt m_prompt;
    std::unique_ptr<tm_platform::ScopedPrompt> m_installed;
    std::unique_ptr<CTillmateApp> m_app;
    // Shared with the register's event sink, but only through a weak_ptr.
    std::shared_ptr<SimEvents> m_sim;
};

void TransferConsoleTest::init() {
    m_settings = std::make_unique<IsolatedSettings>();
    // PrepareInstallation reports failure through the test macros; the check stops setting up a
    // case that has already failed.
    PrepareInstallation(*m_settings, m_prompt, m_installed, m_app);
    if (QTest::currentTestFailed()) return;
    RegisterBuiltInPorts(m_settings->InstallDir().toStdString() + "/");
    m_sim = std::make_shared<SimEvents>();
    // A weak_ptr is given to the sink, which belongs to the register; once m_sim is reset, lock()
    // yields null and later events are dropped.
    std::weak_ptr<SimEvents> sink = m_sim;
    // The case fails if the simulated register could not be reached to install the sink.
    QVERIFY(tm_sim::WithSimRegister(10, [sink](tm_sim::Kx400Register& reg) {
        reg.SetEventSink([sink](const std::string& event) {
            if (auto events = sink.lock()) events->Add(event);
        });
    }));
}

void TransferConsoleTest::cleanup() {
    // Answerers of dialogs that did not come must not answer the next case's.
    for (QTimer* timer : qApp->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
        delete timer;
    if (m_app) {
        // Modified flags are cleared so destroying the app raises no save question.
        for (DocumentHandle* document : m_app->Documents()) document->SetModifiedFlag(false);
        // The app goes first, while the sim port is still registered and the recording prompt
        // still installed, so boxes raised during teardown are recorded.
        m_app.reset();
    }
    tm_sim::UnregisterSimPort();
    m_sim.reset();
    m_installed.reset();
    m_settings.reset();
}

DocumentHandle* TransferConsoleTest::NewItaly() {
    AnswerNewDocument("ITALY");
    // The nationality and currency answers are armed before OnFileNew, inside which both dialogs
    // run.
    DocumentHandle* document = m_app->OnFileNew();
    return document;
}

void TransferConsoleTest::WaitForTheJob(CTillmateView* view, int timeoutMs) {
    CTransferConsole* console = view->GetConsole();
    // Polls both conditions together; timeoutMs bounds the wait.
    QTRY_VERIFY_WITH_TIMEOUT(!console->IsAnyJobRunning() && console->IsConsoleEnabled(), timeoutMs);
}

// Answers are armed before the click: the port chooser, then the reminder only when the console
// will show it (an answerer left unused would stay armed), then the overlap question.
void TransferConsoleTest::Load(CTillmateView* view, bool overlap) {
    AnswerPortChooser();
    if (!view->GetConsole()->Get_m_bDoNotShowInitDevice()) AnswerReminder(false);
    AnswerOverlap(overlap);
    Button(view, 1003)->click();
    WaitForTheJob(view);
}

std::vector<std::uint8_t> TransferConsoleTest::SimImage() {
    std::vector<std::uint8_t> image;
    // The image is copied out inside WithSimRegister; it stays empty when the register cannot be
    // reached, which later cases use to tell whether the port is free.
    tm_sim::WithSimRegister(10,
                            [&image](tm_sim::Kx400Register& reg) { image = reg.Memory().Image(); });
    return image;
}

std::vector<std::string> TransferConsoleTest::PromptTexts() {
    std::vector<std::string> texts;
    for (const auto& entry : m_prompt.Entries()) texts.push_back(entry.request.text);
    return texts;
}

// UpdateCommandUI refreshes the actions first; each console button must then have the same enabled
// state as its menu command.
bool TransferConsoleTest::MenuMirrorsButtons(CTillmateView* view) {
    CMainFrame* frame = m_app->GetMainFrame();
    frame->UpdateCommandUI();
    const std::pair<int, int> pairs[] = {{1003, ID_KX400_LOAD_NVRAM}, {1006, ID_KX400_SEND_NVRAM},
                                         {1004, ID_KX400_STOP},       {1021, ID_KX400_UPGRADE},
                                         {1010, ID_KX400_CLOCK_LOAD}, {1012, ID_KX400_CLOCK_SET}};
    for (const auto& [button, command] : pairs) {
        if (Button(view, button)->isEnabled() != frame->Action(command)->isEnabled()) {
            qWarning("button %d and command %d differ", button, command);
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------

void TransferConsoleTest::wholeSessionLoadEditAndSend() {
    DocumentHandle* document = NewItaly();
    QVERIFY(document);
    CTillmateView* view = ViewOf(document);
    CTillmateDoc& doc = DocOf(document);
    QVERIFY(view->GetConsole() && view->GetSheet());

    // A new document: no image to send yet.
    QVERIFY(Button(view, 1003)->isEnabled());
    // Send is off until the document holds an image, and Stop is off with no job running.
    QVERIFY(!Button(view, 1006)->isEnabled());
    QVERIFY(!Button(view, 1004)->isEnabled());
    QVERIFY(MenuMirrorsButtons(view));
    CMyPropertySheet* sheet = view->GetSheet();
    // The PLU page is made active so that its description field is the one edited and checked
    // later.
    QVERIFY(sheet->SetActivePage(sheet->indexOf(sheet->Plu())));
    auto* description = sheet->Plu()->findChild<QLineEdit*>(IdName(1005));
    QVERIFY(description->text() != QStringLiteral("CAFFE' ESPRESSO"));

    // Load: the chooser answers SIM, the reminder is not to come again, the register's data.
    AnswerPortChooser();
    // Counters are shared pointers so the answerers can update them after this statement's scope.
    auto reminders = std::make_shared<int>(0);
    AnswerReminder(true, reminders);
    auto overlapCaption = std::make_shared<QString>();
    AnswerOverlap(false, overlapCaption);
    Button(view, 1003)->click();
    // Right after the click the job is running: Load is off, Stop is on, and the sheet is
    // disabled.
    QVERIFY(!Button(view, 1003)->isEnabled());
    QVERIFY(Button(view, 1004)->isEnabled());
    QVERIFY(!view->SheetContainer()->isEnabled());
    QVERIFY(MenuMirrorsButtons(view));
    // Field 1027 names the running job.
    QCOMPARE(Field(view, 1027), QStringLiteral("Load Nvr from Kx400"));
    WaitForTheJob(view);

    // The reminder came exactly once and the overlap question carried its title.
    QCOMPARE(*reminders, 1);
    QCOMPARE(*overlapCaption, QStringLiteral("Overlapped data option"));
    QVERIFY2(Contains(PromptTexts(), kLoadDone), "the load did not complete");
    QCOMPARE(doc.m_bNvrPresente, 1);
    QCOMPARE(doc.m_bIdle.load(), 1);
    // The register's data are the document's now: closing asks to save them.
    QVERIFY(document->IsModified());
    QCOMPARE(doc.m_strComPort, std::string("SIM"));
    QCOMPARE(doc.m_strVersione, std::string("2.2"));
    QVERIFY(doc.m_RegFatture.HasBuffer());  // 2.0 and later of group A
    // The bar's range is the load's steps: one at the start and one per whole block of the
    // 120210 bytes; a completed load shows it whole.
    QCOMPARE(view->BlockBar()->maximum(), 59);
    QCOMPARE(view->BlockBar()->value(), view->BlockBar()->maximum());
    // The activity bar stops and the port field reverts once the job ends.
    QCOMPARE(view->ActivityBar()->Get_m_bRunning(), 0);
    QCOMPARE(Field(view, 1018), kPortNotInit);
    QCOMPARE(Field(view, 1027), QStringLiteral("No active thread..."));
    // The pages show the register's records, on the page that was open.
    QCOMPARE(sheet->GetActivePage(), static_cast<CPropertyPage*>(sheet->Plu()));
    // The PLU description now holds the register's record, not the document's.
    QCOMPARE(description->text(), QStringLiteral("CAFFE' ESPRESSO"));
    QVERIFY(view->SheetContainer()->isEnabled());
    QVERIFY(Button(view, 1006)->isEnabled());
    QVERIFY(!Button(view, 1004)->isEnabled());
    QVERIFY(MenuMirrorsButtons(view));

    // An edit on the PLU page, then Send with the 38400 option (on for 2.2): leaving the field
    // for the button stores the edit.
    QVERIFY(Option(view)->isChecked());
    // Activate gives the main window the keyboard, so the focus changes below are real.
    Activate();
    description->setFocus();
    QVERIFY(description->hasFocus());
    description->selectAll();
    QTest::keyClicks(description, QStringLiteral("CAFFE GUI FAST"));
    // The load's events and boxes are dropped so the checks below see only the send's.
    m_sim->Take();
    m_prompt.Clear();
    AnswerPortChooser();
    auto later = std::make_shared<int>(0);
    AnswerReminder(false, later);
    AnswerPreview(true);
    // click() does not move the focus, so the button takes it explicitly first, as a real press
    // would.
    Button(view, 1006)->setFocus();
    Button(view, 1006)->click();
    QCOMPARE(Field(view, 1027), QStringLiteral("Send Nvr to Kx400"));
    WaitForTheJob(view);
    QVERIFY2(Contains(PromptTexts(), kSendDone), "the send did not complete");
    // The typed text was stored in the document's first PLU description.
    QCOMPARE(FieldOf(doc.m_pPlu[0].description, sizeof doc.m_pPlu[0].description),
             std::string("CAFFE GUI FAST"));
    std::vector<std::string> events = m_sim->Take();
    // With the option on, the send switched the register to 38400.
    QVERIFY(Contains(events, kTo38400));
    std::vector<std::uint8_t> image = SimImage();
    const std::string fast = "CAFFE GUI FAST";
    // The new text is found somewhere in the register's memory.
    QVERIFY(std::search(image.begin(), image.end(), fast.begin(), fast.end()) != image.end());

    // Again without the option.
    Option(view)->click();
    QCOMPARE(view->Get_m_b38400(), 0);
    // The page is selected again before editing the same field once more.
    QVERIFY(sheet->SetActivePage(sheet->indexOf(sheet->Plu())));
    Activate();
    description->setFocus();
    QVERIFY(description->hasFocus());
    description->selectAll();
    QTest::keyClicks(description, QStringLiteral("CAFFE GUI SLOW"));
    m_prompt.Clear();
    AnswerPortChooser();
    AnswerPreview(true);
    Button(view, 1006)->setFocus();
    Button(view, 1006)->click();
    WaitForTheJob(view);
    QVERIFY2(Contains(PromptTexts(), kSendDone), "the second send did not complete");
    events = m_sim->Take();
    // Without the option, no speed switch is sent.
    QVERIFY(!Contains(events, kTo38400));
    image = SimImage();
    const std::string slow = "CAFFE GUI SLOW";
    QVERIFY(std::search(image.begin(), image.end(), slow.begin(), slow.end()) != image.end());
    // The earlier text is gone, because the same field was overwritten.
    QVERIFY(std::search(image.begin(), image.end(), fast.begin(), fast.end()) == image.end());
    QCOMPARE(*later, 0);  // the reminder stays away once asked to
    // Sending does not clear the document's modified flag.
    QVERIFY(document->IsModified());
}

void TransferConsoleTest::loadOverTheDocumentKeepsItsRecords() {
    DocumentHandle* document = NewItaly();
    CTillmateView* view = ViewOf(document);
    CTillmateDoc& doc = DocOf(document);
    const std::string kept = "KEEP ME";
    // The field is zeroed first so that FieldOf reads back exactly "KEEP ME".
    std::fill(std::begin(doc.m_pPlu[0].description), std::end(doc.m_pPlu[0].description), 0);
    std::copy(kept.begin(), kept.end(), doc.m_pPlu[0].description);
    std::vector<unsigned char>& invoices = doc.m_RegFatture.GetBuffer();
    QVERIFY(!invoices.empty());
    // A marker byte in the document's invoice buffer, looked for in the image after the load.
    invoices[0] = 0x5A;

    Load(view, true);  // overlap: the document's data over the register's image
    QVERIFY(Contains(PromptTexts(), kLoadDone));
    QCOMPARE(view->GetConsole()->Get_m_bOverlap(), 1);
    QCOMPARE(doc.m_bNvrPresente, 1);
    QVERIFY(document->IsModified());  // the image and the messages came from the register
    // The image has the register's full size of 120210 bytes.
    QCOMPARE(doc.m_CopiaNvr.GetSize(), 120210u);
    QCOMPARE(FieldOf(doc.m_pPlu[0].description, sizeof doc.m_pPlu[0].description), kept);
    QCOMPARE(doc.m_bMessaggiPresenti, 1);
    // The document's invoice recordings went into the image.
    const tm_document::NvrArea area = doc.GetGestIndNvr().GetPcArea(50);
    QVERIFY(!area.empty());
    // The area read from the image starts with the marker placed in the document's buffer.
    QCOMPARE(area[0], static_cast<unsigned char>(0x5A));

    // Sent back, the register holds the document's record.
    m_prompt.Clear();
    AnswerPortChooser();
    AnswerReminder(false);
    AnswerPreview(true);
    Button(view, 1006)->click();
    WaitForTheJob(view);
    QVERIFY(Contains(PromptTexts(), kSendDone));
    const std::vector<std::uint8_t> image = SimImage();
    // The kept record reached the register's memory.
    QVERIFY(std::search(image.begin(), image.end(), kept.begin(), kept.end()) != image.end());
}

void TransferConsoleTest::loadReachesTheRegisterOfTheDocumentsNationality() {
    AnswerNewDocument("ENGLISH");
    DocumentHandle* document = m_app->OnFileNew();
    QVERIFY(document);
    CTillmateView* view = ViewOf(document);
    Load(view);
    QVERIFY(Contains(PromptTexts(), kLoadDone));
    CTillmateDoc& doc = DocOf(document);
    // An ENGLISH document reaches a register reporting version 2.1, whose first PLU is TEA.
    QCOMPARE(doc.m_strVersione, std::string("2.1"));
    QCOMPARE(FieldOf(doc.m_pPlu[0].description, sizeof doc.m_pPlu[0].description),
             std::string("TEA"));
}

void TransferConsoleTest::stopDuringALoadAsksTheQuestion_data() {
    QTest::addColumn<bool>("breakIt");
    QTest::newRow("Cancel goes on") << false;
    QTest::newRow("OK breaks the load") << true;
}

void TransferConsoleTest::stopDuringALoadAsksTheQuestion() {
    QFETCH(bool, breakIt);
    DocumentHandle* document = NewItaly();
    CTillmateView* view = ViewOf(document);
    QPushButton* stop = Button(view, 1004);
    // At the fifth block the user presses Stop; the worker goes on once the press was served.
    m_sim->ActOnRead(5, [stop] {
        auto pressed = std::make_shared<Gate>();
        QMetaObject::invokeMethod(
            stop,
            [stop, pressed] {
                stop->click();
                pressed->Open();
            },
            Qt::QueuedConnection);
        pressed->Reach();
    });
    m_prompt.QueueAnswer(PromptAnswer::Ok);  // the load's own question
    // Answers are used in the order boxes appear: the load's own question first, then the stop
    // question, where OK breaks the load and Cancel lets it go on.
    m_prompt.QueueAnswer(breakIt ? PromptAnswer::Ok : PromptAnswer::Cancel);
    Load(view);

    const auto& entries = m_prompt.Entries();
    const auto asked = std::find_if(entries.begin(), entries.end(), [](const auto& entry) {
        return entry.request.text == kLoadStopAsk;
    });
    QVERIFY(asked != entries.end());
    QCOMPARE(asked->request.caption, std::string("Stop load data process"));
    QCOMPARE(asked->request.icon, tm_platform::PromptIcon::Question);
    QCOMPARE(asked->request.buttons, tm_platform::PromptButtons::OkCancel);
    // The stop question is asked exactly once.
    QCOMPARE(std::count_if(entries.begin(), entries.end(),
                           [](const auto& entry) { return entry.request.text == kLoadStopAsk; }),
             std::ptrdiff_t(1));
    CTillmateDoc& doc = DocOf(document);
    // Only an unbroken load reports completion, marks the image present and enables Send.
    QCOMPARE(Contains(PromptTexts(), kLoadDone), !breakIt);
    QCOMPARE(doc.m_bNvrPresente, breakIt ? 0 : 1);
    QCOMPARE(Button(view, 1006)->isEnabled(), !breakIt);
    QVERIFY(Button(view, 1003)->isEnabled());
    QCOMPARE(Field(view, 1018), kPortNotInit);
    // The document is idle again in both rows.
    QCOMPARE(doc.m_bIdle.load(), 1);
}

void TransferConsoleTest::loadStartedTwiceStartsOneWorker() {
    DocumentHandle* document = NewItaly();
    CTillmateView* view = ViewOf(document);
    CTransferConsole* console = view->GetConsole();
    auto gate = std::make_shared<Gate>();
    // The worker is held at its second read, so the job is surely running while the repeats are
    // tried.
    m_sim->ActOnRead(2, [gate] { gate->Reach(); });
    AnswerPortChooser();
    AnswerReminder(false);
    AnswerOverlap(false);
    // Started directly, without the button.
    console->StartLoadJob();
    QTRY_VERIFY(gate->Reached());
    console->StartLoadJob();  // already running: nothing
    // RunCommand returns false for the load command while a load runs; the frame's command must
    // not start a worker either.
    QVERIFY(!view->RunCommand(ID_KX400_LOAD_NVRAM, false));
    m_app->GetMainFrame()->OnCommand(ID_KX400_LOAD_NVRAM);
    QCOMPARE(console->WorkersStarted(), 1);
    QVERIFY(console->IsJobRunning(CTransferConsole::kLoadJob));
    gate->Open();
    WaitForTheJob(view);
    QCOMPARE(console->WorkersStarted(), 1);
    const std::vector<std::string> texts = PromptTexts();
    // Exactly one completion box follows.
    QCOMPARE(std::count(texts.begin(), texts.end(), kLoadDone), std::ptrdiff_t(1));
}

void TransferConsoleTest::stopWithNothingRunningDoesNothing() {
    DocumentHandle* document = NewItaly();
    CTillmateView* view = ViewOf(document);
    CTransferConsole* console = view->GetConsole();
    QVERIFY(!Button(view, 1004)->isEnabled());
    // Stop is refused as a command with nothing running, and calling StopJob directly raises no
    // box.
    QVERIFY(!view->RunCommand(ID_KX400_STOP, true));
    console->StopJob();
    QVERIFY(m_prompt.Entries().empty());
    QVERIFY(!console->IsAnyJobRunning());
    QVERIFY(Button(view, 1003)->isEnabled());
    // Nothing of it is left for the next job: the load runs through without the question.
    Load(view);
    QVERIFY(!Contains(PromptTexts(), kLoadStopAsk));
    QVERIFY(Contains(PromptTexts(), kLoadDone));
}

void TransferConsoleTest::closingDuringAJobIsRefused() {
    DocumentHandle* document = NewItaly();
    CTillmateView* view = ViewOf(document);
    // The document now has two frames.
    CChildFrame* second = m_app->CreateNewFrame(document);  // Window > New Window
    QVERIFY(second);
    CChildFrame* first = document->Frames().front();
    auto gate = std::make_shared<Gate>();
    // The worker is held at its third read.
    m_sim->ActOnRead(3, [gate] { gate->Reach(); });
    AnswerPortChooser();
    AnswerReminder(false);
    AnswerOverlap(false);
    Button(view, 1003)->click();
    QTRY_VERIFY(gate->Reached());
    // Cleared so the count below covers only the refusals.
    m_prompt.Clear();

    // The document, its job's window and the program stay; each refusal says why.
    QVERIFY(!m_app->CloseDocument(document));
    QVERIFY(!first->close());
    QVERIFY(!m_app->GetMainFrame()->close());
    // Three attempts give three boxes, all with the same text, caption and icon.
    QCOMPARE(m_prompt.Entries().size(), size_t(3));
    for (const auto& entry : m_prompt.Entries()) {
        QCOMPARE(entry.request.text, kCloseRefused);
        QCOMPARE(entry.request.caption, std::string("Tillmate"));
        QCOMPARE(entry.request.icon, tm_platform::PromptIcon::Error);
    }
    // Nor is it saved meanwhile, nor shown in a further window that would read the records
    // the job writes, nor does the other window start a second job on it.
    m_app->GetMainFrame()->UpdateCommandUI();
    QVERIFY(!m_app->GetMainFrame()->Action(ID_FILE_SAVE)->isEnabled());
    QVERIFY(!m_app->GetMainFrame()->Action(ID_WINDOW_NEW)->isEnabled());
    // Issued although disabled, the command still opens no third frame.
    m_app->GetMainFrame()->OnCommand(ID_WINDOW_NEW);
    QCOMPARE(document->Frames().size(), 2);
    QVERIFY(!second->GetView()->IsCommandEnabled(ID_KX400_SEND_NVRAM));
    QVERIFY(!Button(second->GetView(), 1003)->isEnabled());
    // The other window may go.
    QVERIFY(second->close());
    // Polled, since the closed frame leaves the list only after close returns.
    QTRY_COMPARE(document->Frames().size(), 1);

    gate->Open();
    WaitForTheJob(view);
    m_app->GetMainFrame()->UpdateCommandUI();
    // New Window is enabled again once the job has ended.
    QVERIFY(m_app->GetMainFrame()->Action(ID_WINDOW_NEW)->isEnabled());
    // The loaded data are the document's: closing asks, and No lets them go.
    m_prompt.Clear();
    // The save question is answered No, so the document closes without saving.
    m_prompt.QueueAnswer(PromptAnswer::No);
    QVERIFY(m_app->CloseDocument(document));
    QCOMPARE(PromptTexts(), std::vector<std::string>{"Save changes to Tillmate1?"});
    // Polled, since the document leaves the list only later.
    QTRY_VERIFY(m_app->Documents().isEmpty());
}

void TransferConsoleTest::viewGoingAwayEndsItsJob() {
    DocumentHandle* document = NewItaly();
    CTillmateView* view = ViewOf(document);
    // The shared pointer keeps the program document alive after the app is destroyed, so its flags
    // can still be read.
    std::shared_ptr<CTillmateDoc> doc = document->Document().ProgramDocument();
    auto gate = std::make_shared<Gate>();
    m_sim->ActOnRead(3, [gate] { gate->Reach(); });
    AnswerPortChooser();
    AnswerReminder(false);
    AnswerOverlap(false);
    Button(view, 1003)->click();
    QTRY_VERIFY(gate->Reached());

    // The program goes away in the middle of the load (not through its windows' questions):
    // the job is told to end, asks nobody, closes the port and is waited for, while the GUI
    // thread goes on serving (the register answers again a moment later).
    QTimer::singleShot(50, [gate] { gate->Open(); });
    const auto before = std::chrono::steady_clock::now();
    m_app.reset();
    const auto took = std::chrono::steady_clock::now() - before;
    // The wait ended before kKillWait, so the job finished rather than the wait running out.
    QVERIFY(took < CTransferConsole::kKillWait);
    QVERIFY(!Contains(PromptTexts(), kLoadStopAsk));
    QVERIFY(!Contains(PromptTexts(), kLoadDone));
    QCOMPARE(doc->m_bIdle.load(), 1);
    QCOMPARE(doc->m_bNvrPresente, 0);
    QVERIFY(!SimImage().empty());  // the line was closed: the register is free again
    // The log must contain the kill line written as the worker is told to end.
    std::ifstream log(m_settings->InstallDir().toStdString() + "/Kx400log.log");
    std::stringstream text;
    text << log.rdbuf();
    QVERIFY(text.str().find("CDraftMasterView::OnKillThread() thread killed !!!!") !=
            std::string::npos);
}

void TransferConsoleTest::waitForAGoneViewsJobIsBounded() {
    DocumentHandle* document = NewItaly();
    CTillmateView* view = ViewOf(document);
    CTransferConsole* console = view->GetConsole();
    std::shared_ptr<CTillmateDoc> doc = document->Document().ProgramDocument();
    auto gate = std::make_shared<Gate>();
    m_sim->ActOnRead(3, [gate] { gate->Reach(); });
    AnswerPortChooser();
    AnswerReminder(false);
    AnswerOverlap(false);
    Button(view, 1003)->click();
    QTRY_VERIFY(gate->Reached());

    // A worker that does not come back in time is left to end on its own.
    const auto before = std::chrono::steady_clock::now();
    // A 300 ms bound, while the worker is held at the gate and cannot end in time.
    console->OnKillThread(std::chrono::milliseconds(300));
    const auto took = std::chrono::steady_clock::now() - before;
    // The call waited the whole bound and then returned well within 5 seconds.
    QVERIFY(took >= std::chrono::milliseconds(300));
    QVERIFY(took < std::chrono::seconds(5));
    // The document is still busy because the worker has not ended.
    QCOMPARE(doc->m_bIdle.load(), 0);
    gate->Open();
    // Once the gate opens the worker ends on its own, and the console is enabled again.
    QTRY_COMPARE_WITH_TIMEOUT(doc->m_bIdle.load(), 1, 30000);
    QTRY_VERIFY(console->IsConsoleEnabled());
    QVERIFY(!Contains(PromptTexts(), kLoadStopAsk));
    QCOMPARE(doc->m_bNvrPresente, 0);
    QCOMPARE(Field(view, 1018), kPortNotInit);
}

void TransferConsoleTest::progressBarsMoveDuringAPacedLoad() {
    // The register answers at the line rate, as a real one does: a block takes about 0.5 s.
    tm_sim::SimPortOptions options;
    // The port is registered again with paced output, replacing the one init registered.
    options.installDir = m_settings->InstallDir().toStdString() + "/";
    options.paceOutput = true;
    tm_sim::RegisterSimPort(10, options);
    DocumentHandle* document = NewItaly();
    CTillmateView* view = ViewOf(document);
    AnswerPortChooser();
    AnswerReminder(false);
    AnswerOverlap(false);
    Button(view, 1003)->click();
    // Waits until two blocks have been counted.
    QTRY_VERIFY_WITH_TIMEOUT(view->BlockBar()->value() >= 2, 30000);
    // While the blocks come, the bar counts them (59 steps for the 120210 bytes).
    QCOMPARE(view->BlockBar()->maximum(), 59);
    QTRY_COMPARE(view->ActivityBar()->Get_m_bRunning(), 1);
    // Both values are saved so the bars can be seen moving.
    const int activity = view->ActivityBar()->value();
    const int blocks = view->BlockBar()->value();
    QTRY_VERIFY_WITH_TIMEOUT(view->BlockBar()->value() > blocks, 30000);
    QVERIFY(view->ActivityBar()->value() != activity);
    // With the 38400 option (on for 2.2) the load moves its blocks at 38400.
    QVERIFY(Field(view, 1018).contains(QStringLiteral("38400")));
    // Stopped: the question, OK, and the job ends.
    m_prompt.QueueAnswer(PromptAnswer::Ok);
    Button(view, 1004)->click();
    WaitForTheJob(view, 60000);
    QVERIFY(Contains(PromptTexts(), kLoadStopAsk));
    QCOMPARE(view->ActivityBar()->Get_m_bRunning(), 0);
    // The bar stopped short of its maximum and no image was taken.
    QVERIFY(view->BlockBar()->value() < view->BlockBar()->maximum());  // not completed
    QCOMPARE(DocOf(document).m_bNvrPresente, 0);
}

void TransferConsoleTest::clockReadAt38400ReturnsTo9600() {
    DocumentHandle* document = NewItaly();
    CTillmateView* view = ViewOf(document);
    QStringList portTexts;
    // Every text the port field takes is recorded, keeping the intermediate ones that the field no
    // longer shows after the job.
    connect(ConsoleOf(view)->findChild<QLineEdit*>(IdName(1018)), &QLineEdit::textChanged, this,
            [&portTexts](const QString& text) { portTexts << text; });
    // A new document has the 38400 flag on.
    QVERIFY(view->Get_m_b38400());
    AnswerPortChooser();
    AnswerReminder(true);
    Button(view, 1010)->click();
    WaitForTheJob(view);
    // Polled until the clock field leaves its initial text.
    QTRY_VERIFY(Field(view, 1000) != QStringLiteral("No time read"));
    // Two digits, a dash, two digits, a dash, two digits, a space, then hours and minutes.
    const QRegularExpression clock(QStringLiteral("^\\d\\d-\\d\\d-\\d\\d \\d\\d:\\d\\d$"));
    QVERIFY2(clock.match(Field(view, 1000)).hasMatch(), qPrintable(Field(view, 1000)));
    QTRY_COMPARE(Field(view, 1018), kPortNotInit);
    QVERIFY(Contains(m_sim->Take(), kTo38400));
    // The port field followed the line: 9600, 38400, back to 9600, closed.
    QVERIFY2(portTexts.size() >= 4, qPrintable(portTexts.join('|')));
    // The last three texts follow the line: one with 38400, one with 9600, then the closed-port
    // text.
    QVERIFY(portTexts[portTexts.size() - 3].contains(QStringLiteral("38400")));
    QVERIFY(portTexts[portTexts.size() - 2].contains(QStringLiteral("9600")));
    QCOMPARE(portTexts.back(), kPortNotInit);

    // Setting the clock says so with the clock the register reads back, also in the field.
    m_prompt.Clear();
    AnswerPortChooser();
    // The option is cleared, so the clock set runs without the speed switch, as the last check
    // confirms.
    Option(view)->click();
    Button(view, 1012)->click();
    WaitForTheJob(view);
    QCOMPARE(Field(view, 1018), kPortNotInit);
    QVERIFY(clock.match(Field(view, 1000)).hasMatch());
    // The box quotes the clock shown in field 1000, converted with ToSys.
    QCOMPARE(PromptTexts(), std::vector<std::string>{"Data and time are succesfully "
                                                     "initialized.\nThe Kx400 clock now reads " +
                                                     tm_dialog::ToSys(Field(view, 1000)) + "."});
    QCOMPARE(m_prompt.Last().request.caption, std::string("Set Data/Time"));
    QVERIFY(!Contains(m_sim->Take(), kTo38400));
}

void TransferConsoleTest::stopEndsAClockReadOfABusyRegister() {
    DocumentHandle* document = NewItaly();
    CTillmateView* view = ViewOf(document);
    CTransferConsole* console = view->GetConsole();
    Option(view)->click();  // at 9600: the read itself meets the busy register
    // The register never answers its model: 16 queries, each waited out, before the
    // synchronisation would give up.
    QVERIFY(tm_sim::WithSimRegister(10, [](tm_sim::Kx400Register& reg) {
        reg.AddFault(*tm_sim::FaultRule::Parse("silence:on=Cmodel,times=0"));
    }));
    AnswerPortChooser();
    AnswerReminder(true);
    Button(view, 1010)->click();
    // The window keeps serving while the job waits for the register; Stop ends it.
    QTRY_VERIFY(console->IsJobRunning(CTransferConsole::kClockLoadJob));
    QVERIFY(Button(view, 1004)->isEnabled());
    std::vector<std::string> seen;
    // Events are collected across polls because Take empties the list each time.
    QTRY_VERIFY([&] {
        for (const std::string& e : m_sim->Take()) seen.push_back(e);
        return Contains(seen, "Cmodel");
    }());
    // Stop is pressed only after the model query has been seen.
    Button(view, 1004)->click();
    // The stopped job must end within 5 seconds.
    WaitForTheJob(view, 5000);
    QVERIFY2(m_prompt.Entries().empty(), PromptTexts().empty() ? "" : PromptTexts()[0].c_str());
    // No box is raised, and the clock field reads ERROR.
    QCOMPARE(Field(view, 1000), QStringLiteral("ERROR"));
    QCOMPARE(Field(view, 1018), kPortNotInit);
}

void TransferConsoleTest::aPortThatVanishesDuringALoadIsSaidOnceAndTheNextLoadWorks() {
    DocumentHandle* document = NewItaly();
    CTillmateView* view = ViewOf(document);
    CTillmateDoc& doc = DocOf(document);
    // The cable comes out during the fourth block; it is back once the port was closed.
    QVERIFY(tm_sim::WithSimRegister(10, [](tm_sim::Kx400Register& reg) {
        reg.AddFault(*tm_sim::FaultRule::Parse("disconnect:on=read,block=3"));
    }));
    // The image size before the load, to show the failed load changed nothing.
    const unsigned imageBefore = doc.m_CopiaNvr.GetSize();
    m_prompt.QueueAnswer(PromptAnswer::Ok);  // the load's own question
    Load(view);
    const std::vector<std::string> texts = PromptTexts();
    // Two boxes: the load's question and the disconnection message.
    QCOMPARE(texts.size(), size_t(2));
    QCOMPARE(texts[1], std::string("SIM: the device was disconnected (Input/output error).\n"
                                   "Nothing was loaded and the document was not changed. Connect "
                                   "the Kx400 again and load again."));
    QCOMPARE(doc.m_bNvrPresente, 0);
    QCOMPARE(doc.m_CopiaNvr.GetSize(), imageBefore);
    QCOMPARE(Field(view, 1018), kPortNotInit);
    // Send stays off because no image was taken.
    QVERIFY(!Button(view, 1006)->isEnabled());

    // The port was released: the next load opens it again and completes.
    m_prompt.Clear();
    // The port was released, so this load opens it again.
    Load(view);
    QVERIFY(Contains(PromptTexts(), kLoadDone));
    QCOMPARE(doc.m_bNvrPresente, 1);
}

void TransferConsoleTest::upgradeCancelledClosesThePort() {
    DocumentHandle* document = NewItaly();
    CTillmateView* view = ViewOf(document);
    // The dialog must show the upgrade file that the document holds.
    const std::string file = DocOf(document).m_strUpgradeFile;
    AnswerPortChooser();
    AnswerReminder(false);
    QString shownFile;
    WhenModal<CDialogSelectUpgFl>([&shownFile](CDialogSelectUpgFl* dialog) {
        shownFile = QString::fromStdString(dialog->Get_m_strNomeFileUpgrade());
        // Rejecting the file dialog cancels the upgrade.
        dialog->reject();
    });
    QVERIFY(view->RunCommand(ID_KX400_UPGRADE, true));  // the menu item
    QCOMPARE(Field(view, 1027), QStringLiteral("Kx400 upgrade firmware"));
    WaitForTheJob(view);
    QCOMPARE(shownFile.toStdString(), file);
    // One box reports the stop, with its caption and icon.
    QCOMPARE(m_prompt.Entries().size(), size_t(1));
    QCOMPARE(m_prompt.Last().request.text, std::string("The upgrade process is stopped by user."));
    QCOMPARE(m_prompt.Last().request.caption, std::string("Upgrade Kx400"));
    QCOMPARE(m_prompt.Last().request.icon, tm_platform::PromptIcon::Error);
    QCOMPARE(Field(view, 1018), kPortNotInit);
    QCOMPARE(Field(view, 1027), QStringLiteral("No active thread..."));
    // The register can be reached again, so the port was closed.
    QVERIFY(!SimImage().empty());  // the port was closed
}

void TransferConsoleTest::consoleFollowsTheDataVersion() {
    DocumentHandle* document = NewItaly();
    CTillmateView* view = ViewOf(document);
    CTillmateDoc& doc = DocOf(document);
    auto* option = Option(view);
    struct Case {
        const char* version;
        bool enabled;
        bool on;
    };
    // The option keeps its state from 2.0 on, and is switched off below.
    const Case cases[] = {{"2.2", true, true}, {"2.0", true, true}, {"1.5", false, false}};
    for (const Case& c : cases) {
        // The flag is forced on in every round, so a switch-off is seen.
        view->Set_m_b38400(1);
        doc.m_strVersione = c.version;
        // Disabling and enabling again makes the console re-derive the option from the version.
        view->GetConsole()->DisableConsole();
        QVERIFY(!option->isEnabled());
        view->GetConsole()->EnableConsole();
        QCOMPARE(option->isEnabled(), c.enabled);
        QCOMPARE(option->isChecked(), c.on);
        QCOMPARE(view->Get_m_b38400(), c.on ? 1 : 0);
    }
}

void TransferConsoleTest::testCommandWritesFourBufferFiles() {
    DocumentHandle* document = NewItaly();
    CTillmateView* view = ViewOf(document);
    QVERIFY(view->RunCommand(ID_KX400_TEST, false));
    const std::string dir = m_settings->InstallDir().toStdString() + "/";
    // Expected bytes of each file: three bytes of one value, 256 zeros, and two files of 259 bytes
    // made of three bytes followed by the 256 zeros.
    const std::pair<const char*, std::vector<unsigned char>> files[] = {
        {"Buf1fileInit.ucb", std::vector<unsigned char>(3, 65)},
        {"Buf2fileInit.ucb", std::vector<unsigned char>(256, 0)},
        {"Buf1strcatBuf2.ucb",
         [] {
             std::vector<unsigned char> bytes(3, 65);
             bytes.resize(3 + 256, 0);
             return bytes;
         }()},
        {"Buf3strcatBuf2.ucb",
         [] {
             std::vector<unsigned char> bytes(3, 66);
             bytes.resize(3 + 256, 0);
             return bytes;
         }()},
    };
    for (const auto& [name, bytes] : files) {
        CBufferUC read;
        // FileFlusIn reads the file back; the file name is the failure message.
        QVERIFY2(read.FileFlusIn(dir + name), name);
        QCOMPARE(std::vector<unsigned char>(read.GetpBuf(), read.GetpBuf() + read.GetSize()),
                 bytes);
    }
    std::ifstream log(dir + "Kx400log.log");
    std::stringstream text;
    text << log.rdbuf();
    // The log must contain each test line.
    for (const char* line :
         {"Test String!!!!\n", "Test String!!!!::: Test Var Value\n", "Test String!!!!::: 234\n"})
        QVERIFY2(text.str().find(line) != std::string::npos, line);
}

// ---------------------------------------------------------------------------------------------
// The safe send: backup, preview, verification, restore.

DocumentHandle* TransferConsoleTest::LoadedAndEdited(std::vector<std::uint8_t>& before) {
    DocumentHandle* document = NewItaly();
    if (!document) return nullptr;
    CTillmateView* view = ViewOf(document);
    // The reminder is asked not to come again: the sends that follow meet only their own boxes.
    AnswerPortChooser();
    AnswerReminder(true);
    AnswerOverlap(false);
    Button(view, 1003)->click();
    WaitForTheJob(view);
    CTillmateDoc& doc = DocOf(document);
    // Copies four bytes, the terminator included, into the second PLU's price.
    std::memcpy(doc.m_pPlu[1].price, "150\0", 4);
    // The register's image after the load and before any send.
    before = SimImage();
    m_sim->Take();
    m_prompt.Clear();
    return document;
}

void TransferConsoleTest::sendBacksUpPreviewsAndVerifies() {
    std::vector<std::uint8_t> before;
    DocumentHandle* document = LoadedAndEdited(before);
    QVERIFY(document);
    CTillmateView* view = ViewOf(document);
    // Both send options are on by default.
    QVERIFY(SendOption(view, "backupBeforeSend")->isChecked());
    QVERIFY(SendOption(view, "verifyAfterSend")->isChecked());  // with the 38400 option

    AnswerPortChooser();
    auto shown = std::make_shared<QStringList>();
    AnswerPreview(true, shown);
    Button(view, 1006)->click();
    // The options are disabled while the send runs.
    QVERIFY(!SendOption(view, "backupBeforeSend")->isEnabled());
    QVERIFY(!SendOption(view, "verifyAfterSend")->isEnabled());
    WaitForTheJob(view);

    // The preview lists exactly the one changed price.
    QCOMPARE(*shown, QStringList{QStringLiteral("Plu 2 Price: 1,00 -> 150")});
    // The price's block and the block of the image checksum stamps were written and read back.
    QVERIFY2(Contains(PromptTexts(), kSendDone + "\nVerified: the register holds the 4096 bytes "
                                                 "sent."),
             "the send was not verified");
    QCOMPARE(Backups().size(), 1);
    QVERIFY(Backups().front().startsWith(QStringLiteral("Kx400-backup-")));
    QVERIFY(Backups().front().endsWith(QStringLiteral("-SIM-ITALY.kxn")));
    QVERIFY(SimImage() != before);
    // Every block was read before the first was written; the blocks written were read again.
    const auto readsAroundWrites = [](const std::vector<std::string>& events) {
        const auto firstWrite = std::find_if(events.begin(), events.end(), [](const auto& e) {
            return e.rfind("write ", 0) == 0;
        });
        const auto isRead = [](const std::string& e) { return e.rfind("read ", 0) == 0; };
        return std::make_tuple(std::count_if(events.begin(), firstWrite, isRead),
                               std::count_if(firstWrite, events.end(),
                                             [](const auto& e) { return e.rfind("write ", 0) == 0; }),
                               std::count_if(firstWrite, events.end(), isRead));
    };
    QCOMPARE(readsAroundWrites(m_sim->Take()), std::make_tuple(59L, 2L, 2L));
    QVERIFY(SendOption(view, "backupBeforeSend")->isEnabled());

    // "Verify all memory" reads the whole memory back.
    QCheckBox* verifyAll = SendOption(view, "verifyAllMemory");
    QVERIFY(!verifyAll->isChecked());
    verifyAll->click();
    // Checking the box sets the view's verify-all flag.
    QCOMPARE(view->Get_m_bVerifyAll(), 1);
    std::memcpy(DocOf(document).m_pPlu[1].price, "175\0", 4);
    m_prompt.Clear();
    AnswerPortChooser();
    AnswerPreview(true);
    Button(view, 1006)->click();
    WaitForTheJob(view);
    QVERIFY2(Contains(PromptTexts(), kSendDone + "\nVerified: the register holds the 120210 bytes "
                                                 "sent."),
             "the whole memory was not verified");
    // Verifying everything reads all 59 blocks back after the writes.
    QCOMPARE(readsAroundWrites(m_sim->Take()), std::make_tuple(59L, 2L, 59L));
}

void TransferConsoleTest::aSendCancelledAtThePreviewWritesNothing() {
    std::vector<std::uint8_t> before;
    DocumentHandle* document = LoadedAndEdited(before);
    QVERIFY(document);
    CTillmateView* view = ViewOf(document);
    AnswerPortChooser();
    AnswerPreview(false);
    Button(view, 1006)->click();
    WaitForTheJob(view);
    // Nothing was written and the memory is unchanged, yet the backup was made before the preview.
    QVERIFY(!Contains(m_sim->Take(), "write "));
    QVERIFY(SimImage() == before);
    QVERIFY(!Contains(PromptTexts(), kSendDone));
    QCOMPARE(Backups().size(), 1);
}

void TransferConsoleTest::restoreFromTheKx400Menu() {
    std::vector<std::uint8_t> before;
    DocumentHandle* document = LoadedAndEdited(before);
    QVERIFY(document);
    CTillmateView* view = ViewOf(document);
    AnswerPortChooser();
    AnswerPreview(true);
    Button(view, 1006)->click();
    WaitForTheJob(view);
    QVERIFY(SimImage() != before);
    QCOMPARE(Backups().size(), 1);
    const QString backup =
        qEnvironmentVariable("TILLMATE_DATA_DIR") + QStringLiteral("/backups/") + Backups().front();

    auto asked = std::make_shared<QString>();
    // Replaces the file chooser: it records the folder offered for the restore question and
    // returns the backup's path for any question.
    SetFileChooser([asked, backup](QWidget*, FileQuestion question, const QString& folder) {
        if (question == FileQuestion::RestoreBackup) *asked = folder;
        return backup;
    });
    m_prompt.Clear();
    AnswerPortChooser();
    auto shown = std::make_shared<QStringList>();
    AnswerPreview(true, shown);
    CMainFrame* frame = m_app->GetMainFrame();
    frame->UpdateCommandUI();
    QVERIFY(frame->Action(ID_KX400_RESTORE)->isEnabled());
    QCOMPARE(frame->Action(ID_KX400_RESTORE)->text(),
             QStringLiteral("Restore register from backup..."));
    // The restore is started from the menu action.
    frame->Action(ID_KX400_RESTORE)->trigger();
    WaitForTheJob(view);
    // An empty function puts the default chooser back.
    SetFileChooser({});

    QVERIFY(QDir::fromNativeSeparators(*asked).endsWith(QStringLiteral("/backups")));
    QVERIFY(SimImage() == before);
    // The preview shows the price going from the register's 150 back to the backup's 1,00.
    QCOMPARE(*shown, QStringList{QStringLiteral("Plu 2 Price: 150 -> 1,00")});
    QVERIFY(Contains(PromptTexts(), "The register was restored from the backup."));
    QVERIFY(Contains(PromptTexts(), "will be replaced with the backup " + backup.toStdString()));
    // The document itself was not touched by the restore.
    QCOMPARE(FieldOf(DocOf(document).m_pPlu[1].price, 12), std::string("150"));
    // The restore made a backup of its own before writing.
    QCOMPARE(Backups().size(), 2);
}

void TransferConsoleTest::verifyIsOnAtEverySpeedUntilTheUserClearsIt() {
    DocumentHandle* document = NewItaly();
    QVERIFY(document);
    CTillmateView* view = ViewOf(document);
    QCheckBox* verify = SendOption(view, "verifyAfterSend");
    QVERIFY(Option(view)->isChecked());
    QVERIFY(verify->isChecked());
    QVERIFY(SendOption(view, "backupBeforeSend")->isChecked());
    // At 9600 too: a register that acknowledges a block without storing it is found.
    Option(view)->click();
    QVERIFY(!Option(view)->isChecked());
    QVERIFY(verify->isChecked());
    QCOMPARE(view->Get_m_bVerify(), 1);
    // Setting the flag on and off directly leaves verify on.
    view->Set_m_b38400(1);
    view->Set_m_b38400(0);
    QCOMPARE(view->Get_m_bVerify(), 1);
    verify->click();
    QCOMPARE(view->Get_m_bVerify(), 0);
    Option(view)->click();
    Option(view)->click();
    QCOMPARE(view->Get_m_bVerify(), 0);  // the user's choice stays
    SendOption(view, "backupBeforeSend")->click();
    // Clearing the backup box clears the view's backup flag.
    QCOMPARE(view->Get_m_bBackup(), 0);
}

void TransferConsoleTest::cancelInThePortChooserEndsTheJob_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("load") << 1003;
    QTest::newRow("upgrade") << 1021;
    QTest::newRow("clock read") << 1010;
    QTest::newRow("clock set") << 1012;
}

void TransferConsoleTest::cancelInThePortChooserEndsTheJob() {
    QFETCH(int, button);
    // The stored last port is SIM and the document's port is COM1; a cancelled chooser must change
    // neither.
    tm_shell::SetLastComPortSetting("SIM");
    DocumentHandle* document = NewItaly();
    CTillmateView* view = ViewOf(document);
    CTillmateDoc& doc = DocOf(document);
    doc.m_strComPort = "COM1";
    auto chooser = std::make_shared<int>(0);
    WhenModal<CDiaologSelectComPort>([chooser](CDiaologSelectComPort* dialog) {
        ++*chooser;
        dialog->findChild<QPushButton*>(IdName(2))->click();  // Cancel
    });
    auto reminders = std::make_shared<int>(0);
    AnswerReminder(false, reminders);
    // Events are dropped so that any exchange with the register would show up below.
    m_sim->Take();
    Button(view, button)->click();
    WaitForTheJob(view);
    QCOMPARE(*chooser, 1);
    // Nothing went on: no reminder, no word to the register, no box, the port as it was.
    QCOMPARE(*reminders, 0);
    QVERIFY2(m_sim->Take().empty(), "the register was spoken to");
    QVERIFY2(PromptTexts().empty(), PromptTexts().empty() ? "" : PromptTexts().front().c_str());
    QCOMPARE(doc.m_strComPort, std::string("COM1"));
    QCOMPARE(tm_shell::LastComPortSetting(), std::string("SIM"));
    QCOMPARE(doc.m_bNvrPresente, 0);
    QVERIFY(!document->IsModified());
    QCOMPARE(Field(view, 1018), kPortNotInit);
    QVERIFY(Button(view, 1003)->isEnabled());
}

void TransferConsoleTest::focusGoesBackWhereItWasAfterAJob() {
    DocumentHandle* document = NewItaly();
    CTillmateView* view = ViewOf(document);
    CMyPropertySheet* sheet = view->GetSheet();
    QVERIFY(sheet->SetActivePage(sheet->indexOf(sheet->Plu())));
    auto* description = sheet->Plu()->findChild<QLineEdit*>(IdName(1005));
    Activate();
    description->setFocus();
    QVERIFY(description->hasFocus());

    // A load started with the button: the button takes the focus as it is clicked.
    AnswerPortChooser();
    AnswerReminder(true);
    AnswerOverlap(false);
    // The button takes the focus as a real click would.
    Button(view, 1003)->setFocus();
    Button(view, 1003)->click();
    WaitForTheJob(view);
    QVERIFY(Contains(PromptTexts(), kLoadDone));
    Activate();
    // After the job and reactivation, the focus is back in the description field.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(description));

    // A send stopped at its preview, started from the menu while the user typed.
    description->setFocus();
    // A key is typed, then the send is started from the menu rather than the button.
    QTest::keyClicks(description, QStringLiteral("X"));
    AnswerPortChooser();
    AnswerPreview(false);
    m_app->GetMainFrame()->OnCommand(ID_KX400_SEND_NVRAM);
    WaitForTheJob(view);
    Activate();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(description));
    QVERIFY(!Button(view, 1021)->hasFocus());
}

void TransferConsoleTest::thePortChosenOnceServesTheDocumentsNextJobs() {
    DocumentHandle* document = NewItaly();
    CTillmateView* view = ViewOf(document);
    // The grid is shown; its first cell reads "1".
    view->ShowGrid(true);
    const auto shownCell = [view] {
        return view->GridPanel()->CurrentGrid()->Proxy()->index(0, 0).data().toString();
    };
    QCOMPARE(shownCell(), QStringLiteral("1"));
    // Reads the clock through the button and waits for the job.
    const auto readClock = [this, view] {
        Button(view, 1010)->click();
        WaitForTheJob(view);
    };

    // The first job asks; the grid stays whole behind the chooser.
    auto chooser = std::make_shared<int>(0);
    auto cellBehind = std::make_shared<QString>();
    WhenModal<CDiaologSelectComPort>([chooser, cellBehind, shownCell](CDiaologSelectComPort* d) {
        ++*chooser;
        *cellBehind = shownCell();
        // SIM is typed into edit 10002 and confirmed with Return instead of OK.
        auto* edit = d->findChild<QLineEdit*>(IdName(10002));
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("SIM"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    AnswerReminder(true);
    readClock();
    QCOMPARE(*chooser, 1);
    QCOMPARE(*cellBehind, QStringLiteral("1"));
    QCOMPARE(document->JobPort(), std::string("SIM"));

    // The next jobs of the document go on on it without asking.
    m_sim->Take();
    // No chooser is armed: the second read must use the stored port without asking.
    readClock();
    QVERIFY2(!m_sim->Take().empty(), "the register was not spoken to");
    QVERIFY(PromptTexts().empty());
    QCOMPARE(*chooser, 1);

    // Kx400 > Choose port... asks again: a network address through "Network port...".
    WhenModal<CDiaologSelectComPort>([chooser](CDiaologSelectComPort* d) {
        ++*chooser;
        // Armed inside the chooser answer, before the networkPort button that opens that dialog.
        WhenModal<CDialogNetworkPort>([](CDialogNetworkPort* ask) {
            ask->findChild<QComboBox*>(QStringLiteral("networkAddress"))
                ->setEditText(QStringLiteral("tcp://127.0.0.1:1"));
            ask->findChild<QPushButton*>(IdName(1))->click();
        });
        d->findChild<QPushButton*>(QStringLiteral("networkPort"))->click();
        d->findChild<QPushButton*>(IdName(1))->click();
    });
    QVERIFY(view->RunCommand(tm_shell::ID_KX400_CHOOSE_PORT, true));
    QCOMPARE(*chooser, 2);
    QCOMPARE(document->JobPort(), std::string("tcp://127.0.0.1:1"));
    // The address is stored both as a recent network port and as the last port.
    QCOMPARE(tm_shell::RecentNetworkPortsSetting(), QStringList{"tcp://127.0.0.1:1"});
    QCOMPARE(tm_shell::LastComPortSetting(), std::string("tcp://127.0.0.1:1"));

    // A port that cannot be opened is told, and the next job asks again, offering the
    // address used lately.
    readClock();
    QCOMPARE(*chooser, 2);
    QVERIFY(!PromptTexts().empty());
    // After the failed open, the document's port is cleared.
    QCOMPARE(document->JobPort(), std::string());
    auto offered = std::make_shared<QStringList>();
    WhenModal<CDiaologSelectComPort>([chooser, offered](CDiaologSelectComPort* d) {
        ++*chooser;
        auto* list = d->findChild<QListWidget*>(IdName(10001));
        for (int row = 0; row < list->count(); ++row)
            *offered << list->item(row)->data(Qt::UserRole).toString();
        *offered << QString::fromStdString(d->GetComPort());
        d->findChild<QPushButton*>(IdName(2))->click();  // Cancel
    });
    readClock();
    QCOMPARE(*chooser, 3);
    QVERIFY2(offered->size() >= 2, qPrintable(offered->join(',')));
    // The last two entries are the list's final row and the chooser's current port, both the
    // recent address.
    QCOMPARE(offered->mid(offered->size() - 2),
             (QStringList{"tcp://127.0.0.1:1", "tcp://127.0.0.1:1"}));
    QCOMPARE(document->JobPort(), std::string());
}

QTEST_MAIN(TransferConsoleTest)
#include "TransferConsoleTest.moc"
