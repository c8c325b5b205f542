/*
 * Shows and edits the single options block owned by the caller, laid out in three columns of
 * grouped controls. ViewDataOpzione runs on every activation: it fills the combo boxes through
 * InitComboBox, sets each control from the block and shows an error for stored values outside the
 * known ones. SaveDataOpzione writes back only the fields whose controls Take reports as edited,
 * and marks the document only if the block changed. Radio buttons are not auto-exclusive, so
 * OnRadio keeps each group to one choice before saving. Other controls save on click or loss of
 * focus, except while Quiet() is true. Version() and Nationality() decide which controls are
 * enabled.
 */
#include "pages/PropOpzioni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <climits>
#include <cstring>

#include "PageLayout.h"
#include "pages/PageStrings.h"
#include "pages/PageText.h"
#include "pages/TextEdit.h"

using tm_pages::PageString;
using tm_platform::PromptIcon;

namespace {

// Number of password bytes, used the same way when the field is shown and when it is written.
constexpr int kPasswordWidth = 10;

// Codes 10, 20 and 30 show document type 1 as Receipt. Codes 40, 50 and 60 show it as Invoice and
// disable several controls in OnInitDialog.
bool IsGroupANat(int code) {
    return code == 10 || code == 20 || code == 30;
}
bool IsGroupBNat(int code) {
    return code == 40 || code == 50 || code == 60;
}

// Stacks the controls vertically with tight spacing and returns the group, so it can be added in a
// single expression.
QGroupBox* Column(QGroupBox* group, std::initializer_list<QWidget*> controls) {
    auto* layout = new QVBoxLayout(group);
    layout->setSpacing(2);
    for (QWidget* control : controls) layout->addWidget(control);
    return group;
}

}  // namespace

