#include "pages/PropIntestazRicevuta.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "document/HeadingMarks.h"
#include "pages/DoubleWidthEdit.h"
#include "pages/LineDoubleClick.h"
#include "pages/PageStrings.h"
#include "pages/PageText.h"

CPropIntestazRicevuta::CPropIntestazRicevuta(HeadingLines* pIntestazione,
                                             tm_pages::PageContext& doc, QWidget* parent)
    : CPropertyPage(IDD, QCoreApplication::translate("PropIntestazRicevuta", "Receipt heading"),
                    doc, parent),
      m_pIntestazione(pIntestazione) {
    m_pLines = Make<QListWidget>(1072);
    m_pLines->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QFont fixed(QCoreApplication::translate("PropIntestazRicevuta", "Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    m_pLines->setFont(fixed);
    m_pEdit = Make<CDoubleWidthEdit>(1076);
    m_pEdit->setFont(fixed);
    m_pDoubleWidth = Make<QCheckBox>(1082);
    m_pDoubleWidth->setText(QCoreApplication::translate("PropIntestazRicevuta", "Double width"));
    m_pSetIt = Make<QPushButton>(1079);
    m_pSetIt->setText(QCoreApplication::translate("PropIntestazRicevuta", "Set it"));
    m_pSetIt->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->addWidget(m_pLines, 0, 0, 1, 3);
    grid->addWidget(new QLabel(QCoreApplication::translate("PropIntestazRicevuta",
                                                           "Double click to select the text."),
                               this),
                    1, 0, 1, 3);
    grid->addWidget(m_pEdit, 2, 0, 1, 3);
    grid->addWidget(m_pDoubleWidth, 3, 0);
    grid->addWidget(m_pSetIt, 3, 2);
    grid->setColumnStretch(1, 1);
    // The list keeps the height of its lines, so the edit stays right under it; a sheet
    // taller than this page leaves its room below.
    grid->setRowStretch(4, 1);

    tm_pages::OnLineDoubleClick(m_pLines, [this](int row) { OnLineDoubleClicked(row); });
    connect(m_pSetIt, &QPushButton::clicked, this, [this] { OnSetIt(); });
    // A click leaves the keyboard and the selection in the line being edited.
    m_pDoubleWidth->setFocusPolicy(Qt::TabFocus);
    connect(m_pDoubleWidth, &QCheckBox::clicked, this, [this] { OnDoubleWidthClicked(); });
    OnLoseFocus(m_pEdit, [this] { SaveDataIntestazione(); });
    // The box follows the part of the line the user works on.
    connect(m_pEdit, &QLineEdit::textChanged, this, [this] { FollowEdit(); });
    connect(m_pEdit, &QLineEdit::selectionChanged, this, [this] { FollowEdit(); });
    connect(m_pEdit, &QLineEdit::cursorPositionChanged, this, [this] { FollowEdit(); });
}

void CPropIntestazRicevuta::OnInitDialog() {
    ViewDataIntestazione();
    m_pEdit->SetupEdit(5, 32, &m_nDoubleWidth);
    ShowDoubleWidth();
}

void CPropIntestazRicevuta::FollowEdit() {
    // Leaving the edit takes its selection away; the box keeps working on what was selected.
    if (m_pEdit->hasFocus() || m_pEdit->text() != m_strMarked) {
        m_strMarked = m_pEdit->text();
        m_nMarkFrom = m_pEdit->hasSelectedText() ? m_pEdit->selectionStart() : 0;
        m_nMarkTo = m_pEdit->hasSelectedText() ? m_pEdit->selectionEnd() : 0;
    }
    ShowDoubleWidth();
}

void CPropIntestazRicevuta::ShowDoubleWidth() {
    const tm_document::DoubleWidthCount count = tm_document::CountDoubleWidth(
        tm_pages::ToSys(m_strMarked), static_cast<std::size_t>(m_nMarkFrom),
        static_cast<std::size_t>(m_nMarkTo));
    // Nothing to show: the box is the switch for what is typed next.
    if (count.characters > 0) m_nDoubleWidth = count.All() ? 1 : 0;
    const Qt::CheckState state = count.characters == 0
                                     ? (m_nDoubleWidth == 1 ? Qt::Checked : Qt::Unchecked)
                                 : count.All()  ? Qt::Checked
                                 : count.None() ? Qt::Unchecked
                                                : Qt::PartiallyChecked;
    const QSignalBlocker quiet(m_pDoubleWidth);
    m_pDoubleWidth->setCheckState(state);
}

void CPropIntestazRicevuta::OnDoubleWidthClicked() {
    FollowEdit();
    const std::string line = tm_pages::ToSys(m_strMarked);
    std::size_t from = static_cast<std::size_t>(m_nMarkFrom);
    std::size_t to = static_cast<std::size_t>(m_nMarkTo);
    const tm_document::DoubleWidthCount count = tm_document::CountDoubleWidth(line, from, to);
    if (count.characters == 0) {
        m_nDoubleWidth = m_nDoubleWidth == 1 ? 0 : 1;
        ShowDoubleWidth();
        m_pEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Wide where anything was narrow, else narrow again.
    const std::string marked = tm_document::SetDoubleWidth(line, &from, &to, !count.All());
    const int maxChars = m_pEdit->GetMaxChars();
    if (static_cast<int>(marked.size()) > maxChars) {
        ShowDoubleWidth();
        Message(tm_platform::FormatTableText(tm_pages::PageString(tm_pages::kStrHeadingTooWide),
                                             static_cast<int>(marked.size()), maxChars),
                tm_platform::PromptIcon::Warning);
        return;
    }
    // The characters changed stay selected, so that the next click takes them back.
    const bool part = m_nMarkFrom != m_nMarkTo;
    m_pEdit->setFocus(Qt::OtherFocusReason);
    m_pEdit->setText(tm_pages::FromSys(marked));
    if (part) m_pEdit->setSelection(static_cast<int>(from), static_cast<int>(to - from));
    FollowEdit();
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
    // Another line: the box shows its state, and an empty one starts narrow.
    m_nDoubleWidth = 0;
    m_pEdit->setText(text);
    m_strMarked = text;
    m_nMarkFrom = m_nMarkTo = 0;
    ShowDoubleWidth();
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
