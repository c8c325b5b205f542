/*
 * Builds a scrolling form with two parts. The upper sheet area holds the record pages, or the grid
 * panel in their place. The lower register console holds transfer buttons, send options, clock,
 * port, nationality, the job text and progress bars. Commands live in a map from id to a run
 * function and an optional enable test; console buttons are mapped to command ids, and
 * UpdateConsole recomputes their enabled state and freezes pages and grids while the document is
 * busy. Document refreshes arriving during a busy period are deferred through m_bRefreshPending
 * and replayed once the worker ends. The text setters post to the GUI thread, so transfer workers
 * may call them.
 */
#include "shell/TillmateView.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dialog/DialogUnits.h"
#include "dialog/GuiThread.h"
#include "dialog/PromptOwners.h"
#include "dialog/SysText.h"
#include "pages/DocumentUndo.h"
#include "pages/MyPropertySheet.h"
#include "pages/SheetScrollWnd.h"
#include "pages/TableGridPanel.h"
#include "platform/Windows1252.h"
#include "shell/ClipboardCommands.h"
#include "shell/CommandIds.h"
#include "shell/DocPageContext.h"
#include "shell/DocumentHandle.h"
#include "shell/FloatingBar.h"
#include "shell/Printing.h"
#include "shell/SettingsStore.h"
#include "shell/TableFileCommands.h"
#include "shell/TransferConsole.h"

using tm_dialog::FromSys;
using tm_dialog::IdName;
using namespace tm_shell;

namespace {

// The data version text read as a number without its dots ("2.1" is 21).
int VersionNumber(const std::string& version) {
    int number = 0;
    for (char c : version) {
        if (c == '.') continue;
        // Any character other than a digit or a dot, as in "2.1b", gives 0, which counts as an old
        // version.
        if (c < '0' || c > '9') return 0;
        number = number * 10 + (c - '0');
        // The cap keeps number * 10 inside int range: "1.2.3.4.5.6.7" reaches 1234567 and returns
        // 0.
        if (number > 100000) return 0;
    }
    return number;
}

// Click focus keeps these read-only fields out of the Tab order while still letting the user
// select their text.
QLineEdit* ConsoleField(QWidget* parent, int id, const QString& text) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(IdName(id));
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    return edit;
}

bool IsConsoleCollapsedSetting() {
    // A missing setting converts to 0, so the console starts expanded; any non-zero stored value
    // means collapsed.
    return tm_shell::ProgramSettingValue(QStringLiteral("ConsoleCollapsed")).toInt() != 0;
}

QGroupBox* Group(QWidget* parent, const char* title, QWidget* content) {
    auto* group = new QGroupBox(QCoreApplication::translate("TillmateView", title), parent);
    auto* layout = new QHBoxLayout(group);
    layout->setContentsMargins(6, 4, 6, 6);
    // Group reparents the content, so callers may create it without a parent. The title is
    // translated in the same context the callers mark with QT_TRANSLATE_NOOP.
    content->setParent(group);
    layout->addWidget(content);
    return group;
}

}  // namespace