CPropOpzioni::CPropOpzioni(RecOpzioni* pOpzioni, tm_pages::PageContext& doc, QWidget* parent)
    : CPropertyPage(IDD, QCoreApplication::translate("PropOpzioni", "Options A"), doc, parent),
      m_pOpzioni(pOpzioni) {
    // Each caller marks its text with QT_TRANSLATE_NOOP, and the lambda translates it in the
    // PropOpzioni context.
    auto radio = [this](int id, const char* text) {
        auto* button = Make<QRadioButton>(id);
        button->setText(QCoreApplication::translate("PropOpzioni", text));
        button->setAutoExclusive(false);  // the page keeps each group itself
        return button;
    };
    // An empty default text makes a bare box, used where the surrounding group's title names the
    // option.
    auto check = [this](int id, const char* text = "") {
        auto* box = Make<QCheckBox>(id);
        box->setText(QCoreApplication::translate("PropOpzioni", text));
        // A box whose group names it is only its square.
        if (*text == '\0') box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        return box;
    };
    m_pPassword = Make<CTextEdit>(1052);
    m_pRounding = Make<QComboBox>(1053);
    m_pTextMode = radio(1054, QT_TRANSLATE_NOOP("PropOpzioni", "Text mode"));
    m_pGraphicsMode = radio(1055, QT_TRANSLATE_NOOP("PropOpzioni", "Graphics mode"));
    m_pNoHeading = radio(1056, QT_TRANSLATE_NOOP("PropOpzioni", "No heading"));
    m_pGraphicsAndText = radio(1064, QT_TRANSLATE_NOOP("PropOpzioni", "Graphics and Text mode"));
    m_pAlignment = check(1057, QT_TRANSLATE_NOOP("PropOpzioni", "Automatic alignement"));
    m_pCopies = Make<QComboBox>(1058);
    m_pReceipt = radio(1061, QT_TRANSLATE_NOOP("PropOpzioni", "Receipt"));
    m_pInvoice = radio(1062, QT_TRANSLATE_NOOP("PropOpzioni", "Invoice"));
    m_pTicket = radio(1091, QT_TRANSLATE_NOOP("PropOpzioni", "Ticket"));
    m_pPrintDate = check(1059, QT_TRANSLATE_NOOP("PropOpzioni", "Print data"));
    m_pPrintTime = check(1060, QT_TRANSLATE_NOOP("PropOpzioni", "Print time"));
    m_pBeepKeys = check(1063);
    m_pOperator = check(1065, QT_TRANSLATE_NOOP("PropOpzioni", "Compulsori/Not Compulsori"));
    m_pPcPort = radio(1075, QT_TRANSLATE_NOOP("PropOpzioni", "Pc com. port"));
    m_pTicketCopy = check(1068);
    m_pCaptionPrice2 = check(1071);
    m_pSecondaryRead = check(1078);
    m_pDecimals = Make<QComboBox>(1083);
    m_pDifferentialInvoice = check(1086);
    m_pOptionalTicket = check(1087);
    m_pProtectedMenu = check(1088);
    m_pShowOnlyChange = check(1094);
    m_pStubMode = check(1096);
    m_pMachineNumber = Make<QLineEdit>(1081);
    // The validator accepts any int. The 1..999 range is applied by DdxInt when UpdateData(true)
    // reads the edit, and it makes the save refuse.
    m_pMachineNumber->setValidator(new QIntValidator(INT_MIN, INT_MAX, m_pMachineNumber));
    m_pMachineNumber->setMaximumWidth(80);
    DdxInt(m_pMachineNumber, &m_nMachineNumber, 1, 999);

    auto* serialNote =
        new QLabel(QCoreApplication::translate(
                       "PropOpzioni",
                       "During the comunication data transfert operation this flag must be set "
                       "on your KX400 device on Pc Serilal Com."),
                   this);
    serialNote->setWordWrap(true);

    // Left column: password, rounding, heading, copies.
    auto* left = new QVBoxLayout;
    left->addWidget(tm_pages::Boxed(
        MakeGroup(QCoreApplication::translate("PropOpzioni", "Password")), m_pPassword));
    left->addWidget(tm_pages::Boxed(
        MakeGroup(QCoreApplication::translate("PropOpzioni", "Rounding")), m_pRounding));
    // Groups with empty titles only frame the heading radios, the copies, the document types and
    // the decimals.
    left->addWidget(Column(MakeGroup(QString()),
                           {m_pTextMode, m_pGraphicsMode, m_pNoHeading, m_pGraphicsAndText}));
    auto* copies = MakeGroup(QString());
    auto* copiesLayout = new QGridLayout(copies);
    copiesLayout->addWidget(m_pAlignment, 0, 0, 1, 2);
    copiesLayout->addWidget(
        new QLabel(QCoreApplication::translate("PropOpzioni", "Number of copy"), copies), 1, 0);
    copiesLayout->addWidget(m_pCopies, 1, 1);
    left->addWidget(copies);
    left->addWidget(Column(MakeGroup(QString()), {m_pReceipt, m_pInvoice, m_pTicket}));
    left->addStretch(1);

    // Middle column: printing and operator settings.
    auto* middle = new QVBoxLayout;
    middle->addWidget(Column(MakeGroup(QString()), {m_pPrintDate, m_pPrintTime}));
    middle->addWidget(tm_pages::Boxed(
        MakeGroup(QCoreApplication::translate("PropOpzioni", "Beep keys")), m_pBeepKeys));
    middle->addWidget(tm_pages::Boxed(
        MakeGroup(QCoreApplication::translate("PropOpzioni", "Operator settings")), m_pOperator));
    middle->addWidget(
        Column(MakeGroup(QCoreApplication::translate("PropOpzioni", "Conf. Serial Two")),
               {m_pPcPort, serialNote}));
    middle->addWidget(tm_pages::Boxed(
        MakeGroup(QCoreApplication::translate("PropOpzioni", "Ticket Copy")), m_pTicketCopy));
    middle->addWidget(tm_pages::Boxed(
        MakeGroup(QCoreApplication::translate("PropOpzioni", "Caption and Price 2")),
        m_pCaptionPrice2));
    auto* decimals = MakeGroup(QString());
    auto* decimalsLayout = new QHBoxLayout(decimals);
    decimalsLayout->addWidget(
        new QLabel(QCoreApplication::translate("PropOpzioni", "Number of decimal"), decimals));
    decimalsLayout->addWidget(m_pDecimals);
    middle->addWidget(decimals);
    middle->addStretch(1);

    // Right column: the remaining switches and the machine number.
    auto* right = new QVBoxLayout;
    right->addWidget(tm_pages::Boxed(
        MakeGroup(QCoreApplication::translate("PropOpzioni", "Secondary read")), m_pSecondaryRead));
    right->addWidget(tm_pages::Boxed(
        MakeGroup(QCoreApplication::translate("PropOpzioni", "Differential invoice")),
        m_pDifferentialInvoice));
    right->addWidget(tm_pages::Boxed(
        MakeGroup(QCoreApplication::translate("PropOpzioni", "Optional ticket print")),
        m_pOptionalTicket));
    right->addWidget(tm_pages::Boxed(
        MakeGroup(QCoreApplication::translate("PropOpzioni", "Protected menu")), m_pProtectedMenu));
    right->addWidget(
        tm_pages::Boxed(MakeGroup(QCoreApplication::translate("PropOpzioni", "Show only change")),
                        m_pShowOnlyChange));
    right->addWidget(tm_pages::Boxed(
        MakeGroup(QCoreApplication::translate("PropOpzioni", "Departement in stub mode")),
        m_pStubMode));
    right->addWidget(tm_pages::Boxed(
        MakeGroup(QCoreApplication::translate("PropOpzioni", "Machine number")), m_pMachineNumber));
    right->addStretch(1);

    // The three columns get equal stretch, and each ends in a stretch so its groups sit at the
    // top.
    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(10, 10, 10, 10);
    page->addLayout(left, 1);
    page->addLayout(middle, 1);
    page->addLayout(right, 1);

    for (QRadioButton* button : {m_pTextMode, m_pGraphicsMode, m_pNoHeading, m_pGraphicsAndText,
                                 m_pReceipt, m_pInvoice, m_pTicket}) {
        // Each radio passes itself to OnRadio, which needs to know which group was clicked.
        connect(button, &QRadioButton::clicked, this, [this, button] { OnRadio(button); });
    }
    connect(m_pAlignment, &QCheckBox::clicked, this, [this] { OnAlignment(); });
    for (QCheckBox* box : {m_pPrintDate, m_pPrintTime, m_pBeepKeys, m_pOperator, m_pTicketCopy,
                           m_pCaptionPrice2, m_pSecondaryRead, m_pDifferentialInvoice,
                           m_pOptionalTicket, m_pProtectedMenu, m_pShowOnlyChange, m_pStubMode}) {
        connect(box, &QCheckBox::clicked, this, [this] {
            // A box clicked while Quiet() is true is not saved.
            if (!Quiet()) SaveDataOpzione();
        });
    }
    auto save = [this] { SaveDataOpzione(); };
    // The combo boxes and the machine number save when they lose focus, not on each change.
    OnLoseFocus(m_pRounding, save);
    OnLoseFocus(m_pCopies, save);
    OnLoseFocus(m_pDecimals, save);
    OnLoseFocus(m_pMachineNumber, save);
    // Leaving the password edit only checks its length; the text is written by a later save.
    OnLoseFocus(m_pPassword, [this] { OnPasswordLeft(); });
}

