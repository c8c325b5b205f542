/*
 * Builds and drives the main MDI window. A command table becomes one QAction per id, separate
 * key-only actions carry the accelerators, and the toolbar and menus are assembled from those
 * actions by id. Every command goes through OnCommand, which first offers it to the active
 * document view and otherwise handles it in the frame or emits it for the application. A 200 ms
 * timer, each menu opening and each command rerun UpdateCommandUI, which enables actions by the
 * same IsCommandEnabled rules. The menus switch between a short set and a document set as windows
 * come and go, and the frame title follows the active document.
 */
#include "shell/MainFrame.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "dialog/DialogUnits.h"
#include "dialog/SysText.h"
#include "pages/DocumentUndo.h"
#include "resources/ProgramStrings.h"
#include "shell/ChildFrame.h"
#include "shell/CommandIds.h"
#include "shell/DocumentHandle.h"
#include "shell/FleetDialog.h"
#include "shell/KeyStateTracker.h"
#include "shell/LanguageMenu.h"
#include "shell/ProgramLanguage.h"
#include "shell/ProgramResources.h"
#include "shell/TillmateView.h"

using namespace tm_shell;
using tm_dialog::FromSys;

namespace {

// Marks a separator in the toolbar and menu id lists, so no command in those lists may have id 0.
constexpr int kSeparator = 0;

// One row of the command table. CreateActions makes one QAction per row, stored under its id.
struct CommandText {
    int id;
    const char* text;  // the menu text with its mnemonic and accelerator hint
    const char* icon;  // the toolbar image, or null
};

// Every command of the menus and the toolbar, with the text the menus show.
const CommandText kCommands[] = {
    {ID_FILE_NEW, QT_TRANSLATE_NOOP("MainFrame", "&New\tCtrl+N"), "new"},
    {ID_FILE_OPEN, QT_TRANSLATE_NOOP("MainFrame", "&Open...\tCtrl+O"), "open"},
    {ID_FILE_OPEN_KXD, QT_TRANSLATE_NOOP("MainFrame", "Open *.kxd"), nullptr},
    {ID_FILE_CLOSE, QT_TRANSLATE_NOOP("MainFrame", "&Close"), nullptr},
    {ID_FILE_SAVE, QT_TRANSLATE_NOOP("MainFrame", "&Save\tCtrl+S"), "save"},
    {ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("MainFrame", "Save &As..."), nullptr},
    {ID_FILE_IMPORT_TABLE, QT_TRANSLATE_NOOP("MainFrame", "&Import table..."), nullptr},
    {ID_FILE_EXPORT_TABLE, QT_TRANSLATE_NOOP("MainFrame", "&Export table..."), nullptr},
    {ID_FILE_PRINT, QT_TRANSLATE_NOOP("MainFrame", "&Print...\tCtrl+P"), nullptr},
    {ID_FILE_PRINT_PREVIEW, QT_TRANSLATE_NOOP("MainFrame", "Print Pre&view"), nullptr},
    {ID_FILE_PRINT_SETUP, QT_TRANSLATE_NOOP("MainFrame", "P&rint Setup..."), nullptr},
    {ID_FILE_MRU_FILE1, QT_TRANSLATE_NOOP("MainFrame", "Recent File"), nullptr},
    {ID_APP_EXIT, QT_TRANSLATE_NOOP("MainFrame", "E&xit"), nullptr},
    {ID_EDIT_UNDO, QT_TRANSLATE_NOOP("MainFrame", "&Undo\tCtrl+Z"), nullptr},
    {ID_EDIT_REDO, QT_TRANSLATE_NOOP("MainFrame", "&Redo\tCtrl+Y"), nullptr},
    {ID_EDIT_COPY_ALL_DOC, QT_TRANSLATE_NOOP("MainFrame", "Copy all document sheet data\tCtrl+F5"),
     "copy-all"},
    {ID_EDIT_PASTE_ALL_DOC,
     QT_TRANSLATE_NOOP("MainFrame", "Paste all document sheet data\tCtrl+F6"), "paste-all"},
    {ID_EDIT_COPY_SHEET, QT_TRANSLATE_NOOP("MainFrame", "Copy all selected sheet type\tCtrl+F3"),
     "copy-sheet"},
    {ID_EDIT_PASTE_SHEET, QT_TRANSLATE_NOOP("MainFrame", "Paste all selected sheet type\tCtrl+F4"),
     "paste-sheet"},
    {ID_KX400_CLOCK_LOAD, QT_TRANSLATE_NOOP("MainFrame", "Load data and time from Kx400"),
     "clock-read"},
    {ID_KX400_CLOCK_SET, QT_TRANSLATE_NOOP("MainFrame", "Set system data and time into Kx400"),
     "clock-set"},
    {ID_KX400_LOAD_NVRAM, QT_TRANSLATE_NOOP("MainFrame", "Load NVram from Kx400"), "load-nvram"},
    {ID_KX400_SEND_NVRAM, QT_TRANSLATE_NOOP("MainFrame", "Send NVram to Kx400"), "send-nvram"},
    {ID_KX400_UPGRADE, QT_TRANSLATE_NOOP("MainFrame", "Kx400 Upgrade"), "upgrade"},
    {ID_KX400_STOP, QT_TRANSLATE_NOOP("MainFrame", "Stop data transfert process"), "stop"},
    {ID_KX400_RESTORE, QT_TRANSLATE_NOOP("MainFrame", "Restore register from backup..."), nullptr},
    {ID_KX400_CHOOSE_PORT, QT_TRANSLATE_NOOP("MainFrame", "Choose &port..."), nullptr},
    {ID_KX400_SEND_MANY, QT_TRANSLATE_NOOP("MainFrame", "Send to many registers..."), nullptr},
    {ID_KX400_DUMP_NVRAM, QT_TRANSLATE_NOOP("MainFrame", "DumpNvram"), nullptr},
    {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("MainFrame", "&Toolbar"), nullptr},
    {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("MainFrame", "&Status Bar"), nullptr},
    {ID_VIEW_GRID, QT_TRANSLATE_NOOP("MainFrame", "&Grid\tCtrl+G"), nullptr},
    {ID_WINDOW_NEW, QT_TRANSLATE_NOOP("MainFrame", "&New Window"), nullptr},
    {ID_WINDOW_CASCADE, QT_TRANSLATE_NOOP("MainFrame", "&Cascade"), nullptr},
    {ID_WINDOW_TILE_HORZ, QT_TRANSLATE_NOOP("MainFrame", "&Tile"), nullptr},
    {ID_WINDOW_ARRANGE, QT_TRANSLATE_NOOP("MainFrame", "&Arrange Icons"), nullptr},
    {ID_APP_ABOUT, QT_TRANSLATE_NOOP("MainFrame", "&About Tillmate..."), "about"},
    {ID_HELP_HTML, QT_TRANSLATE_NOOP("MainFrame", "Html Help"), nullptr},
    // Commands of the accelerators only.
    {ID_EDIT_COPY, QT_TRANSLATE_NOOP("MainFrame", "Copy"), nullptr},
    {ID_EDIT_CUT, QT_TRANSLATE_NOOP("MainFrame", "Cut"), nullptr},
    {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("MainFrame", "Paste"), nullptr},
    {ID_NEXT_PANE, QT_TRANSLATE_NOOP("MainFrame", "Next Pane"), nullptr},
    {ID_PREV_PANE, QT_TRANSLATE_NOOP("MainFrame", "Previous Pane"), nullptr},
};

// A command's key bindings. All of them are set as shortcuts of one action, the first being its
// primary key.
struct Accelerator {
    int id;
    std::initializer_list<QKeyCombination> keys;
};

// Accelerator tables 128 and 129 in one: the main frame's table stays in force behind the
// document's, so every key below works whenever its command can run.
const Accelerator kAccelerators[] = {
    {ID_FILE_NEW, {Qt::CTRL | Qt::Key_N}},
    {ID_FILE_OPEN, {Qt::CTRL | Qt::Key_O}},
    {ID_FILE_SAVE, {Qt::CTRL | Qt::Key_S}},
    {ID_FILE_PRINT, {Qt::CTRL | Qt::Key_P}},
    {ID_EDIT_COPY, {Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert}},
    {ID_EDIT_PASTE, {Qt::CTRL | Qt::Key_V, Qt::SHIFT | Qt::Key_Insert}},
    {ID_EDIT_CUT, {Qt::CTRL | Qt::Key_X, Qt::SHIFT | Qt::Key_Delete}},
    {ID_EDIT_UNDO, {Qt::CTRL | Qt::Key_Z, Qt::ALT | Qt::Key_Backspace}},
    {ID_EDIT_REDO, {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}},
    {ID_NEXT_PANE, {QKeyCombination(Qt::Key_F6)}},
    {ID_PREV_PANE, {Qt::SHIFT | Qt::Key_F6}},
    {ID_EDIT_COPY_ALL_DOC, {Qt::CTRL | Qt::Key_F5}},
    {ID_EDIT_PASTE_ALL_DOC, {Qt::CTRL | Qt::Key_F6}},
    {ID_EDIT_COPY_SHEET, {Qt::CTRL | Qt::Key_F3}},
    {ID_EDIT_PASTE_SHEET, {Qt::CTRL | Qt::Key_F4}},
    {ID_KX400_DUMP_NVRAM, {Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_L}},
    {ID_VIEW_GRID, {Qt::CTRL | Qt::Key_G}},
};

// Toolbar 128, a separator where the bar has one.
const int kToolbar[] = {
    ID_FILE_NEW,
    ID_FILE_OPEN,
    ID_FILE_SAVE,
    kSeparator,
    ID_KX400_CLOCK_LOAD,
    ID_KX400_CLOCK_SET,
    kSeparator,
    ID_KX400_LOAD_NVRAM,
    ID_KX400_SEND_NVRAM,
    kSeparator,
    ID_KX400_UPGRADE,
    kSeparator,
    ID_KX400_STOP,
    kSeparator,
    ID_EDIT_COPY_SHEET,
    ID_EDIT_PASTE_SHEET,
    kSeparator,
    ID_EDIT_COPY_ALL_DOC,
    ID_EDIT_PASTE_ALL_DOC,
    kSeparator,
    ID_APP_ABOUT,
};

// Commands that work on the active document window through the frame.
bool IsDocumentFrameCommand(int id) {
    // These commands need an active document window; IsCommandEnabled disables them when there is
    // none.
    switch (id) {
        case ID_FILE_CLOSE:
        case ID_FILE_SAVE:
        case ID_FILE_SAVE_AS:
        case ID_WINDOW_NEW:
        case ID_WINDOW_ARRANGE:
        case ID_WINDOW_CASCADE:
        case ID_WINDOW_TILE_HORZ:
            return true;
        default:
            return false;
    }
}

// The clipboard and undo commands that RunEditCommand applies to the focused text field or to the
// document's undo steps.
bool IsEditCommand(int id) {
    return id == ID_EDIT_COPY || id == ID_EDIT_CUT || id == ID_EDIT_PASTE || id == ID_EDIT_UNDO ||
           id == ID_EDIT_REDO;
}

}  // namespace