CTillmateView::CTillmateView(DocumentHandle* document, QWidget* parent)
    : QScrollArea(parent), m_pDocument(document) {
    setObjectName(IdName(IDD));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);

    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("form"));
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    // Stretch 1 here and 0 for the console give all extra height to the pages.
    layout->addWidget(BuildSheetArea(form), 1);
    // The console can fold away under its bar, leaving its room to the pages.
    m_pConsoleToggle = new QToolButton(m_pSheetGroup);
    m_pConsoleToggle->setObjectName(QStringLiteral("consoleToggle"));
    m_pConsoleToggle->setText(QCoreApplication::translate("TillmateView", "Register console"));
    m_pConsoleToggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_pConsoleToggle->setAutoRaise(true);
    m_pConsoleToggle->setCheckable(true);
    m_pConsoleToggle->setFocusPolicy(Qt::NoFocus);
    // BuildSheetArea must run first: the toggle goes into the bar that BuildViewSwitch names
    // "viewSwitch", and findChild returns null without it.
    m_pSheetGroup->findChild<QWidget*>(QStringLiteral("viewSwitch"))
        ->layout()
        ->addWidget(m_pConsoleToggle);
    layout->addWidget(BuildConsole(form), 0);
    connect(m_pConsoleToggle, &QToolButton::clicked, this,
            [this](bool collapsed) { SetConsoleCollapsed(collapsed); });
    // The console must exist before this call, which hides it and may move focus into the sheet
    // container.
    SetConsoleCollapsed(IsConsoleCollapsedSetting());
    // The tabs' keys work wherever the focus is in the view (the window area would take
    // Ctrl+Tab to go to the next window).
    const std::pair<QKeySequence, bool> tabKeys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), true},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), true},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), false},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), false},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), false},
    };
    for (const auto& [keys, forward] : tabKeys) {
        auto* shortcut = new QShortcut(keys, this);
        // The shortcut context limits these keys to focus inside this view, so each MDI window
        // moves only its own tabs.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this,
                [this, forward = forward] { MoveToNextTab(forward); });
    }
    setWidget(form);

    // Registration calls SetCommand, which runs UpdateConsole; that needs the sheet container and
    // the console buttons built above.
    RegisterOwnCommands();
    // Without a program document there is no transfer console, and OnKillThread and EnableConsole
    // do nothing.
    if (std::shared_ptr<CTillmateDoc> doc = m_pDocument->Document().ProgramDocument())
        m_pTransfer = std::make_unique<CTransferConsole>(this, m_pDocument, std::move(doc));
    connect(m_pDocument, &DocumentHandle::refreshRequested, this, &CTillmateView::OnRefreshView);
    connect(m_pDocument, &DocumentHandle::recordsEdited, this,
            &CTillmateView::OnDocumentRecordsEdited);
    if (CDocumentUndo* undo = m_pDocument->Undo())
        connect(undo, &CDocumentUndo::restored, this, &CTillmateView::OnEditsRestored);
    // Activation is only hooked when the view sits in an MDI subwindow; OnFrameActivated then
    // shows records a stale page missed.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parent))
        connect(frame, &QMdiSubWindow::aboutToActivate, this, &CTillmateView::OnFrameActivated);
}

CTillmateView::~CTillmateView() {
    // The transfer console is told to end its job before any widget is torn down.
    OnKillThread();
    // A page storing its field as it goes tells no other view of it.
    if (m_pPageContext) m_pPageContext->SetEditHandler({});
    // The pages and grids go while the document contexts they are bound to still stand.
    delete m_pSheet;
    m_pSheet = nullptr;
    delete m_pGridPanel;
    m_pGridPanel = nullptr;
    // The transfer console is released last, after the pages and grid it may refer to.
    m_pTransfer.reset();
}

void CTillmateView::OnKillThread() {
    if (m_pTransfer) m_pTransfer->OnKillThread();
}

void CTillmateView::BuildSheet() {
    std::shared_ptr<CTillmateDoc> doc = m_pDocument->Document().ProgramDocument();
    // Runs once, and only when the handle holds a program document; later calls return at once.
    if (!doc || m_pSheet) return;
    m_pPageContext = std::make_unique<DocPageContext>(*doc, m_pDocument, tm_dialog::OwnerOf(this));
    // Page edits are announced with byGrid false, so the grids of this view and the pages of other
    // views update.
    m_pPageContext->SetEditHandler([this] { OnRecordsEdited(false); });
    // The placeholder gives its place to the scrolling container of the sheet.
    auto* container = new CSheetScrollWnd;
    container->setMinimumSize(m_pSheetContainer->minimumSize());
    // replaceWidget returns the layout item that held the placeholder; that item is deleted here,
    // and the placeholder itself two lines down.
    delete m_pSheetGroup->layout()->replaceWidget(m_pSheetContainer, container);
    container->Create(m_pSheetContainer->geometry(), m_pSheetGroup, 1118);
    delete m_pSheetContainer;
    m_pSheetContainer = container;
    m_pSheet = new CMyPropertySheet(*m_pPageContext, container);
    container->AttachSheet(m_pSheet, false);
    // The sheet never gets smaller than it was made (the container scrolls it then), but it
    // takes the room a larger window gives it, so that more of its tabs show.
    m_pSheet->setMinimumSize(m_pSheet->size());
    container->setWidgetResizable(true);
    // OnUpdate refreshes the active page only once this flag is set.
    m_bSheetReady = 1;
}

