/*
 * Shows and stores one options record on a settings page: three check boxes and a scrolled message
 * text, each tied to one field of the shared RecOpzioni that the page points to. The record is
 * shown when the page becomes active. Edits are written back on a box click, when the message is
 * left, and again when the page is left. Each control is read and written only when its matching
 * Shown() test holds. A control that is not supported is disabled when the dialog is set up, and
 * the save skips it.
 */
#include "pages/PropOpzioniB.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "PageLayout.h"
#include "pages/PageStrings.h"
#include "pages/PageText.h"
#include "pages/TextEdit.h"

namespace {
constexpr int kMessageWidth = 40;
}

CPropOpzioniB::CPropOpzioniB(RecOpzioni* pOpzioni, tm_pages::PageContext& doc, QWidget* parent)
    : CPropertyPage(IDD, QCoreApplication::translate("PropOpzioniB", "Options B"), doc, parent),
      m_pOpzioni(pOpzioni) {
    m_pShowBalance = Make<QCheckBox>(1116);
    m_pScrolledMessage = Make<CTextEdit>(1120);
    m_pProgressiveGross = Make<QCheckBox>(1117);
    m_pCheckFiscalCode = Make<QCheckBox>(1118);
    // Each box is named by its group: only its square takes the clicks.
    for (QCheckBox* box : {m_pShowBalance, m_pProgressiveGross, m_pCheckFiscalCode})
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* grid = new QGridLayout;
    grid->addWidget(tm_pages::Boxed(MakeGroup(QCoreApplication::translate("PropOpzioniB",
                                                                          "Show customer balance")),
                                    m_pShowBalance),
                    0, 0);
    grid->addWidget(tm_pages::Boxed(MakeGroup(QCoreApplication::translate(
                                        "PropOpzioniB", "Print progressive gross")),
                                    m_pProgressiveGross),
                    0, 1);
    grid->addWidget(
        tm_pages::Boxed(MakeGroup(QCoreApplication::translate("PropOpzioniB", "Check fiscal code")),
                        m_pCheckFiscalCode),
        0, 2);
    grid->addWidget(tm_pages::Boxed(MakeGroup(QCoreApplication::translate(
                                        "PropOpzioniB", "Customer scrolled message")),
                                    m_pScrolledMessage),
                    1, 0, 1, 3);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(12, 12, 12, 12);
    page->addLayout(grid);
    page->addStretch(1);

    // The lambda runs on every click, but it does nothing while Quiet() holds.
    auto save = [this] {
        if (!Quiet()) SaveDataOpzioneB();
    };
    connect(m_pShowBalance, &QCheckBox::clicked, this, save);
    connect(m_pProgressiveGross, &QCheckBox::clicked, this, save);
    // The message is saved on focus loss rather than on each keystroke, so one edit gives one
    // save.
    OnLoseFocus(m_pScrolledMessage, [this] { SaveDataOpzioneB(); });
}

void CPropOpzioniB::OnInitDialog() {
    // The message edit takes one character less than the 40-byte record field.
    m_pScrolledMessage->SetupEdit(5, kMessageWidth - 1);
    m_pShowBalance->setEnabled(BalanceShown());
    m_pProgressiveGross->setEnabled(GrossShown());
    // The fiscal-code box follows GrossShown(), as it does in the view and the save below.
    m_pCheckFiscalCode->setEnabled(GrossShown());
    m_pScrolledMessage->setEnabled(MessageShown());
}

void CPropOpzioniB::OnSetActive() {
    CPropertyPage::OnSetActive();
    ViewDataOpzioneB();
}

void CPropOpzioniB::ViewDataOpzioneB() {
    ViewScope viewing(*this);
    const RecOpzioni& opt = *m_pOpzioni;
    if (BalanceShown()) m_pShowBalance->setChecked(opt.showClientBalance == 1);
    if (MessageShown()) {
        m_pScrolledMessage->setText(tm_pages::FieldText(opt.scrolledMessage, kMessageWidth));
    } else {
        // When the message is not supported, a placeholder text is shown. SaveDataOpzioneB writes
        // the message only under MessageShown(), so the placeholder never reaches the record.
        m_pScrolledMessage->setText(QString::fromLatin1(tm_pages::kNotSupported));
    }
    if (GrossShown()) {
        m_pProgressiveGross->setChecked(opt.printProgressiveGross == 1);
        // The box is checked when fiscalCodeCheck is 0: a stored 0 shows checked, and any other
        // value shows unchecked.
        m_pCheckFiscalCode->setChecked(opt.fiscalCodeCheck == 0);
    }
    UpdateData(false);
}

void CPropOpzioniB::SaveDataOpzioneB() {
    UpdateData(true);
    RecOpzioni& opt = *m_pOpzioni;
    // This copy lets MarkIfChanged compare the record before and after, so a save that changes
    // nothing marks nothing.
    const RecOpzioni before = opt;
    // Take() is true only for a control whose value differs from what was last shown or taken, so
    // untouched controls leave their fields as stored.
    if (BalanceShown() && Take(m_pShowBalance))
        opt.showClientBalance = m_pShowBalance->isChecked() ? 1 : 0;
    if (MessageShown() && Take(m_pScrolledMessage))
        tm_pages::SetFieldText(opt.scrolledMessage, kMessageWidth, m_pScrolledMessage->text());
    if (GrossShown()) {
        if (Take(m_pProgressiveGross))
            opt.printProgressiveGross = m_pProgressiveGross->isChecked() ? 1 : 0;
        // The mapping is inverted: checked stores 0 and unchecked stores 1, matching the view
        // above.
        if (Take(m_pCheckFiscalCode)) opt.fiscalCodeCheck = m_pCheckFiscalCode->isChecked() ? 0 : 1;
    }
    MarkIfChanged(before, opt);
}

bool CPropOpzioniB::OnKillActive() {
    // The save runs before the base check, so edits are stored even when the base refuses to let
    // the page go.
    SaveDataOpzioneB();
    return CPropertyPage::OnKillActive();
}
