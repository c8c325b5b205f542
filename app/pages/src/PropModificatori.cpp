/*
 * Edits one modifier record at a time, from a vector owned by the caller, through a description
 * field and a percent value field. CRecordPage provides the navigation configured by kNav and the
 * index returned by RecordIndex. ViewDataModificatore copies the current record into the edits.
 * SaveDataModificatore runs when either edit loses focus; it copies the edits back and marks the
 * document only if the record changed.
 */
#include "pages/PropModificatori.h"

#include <QCoreApplication>
#include <QGridLayout>

#include "PageLayout.h"
#include "pages/NumberEdit.h"
#include "pages/PageText.h"
#include "pages/TextEdit.h"

using tm_pages::FieldText;
using tm_pages::SetFieldText;

namespace {

// These ids, caption and numbers are handed unchanged to CRecordPage, which interprets them.
const CRecordPage::NavIds kNav{
    1047, 1048, 1111,
    1112, 1113, QStringLiteral(QT_TRANSLATE_NOOP("RecordPage", "Selected Modified")),
    true, 1,    4,
    1,    4};

}  // namespace

CPropModificatori::CPropModificatori(std::vector<RecModificatore>* pModificatori,
                                     tm_pages::PageContext& doc, QWidget* parent)
    : CRecordPage(IDD, QCoreApplication::translate("PropModificatori", "Modifier"), doc, kNav,
                  parent),
      m_pModificatori(pModificatori) {
    m_pDescr = Make<CTextEdit>(1095);
    m_pValue = Make<CNumberEdit>(1046);
    tm_pages::FitWidth(m_pDescr, 20);
    tm_pages::FitWidth(m_pValue, 9);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    tm_pages::AddRow(grid, 0,
                     MakeLabel(QCoreApplication::translate("PropModificatori", "Description:")),
                     m_pDescr);
    tm_pages::AddRow(grid, 1,
                     MakeLabel(QCoreApplication::translate("PropModificatori", "Value [%]:")),
                     m_pValue);
    grid->setColumnStretch(1, 1);
    LayoutPage(grid);

    auto save = [this] { SaveDataModificatore(); };
    OnLoseFocus(m_pDescr, save);
    OnLoseFocus(m_pValue, save);
}

void CPropModificatori::OnInitDialog() {
    // The description and the value each get their own SetupEdit parameters once the dialog is
    // initialised.
    m_pDescr->SetupEdit(5, 18);
    m_pValue->SetupEdit(6, 2, 7);
}

void CPropModificatori::ViewDataModificatore() {
    ViewScope viewing(*this);
    m_pDescr->setFocus(Qt::OtherFocusReason);
    const int index = RecordIndex();
    // A negative index leaves the edits showing whatever they held.
    if (index < 0) return;
    const RecModificatore& rec = (*m_pModificatori)[static_cast<std::size_t>(index)];
    // Each fixed-size field is read with its own array size as the bound.
    m_pDescr->setText(FieldText(rec.description, sizeof rec.description));
    m_pValue->setText(FieldText(rec.value, sizeof rec.value));
    ShowNumbers();
}

void CPropModificatori::SaveDataModificatore() {
    UpdateData(true);
    const int index = RecordIndex();
    if (index < 0) return;
    RecModificatore& rec = (*m_pModificatori)[static_cast<std::size_t>(index)];
    // The copy taken before writing lets MarkIfChanged compare the whole record afterwards, so
    // leaving a field without editing it does not mark the document.
    const RecModificatore before = rec;
    // Take decides whether each field is written; an untaken control leaves its stored bytes as
    // they are.
    if (Take(m_pDescr)) SetFieldText(rec.description, sizeof rec.description, m_pDescr->text());
    if (Take(m_pValue)) SetFieldText(rec.value, sizeof rec.value, m_pValue->text());
    MarkIfChanged(before, rec);
}
