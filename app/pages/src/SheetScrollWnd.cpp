#include "pages/SheetScrollWnd.h"

#include <QScrollBar>

#include "pages/MyPropertySheet.h"
#include "pages/PageText.h"

CSheetScrollWnd::CSheetScrollWnd(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::StyledPanel);
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

bool CSheetScrollWnd::Create(const QRect& rect, QWidget* parent, int id) {
    setParent(parent);
    setObjectName(tm_pages::IdName(id));
    setGeometry(rect);
    show();
    return true;
}

void CSheetScrollWnd::AttachSheet(CMyPropertySheet* sheet, bool bSizeToSheet) {
    m_pSheet = sheet;
    sheet->resize(sheet->sizeHint().expandedTo(sheet->minimumSizeHint()));
    setWidget(sheet);  // the sheet stands at the top-left corner
    if (bSizeToSheet) {
        resize(sheet->size() + QSize(2 * frameWidth(), 2 * frameWidth()));
    }
    show();
}