// Only the title and icon are set here; OnCreate builds everything else. Until OnCreate runs there
// is no workspace, so SetRecentFiles only stores its list.
CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent) {
    tm_shell::InitProgramResources();
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(ShownText(tm_resources::ProgramString(tm_resources::IDR_MAINFRAME)));
    setWindowIcon(QIcon(QStringLiteral(":/tillmate/icons/tillmate.svg")));
}

CMainFrame::~CMainFrame() {
    // The key tracker filters the whole application's events. Removing it first keeps key events
    // from reaching it while the frame is torn down.
    if (m_pKeyStates) qApp->removeEventFilter(m_pKeyStates);
    // The transfers of the document windows end while every window still stands.
    if (m_pMdiArea)
        for (QMdiSubWindow* window : m_pMdiArea->subWindowList())
            if (auto* child = qobject_cast<CChildFrame*>(window)) child->GetView()->OnKillThread();
    // The document windows go while this is still a main frame: their going is reported here.
    // A page that stores its field as its window goes still tells us: we have no windows then.
    if (m_pMdiArea) {
        // Disconnecting first stops the activation signals of closing windows from calling
        // OnChildActivated. The area is deleted with the member already null, so anything that
        // checks m_pMdiArea during the deletion sees no workspace.
        m_pMdiArea->disconnect(this);
        delete std::exchange(m_pMdiArea, nullptr);
    }
}