void CPropOpzioni::OnInitDialog() {
    const int nationality = Nationality();
    // Group B codes disable two switches and the Receipt radio, and explicitly enable Invoice.
    if (IsGroupBNat(nationality)) {
        m_pShowOnlyChange->setEnabled(false);
        m_pStubMode->setEnabled(false);
        m_pReceipt->setEnabled(false);
        m_pInvoice->setEnabled(true);
    }
    // Ticket is enabled only for codes 10 to 60 inclusive; a code of 70, for example, disables it.
    m_pTicket->setEnabled(nationality >= 10 && nationality <= 60);
    // Before version 21 the fourth heading choice stays disabled, and the view and save code leave
    // it alone.
    if (Version() < 21) m_pGraphicsAndText->setEnabled(false);
    m_pPassword->SetupEdit(5, 9);
}

void CPropOpzioni::OnSetActive() {
    CPropertyPage::OnSetActive();
    ViewDataOpzione();
}

void CPropOpzioni::InitComboBox() {
    ViewScope viewing(*this);
    const RecOpzioni& opt = *m_pOpzioni;
    // The rounding steps read in the prices' own unit: they follow the decimals the document
    // has now (a load may have changed them since the list was filled).
    const unsigned first =
        opt.decimalPrice != 0 ? tm_pages::kStrRounding001 : tm_pages::kStrRounding1;
    // The rounding list always keeps five items. If the decimals changed since it was filled, the
    // texts are replaced in place instead of being added again.
    if (m_bComboFilled && m_nRoundingTexts != first) {
        for (unsigned id = first; id < first + 5; ++id)
            m_pRounding->setItemText(static_cast<int>(id - first), tm_pages::ShownPageString(id));
        m_nRoundingTexts = first;
    }
    // Only the first call adds items; later calls would otherwise duplicate every entry.
    if (!m_bComboFilled) {
        m_bComboFilled = true;
        m_nRoundingTexts = first;
        for (unsigned id = first; id < first + 5; ++id)
            m_pRounding->addItem(tm_pages::ShownPageString(id));
        for (unsigned id = tm_pages::kStrCopies1; id < tm_pages::kStrCopies1 + 2; ++id)
            m_pCopies->addItem(tm_pages::ShownPageString(id));
        for (unsigned id = tm_pages::kStrDecimals0; id < tm_pages::kStrDecimals0 + 2; ++id)
            m_pDecimals->addItem(tm_pages::ShownPageString(id));
    }
    int rounding = 0;
    // Stored steps map to indices as 1→0, 5→1, 10→2, 50→3 and 100→4. Any other value shows an
    // error and selects index 0.
    switch (opt.rounding) {
        case 1:
            rounding = 0;
            break;
        case 5:
            rounding = 1;
            break;
        case 10:
            rounding = 2;
            break;
        case 50:
            rounding = 3;
            break;
        case 100:
            rounding = 4;
            break;
        default:
            Message(PageString(tm_pages::kStrBadRounding), PromptIcon::Error,
                    tm_pages::kErrorCaption);
            break;
    }
    m_pRounding->setCurrentIndex(rounding);
    // One copy is index 0 and two copies is index 1; any other count is reported and shows as
    // index 0.
    int copies = 0;
    if (opt.numberOfCopies == 2)
        copies = 1;
    else if (opt.numberOfCopies != 1)
        Message(PageString(tm_pages::kStrBadCopies), PromptIcon::Error, tm_pages::kErrorCaption);
    m_pCopies->setCurrentIndex(copies);
    // Decimals 0 and 2 map to indices 0 and 1. The list is always disabled, because the save never
    // writes decimals.
    int decimals = 0;
    if (opt.decimalPrice == 2)
        decimals = 1;
    else if (opt.decimalPrice != 0)
        Message(PageString(tm_pages::kStrBadDecimals), PromptIcon::Error, tm_pages::kErrorCaption);
    m_pDecimals->setCurrentIndex(decimals);
    m_pDecimals->setEnabled(false);
}

