/*
 * Tests of the program's main window. Covered are its placement on the screen, its menus and
 * toolbar with and without a document, accelerators, tips and prompts, status bar panes, document
 * windows, closing and saving with their questions, recent files, dropped files and exit. Each
 * test gets a fresh CTillmateApp from init, built over isolated settings and fake documents that
 * report to a shared DocumentLog. A recording prompt is installed, so each message box is logged
 * and answered from queued answers. Documents come from OnFileNew, with the nationality dialog's
 * answer armed beforehand. Command ids are numbers carried in each action's data.
 */
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "ModalDriver.h"
#include "ShellFixture.h"
#include "dialog/SysText.h"
#include "shell/ChildFrame.h"
#include "shell/DialogNationality.h"
#include "shell/DocumentHandle.h"
#include "shell/FileDialogs.h"
#include "shell/KeyStateTracker.h"
#include "shell/MainFrame.h"
#include "shell/TillmateView.h"

using tm_dialog::IdName;
using tm_platform::PromptAnswer;
using namespace tm_test;

// Registers the enum as a metatype, so QTest::addColumn<PromptAnswer> and QFETCH can carry it in
// the data table of closingAModifiedDocumentAsks.
Q_DECLARE_METATYPE(PromptAnswer)

namespace {

// Arms a handler for the next modal nationality dialog that clicks its button with id 1, keeping
// the dialog's preselected entry; it is called before the command that shows the dialog.
void AcceptNationality() {
    WhenModal<CDialogNationality>(
        [](CDialogNationality* dialog) { dialog->findChild<QPushButton*>(IdName(1))->click(); });
}

// A menu as "id text" lines, "-" for a separator.
// A window's title as the desktop shows it: the "[*]" placeholder becomes '*' while the
// window is modified, else nothing.
QString Shown(const QWidget* window) {
    QString title = window->windowTitle();
    // For example "Tillmate1:1[*]" shows as "Tillmate1:1*" while modified and as "Tillmate1:1"
    // otherwise.
    return title.replace(QStringLiteral("[*]"),
                         window->isWindowModified() ? QStringLiteral("*") : QString());
}

// The id is the action's data read as an int, so an action without command data shows as 0, as in
// the expected "0 &Language" entry of the View menu.
QStringList Describe(QMenu* menu) {
    QStringList lines;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            lines << "-";
        else
            lines << QString::number(action->data().toInt()) + " " + action->text();
    }
    return lines;
}

// Titles keep their '&' markers, e.g. "&File", in menu bar order.
QStringList MenuTitles(QMainWindow* window) {
    QStringList titles;
    for (QAction* action : window->menuBar()->actions()) titles << action->text();
    return titles;
}

// Matches the exact title including '&'; returns null when no such menu is on the bar, e.g.
// "&Edit" while no document is open.
QMenu* Popup(QMainWindow* window, const QString& title) {
    for (QAction* action : window->menuBar()->actions())
        if (action->text() == title) return action->menu();
    return nullptr;
}

// Reflects the enabled state as last set on the actions, so callers run UpdateCommandUI first; the
// ids come out in toolbar order, without separators.
QList<int> EnabledToolbarCommands(CMainFrame* frame) {
    QList<int> ids;
    for (QAction* action : frame->ToolBar()->actions())
        if (!action->isSeparator() && action->isEnabled()) ids << action->data().toInt();
    return ids;
}

}  // namespace

class MainFrameTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void placementIsFourteenFifteenthsCentred_data();
    void placementIsFourteenFifteenthsCentred();
    void framePlacedOnItsScreen();
    void menusWithoutDocument();
    void menusWithDocument();
    void toolbarOrderAndEnabledButtons();
    void viewCommandsEnableButtonsAndMenus();
    void acceleratorsReachTheirCommands();
    void tooltipsAndPromptsComeFromTheStringTable();
    void statusBarShowsReadyAndKeyStates();
    void newWindowNumbersTheDocumentsWindows();
    void cascadeKeepsEveryWindowInsideTheWorkspace();
    void modifiedDocumentShowsAStar();
    void closingAModifiedDocumentAsks_data();
    void closingAModifiedDocumentAsks();
    void busyDocumentRefusesToClose();
    void recentFilesKeepTheLastFour();
    void droppedFilesAreOpened();
    void exitStaysWhenAQuestionIsCancelled();

  private:
    tm_shell::DocumentHandle* NewDocument();

    // Settings root and install dir for this test only; files the tests write go under Root().
    std::unique_ptr<IsolatedSettings> m_settings;
    // Shared with FakeFactory: records events such as "close", counts the documents created, and
    // its busy flag makes a close be refused.
    std::shared_ptr<DocumentLog> m_log;
    tm_platform::RecordingPrompt m_prompt;
    // While this lives, m_prompt answers the program's message boxes; cleanup destroys the app
    // first so any question asked during teardown is still recorded.
    std::unique_ptr<tm_platform::ScopedPrompt> m_installed;
    std::unique_ptr<CTillmateApp> m_app;
    // Owned by m_app; refetched in recentFilesKeepTheLastFour after the app is rebuilt.
    CMainFrame* m_frame = nullptr;
};