// Creates the workspace, actions, bars and menus in that order. The toolbar and menus look up
// actions by id, so CreateActions must come first. Returns false if a bar or the message pane is
// missing.
bool CMainFrame::OnCreate() {
    m_pMdiArea = new QMdiArea(this);
    m_pMdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_pMdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pMdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pMdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(m_pMdiArea);
    // Every activation, including the null one when the last window goes, reruns the menu choice
    // and the title.
    connect(m_pMdiArea, &QMdiArea::subWindowActivated, this, &CMainFrame::OnChildActivated);

    CreateActions();
    CreateToolBar();
    CreateDialogBar();
    CreateStatusBar();
    // Starts with the short menus; OnChildActivated switches to the document set once a window is
    // current.
    BuildMenus(false);
    if (!m_pToolBar || !m_pDialogBar || !m_pMessagePane) return false;

    // The framework updates its commands when it is idle; so do we, a few times a second.
    auto* idle = new QTimer(this);
    idle->setObjectName(QStringLiteral("idleUpdate"));
    connect(idle, &QTimer::timeout, this, &CMainFrame::UpdateCommandUI);
    idle->start(200);

    setAcceptDrops(true);
    // An immediate update sets the enabled states before the first timer tick.
    UpdateCommandUI();
    return true;
}

void CMainFrame::CreateActions() {
    for (const CommandText& command : kCommands) {
        // The table's texts are only marked for translation; they are translated here, under the
        // MainFrame context.
        auto* action = new QAction(QCoreApplication::translate("MainFrame", command.text), this);
        action->setObjectName(QStringLiteral("cmd%1").arg(command.id));
        action->setData(command.id);
        action->setStatusTip(ShownText(tm_resources::CommandPrompt(command.id)));
        const std::string tip = tm_resources::CommandTooltip(command.id);
        // A tooltip is set only when the resources have one. Otherwise Qt falls back to the
        // action's text.
        if (!tip.empty()) action->setToolTip(ShownText(tip));
        if (command.icon)
            action->setIcon(QIcon(
                QStringLiteral(":/tillmate/icons/%1.svg").arg(QString::fromLatin1(command.icon))));
        // Icons appear on the toolbar only.
        action->setIconVisibleInMenu(false);
        const int id = command.id;
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        m_actions[id] = action;
    }
    // The accelerators are actions of their own, as the tables are apart from the menus: a
    // menu shows its text exactly as given, with or without a key hint.
    for (const Accelerator& accelerator : kAccelerators) {
        QList<QKeySequence> keys;
        for (QKeyCombination key : accelerator.keys) keys << QKeySequence(key);
        auto* keyAction = new QAction(this);
        keyAction->setObjectName(QStringLiteral("acc%1").arg(accelerator.id));
        keyAction->setData(accelerator.id);
        keyAction->setShortcuts(keys);
        // WindowShortcut makes the keys work anywhere inside this window, document windows
        // included, but not in other top-level windows such as dialogs.
        keyAction->setShortcutContext(Qt::WindowShortcut);
        const int id = accelerator.id;
        connect(keyAction, &QAction::triggered, this, [this, id] { OnCommand(id); });
        // The action has no menu or toolbar place; adding it to the frame is what makes its
        // shortcuts live.
        addAction(keyAction);
        m_accelerators[id] = keyAction;
    }
    // at() throws for an id missing from the map, so these ids must stay in the command table.
    m_actions.at(ID_VIEW_TOOLBAR)->setCheckable(true);
    m_actions.at(ID_VIEW_STATUS_BAR)->setCheckable(true);
    m_actions.at(ID_VIEW_GRID)->setCheckable(true);
    m_actions.at(ID_APP_EXIT)->setMenuRole(QAction::QuitRole);
    m_actions.at(ID_APP_ABOUT)->setMenuRole(QAction::AboutRole);
}

