#include "pages/SheetScrollWnd.h"

#include <QEvent>
#include <QScrollBar>
#include <QTabBar>

#include "pages/MyPropertySheet.h"
#include "pages/PageText.h"

CSheetScrollWnd::CSheetScrollWnd(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::StyledPanel);
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { PinTabBar(); });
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
    QTabBar* bar = sheet->tabBar();
    m_pTabBar = bar;
    m_nTabBarTop = bar->y();
    // The page scrolls under the tabs, which hide what passes beneath them.
    bar->setAutoFillBackground(true);
    bar->installEventFilter(this);
    if (bSizeToSheet) {
        resize(sheet->size() + QSize(2 * frameWidth(), 2 * frameWidth()));
    }
    show();
}

bool CSheetScrollWnd::eventFilter(QObject* watched, QEvent* event) {
    // A bar that is going away is no QTabBar any more.
    auto* bar = (event->type() == QEvent::Move || event->type() == QEvent::Show) && !m_bPinning
                    ? qobject_cast<QTabBar*>(watched)
                    : nullptr;
    if (bar != nullptr && bar == m_pTabBar) {
        // Anywhere but where they were pinned, the sheet laid its tabs out again: that is
        // where they stand unscrolled.
        const int y = m_pTabBar->y();
        if (y != m_nTabBarTop + verticalScrollBar()->value()) m_nTabBarTop = y;
        PinTabBar();
    }
    return QScrollArea::eventFilter(watched, event);
}

void CSheetScrollWnd::PinTabBar() {
    if (m_pTabBar == nullptr || m_bPinning) return;
    QTabBar* bar = m_pTabBar.data();
    m_bPinning = true;
    bar->move(bar->x(), m_nTabBarTop + verticalScrollBar()->value());
    bar->raise();
    m_bPinning = false;
}
