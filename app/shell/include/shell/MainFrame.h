#pragma once
// The main window: menus (one set without a document, one with), accelerators, the toolbar
// and the dialog bar at the top, the status bar with the key states at the bottom, and the
// document windows in between. Every command goes through OnCommand, which routes it to the
// active view, the frame or the application.

#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QRect>
#include <QStringList>
#include <functional>
#include <map>

class CDocumentUndo;
class CChildFrame;
class CTillmateApp;
class CTillmateView;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace tm_shell {
class DocumentHandle;
class KeyStateTracker;
}  // namespace tm_shell

class CMainFrame : public QMainWindow {
    Q_OBJECT
  public:
    // The frame carries out the commands of its windows and documents; the application's own
    // commands (new, open, print setup, about, help, close, new window), the recent files and
    // the dropped files it hands on through its signals, to whoever owns it.
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The frame's creation: toolbar, dialog bar, status bar, menus and accelerators. False
    // when a part could not be made.
    bool OnCreate();

    // Where the frame opens on a screen of the given size.
    static QRect PlacementFor(const QSize& screen);
    void PlaceOnScreen();

    QMdiArea* MdiArea() const { return m_pMdiArea; }
    CChildFrame* ActiveChild() const;
    CTillmateView* ActiveView() const;
    tm_shell::DocumentHandle* ActiveDocument() const;
    void AddChild(CChildFrame* child);

    // The action of a command (menus, toolbar and accelerators share it); null when unknown.
    QAction* Action(int id) const;
    // The keys of a command (accelerator tables 128 and 129 in one).
    QList<QKeySequence> AcceleratorKeys(int id) const;
    QToolBar* ToolBar() const { return m_pToolBar; }
    QToolBar* DialogBar() const { return m_pDialogBar; }

    void OnCommand(int id);
    bool IsCommandEnabled(int id) const;
    // Brings every action, the console buttons and the menus up to date.
    void UpdateCommandUI();
    // True while the document menus (129) are in place.
    bool HasDocumentMenus() const { return m_bDocumentMenus; }

    // The files of File's recent list, newest first.
    void SetRecentFiles(const QStringList& files);
    // Asked before the frame closes; false keeps it open (the user cancelled a save).
    void SetCloseGuard(std::function<bool()> guard) { m_closeGuard = std::move(guard); }

  signals:
    // A command of the application's own, chosen in a menu, the toolbar or by a key.
    void applicationCommand(int id);
    // File's recent entry at index.
    void recentFileChosen(int index);
    // Local files dropped on the frame, to be opened.
    void filesDropped(const QStringList& files);
    // The commands were brought up to date (a few times a second).
    void commandsUpdated();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void CreateActions();
    void CreateToolBar();
    void CreateDialogBar();
    void CreateStatusBar();
    void BuildMenus(bool withDocument);
    QMenu* AddPopup(const char* title, std::initializer_list<int> items);
    void FillRecentFiles(QMenu* menu);
    void FillWindowList(QMenu* menu);
    void OnChildActivated(QMdiSubWindow* window);
    void UpdateFrameTitle();
    // Window > Cascade, every window ending inside the workspace.
    void CascadeWithinTheWorkspace();
    void ArrangeIcons();
    void RunEditCommand(int id);
    bool IsEditCommandEnabled(int id) const;
    // The active document's undo stack; null without a document or while a transfer runs.
    CDocumentUndo* ActiveUndo() const;
    // Undo or redo goes to the focused field, which holds typing not yet stored.
    bool FieldUndoes(int id) const;
    void UpdateUndoTexts();
    bool RoutesToApplication(int id) const;

    QStringList m_recentFiles;
    std::function<bool()> m_closeGuard;
    QMdiArea* m_pMdiArea = nullptr;
    QToolBar* m_pToolBar = nullptr;
    QToolBar* m_pDialogBar = nullptr;
    QLabel* m_pMessagePane = nullptr;
    tm_shell::KeyStateTracker* m_pKeyStates = nullptr;
    std::map<int, QAction*> m_actions;
    std::map<int, QAction*> m_accelerators;
    bool m_bDocumentMenus = false;
    bool m_bPlaced = false;
    QRect m_placement;
    QString m_strTitle;
};
