#include "pages/RecordPage.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

CRecordPage::CRecordPage(int templateId, const QString& caption, tm_pages::PageContext& doc,
                         const NavIds& ids, QWidget* parent)
    : CPropertyPage(templateId, caption, doc, parent) {
    // The pages name their navigation group in the table of all pages, translated here.
    m_pNavGroup =
        MakeGroup(QCoreApplication::translate("RecordPage", ids.title.toUtf8().constData()));
    m_pCurrent = Make<QLineEdit>(ids.current);
    m_pCurrent->setReadOnly(true);
    m_pCurrent->setAlignment(Qt::AlignRight);
    m_pCurrent->setFixedWidth(70);
    m_pGotoEdit = Make<QLineEdit>(ids.goTo);
    m_pGotoEdit->setValidator(new QIntValidator(INT_MIN, INT_MAX, m_pGotoEdit));
    m_pGotoEdit->setAlignment(Qt::AlignRight);
    m_pGotoEdit->setFixedWidth(70);
    m_pPrev = Make<QPushButton>(ids.prev);
    m_pPrev->setText(QStringLiteral("<"));
    m_pNext = Make<QPushButton>(ids.next);
    m_pNext->setText(QStringLiteral(">"));
    m_pGoto = Make<QPushButton>(ids.goButton);
    m_pGoto->setText(QCoreApplication::translate("RecordPage", "Go to"));
    for (QPushButton* button : {m_pPrev, m_pNext}) button->setFixedWidth(40);
    m_pGoto->setAutoDefault(false);
    m_pPrev->setAutoDefault(false);
    m_pNext->setAutoDefault(false);

    auto* layout = new QHBoxLayout(m_pNavGroup);
    layout->addWidget(
        new QLabel(QCoreApplication::translate("RecordPage", "Number:"), m_pNavGroup));
    layout->addWidget(m_pCurrent);
    layout->addSpacing(16);
    layout->addWidget(m_pPrev);
    layout->addWidget(m_pNext);
    layout->addSpacing(16);
    layout->addWidget(m_pGotoEdit);
    layout->addWidget(m_pGoto);
    layout->addStretch(1);

    connect(m_pPrev, &QPushButton::clicked, this, [this] { OnPrev(); });
    connect(m_pNext, &QPushButton::clicked, this, [this] { OnNext(); });
    connect(m_pGoto, &QPushButton::clicked, this, [this] { OnGoto(); });
    if (ids.ranged) {
        DdxInt(m_pCurrent, &m_nCurrent, ids.currentMin, ids.currentMax, Report::Once);
        DdxInt(m_pGotoEdit, &m_nGoto, ids.gotoMin, ids.gotoMax, Report::Once);
    } else {
        DdxInt(m_pCurrent, &m_nCurrent, Report::Once);
        DdxInt(m_pGotoEdit, &m_nGoto, Report::Once);
    }
    // Leaving the go-to box takes its number.
    OnLoseFocus(m_pGotoEdit, [this] { UpdateData(true); });
    // Enter in the go-to box goes there, as the button does.
    m_pGotoEdit->installEventFilter(this);

    auto* pageUp = new QShortcut(QKeySequence(Qt::Key_PageUp), this);
    pageUp->setContext(Qt::WidgetWithChildrenShortcut);
    connect(pageUp, &QShortcut::activated, this, [this] { OnPageUp(); });
    auto* pageDown = new QShortcut(QKeySequence(Qt::Key_PageDown), this);
    pageDown->setContext(Qt::WidgetWithChildrenShortcut);
    connect(pageDown, &QShortcut::activated, this, [this] { OnPageDown(); });
}

void CRecordPage::LayoutPage(QGridLayout* fields) {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(12, 12, 12, 12);
    page->addLayout(fields);
    // The way to the next record stands right under the record, in sight on the first screen.
    page->addSpacing(12);
    page->addWidget(m_pNavGroup);
    page->addStretch(1);
}

void CRecordPage::OnSetActive() {
    const bool first = !IsInitialised();
    CPropertyPage::OnSetActive();
    if (first) FillCombos();
    if (m_nIndex <= 0) m_nIndex = 0;
    ViewRecord();
}

int CRecordPage::RecordIndex() const {
    const int count = RecordCount();
    if (count <= 0) return -1;
    return std::clamp(m_nIndex, 0, count - 1);
}

void CRecordPage::ShowNumbers() {
    // A table replaced by a shorter one: the page stands on its last record.
    if (m_nIndex >= RecordCount()) m_nIndex = std::max(RecordCount() - 1, 0);
    m_nCurrent = m_nIndex + 1;
    UpdateData(false);
}

bool CRecordPage::GotoTaken() {
    if (FieldTaken(m_pGotoEdit)) return true;
    if (!UpdateData(true)) return false;  // the message, the first time
    if (FieldTaken(m_pGotoEdit)) return true;
    // Refused before (when the box was left): a reminder, no second box.
    RemindRefusal(m_pGotoEdit);
    return false;
}

bool CRecordPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pGotoEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnGoto();
            return true;
        }
    }
    return CPropertyPage::eventFilter(watched, event);
}

void CRecordPage::OnPrev() {
    SaveRecord();
    m_nIndex = std::max(m_nIndex - 1, 0);
    ViewRecord();
}

void CRecordPage::OnNext() {
    SaveRecord();
    m_nIndex = std::max(std::min(m_nIndex + 1, LastIndex()), 0);
    ViewRecord();
}

void CRecordPage::OnGoto() {
    if (!GotoTaken()) return;
    // A number below 1 goes to the first record, whose number then shows; the record shown is
    // the record edited.
    if (m_nGoto < 1) m_nGoto = 1;
    m_nIndex = std::min(m_nGoto - 1, std::max(RecordCount() - 1, 0));
    ViewRecord();
}

void CRecordPage::OnPageUp() {
    NavigationScope navigating(*this);
    OnNext();
}

void CRecordPage::OnPageDown() {
    NavigationScope navigating(*this);
    OnPrev();
}
