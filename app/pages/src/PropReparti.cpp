/*
 * Edits a list of department records one at a time, with record navigation coming from
 * CRecordPage. Each record has two descriptions, two prices, a maximum amount, a single-beat flag
 * and two VAT rate indices, each shown with the description of its rate. Text fields and combos
 * save the whole record when they are left. Prices are checked against the maximum first, and a
 * refused price stays out of the record. SaveDataReparto builds an edited copy, runs the
 * document's record rule on it, puts back any refused fields, then stores it. Leaving a price for
 * the "<" or ">" buttons or another page defers the check to those actions, so one click gives one
 * message.
 */
#include "pages/PropReparti.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstring>

#include "PageLayout.h"
#include "document/RecordNumbers.h"
#include "pages/NumberEdit.h"
#include "pages/PageStrings.h"
#include "pages/PageText.h"
#include "pages/RecordRuleCheck.h"
#include "pages/TextEdit.h"

using tm_pages::FieldText;
using tm_pages::PriceText;
using tm_pages::SetFieldText;

namespace {

// Characters of a price field, decimals and comma included.
constexpr int kPriceChars = 10;

const CRecordPage::NavIds kNav{
    1021, 1020, 1076,
    1077, 1078, QStringLiteral(QT_TRANSLATE_NOOP("RecordPage", "Departement selected")),
    true, 1,    20,
    1,    20};

}  // namespace