void CPropOpzioni::ViewDataOpzione() {
    ViewScope viewing(*this);
    InitComboBox();
    const RecOpzioni& opt = *m_pOpzioni;
    const int version = Version();
    const int nationality = Nationality();
    m_pPassword->setText(tm_pages::FieldText(opt.password, kPasswordWidth));

    // Modes 0, 1 and 2 each check one of the first three radios. Mode 3 checks only the fourth
    // one, and only on version 21 or later. Any other mode is reported and clears the first three.
    switch (opt.headingMode) {
        case 0:
        case 1:
        case 2:
            m_pNoHeading->setChecked(opt.headingMode == 0);
            m_pTextMode->setChecked(opt.headingMode == 1);
            m_pGraphicsMode->setChecked(opt.headingMode == 2);
            if (version >= 21) m_pGraphicsAndText->setChecked(false);
            break;
        case 3:
            if (version >= 21) m_pGraphicsAndText->setChecked(true);
            m_pTextMode->setChecked(false);
            m_pGraphicsMode->setChecked(false);
            m_pNoHeading->setChecked(false);
            break;
        default:
            Message(PageString(tm_pages::kStrBadHeadingMode), PromptIcon::Error,
                    tm_pages::kErrorCaption);
            m_pTextMode->setChecked(false);
            m_pGraphicsMode->setChecked(false);
            m_pNoHeading->setChecked(false);
            break;
    }

    // Automatic alignment forces the copies list to index 1 and locks it until alignment is turned
    // off.
    if (opt.automaticAlignment != 0) {
        m_pAlignment->setChecked(true);
        m_pCopies->setCurrentIndex(1);
        m_pCopies->setEnabled(false);
    } else {
        m_pAlignment->setChecked(false);
        m_pCopies->setEnabled(true);
    }

    // printDateTime holds two bits: bit 0 is time and bit 1 is date. For example, 3 checks both
    // and 2 checks only date; values above 3 are reported and clear both.
    if (opt.printDateTime <= 3) {
        m_pPrintTime->setChecked((opt.printDateTime & 1) != 0);
        m_pPrintDate->setChecked((opt.printDateTime & 2) != 0);
    } else {
        Message(PageString(tm_pages::kStrBadPrintDateTime), PromptIcon::Error,
                tm_pages::kErrorCaption);
        m_pPrintTime->setChecked(false);
        m_pPrintDate->setChecked(false);
    }

    // Checks only the given radio of the document-type group; a nullptr clears all three.
    auto showType = [this](QRadioButton* checked) {
        for (QRadioButton* button : {m_pReceipt, m_pInvoice, m_pTicket})
            button->setChecked(button == checked);
    };
    const int type = opt.documentType;
    // From version 11, type 1 shows Receipt for group A codes, Invoice for group B codes and
    // nothing otherwise; 2 is Invoice and 3 is Ticket. Before version 11 only 1 (Receipt) and 2
    // (Invoice) are valid, and anything else is reported.
    if (version >= 11 && type >= 1 && type <= 3) {
        if (type == 1) {
            showType(IsGroupANat(nationality)   ? m_pReceipt
                     : IsGroupBNat(nationality) ? m_pInvoice
                                                : nullptr);
        } else {
            showType(type == 2 ? m_pInvoice : m_pTicket);
        }
    } else if (version < 11 && (type == 1 || type == 2)) {
        showType(type == 1 ? m_pReceipt : m_pInvoice);
    } else {
        Message(PageString(tm_pages::kStrBadDocumentType), PromptIcon::Error,
                tm_pages::kErrorCaption);
        showType(nullptr);
    }

    // The second serial port always serves the PC (the block says so once it is edited).
    m_pPcPort->setChecked(true);
    m_pPcPort->setEnabled(false);

    // Each switch is checked only for a stored 1; any other value shows as unchecked.
    m_pBeepKeys->setChecked(opt.beepKeys == 1);
    m_pOperator->setChecked(opt.operatorCompulsory == 1);
    m_pTicketCopy->setChecked(opt.ticketCopy == 1);
    m_pCaptionPrice2->setChecked(opt.captionAndPrice2 == 1);
    m_pSecondaryRead->setChecked(opt.secondaryRead == 1);
    m_pDifferentialInvoice->setChecked(opt.differentialInvoice == 1);
    m_pOptionalTicket->setChecked(opt.optionalTicketPrint == 1);
    m_pProtectedMenu->setChecked(opt.protectedMenu == 1);

    // A stored 0 or 1000 and above shows as 1, keeping the read-out inside DdxInt's 1..999 range;
    // for example, 1200 shows 1. The block itself changes only if the edit is later taken.
    m_nMachineNumber =
        (opt.machineNumber == 0 || opt.machineNumber >= 1000) ? 1 : opt.machineNumber;
    // Before version 14 these two switches are disabled and keep whatever check state they had.
    if (version >= 14) {
        m_pShowOnlyChange->setChecked(opt.showOnlyChange == 1);
        m_pStubMode->setChecked(opt.departmentStubMode == 1);
    } else {
        m_pShowOnlyChange->setEnabled(false);
        m_pStubMode->setEnabled(false);
    }
    UpdateData(false);
}

