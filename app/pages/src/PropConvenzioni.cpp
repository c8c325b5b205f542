/*
 * A record page for conventions: a description, a value from version 21 and a society from version
 * 22. The society is chosen from the society table, with a leading "No Thing" entry. The version
 * is fixed at construction and decides which controls are set up, shown and saved.
 * ViewDataConvenzione fills the controls from the selected record and rebuilds the society list
 * each time. SaveDataConvenzione runs when the description, society or value (from 21) loses
 * focus, and when a society is chosen outside navigation.
 */
#include "pages/PropConvenzioni.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

#include "BalanceText.h"
#include "PageLayout.h"
#include "document/RecordNumbers.h"
#include "pages/NumberEdit.h"
#include "pages/PageText.h"
#include "pages/TextEdit.h"

using tm_pages::FieldText;
using tm_pages::SetFieldText;

namespace {

const CRecordPage::NavIds kNav{
    1049, 1050, 1108,
    1109, 1110, QStringLiteral(QT_TRANSLATE_NOOP("RecordPage", "Select convention")),
    true, 1,    30,
    1,    30};

}  // namespace

CPropConvenzioni::CPropConvenzioni(std::vector<RecConvenzione>* pConvenzioni,
                                   const unsigned char* pDecimali, int nVersione,
                                   std::vector<RecSocieta>* pSocieta, tm_pages::PageContext& doc,
                                   QWidget* parent)
    : CRecordPage(IDD, QCoreApplication::translate("PropConvenzioni", "Convention"), doc, kNav,
                  parent),
      m_pConvenzioni(pConvenzioni),
      m_pDecimali(pDecimali),
      m_nVersione(nVersione),
      m_pSocieta(pSocieta) {
    m_pDescr = Make<CTextEdit>(1093);
    m_pValue = Make<CNumberEdit>(1094);
    m_pValueLabel = MakeLabel(QCoreApplication::translate("PropConvenzioni", "Value:"), 1119);
    m_pSociety = Make<QComboBox>(1133);
    m_pSocietyLabel = MakeLabel(QCoreApplication::translate("PropConvenzioni", "Society:"), 1120);

    tm_pages::FitWidth(m_pDescr, 20);
    tm_pages::FitWidth(m_pValue, 12);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    tm_pages::AddRow(grid, 0,
                     MakeLabel(QCoreApplication::translate("PropConvenzioni", "Description:")),
                     m_pDescr);
    tm_pages::AddRow(grid, 1, m_pValueLabel, m_pValue);
    tm_pages::AddRow(grid, 2, m_pSocietyLabel, m_pSociety);
    grid->setColumnStretch(1, 1);
    LayoutPage(grid);

    OnLoseFocus(m_pDescr, [this] { SaveDataConvenzione(); });
    OnLoseFocus(m_pSociety, [this] { SaveDataConvenzione(); });
    OnLoseFocus(m_pValue, [this] {
        // Before version 21 the value field is hidden and disabled, and its focus loss saves
        // nothing.
        if (m_nVersione < 21) return;
        UpdateData(true);
        SaveDataConvenzione();
    });
    // A society choice saves at once; `activated` is user-only, and navigation is skipped as well.
    connect(m_pSociety, &QComboBox::activated, this, [this] {
        if (!IsNavigating()) SaveDataConvenzione();
    });
}

void CPropConvenzioni::OnInitDialog() {
    m_pDescr->SetupEdit(5, 18);
    // The value field exists from version 21; earlier it is hidden together with its label.
    if (m_nVersione >= 21) {
        m_pValue->SetupEdit(6, m_pDecimali, 10);
    } else {
        m_pValue->setEnabled(false);
        m_pValue->hide();
        m_pValueLabel->hide();
    }
    if (m_nVersione < 22) m_pSociety->setEnabled(false);
}

void CPropConvenzioni::ViewDataConvenzione() {
    ViewScope viewing(*this);
    m_pDescr->setFocus(Qt::OtherFocusReason);
    const int index = RecordIndex();
    if (index < 0) return;
    const RecConvenzione& rec = (*m_pConvenzioni)[static_cast<std::size_t>(index)];
    m_pDescr->setText(FieldText(rec.description, sizeof rec.description));
    m_pValue->setText(tm_pages::BalanceToText(rec.value, *m_pDecimali));
    ShowNumbers();
    // Up to version 21 the society combo stays disabled and is not filled, matching the gate on
    // the save side (below 22).
    if (m_nVersione <= 21) {
        m_pSociety->setEnabled(false);
        return;
    }
    // The list is rebuilt on every view, so changes to the society table appear. Entry 0 is "No
    // Thing", then the societies in table order.
    m_pSociety->clear();
    m_pSociety->addItem(QCoreApplication::translate("PropConvenzioni", "No Thing"));
    for (const RecSocieta& society : *m_pSocieta)
        m_pSociety->addItem(FieldText(society.societyHead, sizeof society.societyHead));
    // A society beyond the table selects nothing.
    m_pSociety->setCurrentIndex(tm_document::ShownOptional(rec.society));
}

void CPropConvenzioni::SaveDataConvenzione() {
    UpdateData(true);
    const int index = RecordIndex();
    if (index < 0) return;
    RecConvenzione& rec = (*m_pConvenzioni)[static_cast<std::size_t>(index)];
    const RecConvenzione before = rec;
    if (Take(m_pDescr)) SetFieldText(rec.description, sizeof rec.description, m_pDescr->text());
    // Like the balance on the customer page, the value is written only when edited and parseable.
    if (m_nVersione >= 21 && Edited(m_pValue)) {
        std::int32_t value = 0;
        if (tm_pages::TextToBalance(m_pValue->text(), *m_pDecimali, &value)) {
            rec.value = value;
            Take(m_pValue);
        }
    }
    if (m_nVersione < 22) {
        // Before 2.2 a convention has no society: an edited record says so.
        if (std::memcmp(&before, &rec, sizeof rec) != 0) rec.society = 0;
    } else if (Take(m_pSociety)) {
        const int selected = m_pSociety->currentIndex();
        // Nothing selected (a society beyond the table): the record keeps its society.
        if (selected >= 0)
            rec.society = static_cast<unsigned char>(tm_document::StoredOptional(selected));
        // Choosing a real society while the value is still zero moves the user to the value field.
        if (selected > 0 && rec.value == 0 && m_nVersione >= 21) {
            GuardScope moving(*this);  // the move to the value field is no leave
            m_pValue->setFocus(Qt::OtherFocusReason);
        }
    }
    // One comparison covers the description, value and society changes together.
    MarkIfChanged(before, rec);
}