QSize CTillmateView::sizeHint() const {
    const QWidget* form = widget();
    if (!form) return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    // Room for the whole page area, which its container would otherwise scroll.
    const QSize pages = tm_dialog::DluToPixels(this, 385, 278);
    // The extra is the pixel size of roughly 85 x 178 dialog units, the gap between the 385 x 278
    // page area and the 300 x 100 minimum; expandedTo drops negative parts.
    const QSize extra = pages - m_pSheetContainer->minimumSize();
    return form->sizeHint() + extra.expandedTo(QSize(0, 0)) + QSize(frame, frame);
}

QWidget* CTillmateView::BuildSheetArea(QWidget* form) {
    m_pSheetGroup = new QGroupBox(form);
    m_pSheetGroup->setObjectName(IdName(1033));
    // This placeholder only reserves room; BuildSheet puts the real scrolling container in its
    // place.
    m_pSheetContainer = new QScrollArea(m_pSheetGroup);
    m_pSheetContainer->setObjectName(IdName(1118));
    m_pSheetContainer->setWidgetResizable(false);
    m_pSheetContainer->setFrameShape(QFrame::StyledPanel);
    // The pages' own area is 385 x 278 dialog units; the container scrolls when the window
    // is smaller, so it asks for less than that.
    m_pSheetContainer->setMinimumSize(tm_dialog::DluToPixels(this, 300, 100));
    auto* layout = new QVBoxLayout(m_pSheetGroup);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(BuildViewSwitch(m_pSheetGroup));
    layout->addWidget(m_pSheetContainer);
    return m_pSheetGroup;
}

QPushButton* CTillmateView::ConsoleButton(QWidget* parent, int id, const char* text, int command) {
    auto* button = new QPushButton(QCoreApplication::translate("TillmateView", text), parent);
    button->setObjectName(IdName(id));
    button->setAutoDefault(false);
    // The map lets UpdateConsole enable each button from its command, and lets RunCommand tell
    // console commands apart.
    m_buttonCommands[button] = command;
    // A click passes fromMenu false, so the view does not scroll; the button is already in sight.
    connect(button, &QPushButton::clicked, this, [this, command] { RunCommand(command, false); });
    return button;
}

