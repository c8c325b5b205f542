#pragma once
// CSheetScrollWnd: the scrolling container of the sheet. The sheet keeps its own size; when
// the container is smaller, its bars scroll the sheet.

#include <QScrollArea>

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

  private:
    CMyPropertySheet* m_pSheet = nullptr;
};
