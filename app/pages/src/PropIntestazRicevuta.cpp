#include "pages/PropIntestazRicevuta.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "pages/DoubleWidthEdit.h"
#include "pages/LineDoubleClick.h"
#include "pages/PageText.h"

CPropIntestazRicevuta::CPropIntestazRicevuta(HeadingLines* pIntestazione,
                                             tm_pages::PageContext& doc, QWidget* parent)
    : CPropertyPage(IDD, QStringLiteral("Receipt heading"), doc, parent),
      m_pIntestazione(pIntestazione) {
    m_pLines = Make<QListWidget>(1072);
    m_pLines->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    m_pLines->setFont(fixed);
    m_pEdit = Make<CDoubleWidthEdit>(1076);
    m_pEdit->setFont(fixed);
    m_pDoubleWidth = Make<QCheckBox>(1082);
    m_pDoubleWidth->setText(QStringLiteral("Double width"));
    m_pSetIt = Make<QPushButton>(1079);
    m_pSetIt->setText(QStringLiteral("Set it"));
    m_pSetIt->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->addWidget(m_pLines, 0, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Double click to select the text."), this), 1, 0, 1,
                    3);
    grid->addWidget(m_pEdit, 2, 0, 1, 3);
    grid->addWidget(m_pDoubleWidth, 3, 0);
    grid->addWidget(m_pSetIt, 3, 2);
    grid->setColumnStretch(1, 1);
    // The list keeps the height of its lines, so the edit stays right under it; a sheet
    // taller than this page leaves its room below.
    grid->setRowStretch(4, 1);

    tm_pages::OnLineDoubleClick(m_pLines, [this](int row) { OnLineDoubleClicked(row); });
    connect(m_pSetIt, &QPushButton::clicked, this, [this] { OnSetIt(); });
    connect(m_pDoubleWidth, &QCheckBox::clicked, this,
            [this](bool checked) { m_nDoubleWidth = checked ? 1 : 0; });
    OnLoseFocus(m_pEdit, [this] { SaveDataIntestazione(); });
}

void CPropIntestazRicevuta::OnInitDialog() {
    ViewDataIntestazione();
    m_pEdit->SetupEdit(5, 32, &m_nDoubleWidth);
}

void CPropIntestazRicevuta::ViewDataIntestazione() {
    ViewScope viewing(*this);
    m_pLines->clear();
    for (int k = 0; k < HeadingLines::kLines; ++k)
        m_pLines->addItem(tm_pages::FieldText(m_pIntestazione->lines[k], HeadingLines::kWidth));
    const int rows = m_pLines->sizeHintForRow(0) * HeadingLines::kLines;
    m_pLines->setFixedHeight(rows + 2 * m_pLines->frameWidth());
}

void CPropIntestazRicevuta::OnLineDoubleClicked(int row) {
    if (row < 0) return;
    m_nSelected = row;
    const QString text = m_pLines->item(row)->text();
    m_nSelectedLength = static_cast<int>(text.size());
    m_pEdit->setText(text);
    // The line is there to be edited: the edit takes the keyboard and comes into sight, also
    // when the sheet is taller than its window.
    m_pEdit->setFocus(Qt::OtherFocusReason);
    for (QWidget* up = parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up)) {
            area->ensureWidgetVisible(m_pEdit);
            break;
        }
    }
}

void CPropIntestazRicevuta::OnSetIt() {
    const int row = m_nSelected < 0 ? 0 : m_nSelected;
    if (QListWidgetItem* item = m_pLines->item(row)) item->setText(m_pEdit->text());
    UpdateData(true);
    SaveDataIntestazione();
}

void CPropIntestazRicevuta::SaveDataIntestazione() {
    const HeadingLines before = *m_pIntestazione;
    const int lines = std::min(m_pLines->count(), HeadingLines::kLines);
    // Only the lines that were set since the page showed them.
    for (int k = 0; k < lines; ++k) {
        const QString text = m_pLines->item(k)->text();
        if (text != ShownLine(m_pLines, k))
            tm_pages::SetFieldText(m_pIntestazione->lines[k], HeadingLines::kWidth, text);
    }
    TakeAll();
    MarkIfChanged(before, *m_pIntestazione);
}