int CPropOpzioni::SaveDataOpzione() {
    if (!UpdateData(true)) return 0;  // nothing is written while the machine number is refused
    RecOpzioni& opt = *m_pOpzioni;
    const RecOpzioni before = opt;
    const int version = Version();
    const int nationality = Nationality();

    // Takes every control of a field; true when one of them was edited.
    const auto edited = [this](std::initializer_list<const QWidget*> controls) {
        bool any = false;
        // Take runs first in each step, so every control is taken even after one has already
        // returned true; with `any ||` first the rest would be skipped.
        for (const QWidget* control : controls) any = Take(control) || any;
        return any;
    };
    if (edited({m_pTextMode, m_pGraphicsMode, m_pNoHeading, m_pGraphicsAndText})) {
        // The first checked radio wins, in the order text, graphics, none. With none of the four
        // checked the mode becomes 1. With only the fourth checked the mode becomes 3 on version
        // 21 or later, and is left unchanged before that.
        if (m_pTextMode->isChecked())
            opt.headingMode = 1;
        else if (m_pGraphicsMode->isChecked())
            opt.headingMode = 2;
        else if (m_pNoHeading->isChecked())
            opt.headingMode = 0;
        else if (!m_pGraphicsAndText->isChecked())
            opt.headingMode = 1;
        else if (version >= 21)
            opt.headingMode = 3;
    }

    if (!edited({m_pReceipt, m_pInvoice, m_pTicket})) {
        // The document type stays as the document holds it.
    } else if (version >= 11) {
        if (m_pReceipt->isChecked())
            opt.documentType = 1;
        else if (m_pInvoice->isChecked())
            opt.documentType = 2;
        else if (m_pTicket->isChecked())
            opt.documentType = 3;
        else
            opt.documentType = IsGroupANat(nationality) ? 1 : IsGroupBNat(nationality) ? 3 : 2;
    } else {
        // Before version 11 only Invoice alone stores 2; every other combination stores 1.
        opt.documentType = (m_pInvoice->isChecked() && !m_pReceipt->isChecked()) ? 2 : 1;
    }
    if (Take(m_pPassword))
        tm_pages::SetFieldText(opt.password, kPasswordWidth, m_pPassword->text());
    // The copies follow the automatic alignment only when one of the two was changed.
    const bool alignment = Take(m_pAlignment);
    if (alignment) opt.automaticAlignment = m_pAlignment->isChecked() ? 1 : 0;
    // For example, alignment on stores 2 copies whatever the list shows, and alignment off with
    // list index 0 stores 1.
    if (edited({m_pCopies}) || alignment)
        opt.numberOfCopies = m_pAlignment->isChecked() || m_pCopies->currentIndex() == 1 ? 2 : 1;
    if (edited({m_pPrintDate, m_pPrintTime}))
        opt.printDateTime = static_cast<unsigned char>((m_pPrintDate->isChecked() ? 2 : 0) |
                                                       (m_pPrintTime->isChecked() ? 1 : 0));
    // Writes 0 or 1 into a byte field only when Take reports its box as edited.
    const auto bit = [this](unsigned char& field, const QCheckBox* box) {
        if (Take(box)) field = static_cast<unsigned char>(box->isChecked());
    };
    bit(opt.beepKeys, m_pBeepKeys);
    bit(opt.operatorCompulsory, m_pOperator);
    bit(opt.ticketCopy, m_pTicketCopy);
    bit(opt.captionAndPrice2, m_pCaptionPrice2);
    bit(opt.secondaryRead, m_pSecondaryRead);
    bit(opt.differentialInvoice, m_pDifferentialInvoice);
    bit(opt.optionalTicketPrint, m_pOptionalTicket);
    bit(opt.protectedMenu, m_pProtectedMenu);
    // These two fields exist only from version 14, matching the view, which disables them before
    // that.
    if (version >= 14) {
        bit(opt.showOnlyChange, m_pShowOnlyChange);
        bit(opt.departmentStubMode, m_pStubMode);
    }
    // The number of decimals is chosen with the document and never on this page.
    if (Take(m_pRounding)) {
        static const std::uint16_t kRounding[] = {1, 5, 10, 50, 100};
        const int rounding = m_pRounding->currentIndex();
        // Index 0, and any index outside 1..4, stores 1; index 2, for example, stores 10.
        opt.rounding = (rounding >= 1 && rounding <= 4) ? kRounding[rounding] : 1;
    }
    // The cast is applied to a value that UpdateData(true) has already held to 1..999.
    if (Take(m_pMachineNumber)) opt.machineNumber = static_cast<std::uint16_t>(m_nMachineNumber);
    // The second serial port serves the PC: an edited block says so.
    if (std::memcmp(&before, &opt, sizeof opt) != 0) opt.serialTwoConfig = 2;
    MarkIfChanged(before, opt);
    // Returns 1 whenever the read-back succeeded, even if no field changed.
    return 1;
}