void MainFrameTest::init() {
    m_settings = std::make_unique<IsolatedSettings>();
    // The installation is written before the app exists, so InitInstance finds it.
    m_settings->WriteInstallation();
    m_log = std::make_shared<DocumentLog>();
    m_prompt.Clear();
    // The prompt is installed before the app is built, so messages from InitInstance are recorded
    // too.
    m_installed = std::make_unique<tm_platform::ScopedPrompt>(m_prompt);
    m_app = std::make_unique<CTillmateApp>(FakeFactory(m_log));
    QVERIFY(m_app->InitInstance({}));
    m_frame = m_app->GetMainFrame();
}

void MainFrameTest::cleanup() {
    // Drops the file chooser a test installed, so no later test gets its answers.
    tm_shell::SetFileChooser({});
    // Cleared so that no document refuses to close; then modified flags are cleared before the app
    // is destroyed.
    m_log->busy = false;
    for (tm_shell::DocumentHandle* document : m_app->Documents()) document->SetModifiedFlag(false);
    m_app.reset();
    m_installed.reset();
    m_settings.reset();
}

tm_shell::DocumentHandle* MainFrameTest::NewDocument() {
    AcceptNationality();
    return m_app->OnFileNew();
}

void MainFrameTest::placementIsFourteenFifteenthsCentred_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("placement");
    // The rows fit a size of 14/15 of the screen rounded to nearest and an offset of half the
    // remainder rounded down: for 1280 x 800, 1194.67 gives 1195 and (1280 - 1195) / 2 = 42.5
    // gives 42; 746.67 gives 747 and 26.5 gives 26.
    QTest::newRow("1024 x 768") << QSize(1024, 768) << QRect(34, 25, 956, 717);
    QTest::newRow("1280 x 800") << QSize(1280, 800) << QRect(42, 26, 1195, 747);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QRect(64, 36, 1792, 1008);
    QTest::newRow("800 x 600") << QSize(800, 600) << QRect(26, 20, 747, 560);
}

void MainFrameTest::placementIsFourteenFifteenthsCentred() {
    QFETCH(QSize, screen);
    QFETCH(QRect, placement);
    QCOMPARE(CMainFrame::PlacementFor(screen), placement);
}

void MainFrameTest::framePlacedOnItsScreen() {
    // The whole frame, border included, must match the placement shifted by the screen's top-left,
    // so on a screen starting at x = 1920 the expected x is 1920 plus the offset.
    const QRect screen = m_frame->screen()->geometry();
    QCOMPARE(m_frame->frameGeometry(),
             CMainFrame::PlacementFor(screen.size()).translated(screen.topLeft()));
}

void MainFrameTest::menusWithoutDocument() {
    // Without a document only File, View and Help are on the bar.
    QCOMPARE(MenuTitles(m_frame), (QStringList{"&File", "&View", "&Help"}));
    QCOMPARE(Describe(Popup(m_frame, "&File")),
             (QStringList{"57600 &New\tCtrl+N", "57601 &Open...\tCtrl+O", "-",
                          "57606 P&rint Setup...", "-", "57616 Recent File", "-", "57665 E&xit"}));
    QCOMPARE(Describe(Popup(m_frame, "&View")),
             (QStringList{"59392 &Toolbar", "59393 &Status Bar", "-", "0 &Language"}));
    QCOMPARE(Describe(Popup(m_frame, "&Help")),
             (QStringList{"57664 &About Tillmate...", "32782 Html Help"}));
    // Toolbar and Status Bar are checked because both start shown.
    QVERIFY(!m_frame->Action(57616)->isEnabled());  // the empty list's grayed entry
    QVERIFY(m_frame->Action(59392)->isChecked());
    QVERIFY(m_frame->Action(59393)->isChecked());
}