QWidget* CTillmateView::BuildConsole(QWidget* form) {
    m_pConsole = new QWidget(form);
    m_pConsole->setObjectName(QStringLiteral("console"));
    auto* grid = new QGridLayout(m_pConsole);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);

    // The transfer buttons.
    auto* transfers = new QWidget(m_pConsole);
    auto* transferRow = new QHBoxLayout(transfers);
    transferRow->setContentsMargins(0, 0, 0, 0);
    transferRow->addWidget(ConsoleButton(transfers, 1003,
                                         QT_TRANSLATE_NOOP("TillmateView", "Load Nvram from Kx400"),
                                         ID_KX400_LOAD_NVRAM));
    transferRow->addWidget(ConsoleButton(transfers, 1006,
                                         QT_TRANSLATE_NOOP("TillmateView", "Send Nvram to Kx400"),
                                         ID_KX400_SEND_NVRAM));
    transferRow->addWidget(ConsoleButton(
        transfers, 1004, QT_TRANSLATE_NOOP("TillmateView", "Stop Load/Send"), ID_KX400_STOP));
    transferRow->addWidget(ConsoleButton(
        transfers, 1021, QT_TRANSLATE_NOOP("TillmateView", "Upgrade Kx400"), ID_KX400_UPGRADE));
    // Row 0 holds the transfer buttons across columns 0 and 1 and the send options in column 2.
    // Row 1 holds clock, port and nationality. Row 2 holds the job text and the two bars across
    // columns 1 and 2.
    grid->addWidget(transfers, 0, 0, 1, 2);

    m_p38400 = new QCheckBox(QCoreApplication::translate("TillmateView", "Enable/Disable"));
    m_p38400->setObjectName(IdName(1117));
    m_p38400->setChecked(m_b38400 != 0);
    // clicked fires only on user clicks, not on setChecked, so the Set_m_ setters below do not
    // loop back through these handlers.
    connect(m_p38400, &QCheckBox::clicked, this,
            [this](bool checked) { m_b38400 = checked ? 1 : 0; });
    // Beside it, what a send does around its blocks.
    auto* options = new QWidget(m_pConsole);
    auto* optionRow = new QHBoxLayout(options);
    optionRow->setContentsMargins(0, 0, 0, 0);
    optionRow->addWidget(
        Group(options, QT_TRANSLATE_NOOP("TillmateView", "Autoset baud rate 38400 bps"), m_p38400));
    auto* safety = new QWidget;
    auto* safetyColumn = new QVBoxLayout(safety);
    safetyColumn->setContentsMargins(0, 0, 0, 0);
    m_pBackup =
        new QCheckBox(QCoreApplication::translate("TillmateView", "Backup before send"), safety);
    m_pBackup->setObjectName(QStringLiteral("backupBeforeSend"));
    m_pBackup->setChecked(m_bBackup != 0);
    connect(m_pBackup, &QCheckBox::clicked, this,
            [this](bool checked) { m_bBackup = checked ? 1 : 0; });
    m_pVerify =
        new QCheckBox(QCoreApplication::translate("TillmateView", "Verify after send"), safety);
    m_pVerify->setObjectName(QStringLiteral("verifyAfterSend"));
    m_pVerify->setChecked(m_bVerify != 0);
    connect(m_pVerify, &QCheckBox::clicked, this,
            [this](bool checked) { m_bVerify = checked ? 1 : 0; });
    m_pVerifyAll =
        new QCheckBox(QCoreApplication::translate("TillmateView", "Verify all memory"), safety);
    m_pVerifyAll->setObjectName(QStringLiteral("verifyAllMemory"));
    m_pVerifyAll->setToolTip(QCoreApplication::translate(
        "TillmateView",
        "Read the register's whole memory back after a send, not only the blocks written"));
    m_pVerifyAll->setChecked(m_bVerifyAll != 0);
    connect(m_pVerifyAll, &QCheckBox::clicked, this,
            [this](bool checked) { m_bVerifyAll = checked ? 1 : 0; });
    safetyColumn->addWidget(m_pBackup);
    safetyColumn->addWidget(m_pVerify);
    safetyColumn->addWidget(m_pVerifyAll);
    optionRow->addWidget(Group(options, QT_TRANSLATE_NOOP("TillmateView", "Safe send"), safety));
    grid->addWidget(options, 0, 2);

    // The register's clock.
    auto* clock = new QWidget;
    auto* clockRow = new QHBoxLayout(clock);
    clockRow->setContentsMargins(0, 0, 0, 0);
    m_pClock =
        ConsoleField(clock, 1000, QCoreApplication::translate("TillmateView", "No time read"));
    clockRow->addWidget(m_pClock, 1);
    clockRow->addWidget(
        ConsoleButton(clock, 1010, QT_TRANSLATE_NOOP("TillmateView", "Load"), ID_KX400_CLOCK_LOAD));
    clockRow->addWidget(
        ConsoleButton(clock, 1012, QT_TRANSLATE_NOOP("TillmateView", "Set"), ID_KX400_CLOCK_SET));
    grid->addWidget(
        Group(m_pConsole, QT_TRANSLATE_NOOP("TillmateView", "Data and time for Kx400"), clock), 1,
        0);

    m_pPort = ConsoleField(
        nullptr, 1018, QCoreApplication::translate("TillmateView", "Comunication port not init."));
    grid->addWidget(
        Group(m_pConsole, QT_TRANSLATE_NOOP("TillmateView", "Comunication selected port"), m_pPort),
        1, 1);
    m_pNationality = ConsoleField(nullptr, 1025, QString());
    grid->addWidget(
        Group(m_pConsole, QT_TRANSLATE_NOOP("TillmateView", "Nationality"), m_pNationality), 1, 2);

    // What runs, and how far it has come.
    m_pJob = ConsoleField(nullptr, 1027,
                          QCoreApplication::translate("TillmateView", JobText(0).c_str()));
    grid->addWidget(
        Group(m_pConsole, QT_TRANSLATE_NOOP("TillmateView", "Active Thread..."), m_pJob), 2, 0);

    auto* bars = new QWidget(m_pConsole);
    auto* barGrid = new QGridLayout(bars);
    barGrid->setContentsMargins(4, 0, 4, 0);
    m_pBlockBar = new QProgressBar(bars);
    m_pBlockBar->setObjectName(IdName(1002));
    m_pBlockBar->setRange(0, 100);
    m_pBlockBar->setValue(0);
    m_pBlockBar->setTextVisible(false);
    m_pFloatingBar = new CFloatingBar(bars);
    m_pFloatingBar->setObjectName(IdName(1008));
    barGrid->addWidget(
        new QLabel(QCoreApplication::translate("TillmateView", "Bank transfert"), bars), 0, 0);
    barGrid->addWidget(m_pBlockBar, 0, 1);
    barGrid->addWidget(
        new QLabel(QCoreApplication::translate("TillmateView", "Thread data flus"), bars), 1, 0);
    barGrid->addWidget(m_pFloatingBar, 1, 1);
    barGrid->setColumnStretch(1, 1);
    grid->addWidget(bars, 2, 1, 1, 2);

    // Columns 0 and 1 take 3 parts of extra width each, column 2 takes 2.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 2);
    return m_pConsole;
}