void CMainFrame::CreateToolBar() {
    m_pToolBar = new QToolBar(QCoreApplication::translate("MainFrame", "Toolbar"), this);
    m_pToolBar->setObjectName(QStringLiteral("toolBar"));
    m_pToolBar->setIconSize(QSize(16, 15));
    m_pToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_pToolBar->setMovable(true);  // the band's gripper
    m_pToolBar->setFloatable(false);
    // Each toolbar id must also be in the command table, or at() throws.
    for (int id : kToolbar) {
        if (id == kSeparator)
            m_pToolBar->addSeparator();
        else
            m_pToolBar->addAction(m_actions.at(id));
    }
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
}

void CMainFrame::CreateDialogBar() {
    // Dialog 128: an empty bar of 330 x 16 dialog units, as the second band.
    m_pDialogBar = new QToolBar(QCoreApplication::translate("MainFrame", "Dialog bar"), this);
    m_pDialogBar->setObjectName(QStringLiteral("dialogBar"));
    m_pDialogBar->setMovable(true);
    m_pDialogBar->setFloatable(false);
    auto* content = new QWidget(m_pDialogBar);
    content->setObjectName(tm_dialog::IdName(128));
    content->setFixedSize(tm_dialog::DluToPixels(this, 330, 16));
    m_pDialogBar->addWidget(content);
    addToolBar(Qt::TopToolBarArea, m_pDialogBar);
}

void CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    m_pMessagePane =
        new QLabel(ShownText(tm_resources::ProgramString(tm_resources::AFX_IDS_IDLEMESSAGE)), bar);
    m_pMessagePane->setObjectName(QStringLiteral("messagePane"));
    m_pMessagePane->setContentsMargins(4, 0, 4, 0);
    // Stretch 1 lets the message pane take all the width the indicator panes leave.
    bar->addWidget(m_pMessagePane, 1);

    QLabel* panes[3];
    const unsigned ids[3] = {tm_resources::ID_INDICATOR_CAPS, tm_resources::ID_INDICATOR_NUM,
                             tm_resources::ID_INDICATOR_SCRL};
    for (int i = 0; i < 3; ++i) {
        const QString text = ShownText(tm_resources::ProgramString(ids[i]));
        panes[i] = new QLabel(bar);
        panes[i]->setObjectName(QStringLiteral("pane%1").arg(ids[i]));
        // The pane's text is kept as a property. KeyStateTracker shows it while the key's state is
        // on and blanks the pane otherwise.
        panes[i]->setProperty("paneText", text);
        panes[i]->setAlignment(Qt::AlignCenter);
        panes[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The pane is made wide enough for its text plus 14 pixels, so it keeps its width while it
        // empties and fills.
        panes[i]->setMinimumWidth(panes[i]->fontMetrics().horizontalAdvance(text) + 14);
        bar->addPermanentWidget(panes[i]);
    }
    m_pKeyStates = new KeyStateTracker(panes[0], panes[1], panes[2], this);
    // It is installed on the application so it sees key events sent to any widget; the destructor
    // removes it.
    qApp->installEventFilter(m_pKeyStates);
}

// ID_FILE_MRU_FILE1 stands for the whole recent-file list, which FillRecentFiles expands when the
// menu is built. Each popup refreshes the enabled states just before it opens.
QMenu* CMainFrame::AddPopup(const char* title, std::initializer_list<int> items) {
    QMenu* menu = menuBar()->addMenu(QCoreApplication::translate("MainFrame", title));
    for (int id : items) {
        if (id == kSeparator) {
            menu->addSeparator();
        } else if (id == ID_FILE_MRU_FILE1) {
            FillRecentFiles(menu);
        } else {
            menu->addAction(m_actions.at(id));
        }
    }
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
    return menu;
}

void CMainFrame::BuildMenus(bool withDocument) {
    m_bDocumentMenus = withDocument;
    // The command actions are owned by the frame, so they outlive each rebuild of the menu bar.
    menuBar()->clear();
    if (!withDocument) {
        // With no document window, only the file, view and help menus are offered.
        AddPopup(QT_TRANSLATE_NOOP("MainFrame", "&File"),
                 {ID_FILE_NEW, ID_FILE_OPEN, kSeparator, ID_FILE_PRINT_SETUP, kSeparator,
                  ID_FILE_MRU_FILE1, kSeparator, ID_APP_EXIT});
        AddLanguageMenu(AddPopup(QT_TRANSLATE_NOOP("MainFrame", "&View"),
                                 {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}));
        AddPopup(QT_TRANSLATE_NOOP("MainFrame", "&Help"), {ID_APP_ABOUT, ID_HELP_HTML});
    } else {
        AddPopup(QT_TRANSLATE_NOOP("MainFrame", "&File"),
                 {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_OPEN_KXD, ID_FILE_CLOSE, ID_FILE_SAVE,
                  ID_FILE_SAVE_AS, kSeparator, ID_FILE_IMPORT_TABLE, ID_FILE_EXPORT_TABLE,
                  kSeparator, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, kSeparator,
                  ID_FILE_MRU_FILE1, kSeparator, ID_APP_EXIT});
        AddPopup(QT_TRANSLATE_NOOP("MainFrame", "&Edit"),
                 {ID_EDIT_UNDO, ID_EDIT_REDO, kSeparator, ID_EDIT_COPY_ALL_DOC,
                  ID_EDIT_PASTE_ALL_DOC, ID_EDIT_COPY_SHEET, ID_EDIT_PASTE_SHEET});
        AddPopup(QT_TRANSLATE_NOOP("MainFrame", "Kx400"),
                 {ID_KX400_CLOCK_LOAD, ID_KX400_CLOCK_SET, ID_KX400_LOAD_NVRAM, ID_KX400_SEND_NVRAM,
                  ID_KX400_RESTORE, ID_KX400_UPGRADE, ID_KX400_STOP, kSeparator, ID_KX400_SEND_MANY,
                  kSeparator, ID_KX400_CHOOSE_PORT, ID_KX400_DUMP_NVRAM});
        AddLanguageMenu(AddPopup(QT_TRANSLATE_NOOP("MainFrame", "&View"),
                                 {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, kSeparator, ID_VIEW_GRID}));
        QMenu* window =
            AddPopup(QT_TRANSLATE_NOOP("MainFrame", "&Window"),
                     {ID_WINDOW_NEW, ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE});
        // This is connected after AddPopup's own update, so the window list is refilled after the
        // enabled states on each opening.
        connect(window, &QMenu::aboutToShow, this, [this, window] { FillWindowList(window); });
        AddPopup(QT_TRANSLATE_NOOP("MainFrame", "&Help"), {ID_APP_ABOUT, ID_HELP_HTML});
    }
}