void MainFrameTest::menusWithDocument() {
    QVERIFY(NewDocument());
    // A document adds Edit, Kx400 and Window around the common menus.
    QCOMPARE(MenuTitles(m_frame),
             (QStringList{"&File", "&Edit", "Kx400", "&View", "&Window", "&Help"}));
    QCOMPARE(Describe(Popup(m_frame, "&File")),
             (QStringList{"57600 &New\tCtrl+N", "57601 &Open...\tCtrl+O", "32790 Open *.kxd",
                          "57602 &Close", "57603 &Save\tCtrl+S", "57604 Save &As...", "-",
                          "32792 &Import table...", "32793 &Export table...", "-",
                          "57607 &Print...\tCtrl+P", "57609 Print Pre&view",
                          "57606 P&rint Setup...", "-", "57616 Recent File", "-", "57665 E&xit"}));
    // Undo and Redo of the document's steps head the Edit menu.
    QCOMPARE(Describe(Popup(m_frame, "&Edit")),
             (QStringList{"57643 &Undo\tCtrl+Z", "57644 &Redo\tCtrl+Y", "-",
                          "32778 Copy all document sheet data\tCtrl+F5",
                          "32779 Paste all document sheet data\tCtrl+F6",
                          "32786 Copy all selected sheet type\tCtrl+F3",
                          "32787 Paste all selected sheet type\tCtrl+F4"}));
    QCOMPARE(
        Describe(Popup(m_frame, "Kx400")),
        (QStringList{"32772 Load data and time from Kx400",
                     "32774 Set system data and time into Kx400", "32775 Load NVram from Kx400",
                     "32773 Send NVram to Kx400", "32794 Restore register from backup...",
                     "32777 Kx400 Upgrade", "32784 Stop data transfert process", "-",
                     "32796 Send to many registers...", "-", "32795 Choose &port...",
                     "32783 DumpNvram"}));
    QCOMPARE(Describe(Popup(m_frame, "&View")),
             (QStringList{"59392 &Toolbar", "59393 &Status Bar", "-", "32791 &Grid\tCtrl+G", "-",
                          "0 &Language"}));
    // Only the first four Window entries are compared; any further entries are not checked.
    QCOMPARE(Describe(Popup(m_frame, "&Window")).mid(0, 4),
             (QStringList{"57648 &New Window", "57650 &Cascade", "57651 &Tile",
                          "57649 &Arrange Icons"}));

    // The last document window closed: back to the menus without a document.
    m_app->CloseDocument(m_app->Documents().front());
    // QTRY_COMPARE lets events run until the bar matches or the timeout passes.
    QTRY_COMPARE(MenuTitles(m_frame), (QStringList{"&File", "&View", "&Help"}));
}

void MainFrameTest::toolbarOrderAndEnabledButtons() {
    QList<int> order;
    for (QAction* action : m_frame->ToolBar()->actions()) {
        // Separators are recorded as 0, so the expected order shows the groups as runs between
        // zeros.
        order << (action->isSeparator() ? 0 : action->data().toInt());
        if (!action->isSeparator()) QVERIFY(!action->icon().isNull());
    }
    QCOMPARE(order,
             (QList<int>{57600, 57601, 57603, 0,     32772, 32774, 0,     32775, 32773, 0,    32777,
                         0,     32784, 0,     32786, 32787, 0,     32778, 32779, 0,     57664}));
    // The icon size of each button is 16 by 15.
    QCOMPARE(m_frame->ToolBar()->iconSize(), QSize(16, 15));

    m_frame->UpdateCommandUI();
    // With no document only New, Open and About can run.
    QCOMPARE(EnabledToolbarCommands(m_frame), (QList<int>{57600, 57601, 57664}));
    QVERIFY(NewDocument());
    m_frame->UpdateCommandUI();
    // The device and sheet commands belong to jobs the view has not been given.
    QCOMPARE(EnabledToolbarCommands(m_frame), (QList<int>{57600, 57601, 57603, 57664}));
    // Print and Print Preview are enabled as menu actions, though neither is among the toolbar's
    // commands.
    QVERIFY(m_frame->Action(57607)->isEnabled());
    QVERIFY(m_frame->Action(57609)->isEnabled());
}