CPropReparti::CPropReparti(std::vector<RecReparto>* pReparti,
                           std::vector<RecAliquotaIva>* pAliquoteIva,
                           const unsigned char* pDecimali, tm_pages::PageContext& doc,
                           QWidget* parent)
    : CRecordPage(IDD, QCoreApplication::translate("PropReparti", "Departements"), doc, kNav,
                  parent),
      m_pReparti(pReparti),
      m_pAliquoteIva(pAliquoteIva),
      m_pDecimali(pDecimali) {
    // Controls are created with their dialog ids. The VAT description fields are display-only and
    // are filled from the rate list.
    m_pDescr1 = Make<CTextEdit>(1002);
    m_pDescr2 = Make<CTextEdit>(1003);
    m_pPrezzo1 = Make<CNumberEdit>(1004);
    m_pPrezzo2 = Make<CNumberEdit>(1005);
    m_pMaxAmount = Make<CNumberEdit>(1006);
    m_pSingleBeat = Make<QCheckBox>(1001);
    m_pSingleBeat->setText(QCoreApplication::translate("PropReparti", "Single beat"));
    m_pVat1 = Make<QComboBox>(1074);
    m_pVatDescr1 = Make<QLineEdit>(1075);
    m_pVat2 = Make<QComboBox>(1007);
    m_pVatDescr2 = Make<QLineEdit>(1022);
    for (QLineEdit* description : {m_pVatDescr1, m_pVatDescr2}) {
        // The VAT descriptions are read-only and cannot take focus: they follow the combo choice
        // and are never edited directly.
        description->setReadOnly(true);
        description->setFocusPolicy(Qt::NoFocus);
    }

    tm_pages::FitWidth(m_pDescr1, 20);
    tm_pages::FitWidth(m_pDescr2, 20);
    tm_pages::FitWidth(m_pPrezzo1, 12);
    tm_pages::FitWidth(m_pPrezzo2, 12);
    tm_pages::FitWidth(m_pMaxAmount, 12);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    tm_pages::AddRow(grid, 0,
                     MakeLabel(QCoreApplication::translate("PropReparti", "Description 1:")),
                     m_pDescr1);
    tm_pages::AddRow(grid, 1,
                     MakeLabel(QCoreApplication::translate("PropReparti", "Description 2:")),
                     m_pDescr2);
    tm_pages::AddRow(grid, 2, MakeLabel(QCoreApplication::translate("PropReparti", "Price 1:")),
                     m_pPrezzo1);
    tm_pages::AddRow(grid, 3, MakeLabel(QCoreApplication::translate("PropReparti", "Price 2:")),
                     m_pPrezzo2);
    tm_pages::AddRow(grid, 4, MakeLabel(QCoreApplication::translate("PropReparti", "Max amount:")),
                     m_pMaxAmount);
    grid->addWidget(m_pSingleBeat, 5, 1);
    auto* vat = new QGridLayout;
    vat->addWidget(
        tm_pages::Boxed(MakeGroup(QCoreApplication::translate("PropReparti", "VAT 1")), m_pVat1), 0,
        0);
    vat->addWidget(
        tm_pages::Boxed(MakeGroup(QCoreApplication::translate("PropReparti", "Description VAT 1")),
                        m_pVatDescr1),
        0, 1);
    vat->addWidget(
        tm_pages::Boxed(MakeGroup(QCoreApplication::translate("PropReparti", "VAT 2")), m_pVat2), 1,
        0);
    vat->addWidget(
        tm_pages::Boxed(MakeGroup(QCoreApplication::translate("PropReparti", "Description VAT 2")),
                        m_pVatDescr2),
        1, 1);
    vat->setColumnStretch(1, 1);
    grid->addLayout(vat, 6, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    LayoutPage(grid);

    auto save = [this] { SaveDataReparto(); };
    OnLoseFocus(m_pDescr1, save);
    OnLoseFocus(m_pDescr2, save);
    OnLoseFocus(m_pMaxAmount, save);
    OnLoseFocus(m_pVat1, save);
    OnLoseFocus(m_pVat2, save);
    // Prices are not saved directly on focus loss. CheckLeftPrice first checks them against the
    // maximum amount and saves only when they pass.
    OnLoseFocus(m_pPrezzo1, [this] { CheckLeftPrice(m_pPrezzo1); });
    OnLoseFocus(m_pPrezzo2, [this] { CheckLeftPrice(m_pPrezzo2); });
    connect(m_pSingleBeat, &QCheckBox::clicked, this, [this] {
        // Programmatic checks made while navigating between records must not save into the record
        // being shown.
        if (!IsNavigating()) SaveDataReparto();
    });
    connect(m_pVat1, &QComboBox::activated, this,
            [this](int k) { OnVatChanged(m_pVat1, m_pVatDescr1, k); });
    connect(m_pVat2, &QComboBox::activated, this,
            [this](int k) { OnVatChanged(m_pVat2, m_pVatDescr2, k); });
}

void CPropReparti::OnInitDialog() {
    m_pPrezzo1->SetupEdit(6, m_pDecimali, kPriceChars);
    m_pPrezzo2->SetupEdit(6, m_pDecimali, kPriceChars);
    m_pMaxAmount->SetupEdit(6, m_pDecimali, kPriceChars);
    m_pDescr1->SetupEdit(5, 18);
    m_pDescr2->SetupEdit(5, 18);
}

void CPropReparti::FillCombos() {
    for (QComboBox* combo : {m_pVat1, m_pVat2}) {
        combo->clear();
        // Entry k stands for VAT rate k, shown with the rate's own number.
        for (int k = 0; k < static_cast<int>(m_pAliquoteIva->size()); ++k)
            combo->addItem(QString::number(tm_document::ShownIndex(k)));
    }
}

QString CPropReparti::VatDescription(int k) const {
    // An index outside the rate list gives an empty description instead of reading past the
    // vector.
    if (k < 0 || k >= static_cast<int>(m_pAliquoteIva->size())) return QString();
    return FieldText((*m_pAliquoteIva)[static_cast<std::size_t>(k)].description, 20);
}

void CPropReparti::ViewDataReparto() {
    ViewScope viewing(*this);
    // The flag starts clear for each record shown. PriceRefused uses it to tell prices the user
    // touched from the document's own prices.
    m_bPricesTouched = false;
    m_pDescr1->setFocus(Qt::OtherFocusReason);
    const int index = RecordIndex();
    // With no current record, the fields keep their previous contents.
    if (index < 0) return;
    const RecReparto& rec = (*m_pReparti)[static_cast<std::size_t>(index)];
    m_pDescr1->setText(FieldText(rec.description1, sizeof rec.description1));
    m_pDescr2->setText(FieldText(rec.description2, sizeof rec.description2));
    m_pPrezzo1->setText(PriceText(rec.price1, sizeof rec.price1, *m_pDecimali, kPriceChars));
    m_pPrezzo2->setText(PriceText(rec.price2, sizeof rec.price2, *m_pDecimali, kPriceChars));
    m_pMaxAmount->setText(
        PriceText(rec.maxAmount, sizeof rec.maxAmount, *m_pDecimali, kPriceChars));
    m_pSingleBeat->setChecked(rec.singleBeat != 0);
    m_pVatDescr1->setText(VatDescription(rec.vat1));
    m_pVatDescr2->setText(VatDescription(rec.vat2));
    ShowNumbers();
    // Only indices 0 to 4 that also exist in the combo are selected; anything else shows entry 0.
    // For example, vat1 7 shows 0, and vat1 3 with five entries shows 3.
    m_pVat1->setCurrentIndex(rec.vat1 <= 4 && rec.vat1 < m_pVat1->count() ? rec.vat1 : 0);
    m_pVat2->setCurrentIndex(rec.vat2 <= 4 && rec.vat2 < m_pVat2->count() ? rec.vat2 : 0);
}

void CPropReparti::SaveDataReparto() {
    UpdateData(true);  // the number fields belong to no record: the record is stored all the same
    const int index = RecordIndex();
    if (index < 0) return;
    RecReparto& rec = (*m_pReparti)[static_cast<std::size_t>(index)];
    const RecReparto before = rec;
    // Changes go into a copy first, so the record rule can compare the old and new values before
    // anything is stored.
    RecReparto edited = rec;
    if (Take(m_pDescr1))
        SetFieldText(edited.description1, sizeof edited.description1, m_pDescr1->text());
    if (Take(m_pDescr2))
        SetFieldText(edited.description2, sizeof edited.description2, m_pDescr2->text());
    // A price that its check refused stays out of the record, whichever save comes next.
    for (CNumberEdit* price : {m_pPrezzo1, m_pPrezzo2}) {
        // A refused price is not taken, so it stays edited and is checked again by the next save,
        // Prev, Next or page leave.
        if (!Edited(price) || PriceRefused(price)) continue;
        Take(price);
        m_bPricesTouched = true;
        if (price == m_pPrezzo1)
            SetFieldText(edited.price1, sizeof edited.price1, price->text());
        else
            SetFieldText(edited.price2, sizeof edited.price2, price->text());
    }
    if (Take(m_pMaxAmount)) {
        SetFieldText(edited.maxAmount, sizeof edited.maxAmount, m_pMaxAmount->text());
        m_bPricesTouched = true;
    }
    if (Take(m_pSingleBeat)) edited.singleBeat = m_pSingleBeat->isChecked() ? 1 : 0;
    // Maps a combo index to a stored VAT: 0, 2, 3 and 4 are kept, and any other value, including
    // -1 for no selection or 1, becomes 1.
    auto vatOf = [](int selected) {
        return static_cast<unsigned char>(
            (selected == 0 || selected == 2 || selected == 3 || selected == 4) ? selected : 1);
    };
    if (Take(m_pVat1)) edited.vat1 = vatOf(m_pVat1->currentIndex());
    if (Take(m_pVat2)) edited.vat2 = vatOf(m_pVat2->currentIndex());
    // The price against the maximum amount is the page's own check above, with its message.
    const auto refusals = tm_pages::KeepRecordRules(
        before, edited,
        [](const RecReparto& b, const RecReparto& a) {
            return tm_document::CheckDescribedPrice(b, a);
        },
        [this, &before](const std::string& field, RecReparto& r) {
            // The field shows the record's value again, and that is what the page shows now.
            const auto putBack = [this](unsigned char* value, const unsigned char* old, int width,
                                        QLineEdit* edit) {
                // The callback restores the refused field's bytes from the old record, shows the
                // old text, and takes it as shown. Fields it does not know are answered with
                // false.
                std::memcpy(value, old, static_cast<std::size_t>(width));
                edit->setText(FieldText(old, width));
                Take(edit);
            };
            if (field == "description1")
                putBack(r.description1, before.description1, sizeof r.description1, m_pDescr1);
            else if (field == "price1")
                putBack(r.price1, before.price1, sizeof r.price1, m_pPrezzo1);
            else if (field == "price2")
                putBack(r.price2, before.price2, sizeof r.price2, m_pPrezzo2);
            else
                return false;
            return true;
        });
    // The edited record is stored even when some fields were put back, so the accepted changes are
    // not lost.
    rec = edited;
    MarkIfChanged(before, rec);
    if (!refusals.empty())
        Message(tm_pages::RuleRefusalText(refusals), tm_platform::PromptIcon::Error);
}

bool CPropReparti::PriceRefused(const CNumberEdit* price) const {
    // Prices the user did not touch, under a maximum the user did not touch, are the
    // document's own: they are not the page's to refuse.
    return (Edited(price) || Edited(m_pMaxAmount) || m_bPricesTouched) &&
           PriceAboveMax(price->text());
}

bool CPropReparti::PriceAboveMax(const QString& price) const {
    // Both texts are converted to the system encoding and compared by the document using the
    // current decimal count.
    return tm_document::PriceAboveMax(tm_pages::ToSys(price), tm_pages::ToSys(m_pMaxAmount->text()),
                                      *m_pDecimali);
}

int CPropReparti::CheckPrezzoMax(const CNumberEdit* price) {
    // Returns 1 and saves the record when the price passes. Otherwise it shows the error and
    // returns 0 without saving.
    if (!PriceRefused(price)) {
        SaveDataReparto();
        return 1;
    }
    Message(tm_pages::PageString(tm_pages::kStrPriceAboveMax), tm_platform::PromptIcon::Error);
    return 0;
}

void CPropReparti::CheckLeftPrice(CNumberEdit* price) {
    // A price left for "<", ">" or another page is checked there, so that one click shows
    // one message.
    const QWidget* next = QApplication::focusWidget();
    if (next == PrevButton() || next == NextButton() || FocusGoesToAnotherPage()) return;
    CheckPrezzoMax(price);
}

bool CPropReparti::CheckPrices() {
    // The check stops at the first failing price, so a failure on Price 1 leaves Price 2 unchecked
    // and shows a single message.
    return CheckPrezzoMax(m_pPrezzo1) != 0 && CheckPrezzoMax(m_pPrezzo2) != 0;
}

void CPropReparti::OnPrev() {
    if (!CheckPrices()) return;
    // The index is clamped at 0, so Prev on the first record stays there. Both checks also save
    // the record before it moves.
    SetIndex(std::max(GetIndex() - 1, 0));
    ViewDataReparto();
}

void CPropReparti::OnNext() {
    if (!CheckPrices()) return;
    // The index is clamped to 0..LastIndex. If LastIndex is negative, the result is still 0.
    SetIndex(std::max(std::min(GetIndex() + 1, LastIndex()), 0));
    ViewDataReparto();
}

bool CPropReparti::OnKillActive() {
    // The base validation runs first, so a refused integer field stops the page before the price
    // checks and their saves.
    return CRecordPage::OnKillActive() && CheckPrices();
}

void CPropReparti::OnVatChanged(QComboBox* combo, QLineEdit* description, int k) {
    if (IsNavigating()) return;
    // A negative or zero index shows rate 0's description. The combo is set to k explicitly before
    // the save reads it.
    description->setText(VatDescription(k <= 0 ? 0 : k));
    combo->setCurrentIndex(k);
    SaveDataReparto();
}