void CMainFrame::SetRecentFiles(const QStringList& files) {
    m_recentFiles = files;
    // Before OnCreate there is nothing to rebuild; the list is kept for the first build.
    if (m_pMdiArea) BuildMenus(m_bDocumentMenus);
}

void CMainFrame::FillRecentFiles(QMenu* menu) {
    const QStringList& files = m_recentFiles;
    if (files.isEmpty()) {
        menu->addAction(m_actions.at(ID_FILE_MRU_FILE1));  // "Recent File", grayed
        return;
    }
    for (int i = 0; i < files.size(); ++i) {
        QString shown = QDir::toNativeSeparators(files[i]);
        const QString home = QDir::homePath();
        // A path under the home directory is shown from "~". For example, with home /home/u,
        // /home/u/data.kxd shows as ~/data.kxd.
        if (shown.startsWith(home + QLatin1Char('/')))
            shown = QStringLiteral("~") + shown.mid(home.size());
        // Ampersands are doubled so they show as text instead of making a mnemonic.
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Entries are numbered from 1 as their mnemonic. The data ids run up from
        // ID_FILE_MRU_FILE1, but the choice is reported by its list index.
        QAction* entry = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        entry->setObjectName(QStringLiteral("cmd%1").arg(ID_FILE_MRU_FILE1 + i));
        entry->setData(ID_FILE_MRU_FILE1 + i);
        entry->setStatusTip(ShownText(tm_resources::CommandPrompt(ID_FILE_MRU_FILE1)));
        connect(entry, &QAction::triggered, this, [this, i] { emit recentFileChosen(i); });
    }
}

void CMainFrame::FillWindowList(QMenu* menu) {
    // Removes the entries the previous opening added, found by the windowEntry property, so the
    // fixed window commands stay.
    for (QAction* action : menu->actions())
        if (action->property("windowEntry").toBool()) {
            menu->removeAction(action);
            action->deleteLater();
        }
    const QList<QMdiSubWindow*> windows = m_pMdiArea->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty()) return;
    QAction* separator = menu->addSeparator();
    separator->setProperty("windowEntry", true);
    // Lists at most nine windows in creation order, giving them the mnemonics 1 to 9.
    for (int i = 0; i < windows.size() && i < 9; ++i) {
        QMdiSubWindow* window = windows[i];
        QString title = window->windowTitle();
        // The [*] placeholder becomes an asterisk for a changed document, and otherwise vanishes.
        title.replace(QStringLiteral("[*]"),
                      window->isWindowModified() ? QStringLiteral("*") : QString());
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(title));
        entry->setProperty("windowEntry", true);
        entry->setCheckable(true);
        entry->setChecked(window == m_pMdiArea->currentSubWindow());
        connect(entry, &QAction::triggered, this,
                [this, window] { m_pMdiArea->setActiveSubWindow(window); });
    }
}

// Leaves a margin of one thirtieth on each side. For a 1920 x 1080 screen that gives x 64, y 36,
// width 1792 and height 1008.
QRect CMainFrame::PlacementFor(const QSize& screen) {
    const int w = screen.width();
    const int h = screen.height();
    return QRect(w / 30, h / 30, w - w / 15, h - h / 15);
}

void CMainFrame::PlaceOnScreen() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // The rectangle is moved to the screen's origin so the placement also holds on a screen that
    // does not start at 0,0.
    m_placement = PlacementFor(screen->geometry().size()).translated(screen->geometry().topLeft());
    setGeometry(m_placement);
}

void CMainFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first show applies the placement, and only after PlaceOnScreen has set one.
    if (m_bPlaced || m_placement.isNull()) return;
    m_bPlaced = true;
    // The placement is the outer rectangle, the window's frame included.
    const QSize frameExtra = frameGeometry().size() - geometry().size();
    // The client is shrunk by the frame's extra size so the outer rectangle matches the placement.
    // For example, an extra 16 x 39 turns a 1792 x 1008 placement into a 1776 x 969 client. If
    // either extra dimension is zero, QSize counts as empty and the geometry from PlaceOnScreen
    // stays.
    if (!frameExtra.isEmpty()) {
        resize(m_placement.size() - frameExtra);
        move(m_placement.topLeft());
    }
}