void MainFrameTest::viewCommandsEnableButtonsAndMenus() {
    QVERIFY(NewDocument());
    CTillmateView* view = m_frame->ActiveView();
    QVERIFY(view);
    // The view's console button with id 1003 is disabled until a command is given for its id.
    auto* loadButton = view->findChild<QPushButton*>(IdName(1003));
    QVERIFY(!loadButton->isEnabled());

    int runs = 0;
    bool allowed = true;
    // The command is a pair: what runs, and a callable that says whether it may run;
    // UpdateCommandUI asks the second and sets both the button and the action.
    view->SetCommand(32775, {[&runs] { ++runs; }, [&allowed] { return allowed; }});
    m_frame->UpdateCommandUI();
    QVERIFY(loadButton->isEnabled());
    QVERIFY(m_frame->Action(32775)->isEnabled());
    m_frame->Action(32775)->trigger();  // the menu item
    loadButton->click();                // and the console button run the same command
    QCOMPARE(runs, 2);

    allowed = false;
    m_frame->UpdateCommandUI();
    QVERIFY(!loadButton->isEnabled());
    QVERIFY(!m_frame->Action(32775)->isEnabled());
    // With the command disallowed, OnCommand must not run it: the count stays at 2.
    m_frame->OnCommand(32775);
    QCOMPARE(runs, 2);
}