void CTillmateView::RegisterOwnCommands() {
    SetCommand(ID_FILE_PRINT, {[this] { PrintDocument(m_pDocument, this); }, {}});
    SetCommand(ID_FILE_PRINT_PREVIEW, {[this] { PreviewDocument(m_pDocument, this); }, {}});
    SetCommand(ID_NEXT_PANE, {[this] { FocusNextPane(true); }, {}});
    // Grid view is offered only once the sheet exists; the pointer converts to the enable result.
    SetCommand(ID_VIEW_GRID, {[this] { ShowGrid(!m_bGridShown); }, [this] { return m_pSheet; }});
    SetCommand(ID_PREV_PANE, {[this] { FocusNextPane(false); }, {}});
    // Each document command is wrapped to pass this view's owner, so its dialogs are parented to
    // this view.
    for (DocumentCommand& command : m_pDocument->Document().Commands()) {
        auto run = std::move(command.run);
        SetCommand(command.id,
                   {[this, run] { run(tm_dialog::OwnerOf(this)); }, std::move(command.enabled)});
    }
    tm_shell::RegisterClipboardCommands(*this);
    tm_shell::RegisterTableFileCommands(*this);
}

void CTillmateView::OnInitialUpdate() {
    m_pNationality->setText(FromSys(m_pDocument->Document().GetNationality()));
    m_pBlockBar->setRange(0, 100);
    m_pFloatingBar->Stop();
    // The initial pass sets both the 38400 option and its enabled state from the data version.
    ApplyOn38400Rule(true);
    if (m_pTransfer) m_pTransfer->EnableConsole();
    // The sheet is built before UpdateConsole so that the new container, not the placeholder, gets
    // enabled or disabled.
    BuildSheet();
    UpdateConsole();
}

void CTillmateView::OnUpdate() {
    // The deferred refresh is replayed by UpdateConsole on its first call after the document stops
    // being busy.
    if (IsDocumentBusy()) {
        // A worker writes the records now: they are shown once it has ended.
        m_bRefreshPending = true;
        return;
    }
    m_bRefreshPending = false;
    // A load or a restore changed the records behind the undo stack.
    if (CDocumentUndo* undo = m_pDocument->Undo()) undo->Resync();
    m_pNationality->setText(FromSys(m_pDocument->Document().GetNationality()));
    // Later passes keep the user's 38400 choice unless the data version is below 20.
    ApplyOn38400Rule(false);
    // A hidden page would take the focus from the grid: it shows the records when it comes back.
    if (m_bSheetReady && m_pSheet && !m_bGridShown) m_pSheet->RefreshActivePage();
    if (m_pGridPanel) m_pGridPanel->Refresh();
    UpdateConsole();
}

void CTillmateView::RefreshIfPending() {
    if (m_bRefreshPending) OnUpdate();
}

bool CTillmateView::IsDocumentBusy() const {
    return m_pDocument->Document().IsBusy();
}

void CTillmateView::Set_m_b38400(int on) {
    m_b38400 = on ? 1 : 0;
    m_p38400->setChecked(m_b38400 != 0);
}

void CTillmateView::Enable38400Option(bool enabled) {
    m_p38400->setEnabled(enabled);
}

void CTillmateView::Set_m_bBackup(int on) {
    m_bBackup = on ? 1 : 0;
    m_pBackup->setChecked(m_bBackup != 0);
}

void CTillmateView::Set_m_bVerify(int on) {
    m_bVerify = on ? 1 : 0;
    m_pVerify->setChecked(m_bVerify != 0);
}

void CTillmateView::Set_m_bVerifyAll(int on) {
    m_bVerifyAll = on ? 1 : 0;
    m_pVerifyAll->setChecked(m_bVerifyAll != 0);
}

void CTillmateView::EnableSendOptions(bool enabled) {
    m_pBackup->setEnabled(enabled);
    m_pVerify->setEnabled(enabled);
    m_pVerifyAll->setEnabled(enabled);
}