CChildFrame* CMainFrame::ActiveChild() const {
    return m_pMdiArea ? qobject_cast<CChildFrame*>(m_pMdiArea->currentSubWindow()) : nullptr;
}

CTillmateView* CMainFrame::ActiveView() const {
    CChildFrame* child = ActiveChild();
    return child ? child->GetView() : nullptr;
}

DocumentHandle* CMainFrame::ActiveDocument() const {
    CChildFrame* child = ActiveChild();
    return child ? child->GetDocument() : nullptr;
}

void CMainFrame::AddChild(CChildFrame* child) {
    m_pMdiArea->addSubWindow(child);
    // The whole form when it fits, else as much of it as the client area shows.
    const QSize chrome = child->size() - child->widget()->size();
    // expandedTo keeps the chrome from going negative before the window has laid out. The result
    // is clipped to the visible workspace. For example, a 900 x 700 form with 10 x 30 chrome in an
    // 800 x 600 viewport gets 800 x 600.
    QSize wanted = child->widget()->sizeHint() + chrome.expandedTo(QSize(0, 0));
    wanted = wanted.boundedTo(m_pMdiArea->viewport()->size());
    if (wanted.isValid() && !wanted.isEmpty()) child->resize(wanted);
    connect(child->GetDocument(), &DocumentHandle::titleChanged, this,
            &CMainFrame::UpdateFrameTitle);
    connect(child->GetDocument(), &DocumentHandle::modifiedChanged, this,
            &CMainFrame::UpdateFrameTitle);
    child->installEventFilter(this);  // its maximising changes our title
    // The deferred call runs on a later event-loop pass, after the destruction has finished, so
    // the menus and title are worked out from the windows that remain.
    connect(child, &QObject::destroyed, this,
            [this] { QTimer::singleShot(0, this, [this] { OnChildActivated(nullptr); }); });
    child->show();
    m_pMdiArea->setActiveSubWindow(child);
    OnChildActivated(child);
}

// Ignores which window was activated and reads the current one instead, so it can be called with
// null.
void CMainFrame::OnChildActivated(QMdiSubWindow* /*window*/) {
    if (!m_pMdiArea) return;
    // While the application is inactive no window is active, but the current one stays.
    const bool withDocument = m_pMdiArea->currentSubWindow() != nullptr;
    // The menus are rebuilt only when the frame passes between having a current window and having
    // none.
    if (withDocument != m_bDocumentMenus) BuildMenus(withDocument);
    UpdateFrameTitle();
    UpdateCommandUI();
}

void CMainFrame::CascadeWithinTheWorkspace() {
    m_pMdiArea->cascadeSubWindows();
    // The cascade sizes each window to its whole form; a window whose lower or right edge
    // lies beyond the workspace could then not be reached there. Each ends inside it (the
    // view scrolls what no longer fits).
    const QRect area = m_pMdiArea->viewport()->rect();
    for (QMdiSubWindow* window : m_pMdiArea->subWindowList()) {
        // Minimised and maximised windows keep their geometry.
        if (window->isMinimized() || window->isMaximized()) continue;
        QRect frame = window->geometry();
        // Only the right and bottom edges are clipped to the viewport; the top-left corner stays
        // where the cascade put it.
        frame.setRight(std::min(frame.right(), area.right()));
        frame.setBottom(std::min(frame.bottom(), area.bottom()));
        window->setGeometry(frame);
    }
}

// With a maximised child the title reads "name - [child title]", carrying the child's placeholder.
// Otherwise it reads "name - document title[*]". Either way setWindowModified turns the
// placeholder into an asterisk while the active document is changed.
void CMainFrame::UpdateFrameTitle() {
    QString title = ShownText(tm_resources::ProgramString(tm_resources::IDR_MAINFRAME));
    bool modified = false;
    if (CChildFrame* child = ActiveChild()) {
        // The child's title carries its "[*]" placeholder, which becomes ours: the active
        // document's changes show here too.
        modified = child->GetDocument()->IsModified();
        if (child->isMaximized())
            title += QStringLiteral(" - [") + child->windowTitle() + QLatin1Char(']');
        else
            title +=
                QStringLiteral(" - ") + child->GetDocument()->GetTitle() + QStringLiteral("[*]");
    }
    // Kept so changeEvent can restore it when a maximised child overwrites the title.
    m_strTitle = title;
    setWindowTitle(title);
    setWindowModified(modified);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    // The update is deferred to a later event-loop pass so the title is built after the child's
    // new state has taken effect.
    if (event->type() == QEvent::WindowStateChange && qobject_cast<CChildFrame*>(watched))
        QTimer::singleShot(0, this, &CMainFrame::UpdateFrameTitle);
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A maximised document window writes its own title into ours; ours stands.
    if (event->type() == QEvent::WindowTitleChange && !m_strTitle.isEmpty() &&
        windowTitle() != m_strTitle)
        setWindowTitle(m_strTitle);
}