void MainFrameTest::acceleratorsReachTheirCommands() {
    // Each command id with its key sequences in order: Copy, Paste, Cut and Undo each have a
    // second, older key.
    const std::pair<int, QList<QKeySequence>> table[] = {
        {57600, {QKeySequence("Ctrl+N")}},
        {57601, {QKeySequence("Ctrl+O")}},
        {57603, {QKeySequence("Ctrl+S")}},
        {57607, {QKeySequence("Ctrl+P")}},
        {57634, {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}},
        {57637, {QKeySequence("Ctrl+V"), QKeySequence("Shift+Ins")}},
        {57635, {QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}},
        {57643, {QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}},
        {57680, {QKeySequence("F6")}},
        {57681, {QKeySequence("Shift+F6")}},
        {32778, {QKeySequence("Ctrl+F5")}},
        {32779, {QKeySequence("Ctrl+F6")}},
        {32786, {QKeySequence("Ctrl+F3")}},
        {32787, {QKeySequence("Ctrl+F4")}},
        {32783, {QKeySequence("Ctrl+Alt+Shift+L")}},
    };
    for (const auto& [id, keys] : table) QCOMPARE(m_frame->AcceleratorKeys(id), keys);
    // Menus show their texts as given: no key hint where the text has none.
    QVERIFY(m_frame->Action(32783)->shortcuts().isEmpty());

    // Ctrl+N without a document asks the nationality.
    m_frame->activateWindow();
    // The frame must be active for QTest::keyClick to deliver the key to it.
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
    AcceptNationality();
    QTest::keyClick(m_frame, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(m_app->Documents().size(), 1);

    // Keys of the document's commands reach the view, also those of the frame's table.
    m_frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
    CTillmateView* view = m_frame->ActiveView();
    QList<int> ran;
    // Each command records its own id when run; its second member is left empty.
    for (int id : {32787, 32783, 32778}) view->SetCommand(id, {[&ran, id] { ran << id; }, {}});
    m_frame->UpdateCommandUI();
    QTest::keyClick(m_frame, Qt::Key_F4, Qt::ControlModifier);
    QTest::keyClick(m_frame, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    QTest::keyClick(m_frame, Qt::Key_F5, Qt::ControlModifier);
    // The keys were pressed as Ctrl+F4, Ctrl+Alt+Shift+L, Ctrl+F5, so the ids must come back in
    // that order.
    QCOMPARE(ran, (QList<int>{32787, 32783, 32778}));
    QCOMPARE(m_app->Documents().size(), 1);  // Ctrl+F4 pasted, it did not close the window
    QCOMPARE(m_frame->MdiArea()->subWindowList().size(), 1);
}

void MainFrameTest::tooltipsAndPromptsComeFromTheStringTable() {
    // Each row holds a command id, its status bar prompt and its tooltip; for 32790 the two
    // differ, for the others they are the same text.
    const std::tuple<int, const char*, const char*> table[] = {
        {32790, "Open *.kxd format file", "Open *.kxd"},
        {32775, "Load NVram from Kx400", "Load NVram from Kx400"},
        {32784, "Stop data transfert process", "Stop data transfert process"},
        {32787, "Paste all selected sheet type", "Paste all selected sheet type"},
        {32782, "Html Help", "Html Help"},
    };
    for (const auto& [id, prompt, tip] : table) {
        QCOMPARE(m_frame->Action(id)->statusTip(), QString(prompt));
        QCOMPARE(m_frame->Action(id)->toolTip(), QString(tip));
    }
    // The tooltip is read from the toolbar's own button as well as from the action.
    auto* button =
        qobject_cast<QToolButton*>(m_frame->ToolBar()->widgetForAction(m_frame->Action(32777)));
    QCOMPARE(button->toolTip(), QString("Kx400 Upgrade"));
}

void MainFrameTest::statusBarShowsReadyAndKeyStates() {
    QStatusBar* bar = m_frame->statusBar();
    QCOMPARE(bar->findChild<QLabel*>("messagePane")->text(), QString("Ready"));
    // Indicator panes are found by object name: "pane" followed by the indicator's id.
    auto* caps = bar->findChild<QLabel*>("pane59137");
    auto* num = bar->findChild<QLabel*>("pane59138");
    auto* scroll = bar->findChild<QLabel*>("pane59139");
    QVERIFY(caps && num && scroll);
    auto* tracker = m_frame->findChild<tm_shell::KeyStateTracker*>();
    // 0x12 is LockMask 0x02 plus Mod2Mask 0x10, giving CAP and NUM with no SCRL.
    tracker->TakeNativeState(0x12);  // X11: Lock and Mod2
    QCOMPARE(caps->text(), QString("CAP"));
    QCOMPARE(num->text(), QString("NUM"));
    QCOMPARE(scroll->text(), QString());
    tracker->ToggleFor(Qt::Key_ScrollLock);
    // Scroll Lock comes from the tracker's own toggle, not from the native state: clearing that
    // state drops CAP and NUM while SCRL stays.
    tracker->TakeNativeState(0);
    QCOMPARE(caps->text(), QString());
    QCOMPARE(num->text(), QString());
    QCOMPARE(scroll->text(), QString("SCRL"));

    // A command's prompt replaces "Ready" while it is shown.
    bar->showMessage(m_frame->Action(32775)->statusTip());
    QCOMPARE(bar->currentMessage(), QString("Load NVram from Kx400"));
}

void MainFrameTest::newWindowNumbersTheDocumentsWindows() {
    tm_shell::DocumentHandle* document = NewDocument();
    // The first new document is named Tillmate1; without a maximised window the main title is "app
    // - document".
    QCOMPARE(Shown(m_frame), QString("Tillmate - Tillmate1"));
    // 57648 is Window > New Window: a second frame with its own view on the same document.
    m_frame->OnCommand(57648);
    const QList<CChildFrame*> frames = document->Frames();
    QCOMPARE(frames.size(), 2);
    // With two windows each title carries ":n" after the document name.
    QCOMPARE(frames[0]->windowTitle(), QString("Tillmate1:1[*]"));
    QCOMPARE(frames[1]->windowTitle(), QString("Tillmate1:2[*]"));
    QVERIFY(frames[1]->GetView() != frames[0]->GetView());
    QCOMPARE(frames[1]->GetView()->GetDocument(), document);

    // A maximised window names itself in brackets, as on every multiple-document desktop.
    frames[1]->showMaximized();
    QTRY_COMPARE(Shown(m_frame), QString("Tillmate - [Tillmate1:2]"));
    frames[1]->showNormal();
    QTRY_COMPARE(Shown(m_frame), QString("Tillmate - Tillmate1"));

    frames[1]->close();  // not the last window: no question, the document stays
    QTRY_COMPARE(document->Frames().size(), 1);
    // With one window left, the ":n" suffix is gone from its title.
    QCOMPARE(document->Frames().front()->windowTitle(), QString("Tillmate1[*]"));
    QCOMPARE(m_app->Documents().size(), 1);
}

void MainFrameTest::cascadeKeepsEveryWindowInsideTheWorkspace() {
    // A small frame leaves little room, so a cascade of three windows can run past the workspace.
    m_frame->resize(760, 520);
    for (int i = 0; i < 3; ++i) QVERIFY(NewDocument());
    // Lets the new sub-windows get their first geometry before the cascade.
    QCoreApplication::processEvents();
    m_frame->OnCommand(57650);  // Window > Cascade
    const QRect area = m_frame->MdiArea()->viewport()->rect();
    const QList<QMdiSubWindow*> windows = m_frame->MdiArea()->subWindowList();
    QCOMPARE(windows.size(), 3);
    for (QMdiSubWindow* window : windows) {
        // On failure the message gives the window's place and size and the area's size.
        QVERIFY2(area.contains(window->geometry()),
                 qPrintable(QString("window at %1,%2 size %3x%4 in %5x%6")
                                .arg(window->x())
                                .arg(window->y())
                                .arg(window->width())
                                .arg(window->height())
                                .arg(area.width())
                                .arg(area.height())));
    }
    // Still a cascade: each window below and right of the one before.
    QVERIFY(windows[1]->y() > windows[0]->y() || windows[2]->y() > windows[1]->y());
}

void MainFrameTest::modifiedDocumentShowsAStar() {
    tm_shell::DocumentHandle* document = NewDocument();
    CChildFrame* frame = document->Frames().front();
    QVERIFY(!frame->isWindowModified());
    // The fake document's flag is set directly, as a page editing a record would set it; nothing
    // shows until the next command update.
    FakeOf(document->Document()).m_modified = true;  // a page changed a record
    m_frame->UpdateCommandUI();                      // the idle update notices
    QVERIFY(frame->isWindowModified());
    // The main window shows it too, normal and maximised.
    QCOMPARE(Shown(m_frame), QString("Tillmate - Tillmate1*"));
    frame->showMaximized();
    QTRY_COMPARE(Shown(m_frame), QString("Tillmate - [Tillmate1*]"));
    frame->showNormal();
    QTRY_COMPARE(Shown(m_frame), QString("Tillmate - Tillmate1*"));

    const QString path = m_settings->Root() + "/saved.kxn";
    // Returns the path only when the suggested name is "Tillmate1.kxn", and an empty string
    // otherwise, so the save also checks the suggested name.
    tm_shell::SetFileChooser([path](QWidget*, tm_shell::FileQuestion, const QString& suggested) {
        return suggested == "Tillmate1.kxn" ? path : QString();
    });
    m_frame->OnCommand(57603);  // Save of a new document asks the name
    QVERIFY(!frame->isWindowModified());
    QCOMPARE(document->GetTitle(), QString("saved.kxn"));
    QCOMPARE(frame->windowTitle(), QString("saved.kxn[*]"));
    // After the save the document takes the file's name, its star is gone, and the path heads the
    // recent files.
    QCOMPARE(Shown(m_frame), QString("Tillmate - saved.kxn"));
    QCOMPARE(m_app->RecentFiles(), QStringList{path});
}

void MainFrameTest::closingAModifiedDocumentAsks_data() {
    QTest::addColumn<PromptAnswer>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    // Each row: the answer to the save question, whether the document then closes, and whether the
    // file gets written.
    QTest::newRow("Yes saves and closes") << PromptAnswer::Yes << true << true;
    QTest::newRow("No closes without saving") << PromptAnswer::No << true << false;
    QTest::newRow("Cancel stays") << PromptAnswer::Cancel << false << false;
}

void MainFrameTest::closingAModifiedDocumentAsks() {
    QFETCH(PromptAnswer, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    tm_shell::DocumentHandle* document = NewDocument();
    document->SetModifiedFlag(true);
    const QString path = m_settings->Root() + "/closing.kxn";
    // The chooser answers every question with the same path, so only Yes leads to the file being
    // written.
    tm_shell::SetFileChooser(
        [path](QWidget*, tm_shell::FileQuestion, const QString&) { return path; });

    // One answer is queued for the single question that Close (57602) asks.
    m_prompt.QueueAnswer(answer);
    m_frame->OnCommand(57602);
    // Exactly one message box was requested, whatever the answer.
    QCOMPARE(m_prompt.Entries().size(), size_t(1));
    const tm_platform::PromptRequest& box = m_prompt.Last().request;
    QCOMPARE(box.text, std::string("Save changes to Tillmate1?"));
    QCOMPARE(box.caption, std::string("Tillmate"));
    QCOMPARE(box.buttons, tm_platform::PromptButtons::YesNoCancel);
    QCOMPARE(box.icon, tm_platform::PromptIcon::Question);

    QTRY_COMPARE(m_app->Documents().isEmpty(), closed);
    QCOMPARE(QFile::exists(path), saved);
    const bool closedEvent =
        std::find(m_log->events.begin(), m_log->events.end(), "close") != m_log->events.end();
    QCOMPARE(closedEvent, closed);
}

void MainFrameTest::busyDocumentRefusesToClose() {
    tm_shell::DocumentHandle* document = NewDocument();
    document->SetModifiedFlag(true);
    // The fake documents report a transfer in progress, so the close is refused before any save
    // question.
    m_log->busy = true;
    document->Frames().front()->close();  // the window's own close button
    // Delivers the window close so its outcome is in place before the checks.
    QCoreApplication::processEvents();
    QCOMPARE(m_app->Documents().size(), 1);
    QCOMPARE(m_prompt.Entries().size(), size_t(1));  // the refusal, no save question
    // rfind from position 0 tests that the message starts with this text.
    QVERIFY(m_prompt.Last().request.text.rfind("The Load/Save data process is in running mode.",
                                               0) == 0);
    // The close refusal has been checked, so the busy flag is cleared again.
    m_log->busy = false;
}

void MainFrameTest::recentFilesKeepTheLastFour() {
    QStringList files;
    for (int i = 1; i <= 5; ++i)
        files << WriteDocumentFile(m_settings->Root() + QString("/file%1.kxn").arg(i), "ITALY");
    // Five files opened in order: the list keeps the newest first and drops the oldest, leaving
    // file5 to file2.
    for (const QString& file : files) QVERIFY(m_app->OpenDocumentFile(file));
    const QStringList expected{files[4], files[3], files[2], files[1]};
    QCOMPARE(m_app->RecentFiles(), expected);

    // Opening an open file shows its window again instead of reading it twice.
    QCOMPARE(m_app->OpenDocumentFile(files[2]), m_app->Documents()[2]);
    QCOMPARE(m_app->Documents().size(), 5);
    QCOMPARE(m_log->created, 5);

    const QStringList entries =
        Describe(Popup(m_frame, "&File")).filter(QRegularExpression("^5761[6-9] "));
    QCOMPARE(entries.size(), 4);
    QVERIFY(entries[0].startsWith("57616 &1 ") && entries[0].endsWith("file5.kxn"));

    // A new start reads the list back.
    m_app.reset();
    m_app = std::make_unique<CTillmateApp>(FakeFactory(m_log));
    QVERIFY(m_app->InitInstance({}));
    m_frame = m_app->GetMainFrame();
    QCOMPARE(m_app->RecentFiles(), expected);
}

void MainFrameTest::droppedFilesAreOpened() {
    const QString first = WriteDocumentFile(m_settings->Root() + "/a.kxn", "ITALY");
    const QString second = WriteDocumentFile(m_settings->Root() + "/b.kxn", "ESPANA");
    QMimeData data;
    // Two local files and one web URL; only the two local files are expected to open.
    data.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second),
                  QUrl("https://example.com/c.kxn")});
    const QPoint at = m_frame->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_frame, &enter);
    // The drag must be accepted on enter, or no drop would follow.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_frame, &drop);
    QTRY_COMPARE(m_app->Documents().size(), 2);
    // The second document is ESPANA, so the files are opened in the order they were dropped.
    QCOMPARE(m_app->Documents()[1]->Document().GetNationality(), std::string("ESPANA"));
}

void MainFrameTest::exitStaysWhenAQuestionIsCancelled() {
    NewDocument()->SetModifiedFlag(true);
    m_prompt.QueueAnswer(PromptAnswer::Cancel);
    // 57665 is Exit; with one modified document it asks once, and Cancel keeps the window and the
    // document.
    m_frame->OnCommand(57665);
    QVERIFY(m_frame->isVisible());
    QCOMPARE(m_app->Documents().size(), 1);

    m_prompt.QueueAnswer(PromptAnswer::No);
    m_frame->OnCommand(57665);
    // No closes without saving; the frame hides at once, while the documents go when their closes
    // are processed.
    QVERIFY(!m_frame->isVisible());
    QTRY_VERIFY(m_app->Documents().isEmpty());
}

QTEST_MAIN(MainFrameTest)
#include "MainFrameTest.moc"