void CTillmateView::ApplyOn38400Rule(bool initial) {
    // "2.1" gives 21 and allows 38400; "1.9" gives 19 and does not. On the initial pass the box is
    // checked and enabled only for 20 or more. On later passes an older version clears the option,
    // and a newer one leaves the user's choice as it is.
    const bool fast = VersionNumber(m_pDocument->Document().GetVersion()) >= 20;
    if (initial) {
        m_b38400 = fast ? 1 : 0;
        m_p38400->setEnabled(fast);
    } else if (!fast) {
        m_b38400 = 0;
        m_p38400->setEnabled(true);
    }
    m_p38400->setChecked(m_b38400 != 0);
}

void CTillmateView::OnRefreshView(long /*wParam*/, long lParam) {
    // lParam 3 updates the console alone; any other value gets the full refresh. wParam is not
    // used.
    if (lParam == 3) {
        UpdateConsole();
        return;
    }
    OnUpdate();
}

void CTillmateView::SetCommand(int id, ViewCommand command) {
    // Registering an id again replaces its command; the console is recomputed so the buttons
    // follow.
    m_commands[id] = std::move(command);
    UpdateConsole();
}

bool CTillmateView::HasCommand(int id) const {
    return m_commands.count(id) != 0;
}

bool CTillmateView::IsCommandEnabled(int id) const {
    auto it = m_commands.find(id);
    // Unknown ids and commands without a run function are never enabled; a command without an
    // enable test counts as enabled.
    if (it == m_commands.end() || !it->second.run) return false;
    // While a worker writes the document's records nothing else reads or changes them.
    if (IsDocumentBusy() && id != ID_KX400_STOP && id != ID_NEXT_PANE && id != ID_PREV_PANE)
        return false;
    return !it->second.enabled || it->second.enabled();
}

bool CTillmateView::RunCommand(int id, bool fromMenu) {
    if (!IsCommandEnabled(id)) return false;
    // A command counts as a console command when any console button runs it, so running it from a
    // menu first brings the console into view.
    const bool consoleCommand = std::any_of(m_buttonCommands.begin(), m_buttonCommands.end(),
                                            [id](const auto& entry) { return entry.second == id; });
    if (fromMenu && consoleCommand) ScrollToConsole();
    auto run = m_commands[id].run;  // the command may replace itself
    // Every command starts from a state the undo stack has recorded.
    if (CDocumentUndo* undo = m_pDocument->Undo()) undo->Flush();
    run();
    // Commands change records behind the grids (a paste of a sheet, an import).
    if (m_pGridPanel && id != ID_VIEW_GRID) m_pGridPanel->Refresh();
    UpdateConsole();
    return true;
}

void CTillmateView::UpdateConsole() {
    const bool busy = IsDocumentBusy();
    // OnUpdate clears the pending flag before it calls back here, so this cannot recurse.
    if (!busy && m_bRefreshPending) OnUpdate();
    // While busy the pages are greyed out and the grids frozen.
    m_pSheetContainer->setEnabled(!busy);
    if (m_pGridPanel) m_pGridPanel->SetFrozen(busy);
    for (const auto& [button, command] : m_buttonCommands)
        button->setEnabled(IsCommandEnabled(command));
}

// Returns the untranslated source text; callers translate it in the "TillmateView" context. 10, 20
// and 30 name load, send and upgrade jobs, and any other value gives the idle text.
std::string CTillmateView::JobText(int job) {
    switch (job) {
        case 10:
            return QT_TRANSLATE_NOOP("TillmateView", "Load Nvr from Kx400");
        case 20:
            return QT_TRANSLATE_NOOP("TillmateView", "Send Nvr to Kx400");
        case 30:
            return QT_TRANSLATE_NOOP("TillmateView", "Kx400 upgrade firmware");
        default:
            return QT_TRANSLATE_NOOP("TillmateView", "No active thread...");
    }
}

void CTillmateView::SetClockText(const std::string& text) {
    // invokeMethod runs the lambda directly on the GUI thread and queues it from any other thread;
    // the text is captured by value, so the caller's string may go away.
    QMetaObject::invokeMethod(this, [this, text] { m_pClock->setText(FromSys(text)); });
}

