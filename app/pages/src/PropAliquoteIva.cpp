/*
 * A record page for editing one VAT rate, its description and its rate text, held in a vector of
 * RecAliquotaIva and reached through the CRecordPage navigation. ViewDataAliquota copies the
 * current record's fixed-width fields into the two edits. Leaving either edit calls
 * SaveDataAliquota, which builds an edited copy, checks it against the record rules and puts back
 * a refused rate. It then stores the copy, marks the document if anything changed and reports any
 * refusals.
 */
#include "pages/PropAliquoteIva.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <cstring>

#include "PageLayout.h"
#include "conv/Conversioni.h"
#include "pages/NumberEdit.h"
#include "pages/PageText.h"
#include "pages/RecordRuleCheck.h"
#include "pages/TextEdit.h"

namespace {

// The caption is only marked with QT_TRANSLATE_NOOP for extraction, so the string stays
// untranslated here.
const CRecordPage::NavIds kNav{
    1030, 1031, 1102, 1103, 1104, QStringLiteral(QT_TRANSLATE_NOOP("RecordPage", "Selected Rate")),
    true, 0,    5,    1,    5};

// Byte widths of the record's description and rate fields, used both when reading them for display
// and when writing them back.
constexpr int kDescriptionWidth = 20;
constexpr int kRateWidth = 6;

}  // namespace

CPropAliquoteIva::CPropAliquoteIva(std::vector<RecAliquotaIva>* pAliquoteIva,
                                   tm_pages::PageContext& doc, QWidget* parent)
    : CRecordPage(IDD, QCoreApplication::translate("PropAliquoteIva", "VAT Rate"), doc, kNav,
                  parent),
      m_pAliquoteIva(pAliquoteIva) {
    m_pDescr = Make<CTextEdit>(1092);
    m_pRate = Make<CNumberEdit>(1032);
    tm_pages::FitWidth(m_pDescr, 20);
    tm_pages::FitWidth(m_pRate, 8);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    tm_pages::AddRow(grid, 0,
                     MakeLabel(QCoreApplication::translate("PropAliquoteIva", "Description:")),
                     m_pDescr);
    tm_pages::AddRow(
        grid, 1, MakeLabel(QCoreApplication::translate("PropAliquoteIva", "Rate [%]:")), m_pRate);
    grid->setColumnStretch(1, 1);
    LayoutPage(grid);

    // Both edits share one save, so leaving either one writes the whole record.
    auto save = [this] { SaveDataAliquota(); };
    OnLoseFocus(m_pDescr, save);
    OnLoseFocus(m_pRate, save);
}

void CPropAliquoteIva::OnInitDialog() {
    m_pDescr->SetupEdit(5, 18);
    // The decimals come from the document each time the dialog is set up.
    m_pRate->SetupEdit(6, Document().DecimalsByte(), 5);
}

void CPropAliquoteIva::ViewDataAliquota() {
    ViewScope viewing(*this);
    m_pDescr->setFocus(Qt::OtherFocusReason);
    const int index = RecordIndex();
    // A negative index means no record is selected, and the edits keep whatever they showed.
    if (index < 0) return;
    const RecAliquotaIva& rec = (*m_pAliquoteIva)[static_cast<std::size_t>(index)];
    m_pDescr->setText(tm_pages::FromSys(CConversioni::CstrCpy(rec.description, kDescriptionWidth)));
    m_pRate->setText(tm_pages::FromSys(CConversioni::CstrCpy(rec.rate, kRateWidth)));
    ShowNumbers();
}

void CPropAliquoteIva::SaveDataAliquota() {
    UpdateData(true);
    const int index = RecordIndex();
    if (index < 0) return;
    RecAliquotaIva& rec = (*m_pAliquoteIva)[static_cast<std::size_t>(index)];
    // `before` serves both for the change check and for putting back a refused rate. `edited` is a
    // copy, so the stored record only changes after the rules have been checked.
    const RecAliquotaIva before = rec;
    RecAliquotaIva edited = rec;
    if (Take(m_pDescr))
        tm_pages::SetFieldText(edited.description, kDescriptionWidth, m_pDescr->text());
    if (Take(m_pRate)) tm_pages::SetFieldText(edited.rate, kRateWidth, m_pRate->text());
    // The restorer handles only "rate": it copies the old rate into the edited copy and into the
    // edit, and reports true. For any other field it returns false and leaves the copy alone.
    const auto refusals = tm_pages::KeepRecordRules(
        before, edited,
        [this](const RecAliquotaIva& b, const RecAliquotaIva& a) {
            return tm_document::CheckRecord(b, a,
                                            tm_document::RecordRuleEnv::Of(Document().Data()));
        },
        [this, &before](const std::string& field, RecAliquotaIva& r) {
            if (field != "rate") return false;
            std::memcpy(r.rate, before.rate, sizeof r.rate);
            m_pRate->setText(tm_pages::FromSys(CConversioni::CstrCpy(before.rate, kRateWidth)));
            Take(m_pRate);  // what the page shows is the record's again
            return true;
        });
    // The copy is stored even when some rules were refused, with the refused rate already put
    // back.
    rec = edited;
    MarkIfChanged(before, rec);
    // The message comes after the store, so the page and the record agree when it shows.
    if (!refusals.empty())
        Message(tm_pages::RuleRefusalText(refusals), tm_platform::PromptIcon::Error);
}
