/*
 * A record page for customers: company head, address, fiscal code, balance and a VAT code whose
 * rate description is shown beside it. The VAT combo is built by FillCombos from the VAT rate
 * table. ViewDataCliente fills every control from the selected record. Each editable field saves
 * the record when it loses focus. The fiscal code is first checked by CEditConversioni::IsCFoPi,
 * and a refused code is replaced by the stored one. Choosing a VAT entry only updates the
 * description; the code itself is stored by the next save.
 */
#include "pages/PropClienti.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>

#include "BalanceText.h"
#include "PageLayout.h"
#include "document/RecordNumbers.h"
#include "pages/EditConversioni.h"
#include "pages/NumberEdit.h"
#include "pages/PageStrings.h"
#include "pages/PageText.h"
#include "pages/TextEdit.h"

using tm_pages::FieldText;
using tm_pages::SetFieldText;

namespace {

const CRecordPage::NavIds kNav{
    1044, 1045, 1105,
    1106, 1107, QStringLiteral(QT_TRANSLATE_NOOP("RecordPage", "Customer selected")),
    true, 1,    100,
    1,    100};

}  // namespace

// The decimals pointer is dereferenced at every view and save, not copied, so the current document
// setting is always used.
CPropClienti::CPropClienti(std::vector<RecCliente>* pClienti,
                           std::vector<RecAliquotaIva>* pAliquoteIva,
                           const unsigned char* pDecimali, tm_pages::PageContext& doc,
                           QWidget* parent)
    : CRecordPage(IDD, QCoreApplication::translate("PropClienti", "Customer"), doc, kNav, parent),
      m_pClienti(pClienti),
      m_pAliquoteIva(pAliquoteIva),
      m_pDecimali(pDecimali) {
    m_pCompanyHead = Make<CTextEdit>(1039);
    m_pAddress = Make<CTextEdit>(1040);
    m_pFiscalCode = Make<CTextEdit>(1041);
    m_pBalance = Make<CNumberEdit>(1042);
    m_pVatCode = Make<QComboBox>(1001);
    m_pVatDescr = Make<QLineEdit>(1036);
    // The description is display only; with no focus it can never trigger a save.
    m_pVatDescr->setReadOnly(true);
    m_pVatDescr->setFocusPolicy(Qt::NoFocus);

    tm_pages::FitWidth(m_pCompanyHead, 34);
    tm_pages::FitWidth(m_pAddress, 34);
    tm_pages::FitWidth(m_pFiscalCode, 18);
    tm_pages::FitWidth(m_pBalance, 12);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    tm_pages::AddRow(grid, 0,
                     MakeLabel(QCoreApplication::translate("PropClienti", "Company head:")),
                     m_pCompanyHead);
    tm_pages::AddRow(grid, 1, MakeLabel(QCoreApplication::translate("PropClienti", "Address:")),
                     m_pAddress);
    tm_pages::AddRow(grid, 2, MakeLabel(QCoreApplication::translate("PropClienti", "C.F./P.VAT:")),
                     m_pFiscalCode);
    tm_pages::AddRow(grid, 3, MakeLabel(QCoreApplication::translate("PropClienti", "Balance:")),
                     m_pBalance);
    auto* vat = new QGridLayout;
    vat->addWidget(
        tm_pages::Boxed(MakeGroup(QCoreApplication::translate("PropClienti", "VAT Code")),
                        m_pVatCode),
        0, 0);
    vat->addWidget(
        tm_pages::Boxed(MakeGroup(QCoreApplication::translate("PropClienti", "VAT Description")),
                        m_pVatDescr),
        0, 1);
    vat->setColumnStretch(1, 1);
    grid->addLayout(vat, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    LayoutPage(grid);

    auto save = [this] { SaveDataCliente(); };
    OnLoseFocus(m_pCompanyHead, save);
    OnLoseFocus(m_pAddress, save);
    OnLoseFocus(m_pBalance, save);
    OnLoseFocus(m_pVatCode, save);
    OnLoseFocus(m_pFiscalCode, [this] {
        // A nonzero result accepts the code and saves the whole record. With no selected record, a
        // refused code stays in the field.
        if (CEditConversioni::IsCFoPi(m_pFiscalCode, Document()) != 0) {
            SaveDataCliente();
        } else if (const int index = RecordIndex(); index >= 0) {
            // Refused: the field shows the code the record keeps, so that no later save of
            // the record stores the refused one.
            const RecCliente& rec = (*m_pClienti)[static_cast<std::size_t>(index)];
            m_pFiscalCode->setText(FieldText(rec.fiscalCode, sizeof rec.fiscalCode));
        }
    });
    // `activated` fires only on a user choice, so the setCurrentIndex in ViewDataCliente does not
    // reach OnVatChanged.
    connect(m_pVatCode, &QComboBox::activated, this, [this](int index) { OnVatChanged(index); });
}

void CPropClienti::OnInitDialog() {
    m_pCompanyHead->SetupEdit(5, 32);
    m_pAddress->SetupEdit(5, 32);
    m_pFiscalCode->SetupEdit(5, 16);
    // The pointer itself is passed, so the edit follows the document's decimals.
    m_pBalance->SetupEdit(6, m_pDecimali, 10);
}

void CPropClienti::FillCombos() {
    m_pVatCode->clear();
    // Entry k stands for VAT code k: no VAT, then the VAT rates by their own numbers, so that
    // the entry reads as the rate whose description it shows.
    const QString noVat = tm_pages::ShownPageString(tm_pages::kStrNoVat);
    // The combo holds one entry per VAT rate, so its count equals the size of the rate table.
    for (int k = 0; k < static_cast<int>(m_pAliquoteIva->size()); ++k)
        m_pVatCode->addItem(tm_document::ClientVatIndex(k)
                                ? QString::number(tm_document::ShownClientVat(k))
                                : noVat);
}

// Returns an empty text for a code outside the rate table. 20 is the description width also used
// by the VAT rate page.
QString CPropClienti::VatDescription(int k) const {
    if (k < 0 || k >= static_cast<int>(m_pAliquoteIva->size())) return QString();
    return FieldText((*m_pAliquoteIva)[static_cast<std::size_t>(k)].description, 20);
}

void CPropClienti::ViewDataCliente() {
    ViewScope viewing(*this);
    m_pCompanyHead->setFocus(Qt::OtherFocusReason);
    const int index = RecordIndex();
    if (index < 0) return;
    const RecCliente& rec = (*m_pClienti)[static_cast<std::size_t>(index)];
    m_pCompanyHead->setText(FieldText(rec.companyHead, sizeof rec.companyHead));
    m_pAddress->setText(FieldText(rec.address, sizeof rec.address));
    m_pFiscalCode->setText(FieldText(rec.fiscalCode, sizeof rec.fiscalCode));
    m_pBalance->setText(tm_pages::BalanceToText(rec.balance, *m_pDecimali));
    ShowNumbers();
    const int code = rec.vatCode;
    // Only codes 1 to 4 that also exist in the combo are selected; anything else shows entry 0.
    // For example, code 3 selects entry 3 and shows the description of rate 2.
    m_pVatCode->setCurrentIndex(code >= 1 && code <= 4 && code < m_pVatCode->count() ? code : 0);
    // For a nonzero code beyond the table the description comes out empty.
    m_pVatDescr->setText(code == 0 ? tm_pages::ShownPageString(tm_pages::kStrNoVat)
                                   : VatDescription(code - 1));
}

void CPropClienti::OnVatChanged(int index) {
    // During navigation the view sets the description itself.
    if (IsNavigating()) return;
    // With no selection (-1) the description of the first rate is shown.
    m_pVatDescr->setText(index == 0 ? tm_pages::ShownPageString(tm_pages::kStrNoVat)
                                    : VatDescription(index < 0 ? 0 : index - 1));
}

void CPropClienti::SaveDataCliente() {
    UpdateData(true);
    const int index = RecordIndex();
    if (index < 0) return;
    RecCliente& rec = (*m_pClienti)[static_cast<std::size_t>(index)];
    const RecCliente before = rec;
    if (Take(m_pCompanyHead))
        SetFieldText(rec.companyHead, sizeof rec.companyHead, m_pCompanyHead->text());
    if (Take(m_pAddress)) SetFieldText(rec.address, sizeof rec.address, m_pAddress->text());
    if (Take(m_pFiscalCode))
        SetFieldText(rec.fiscalCode, sizeof rec.fiscalCode, m_pFiscalCode->text());
    std::int32_t balance = 0;
    // The balance is written only when it was edited and parses with the current decimals.
    // Otherwise the record keeps its balance and the field is not taken.
    if (Edited(m_pBalance) && tm_pages::TextToBalance(m_pBalance->text(), *m_pDecimali, &balance)) {
        rec.balance = balance;
        Take(m_pBalance);
    }
    const int selected = m_pVatCode->currentIndex();
    // Entries 1 to 4 are stored as they are, and entries 0 and 5 store 0. Anything else, such as
    // no selection or an entry above 5, is reported and stored as 1. For example, with six rates,
    // choosing entry 5 stores 0.
    if (!Take(m_pVatCode)) {
        // The record keeps its code.
    } else if (selected >= 1 && selected <= 4) {
        rec.vatCode = static_cast<unsigned char>(selected);
    } else if (selected == 0 || selected == 5) {
        rec.vatCode = 0;
    } else {
        Message(tm_pages::PageString(tm_pages::kStrNoVatCodeSelected),
                tm_platform::PromptIcon::Error);
        rec.vatCode = 1;
    }
    // Several fields may have changed above, and one comparison marks them all.
    MarkIfChanged(before, rec);
}