// Unlike m_actions.at, this returns null for an unknown id.
QAction* CMainFrame::Action(int id) const {
    auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

// Returns an empty list for a command with no key binding.
QList<QKeySequence> CMainFrame::AcceleratorKeys(int id) const {
    auto it = m_accelerators.find(id);
    return it == m_accelerators.end() ? QList<QKeySequence>() : it->second->shortcuts();
}

// These commands go to the application and stay enabled with or without a document.
bool CMainFrame::RoutesToApplication(int id) const {
    switch (id) {
        case ID_FILE_NEW:
        case ID_FILE_OPEN:
        case ID_FILE_PRINT_SETUP:
        case ID_APP_ABOUT:
        case ID_HELP_HTML:
        case ID_APP_EXIT:
            return true;
        default:
            return false;
    }
}

// The order matters. The active view decides first for any command it knows, so a view can disable
// even an application command. Next, application commands, the two bar toggles and the
// multi-register dialog are always enabled. Frame commands need a child window. Edit commands
// depend on the focus or the undo steps. Anything else is disabled.
bool CMainFrame::IsCommandEnabled(int id) const {
    if (CTillmateView* view = ActiveView(); view && view->HasCommand(id))
        return view->IsCommandEnabled(id);
    if (RoutesToApplication(id)) return true;
    if (id == ID_VIEW_TOOLBAR || id == ID_VIEW_STATUS_BAR || id == ID_KX400_SEND_MANY) return true;
    if (IsDocumentFrameCommand(id)) {
        if (!ActiveChild()) return false;
        // A document is not saved, nor shown in a new window, while a transfer writes its
        // records.
        const bool save = id == ID_FILE_SAVE || id == ID_FILE_SAVE_AS;
        return !((save || id == ID_WINDOW_NEW) && ActiveDocument()->Document().IsBusy());
    }
    if (IsEditCommand(id)) return IsEditCommandEnabled(id);
    return false;  // nothing handles it
}

void CMainFrame::OnCommand(int id) {
    // Checked again here because a key or menu item can fire between timer updates.
    if (!IsCommandEnabled(id)) return;
    if (CTillmateView* view = ActiveView(); view && view->HasCommand(id)) {
        view->RunCommand(id, true);
        UpdateCommandUI();
        return;
    }
    switch (id) {
        case ID_FILE_NEW:
        case ID_FILE_OPEN:
        case ID_FILE_PRINT_SETUP:
        case ID_APP_ABOUT:
        case ID_HELP_HTML:
        case ID_FILE_CLOSE:
        case ID_WINDOW_NEW:
            // These are carried out by the application through the signal; the frame only decides
            // whether they are enabled.
            emit applicationCommand(id);
            break;
        case ID_APP_EXIT:
            // close() goes through closeEvent, so the close guard can still refuse.
            close();
            break;
        case ID_KX400_SEND_MANY: {
            // The dialog is modal and lives only for this call.
            FleetDialog fleet(this);
            fleet.exec();
            break;
        }
        case ID_FILE_SAVE:
            if (DocumentHandle* document = ActiveDocument()) document->DoFileSave(this);
            break;
        case ID_FILE_SAVE_AS:
            if (DocumentHandle* document = ActiveDocument()) document->DoSave(QString(), this);
            break;
        case ID_WINDOW_CASCADE:
            CascadeWithinTheWorkspace();
            break;
        case ID_WINDOW_TILE_HORZ:
            m_pMdiArea->tileSubWindows();
            break;
        case ID_WINDOW_ARRANGE:
            ArrangeIcons();
            break;
        case ID_VIEW_TOOLBAR:
            m_pToolBar->setVisible(!m_pToolBar->isVisible());
            break;
        case ID_VIEW_STATUS_BAR:
            statusBar()->setVisible(!statusBar()->isVisible());
            break;
        default:
            if (IsEditCommand(id)) RunEditCommand(id);
            break;
    }
    // States are refreshed after each command so menus and toolbar match at once, without waiting
    // for the timer.
    UpdateCommandUI();
}

void CMainFrame::UpdateCommandUI() {
    // Menu actions and accelerators use the same IsCommandEnabled rule, so a key is live exactly
    // when its menu item is.
    for (const auto& [id, action] : m_actions) action->setEnabled(IsCommandEnabled(id));
    for (const auto& [id, action] : m_accelerators) action->setEnabled(IsCommandEnabled(id));
    m_actions.at(ID_FILE_MRU_FILE1)->setEnabled(false);  // the empty list's placeholder
    // isVisibleTo(this) reports the bar's own visibility even while the frame itself is hidden.
    m_actions.at(ID_VIEW_TOOLBAR)->setChecked(m_pToolBar->isVisibleTo(this));
    m_actions.at(ID_VIEW_STATUS_BAR)->setChecked(statusBar()->isVisibleTo(this));
    m_actions.at(ID_VIEW_GRID)->setChecked(ActiveView() && ActiveView()->IsGridShown());
    UpdateUndoTexts();
    // The active view's console is refreshed on every update, including each timer tick.
    if (CTillmateView* view = ActiveView()) view->UpdateConsole();
    emit commandsUpdated();
}

// Lays the minimised windows left to right from the bottom-left corner. When the next window would
// pass the right edge, x returns to the left edge. The first window of a row is always placed,
// even when it is wider than the viewport. For example, in a 400-pixel viewport, 160-pixel icons
// go to x 0, 160, then 0 again.
void CMainFrame::ArrangeIcons() {
    // The minimised windows in a row along the bottom of the client area.
    int x = 0;
    const int bottom = m_pMdiArea->viewport()->height();
    for (QMdiSubWindow* window : m_pMdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized()) continue;
        const QSize size = window->size();
        if (x + size.width() > m_pMdiArea->viewport()->width() && x > 0) x = 0;
        window->move(x, bottom - size.height());
        x += size.width();
    }
}

