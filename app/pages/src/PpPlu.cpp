/*
 * Edits one PLU record at a time from the document's PLU vector, chosen through CRecordPage's
 * record navigation. Description, price and department are saved when they lose focus, and the
 * single-beat box is saved when clicked. Each save builds an edited copy and passes it through
 * KeepRecordRules, which restores the fields the document's rules refuse. The copy is then written
 * back, and the document is marked only if the record changed. The department list is rebuilt from
 * the number of departments, and the price field is set up with the address of the document's
 * decimals byte.
 */
#include "pages/PpPlu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <cstring>

#include "PageLayout.h"
#include "document/RecordNumbers.h"
#include "pages/NumberEdit.h"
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
    1013, 1016, 1100, 1101, 1099, QStringLiteral(QT_TRANSLATE_NOOP("RecordPage", "Selected PLU")),
    false};

}  // namespace

CPpPlu::CPpPlu(std::vector<RecPlu>* pPlu, const unsigned char* pDecimali,
               tm_pages::PageContext& doc, QWidget* parent)
    : CRecordPage(IDD, QCoreApplication::translate("PpPlu", "Plu"), doc, kNav, parent),
      m_pPlu(pPlu),
      m_pDecimali(pDecimali) {
    m_pDescr = Make<CTextEdit>(1005);
    m_pPrezzo = Make<CNumberEdit>(1023);
    m_pReparto = Make<QComboBox>(1028);
    m_pSingleBeat = Make<QCheckBox>(1098);
    m_pSingleBeat->setText(QCoreApplication::translate("PpPlu", "Single beat"));

    tm_pages::FitWidth(m_pDescr, 20);
    tm_pages::FitWidth(m_pPrezzo, 12);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    tm_pages::AddRow(grid, 0, MakeLabel(QCoreApplication::translate("PpPlu", "Description:")),
                     m_pDescr);
    tm_pages::AddRow(grid, 1, MakeLabel(QCoreApplication::translate("PpPlu", "Price:")), m_pPrezzo);
    tm_pages::AddRow(grid, 2, MakeLabel(QCoreApplication::translate("PpPlu", "Depart Number:")),
                     m_pReparto);
    grid->addWidget(m_pSingleBeat, 3, 1);
    grid->setColumnStretch(1, 1);
    m_pReparto->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    grid->setAlignment(m_pReparto, Qt::AlignLeft);
    LayoutPage(grid);

    auto save = [this] { SaveDataPlu(); };
    OnLoseFocus(m_pDescr, save);
    OnLoseFocus(m_pPrezzo, save);
    OnLoseFocus(m_pReparto, save);
    // A click that comes while the page is navigating saves nothing.
    connect(m_pSingleBeat, &QCheckBox::clicked, this, [this] {
        if (!IsNavigating()) SaveDataPlu();
    });
}

void CPpPlu::OnInitDialog() {
    // Masks 6 and 5 are the same ones the grid gives its number and text cells; the price takes at
    // most 10 characters and the description 18.
    m_pPrezzo->SetupEdit(6, m_pDecimali, kPriceChars);
    m_pDescr->SetupEdit(5, 18);
}

void CPpPlu::FillCombos() {
    m_pReparto->clear();
    // Entry k stands for department k, shown with the department's own number; the list holds
    // the document's departments.
    const int departments = static_cast<int>(Document().Data().m_pReparti.size());
    for (int k = 0; k < departments; ++k)
        m_pReparto->addItem(QString::number(tm_document::ShownOptional(k)));
}

void CPpPlu::ViewDataPlu() {
    ViewScope viewing(*this);
    // Focus goes to the description each time a record is shown.
    m_pDescr->setFocus(Qt::OtherFocusReason);
    const int index = RecordIndex();
    // Without a current record, the fields keep what they showed.
    if (index < 0) return;
    const RecPlu& rec = (*m_pPlu)[static_cast<std::size_t>(index)];
    m_pDescr->setText(FieldText(rec.description, sizeof rec.description));
    m_pPrezzo->setText(PriceText(rec.price, sizeof rec.price, *m_pDecimali, kPriceChars));
    m_pSingleBeat->setChecked(rec.singleBeat != 0);
    ShowNumbers();
    // A department beyond the list selects nothing.
    m_pReparto->setCurrentIndex(rec.department < m_pReparto->count() ? rec.department : -1);
}

void CPpPlu::SaveDataPlu() {
    UpdateData(true);
    const int index = RecordIndex();
    if (index < 0) return;
    RecPlu& rec = (*m_pPlu)[static_cast<std::size_t>(index)];
    // before stays as the stored record for the rules check, the restores and MarkIfChanged. Edits
    // go to a copy, so rec changes only at the write below.
    const RecPlu before = rec;
    RecPlu edited = rec;
    if (Take(m_pDescr))
        SetFieldText(edited.description, sizeof edited.description, m_pDescr->text());
    if (Take(m_pPrezzo)) SetFieldText(edited.price, sizeof edited.price, m_pPrezzo->text());
    // No selection keeps what the record holds: none, or a department beyond the list that
    // came with the register's data.
    if (Take(m_pReparto)) {
        const int selected = m_pReparto->currentIndex();
        if (selected >= 0) edited.department = static_cast<unsigned char>(selected);
    }
    if (Take(m_pSingleBeat)) edited.singleBeat = m_pSingleBeat->isChecked() ? 1 : 0;
    // refusals collects what the check refuses. The second callback puts a refused field's old
    // value back into the copy and the page, and answers false for fields other than price and
    // description.
    const auto refusals = tm_pages::KeepRecordRules(
        before, edited,
        [this](const RecPlu& b, const RecPlu& a) {
            return tm_document::CheckRecord(b, a,
                                            tm_document::RecordRuleEnv::Of(Document().Data()));
        },
        [this, &before](const std::string& field, RecPlu& r) {
            // The field shows the record's value again, and that is what the page shows now.
            if (field == "price") {
                std::memcpy(r.price, before.price, sizeof r.price);
                m_pPrezzo->setText(FieldText(before.price, sizeof before.price));
                Take(m_pPrezzo);
            } else if (field == "description") {
                std::memcpy(r.description, before.description, sizeof r.description);
                m_pDescr->setText(FieldText(before.description, sizeof before.description));
                Take(m_pDescr);
            } else {
                return false;
            }
            return true;
        });
    rec = edited;
    MarkIfChanged(before, rec);
    // The message comes after the write, so the record already holds the kept values while it is
    // shown.
    if (!refusals.empty())
        Message(tm_pages::RuleRefusalText(refusals), tm_platform::PromptIcon::Error);
}

void CPpPlu::OnGoto() {
    if (!GotoTaken()) return;
    // A number outside the table goes to its nearest end, which the box then shows, so that the
    // number shown is the PLU edited.
    const int count = RecordCount();
    if (m_nGoto > count) m_nGoto = count;
    if (m_nGoto < 1) m_nGoto = 1;
    SetIndex(m_nGoto - 1);
    ViewDataPlu();
}
