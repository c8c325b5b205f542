#pragma once
// The document's view: a form whose upper part holds the editing pages (in a scrolling
// container) and whose lower part is the register console. Commands that the view serves are
// registered with it, so the menus, the toolbar and the console buttons share one enabling
// rule per command.

#include <QScrollArea>
#include <functional>
#include <map>
#include <memory>
#include <string>

class CFloatingBar;
class CMyPropertySheet;
class CTableGridPanel;
class CTransferConsole;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace tm_shell {
class DocPageContext;
class DocumentHandle;
}  // namespace tm_shell

class CTillmateView : public QScrollArea {
    Q_OBJECT
  public:
    enum { IDD = 101 };

    // A command the view serves: what it does and when it can.
    struct ViewCommand {
        std::function<void()> run;
        std::function<bool()> enabled;  // empty: always
    };

    explicit CTillmateView(tm_shell::DocumentHandle* document, QWidget* parent = nullptr);
    ~CTillmateView() override;

    tm_shell::DocumentHandle* GetDocument() const { return m_pDocument; }

    // The first update after the view was built: console fields from the document.
    void OnInitialUpdate();
    // Every later document update. While a transfer writes the document's records the
    // update waits until the transfer has ended.
    void OnUpdate();
    // The refresh message (4024): lParam 3 reloads the console from the view's fields, 0 and
    // 1 update the view from the document.
    void OnRefreshView(long wParam, long lParam);
    // An update that waited for a transfer, now that it has ended.
    void RefreshIfPending();
    // True while a transfer job works on the document.
    bool IsDocumentBusy() const;

    void SetCommand(int id, ViewCommand command);
    bool HasCommand(int id) const;
    bool IsCommandEnabled(int id) const;
    // Runs id when the view serves it and it is enabled; fromMenu first scrolls to the console,
    // as the menu items of the console's buttons do.
    bool RunCommand(int id, bool fromMenu);
    // The console's buttons follow their commands' enabling rules.
    void UpdateConsole();

    // Where the editing pages go.
    QScrollArea* SheetContainer() const { return m_pSheetContainer; }
    // The editing pages; null before the initial update and for a document without records.
    CMyPropertySheet* GetSheet() const { return m_pSheet; }
    // The upper part shows the record tables as grids instead of the pages (on), or the pages
    // again; the one shown comes up on the table and record the other one was showing.
    void ShowGrid(bool on);
    bool IsGridShown() const { return m_bGridShown; }
    // The grids; null until they are first shown.
    CTableGridPanel* GridPanel() const { return m_pGridPanel; }
    // The register console's jobs; null for a document that cannot talk to the register.
    CTransferConsole* GetConsole() const { return m_pTransfer.get(); }
    // The view is going away: its running transfer is ended (see CTransferConsole).
    void OnKillThread();
    CFloatingBar* ActivityBar() const { return m_pFloatingBar; }
    QProgressBar* BlockBar() const { return m_pBlockBar; }

    // Console texts (thread-safe: a worker's change is applied on the GUI thread).
    void SetClockText(const std::string& text);
    void SetPortText(const std::string& text);
    void SetJobText(int job);  // 10 load, 20 send, 30 upgrade, otherwise none
    static std::string JobText(int job);

    int Get_m_b38400() const { return m_b38400; }
    // Sets the 38400 option; the check box shows it.
    void Set_m_b38400(int on);
    void Enable38400Option(bool enabled);
    // The send's safety options beside the 38400 option: the backup before it and the
    // verification after it (both on at first), and whether the verification reads the whole
    // memory rather than the blocks written (off at first).
    int Get_m_bBackup() const { return m_bBackup; }
    int Get_m_bVerify() const { return m_bVerify; }
    int Get_m_bVerifyAll() const { return m_bVerifyAll; }
    void Set_m_bBackup(int on);
    void Set_m_bVerify(int on);
    void Set_m_bVerifyAll(int on);
    void EnableSendOptions(bool enabled);

    // The whole form, without scrolling.
    QSize sizeHint() const override;

    // Shows the console, scrolling down a page at a time as the menu commands do.
    void ScrollToConsole();
    // The console folded away under its bar (the pages take its room), or shown; the choice
    // is kept as a setting for the next windows.
    void SetConsoleCollapsed(bool collapsed);
    bool IsConsoleCollapsed() const;
    // F6 and Shift+F6: the focus moves between the pages and the console.
    void FocusNextPane(bool forward);
    // Ctrl+Tab and Ctrl+PgDn (Ctrl+Shift+Tab and Ctrl+PgUp back): the next tab of the pages or
    // of the grids, after the last one the first; the page left may refuse to be left.
    void MoveToNextTab(bool forward);

  private:
    QWidget* BuildSheetArea(QWidget* form);
    QWidget* BuildConsole(QWidget* form);
    QPushButton* ConsoleButton(QWidget* parent, int id, const char* text, int command);
    void RegisterOwnCommands();
    void ApplyOn38400Rule(bool initial);
    void BuildSheet();
    // The Form and Grid switch over the pages.
    QWidget* BuildViewSwitch(QWidget* parent);
    void BuildGridPanel();
    // Records were edited in this view (by its grid, or by its pages): every other grid and
    // page of the document shows them.
    void OnRecordsEdited(bool byGrid);
    void OnDocumentRecordsEdited(const QObject* by, bool byGrid);
    void ShowEditedRecords(bool refreshGrid, bool refreshPage);
    // An undo or a redo changed the records: the grid and the page show them.
    void OnEditsRestored();
    // The view's window is about to become the active one.
    void OnFrameActivated();

    tm_shell::DocumentHandle* m_pDocument;
    std::map<int, ViewCommand> m_commands;
    std::map<QPushButton*, int> m_buttonCommands;

    QGroupBox* m_pSheetGroup = nullptr;
    QScrollArea* m_pSheetContainer = nullptr;
    QLineEdit* m_pClock = nullptr;
    QLineEdit* m_pPort = nullptr;
    QLineEdit* m_pNationality = nullptr;
    QLineEdit* m_pJob = nullptr;
    QCheckBox* m_p38400 = nullptr;
    QCheckBox* m_pBackup = nullptr;
    QCheckBox* m_pVerify = nullptr;
    QCheckBox* m_pVerifyAll = nullptr;
    QProgressBar* m_pBlockBar = nullptr;
    CFloatingBar* m_pFloatingBar = nullptr;
    QWidget* m_pConsole = nullptr;
    QToolButton* m_pConsoleToggle = nullptr;
    int m_b38400 = 1;
    int m_bBackup = 1;
    int m_bVerify = 1;
    int m_bVerifyAll = 0;

    std::unique_ptr<tm_shell::DocPageContext> m_pPageContext;
    CMyPropertySheet* m_pSheet = nullptr;
    int m_bSheetReady = 0;
    std::unique_ptr<tm_shell::DocPageContext> m_pGridContext;
    CTableGridPanel* m_pGridPanel = nullptr;
    QToolButton* m_pFormSwitch = nullptr;
    QToolButton* m_pGridSwitch = nullptr;
    bool m_bGridShown = false;
    bool m_bPageStale = false;  // another view edited the records the page shows
    bool m_bRefreshPending = false;
    std::unique_ptr<CTransferConsole> m_pTransfer;
};
