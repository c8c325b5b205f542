/*
 * Shows and stores the single ticket-day record: a VAT rate index chosen from a combo and a
 * parcelling percentage. The record is shown each time the page becomes active and saved when
 * either control is left. The combo is filled lazily on the first view. A stored VAT beyond the
 * list shows no selection, and the record keeps its VAT on save. When the document does not
 * support the record, both controls are disabled and the view and save do nothing.
 */
#include "pages/PropTiketDay.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <cstring>

#include "PageLayout.h"
#include "document/RecordNumbers.h"
#include "pages/NumberEdit.h"
#include "pages/PageText.h"

CPropTiketDay::CPropTiketDay(RecTiketDay* pTiketDay, tm_pages::PageContext& doc, QWidget* parent)
    : CPropertyPage(IDD, QCoreApplication::translate("PropTiketDay", "Ticket day"), doc, parent),
      m_pTiketDay(pTiketDay) {
    m_pVat = Make<QComboBox>(1130);
    m_pParcelling = Make<CNumberEdit>(1131);
    m_pParcelling->setMaximumWidth(120);
    auto* grid = new QGridLayout;
    grid->addWidget(
        tm_pages::Boxed(MakeGroup(QCoreApplication::translate("PropTiketDay", "Vat")), m_pVat), 0,
        0);
    grid->addWidget(tm_pages::Boxed(MakeGroup(QCoreApplication::translate("PropTiketDay",
                                                                          "Parcelling out [%]")),
                                    m_pParcelling),
                    1, 0);
    grid->setColumnStretch(1, 1);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(12, 12, 12, 12);
    page->addLayout(grid);
    page->addStretch(1);

    auto save = [this] { SaveDataTiketDay(); };
    OnLoseFocus(m_pVat, save);
    OnLoseFocus(m_pParcelling, save);
}

void CPropTiketDay::OnInitDialog() {
    // The parcelling edit uses the same three-argument setup as the society discount.
    m_pParcelling->SetupEdit(6, 3, 5);
    if (!Supported()) {
        m_pVat->setEnabled(false);
        m_pParcelling->setEnabled(false);
    }
}

void CPropTiketDay::OnSetActive() {
    CPropertyPage::OnSetActive();
    ViewDataTiketDay();
}

void CPropTiketDay::ViewDataTiketDay() {
    if (!Supported()) return;
    ViewScope viewing(*this);
    // The combo is filled only once, since it is never cleared. Later views only select an entry.
    if (!m_bComboFilled) {
        m_bComboFilled = true;
        for (int k = 0; k < kVatEntries; ++k)
            m_pVat->addItem(QString::number(tm_document::ShownIndex(k)));
    }
    // A VAT at or beyond kVatEntries sets index -1, which leaves the combo with no entry selected.
    m_pVat->setCurrentIndex(m_pTiketDay->vat < kVatEntries ? m_pTiketDay->vat : -1);
    m_pParcelling->setText(
        tm_pages::FieldText(m_pTiketDay->parcelling, sizeof m_pTiketDay->parcelling));
}

void CPropTiketDay::SaveDataTiketDay() {
    if (!Supported()) return;
    UpdateData(true);
    const RecTiketDay before = *m_pTiketDay;
    // Only fields that changed since they were shown are written, so the record's other bytes stay
    // as they are.
    if (Take(m_pParcelling))
        tm_pages::SetFieldText(m_pTiketDay->parcelling, sizeof m_pTiketDay->parcelling,
                               m_pParcelling->text());
    const int selected = m_pVat->currentIndex();
    // Nothing selected (a VAT beyond the list): the record keeps its VAT.
    if (Take(m_pVat) && selected >= 0) m_pTiketDay->vat = static_cast<std::uint16_t>(selected);
    MarkIfChanged(before, *m_pTiketDay);
}