namespace {

// Only line edits and text edits count as text targets. Any other focus widget leaves the
// clipboard commands disabled unless the view handles them.
QWidget* FocusedText() {
    QWidget* focus = QApplication::focusWidget();
    if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus) ||
        qobject_cast<QPlainTextEdit*>(focus))
        return focus;
    return nullptr;
}

}  // namespace

// No undo steps are offered while the document is busy, so neither undo nor redo can run then.
CDocumentUndo* CMainFrame::ActiveUndo() const {
    DocumentHandle* document = ActiveDocument();
    if (!document || document->Document().IsBusy()) return nullptr;
    return document->Undo();
}

// A writable line edit inside this frame has the first claim on undo and redo. Read-only fields
// and fields in other windows never do.
bool CMainFrame::FieldUndoes(int id) const {
    QWidget* focus = FocusedText();
    auto* line = qobject_cast<QLineEdit*>(focus);
    if (!line || !isAncestorOf(line) || line->isReadOnly()) return false;
    return id == ID_EDIT_UNDO ? line->isUndoAvailable() : line->isRedoAvailable();
}

void CMainFrame::UpdateUndoTexts() {
    // The step the command takes back or again, as editors name it: "Undo Paste sheet".
    const auto name = [this](int id, const char* verb, const char* verbWhat, const char* key) {
        QString what;
        // The document's step name is used only when the field will not take the command, so the
        // text names what RunEditCommand would undo or redo.
        if (!FieldUndoes(id))
            if (CDocumentUndo* undo = ActiveUndo())
                what = id == ID_EDIT_UNDO ? undo->UndoText() : undo->RedoText();
        what.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // With no step name the text is plain "&Undo" or "&Redo", followed by a tab and the key
        // hint.
        return (what.isEmpty() ? QCoreApplication::translate("MainFrame", verb)
                               : QCoreApplication::translate("MainFrame", verbWhat).arg(what)) +
               QLatin1Char('\t') + QString::fromLatin1(key);
    };
    m_actions.at(ID_EDIT_UNDO)
        ->setText(name(ID_EDIT_UNDO, QT_TRANSLATE_NOOP("MainFrame", "&Undo"),
                       QT_TRANSLATE_NOOP("MainFrame", "&Undo %1"), "Ctrl+Z"));
    m_actions.at(ID_EDIT_REDO)
        ->setText(name(ID_EDIT_REDO, QT_TRANSLATE_NOOP("MainFrame", "&Redo"),
                       QT_TRANSLATE_NOOP("MainFrame", "&Redo %1"), "Ctrl+Y"));
}

bool CMainFrame::IsEditCommandEnabled(int id) const {
    if (id == ID_EDIT_UNDO || id == ID_EDIT_REDO) {
        // The field's own typing first, then the document's steps.
        if (FieldUndoes(id)) return true;
        CDocumentUndo* undo = ActiveUndo();
        // Without undo steps, for example while the document is busy, both commands are disabled.
        return undo && (id == ID_EDIT_UNDO ? undo->CanUndo() : undo->CanRedo());
    }
    QWidget* focus = FocusedText();
    // A text field in another window, such as a dialog, disables the clipboard commands.
    if (!focus || !isAncestorOf(focus)) return false;
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        switch (id) {
            case ID_EDIT_COPY:
                // Fields that hide their text, such as password fields, never copy or cut it.
                return line->hasSelectedText() && line->echoMode() == QLineEdit::Normal;
            case ID_EDIT_CUT:
                return line->hasSelectedText() && !line->isReadOnly() &&
                       line->echoMode() == QLineEdit::Normal;
            case ID_EDIT_PASTE:
                return !line->isReadOnly();
            case ID_EDIT_UNDO:
                return line->isUndoAvailable();
        }
    }
    // Text and plain-text edits, and the line-edit commands not listed above, stay enabled.
    return true;
}

void CMainFrame::RunEditCommand(int id) {
    // Undo and redo go to the document's steps unless the focused field can take them.
    if ((id == ID_EDIT_UNDO || id == ID_EDIT_REDO) && !FieldUndoes(id)) {
        if (CDocumentUndo* undo = ActiveUndo()) id == ID_EDIT_UNDO ? undo->Undo() : undo->Redo();
        return;
    }
    QWidget* focus = FocusedText();
    if (!focus) return;
    const char* slot = nullptr;
    switch (id) {
        case ID_EDIT_COPY:
            slot = "copy";
            break;
        case ID_EDIT_CUT:
            slot = "cut";
            break;
        case ID_EDIT_PASTE:
            slot = "paste";
            break;
        case ID_EDIT_UNDO:
            slot = "undo";
            break;
        case ID_EDIT_REDO:
            slot = "redo";
            break;
    }
    // The command is run by slot name; line edits, text edits and plain-text edits all have these
    // five slots.
    if (slot) QMetaObject::invokeMethod(focus, slot);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // A guard that returns false keeps the window open. With no guard set, closing goes ahead.
    if (m_closeGuard && !m_closeGuard()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // A drag is accepted as soon as one local file is among its URLs; drags of only non-local URLs
    // are refused.
    if (!event->mimeData()->hasUrls()) return;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            event->acceptProposedAction();
            return;
        }
    }
}

void CMainFrame::dropEvent(QDropEvent* event) {
    QStringList files;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) files << url.toLocalFile();
    if (files.isEmpty()) return;
    event->acceptProposedAction();
    // The frame is brought to the front so whatever the opened files show appears in front.
    activateWindow();
    // Opened after the drop has finished, so a question box does not hold the drag source.
    QTimer::singleShot(0, this, [this, files] { emit filesDropped(files); });
}