void CPropOpzioni::OnRadio(QRadioButton* button) {
    if (Quiet()) return;
    // Decides which group the clicked radio belongs to, so only that group is cleared.
    const bool heading = button == m_pTextMode || button == m_pGraphicsMode ||
                         button == m_pNoHeading || button == m_pGraphicsAndText;
    if (heading) {
        for (QRadioButton* other : {m_pTextMode, m_pGraphicsMode, m_pNoHeading})
            other->setChecked(other == button);
        // The fourth heading radio is switched only on version 21 or later, where it is enabled.
        if (Version() >= 21) m_pGraphicsAndText->setChecked(button == m_pGraphicsAndText);
    } else {
        for (QRadioButton* other : {m_pReceipt, m_pInvoice, m_pTicket})
            other->setChecked(other == button);
    }
    // Clicking a checked radio that is not auto-exclusive unchecks it, so it is checked again here
    // before the save reads the group.
    button->setChecked(true);
    SaveDataOpzione();
}

void CPropOpzioni::OnAlignment() {
    if (Quiet()) return;
    // The save that follows takes the members from the controls.
    if (m_pAlignment->isChecked()) {
        // Index 1 is the two-copies entry, which the save also forces while alignment is on.
        m_pCopies->setCurrentIndex(1);
        m_pCopies->setEnabled(false);
    } else {
        // The "2" that the alignment forced goes: the list shows the document's copies.
        m_pCopies->setCurrentIndex(m_pOpzioni->numberOfCopies == 2 ? 1 : 0);
        m_pCopies->setEnabled(true);
    }
    SaveDataOpzione();
}

void CPropOpzioni::OnPasswordLeft() {
    // A text of one character or none shows the too-short message instead of reading the fields
    // back.
    if (m_pPassword->text().size() > 1) {
        UpdateData(true);  // the text itself is stored by the next save
    } else {
        Message(PageString(tm_pages::kStrPasswordTooShort), PromptIcon::Error);
    }
}
