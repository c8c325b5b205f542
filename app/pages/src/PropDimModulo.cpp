/*
 * A property page for the seven lengths of a form, held in one RecDimModulo. The first five are
 * stored in eighths of a millimetre and shown as millimetres. The last two, for the slip printer,
 * are stored as plain integers, and they are enabled and shown only when SlipShown() is true. The
 * page refreshes on activation, and any field losing focus saves. Only fields the user modified
 * are written, each through ClampLength into the 16-bit slot that Slot picks by position.
 */
#include "pages/PropDimModulo.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "PageLayout.h"
#include "conv/Conversioni.h"
#include "pages/NumberEdit.h"
#include "pages/PageText.h"

namespace {

// A control id and its label. The label is translated at construction under the "PropDimModulo"
// context.
struct FieldSpec {
    int id;
    const char* label;
};
// The order must match the slot order in Slot: entry k labels the field written to slot k.
constexpr FieldSpec kSpecs[CPropDimModulo::kFields] = {
    {1051, QT_TRANSLATE_NOOP("PropDimModulo", "Form Lenght [mm]:")},
    {1007, QT_TRANSLATE_NOOP("PropDimModulo", "Header Lenght [mm]:")},
    {1009, QT_TRANSLATE_NOOP("PropDimModulo", "Beat Lenght [mm]:")},
    {1011, QT_TRANSLATE_NOOP("PropDimModulo", "Client Lenght [mm]:")},
    {1014, QT_TRANSLATE_NOOP("PropDimModulo", "Notch Lenght [mm]:")},
    {1017, QT_TRANSLATE_NOOP("PropDimModulo", "Header Slip Printer Lenght [mm]:")},
    {1019, QT_TRANSLATE_NOOP("PropDimModulo", "Beat Slip Printer Lenght [mm]:")},
};
// Fields 0 to 4 hold eighths of a millimetre; fields from 5 on are the slip lengths.
constexpr int kEighthsFields = 5;

// k must be in 0 to kFields-1; the array is indexed without a check.
std::uint16_t* Slot(RecDimModulo& dim, int k) {
    std::uint16_t* fields[CPropDimModulo::kFields] = {
        &dim.formLength,  &dim.headerLength,     &dim.beatLength,    &dim.clientLength,
        &dim.notchLength, &dim.slipHeaderLength, &dim.slipBeatLength};
    return fields[k];
}

// Zero, negative values and NaN give 0. Values above 65535 give 65535, and fractions are cut by
// the cast. For example, 70000.0 becomes 65535.
std::uint16_t ClampLength(double value) {
    if (!(value > 0)) return 0;  // also a text that is no number
    return static_cast<std::uint16_t>(std::min(value, 65535.0));
}

}  // namespace

CPropDimModulo::CPropDimModulo(RecDimModulo* pDimModulo, tm_pages::PageContext& doc,
                               QWidget* parent)
    : CPropertyPage(IDD, QCoreApplication::translate("PropDimModulo", "Form Size"), doc, parent),
      m_pDimModulo(pDimModulo) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    for (int k = 0; k < kFields; ++k) {
        m_pFields[static_cast<std::size_t>(k)] = Make<CNumberEdit>(kSpecs[k].id);
        CNumberEdit* field = m_pFields[static_cast<std::size_t>(k)];
        field->setMaximumWidth(120);
        tm_pages::AddRow(grid, k,
                         MakeLabel(QCoreApplication::translate("PropDimModulo", kSpecs[k].label)),
                         field);
        if (k >= kEighthsFields) field->setEnabled(false);  // until the version allows them
        OnLoseFocus(field, [this] { SaveDataDimModulo(); });
    }
    grid->setColumnStretch(2, 1);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(12, 12, 12, 12);
    page->addLayout(grid);
    page->addStretch(1);
}

void CPropDimModulo::OnInitDialog() {
    for (CNumberEdit* field : m_pFields) field->SetupEdit(6, 3, 7);
}

void CPropDimModulo::OnSetActive() {
    CPropertyPage::OnSetActive();
    ViewDataDimModulo();
}

// One unit is 0.125 mm, so 1000 is shown as 125.
QString CPropDimModulo::EighthsToText(std::uint16_t value) {
    return tm_pages::FromSys(CConversioni::FloatToCstring(static_cast<float>(value * 0.125), 3));
}

// For example, "12.3" gives 98.4 eighths, cut to 98, which is 12.25 mm when shown again. A
// negative text stores 0.
std::uint16_t CPropDimModulo::TextToEighths(const QString& text) {
    const float millimetres = CConversioni::CStringToFloat(tm_pages::ToSys(text));
    return ClampLength(std::trunc(static_cast<double>(millimetres) * 8.0));
}

void CPropDimModulo::ViewDataDimModulo() {
    ViewScope viewing(*this);
    RecDimModulo& dim = *m_pDimModulo;
    for (int k = 0; k < kEighthsFields; ++k)
        m_pFields[static_cast<std::size_t>(k)]->setText(EighthsToText(*Slot(dim, k)));
    // While slip lengths are not shown, their fields are disabled and their text is left as it
    // was.
    const bool slip = SlipShown();
    for (int k = kEighthsFields; k < kFields; ++k) {
        CNumberEdit* field = m_pFields[static_cast<std::size_t>(k)];
        field->setEnabled(slip);
        if (slip) field->setText(tm_pages::FromSys(CConversioni::IntToCtring(*Slot(dim, k), 10)));
    }
}

void CPropDimModulo::SaveDataDimModulo() {
    UpdateData(true);
    RecDimModulo& dim = *m_pDimModulo;
    const RecDimModulo before = dim;
    // The page is not refreshed while it is shown: a value the user has not touched may be
    // older than the document's, and stays out of it.
    for (int k = 0; k < kEighthsFields; ++k) {
        CNumberEdit* field = m_pFields[static_cast<std::size_t>(k)];
        if (!field->isModified()) continue;
        *Slot(dim, k) = TextToEighths(field->text());
        field->setModified(false);  // written: a later change is an edit again
    }
    // Slip fields are written only while shown, so hidden stale text never reaches the record.
    if (SlipShown()) {
        for (int k = kEighthsFields; k < kFields; ++k) {
            CNumberEdit* field = m_pFields[static_cast<std::size_t>(k)];
            if (!field->isModified()) continue;
            *Slot(dim, k) = ClampLength(CConversioni::CtringToInt(tm_pages::ToSys(field->text())));
            field->setModified(false);
        }
    }
    // The record is only marked when a written value differs from `before`.
    MarkIfChanged(before, dim);
}
