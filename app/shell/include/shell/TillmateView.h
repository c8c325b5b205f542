#pragma once
// The document's view: a form whose upper part holds the editing pages (in a scrolling
// container) and whose lower part is the register console. Commands that the view serves are
// registered with it, so the menus, the toolbar and the console buttons share one enabling
// rule per command.

#include <QScrollArea>
#include <functional>
#include <map>
#include <string>

class CFloatingBar;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tm_shell {
class DocumentHandle;
}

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
    // Every later document update.
    void OnUpdate();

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
    CFloatingBar* ActivityBar() const { return m_pFloatingBar; }
    QProgressBar* BlockBar() const { return m_pBlockBar; }

    // Console texts (thread-safe: a worker's change is applied on the GUI thread).
    void SetClockText(const std::string& text);
    void SetPortText(const std::string& text);
    void SetJobText(int job);  // 10 load, 20 send, 30 upgrade, otherwise none
    static std::string JobText(int job);

    int Get_m_b38400() const { return m_b38400; }

    // The whole form, without scrolling.
    QSize sizeHint() const override;

    // Shows the console, scrolling down a page at a time as the menu commands do.
    void ScrollToConsole();
    // F6 and Shift+F6: the focus moves between the pages and the console.
    void FocusNextPane(bool forward);

  private:
    QWidget* BuildSheetArea(QWidget* form);
    QWidget* BuildConsole(QWidget* form);
    QPushButton* ConsoleButton(QWidget* parent, int id, const char* text, int command);
    void RegisterOwnCommands();
    void OnRefreshView(long wParam, long lParam);
    void ApplyOn38400Rule(bool initial);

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
    QProgressBar* m_pBlockBar = nullptr;
    CFloatingBar* m_pFloatingBar = nullptr;
    QWidget* m_pConsole = nullptr;
    int m_b38400 = 1;
};