void CTillmateView::SetPortText(const std::string& text) {
    // A port's name stays as it is; the job's "not init." text is the console's own.
    QMetaObject::invokeMethod(this, [this, text] {
        m_pPort->setText(
            QCoreApplication::translate("TillmateView", tm_platform::Win1252ToUtf8(text).c_str()));
    });
}

void CTillmateView::SetJobText(int job) {
    QMetaObject::invokeMethod(this, [this, job] {
        m_pJob->setText(QCoreApplication::translate("TillmateView", JobText(job).c_str()));
    });
}

void CTillmateView::SetConsoleCollapsed(bool collapsed) {
    m_pConsoleToggle->setChecked(collapsed);
    m_pConsoleToggle->setArrowType(collapsed ? Qt::RightArrow : Qt::DownArrow);
    m_pConsoleToggle->setToolTip(
        collapsed ? QCoreApplication::translate("TillmateView", "Show the register console")
                  : QCoreApplication::translate("TillmateView", "Fold the register console away"));
    // Focus is moved out before the console hides, so it is not left on a hidden widget.
    if (collapsed && m_pConsole->isAncestorOf(QApplication::focusWidget()))
        m_pSheetContainer->setFocus(Qt::OtherFocusReason);
    m_pConsole->setVisible(!collapsed);
    // The setting is written only when it changes; the constructor's call, which reads the
    // setting, writes nothing.
    if (collapsed != IsConsoleCollapsedSetting())
        tm_shell::SetProgramSettingValue(QStringLiteral("ConsoleCollapsed"), collapsed ? 1 : 0);
}

bool CTillmateView::IsConsoleCollapsed() const {
    // isHidden reflects the explicit hide in SetConsoleCollapsed, not whether the whole view is
    // visible.
    return m_pConsole->isHidden();
}

void CTillmateView::ScrollToConsole() {
    SetConsoleCollapsed(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QScrollBar* bar = verticalScrollBar();
    // The view scrolls one page every 100 ms until the bar reaches its maximum, at most 400 steps,
    // about 40 seconds.
    for (int i = 0; i < 400 && bar->value() < bar->maximum(); ++i) {
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QEventLoop pause;
        QTimer::singleShot(100, &pause, &QEventLoop::quit);
        // User input is held back during each pause while painting and timers go on, so the scroll
        // can be watched but not disturbed.
        pause.exec(QEventLoop::ExcludeUserInputEvents);
    }
    QApplication::restoreOverrideCursor();
}

void CTillmateView::MoveToNextTab(bool forward) {
    if (IsDocumentBusy()) return;
    // The grid panel's tabs are used when the grid is shown; otherwise the sheet's tabs are.
    QTabWidget* tabs = m_bGridShown && m_pGridPanel ? m_pGridPanel->findChild<QTabWidget*>()
                                                    : static_cast<QTabWidget*>(m_pSheet);
    if (tabs == nullptr || tabs->count() < 2) return;
    int next = tabs->currentIndex();
    for (int step = 0; step < tabs->count(); ++step) {
        // With 4 tabs on index 3, forward gives (3 + 1) % 4 = 0 and backward gives (3 + 3) % 4 =
        // 2. If no other tab is visible and enabled, count steps bring next back to the current
        // index.
        next = (next + (forward ? 1 : tabs->count() - 1)) % tabs->count();
        if (tabs->isTabVisible(next) && tabs->isTabEnabled(next)) break;
    }
    // The sheet is switched through SetActivePage rather than setCurrentIndex.
    if (tabs == m_pSheet)
        m_pSheet->SetActivePage(next);
    else
        tabs->setCurrentIndex(next);
}

void CTillmateView::FocusNextPane(bool /*forward*/) {
    // The direction is ignored. The console is expanded first so that focus can land on it.
    SetConsoleCollapsed(false);
    // Two panes: the pages and the console; either key moves to the other one.
    const bool inConsole = m_pConsole->isAncestorOf(QApplication::focusWidget());
    if (inConsole) {
        QWidget* page = m_pSheetContainer->widget();
        if (page)
            page->setFocus(Qt::OtherFocusReason);
        else
            m_pSheetContainer->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Focus goes to the first enabled console push button in findChildren order; when none is
    // enabled, the 38400 box takes it.
    for (QPushButton* button : m_pConsole->findChildren<QPushButton*>()) {
        if (button->isEnabled()) {
            button->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    m_p38400->setFocus(Qt::OtherFocusReason);
}
