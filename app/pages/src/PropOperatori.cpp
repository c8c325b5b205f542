/*
 * Edits the name of one operator record at a time, from a vector owned by the caller, using
 * CRecordPage navigation. ViewDataOperatore shows the record at RecordIndex. SaveDataOperatore
 * stores the name back when the edit loses focus or before a keyboard move. OnPrev and OnNext
 * clamp the index before showing the new record.
 */
#include "pages/PropOperatori.h"

#include <QCoreApplication>
#include <QGridLayout>

#include "PageLayout.h"
#include "pages/PageText.h"
#include "pages/TextEdit.h"

namespace {

const CRecordPage::NavIds kNav{
    1037, 1038, 1034,
    1035, 1020, QStringLiteral(QT_TRANSLATE_NOOP("RecordPage", "Selezione Operatore")),
    true, 1,    15,
    1,    15};

}  // namespace

CPropOperatori::CPropOperatori(std::vector<RecOperatore>* pOperatori, tm_pages::PageContext& doc,
                               QWidget* parent)
    : CRecordPage(IDD, QCoreApplication::translate("PropOperatori", "Operator"), doc, kNav, parent),
      m_pOperatori(pOperatori) {
    m_pName = Make<CTextEdit>(1097);
    tm_pages::FitWidth(m_pName, 20);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    tm_pages::AddRow(grid, 0,
                     MakeLabel(QCoreApplication::translate("PropOperatori", "Name and surname:")),
                     m_pName);
    grid->setColumnStretch(1, 1);
    LayoutPage(grid);
    OnLoseFocus(m_pName, [this] { SaveDataOperatore(); });
}

void CPropOperatori::OnInitDialog() {
    m_pName->SetupEdit(5, 18);
}

void CPropOperatori::ViewDataOperatore() {
    ViewScope viewing(*this);
    m_pName->setFocus(Qt::OtherFocusReason);
    const int index = RecordIndex();
    // A negative index leaves the name edit as it was.
    if (index < 0) return;
    const RecOperatore& rec = (*m_pOperatori)[static_cast<std::size_t>(index)];
    m_pName->setText(tm_pages::FieldText(rec.name, sizeof rec.name));
    ShowNumbers();
}

void CPropOperatori::SaveDataOperatore() {
    UpdateData(true);
    const int index = RecordIndex();
    if (index < 0) return;
    RecOperatore& rec = (*m_pOperatori)[static_cast<std::size_t>(index)];
    // The record is copied before writing so MarkIfChanged marks the document only when the stored
    // name really differs.
    const RecOperatore before = rec;
    if (Take(m_pName)) tm_pages::SetFieldText(rec.name, sizeof rec.name, m_pName->text());
    MarkIfChanged(before, rec);
}

void CPropOperatori::OnPrev() {
    if (IsNavigating()) SaveDataOperatore();  // a key move stores the name first
    // Clamped at 0: Prev on the first record shows that record again.
    SetIndex(std::max(GetIndex() - 1, 0));
    ViewDataOperatore();
}

void CPropOperatori::OnNext() {
    if (IsNavigating()) SaveDataOperatore();
    // With LastIndex() at 14 and the index at 14, min keeps 14. If LastIndex() were negative, the
    // outer max still keeps the index at 0.
    SetIndex(std::max(std::min(GetIndex() + 1, LastIndex()), 0));
    ViewDataOperatore();
}
