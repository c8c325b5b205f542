/*
 * Edits a list of society records one at a time through CRecordPage navigation: head, address,
 * fiscal code and discount. Each field saves the record when it is left. The fiscal code must
 * first pass CEditConversioni::IsCFoPi; a refused code is replaced in the field by the stored one.
 * When the document does not support societies, every control and the navigation are disabled, and
 * the view and save return at once.
 */
#include "pages/PropSocieta.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QPushButton>

#include "PageLayout.h"
#include "pages/EditConversioni.h"
#include "pages/NumberEdit.h"
#include "pages/PageText.h"
#include "pages/TextEdit.h"

using tm_pages::FieldText;
using tm_pages::SetFieldText;

namespace {

const CRecordPage::NavIds kNav{
    1125, 1129, 1127,
    1126, 1128, QStringLiteral(QT_TRANSLATE_NOOP("RecordPage", "Society selected")),
    true, 0,    10,
    0,    10};

}  // namespace

CPropSocieta::CPropSocieta(std::vector<RecSocieta>* pSocieta, tm_pages::PageContext& doc,
                           QWidget* parent)
    : CRecordPage(IDD, QCoreApplication::translate("PropSocieta", "Society"), doc, kNav, parent),
      m_pSocieta(pSocieta) {
    m_pHead = Make<CTextEdit>(1124);
    m_pAddress = Make<CTextEdit>(1123);
    m_pFiscalCode = Make<CTextEdit>(1122);
    m_pDiscount = Make<CNumberEdit>(1121);

    tm_pages::FitWidth(m_pHead, 34);
    tm_pages::FitWidth(m_pAddress, 34);
    tm_pages::FitWidth(m_pFiscalCode, 18);
    tm_pages::FitWidth(m_pDiscount, 8);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    tm_pages::AddRow(
        grid, 0, MakeLabel(QCoreApplication::translate("PropSocieta", "Society head:")), m_pHead);
    tm_pages::AddRow(grid, 1, MakeLabel(QCoreApplication::translate("PropSocieta", "Address:")),
                     m_pAddress);
    tm_pages::AddRow(grid, 2, MakeLabel(QCoreApplication::translate("PropSocieta", "C.F./P.VAT:")),
                     m_pFiscalCode);
    tm_pages::AddRow(
        grid, 3,
        MakeLabel(QCoreApplication::translate("PropSocieta", "Unconditional discound [%]:")),
        m_pDiscount);
    grid->setColumnStretch(1, 1);
    LayoutPage(grid);

    auto save = [this] { SaveDataSocieta(); };
    OnLoseFocus(m_pHead, save);
    // The address is stored when it is left, as every other text of the page.
    OnLoseFocus(m_pAddress, save);
    OnLoseFocus(m_pDiscount, save);
    // Leaving the record-number edit also saves the record shown.
    OnLoseFocus(CurrentEdit(), save);
    OnLoseFocus(m_pFiscalCode, [this] {
        // A nonzero result means the code is accepted.
        if (CEditConversioni::IsCFoPi(m_pFiscalCode, Document()) != 0) {
            SaveDataSocieta();
        } else if (const int index = RecordIndex(); index >= 0) {
            // Refused: the field shows the code the record keeps, so that no later save of
            // the record stores the refused one.
            const RecSocieta& rec = (*m_pSocieta)[static_cast<std::size_t>(index)];
            m_pFiscalCode->setText(tm_pages::FieldText(rec.fiscalCode, sizeof rec.fiscalCode));
        }
    });
}

void CPropSocieta::OnInitDialog() {
    m_pHead->SetupEdit(5, 32);
    m_pAddress->SetupEdit(5, 32);
    m_pFiscalCode->SetupEdit(5, 16);
    // The discount edit is set up with its own three-argument form, unlike the text fields.
    m_pDiscount->SetupEdit(5, 3, 5);
    // The navigation buttons and edits are disabled along with the fields, so no other record can
    // be reached.
    if (!Supported()) {
        for (QWidget* control : std::initializer_list<QWidget*>{
                 m_pHead, m_pAddress, m_pFiscalCode, m_pDiscount, PrevButton(), NextButton(),
                 GotoButton(), CurrentEdit(), GotoEdit()})
            control->setEnabled(false);
    }
}

void CPropSocieta::ViewDataSocieta() {
    if (!Supported()) return;
    ViewScope viewing(*this);
    // Focus goes to the first field each time a record is shown.
    m_pHead->setFocus(Qt::OtherFocusReason);
    const int index = RecordIndex();
    // A negative index means there is no record, and the fields keep whatever they showed.
    if (index < 0) return;
    const RecSocieta& rec = (*m_pSocieta)[static_cast<std::size_t>(index)];
    m_pHead->setText(FieldText(rec.societyHead, sizeof rec.societyHead));
    m_pAddress->setText(FieldText(rec.address, sizeof rec.address));
    m_pFiscalCode->setText(FieldText(rec.fiscalCode, sizeof rec.fiscalCode));
    m_pDiscount->setText(FieldText(rec.discount, sizeof rec.discount));
    ShowNumbers();
}

void CPropSocieta::SaveDataSocieta() {
    if (!Supported()) return;
    UpdateData(true);
    const int index = RecordIndex();
    if (index < 0) return;
    RecSocieta& rec = (*m_pSocieta)[static_cast<std::size_t>(index)];
    const RecSocieta before = rec;
    // The fields are written straight into the stored record. The copy in before exists only so
    // MarkIfChanged can compare.
    if (Take(m_pHead)) SetFieldText(rec.societyHead, sizeof rec.societyHead, m_pHead->text());
    if (Take(m_pAddress)) SetFieldText(rec.address, sizeof rec.address, m_pAddress->text());
    if (Take(m_pFiscalCode))
        SetFieldText(rec.fiscalCode, sizeof rec.fiscalCode, m_pFiscalCode->text());
    if (Take(m_pDiscount)) SetFieldText(rec.discount, sizeof rec.discount, m_pDiscount->text());
    MarkIfChanged(before, rec);
}
