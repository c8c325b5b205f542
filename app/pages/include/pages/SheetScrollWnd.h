#pragma once
// CSheetScrollWnd: the scrolling container of the sheet. The sheet keeps its own size; when
// the container is smaller, its bars scroll the sheet, and the sheet's tabs stay at the top in
// sight while its page scrolls under them.

#include <QPointer>
#include <QScrollArea>
#include <QTabBar>

class CMyPropertySheet;

class CSheetScrollWnd : public QScrollArea {
    Q_OBJECT
  public:
    explicit CSheetScrollWnd(QWidget* parent = nullptr);

    // Places the container at rect of parent under the control id.
    bool Create(const QRect& rect, QWidget* parent, int id);
    // Takes the sheet into the top-left corner without resizing it; with bSizeToSheet the
    // container takes the sheet's size, otherwise it keeps its own.
    void AttachSheet(CMyPropertySheet* sheet, bool bSizeToSheet);
    CMyPropertySheet* GetSheet() const { return m_pSheet; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Keeps the tab bar at the top of the visible part of the sheet.
    void PinTabBar();

    CMyPropertySheet* m_pSheet = nullptr;
    QPointer<QTabBar> m_pTabBar;
    int m_nTabBarTop = 0;  // where the sheet itself puts its tab bar
    bool m_bPinning = false;
};
