/*
 * A property page showing the document's single euro record: a currency choice and an exchange
 * value. Both controls start disabled and are only enabled by ViewDataCambioEuro, which runs each
 * time the page becomes active, from version 11 on. The exchange text format depends on the
 * version. From 20 it is a packed value decoded by PackedToText and encoded by
 * CNvrCambioEuro::PackCambio. Before that it is an integer with three implied decimals. Edits are
 * saved when the exchange loses focus and when the page is left.
 */
#include "pages/PropCambioEuro.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "PageLayout.h"
#include "conv/Conversioni.h"
#include "document/NvrCambioEuro.h"
#include "pages/NumberEdit.h"
#include "pages/PageStrings.h"
#include "pages/PageText.h"

CPropCambioEuro::CPropCambioEuro(RecCambioEuro* pCambioEuro, tm_pages::PageContext& doc,
                                 QWidget* parent)
    : CPropertyPage(IDD, QCoreApplication::translate("PropCambioEuro", "Euro exchange"), doc,
                    parent),
      m_pCambioEuro(pCambioEuro) {
    m_pCurrency = Make<QComboBox>(1089);
    m_pExchange = Make<CNumberEdit>(1090);
    m_pCurrency->setEnabled(false);
    m_pExchange->setEnabled(false);
    m_pExchange->setMaximumWidth(160);

    auto* grid = new QGridLayout;
    grid->addWidget(
        tm_pages::Boxed(MakeGroup(QCoreApplication::translate("PropCambioEuro", "Main currency")),
                        m_pCurrency),
        0, 0);
    grid->addWidget(
        tm_pages::Boxed(MakeGroup(QCoreApplication::translate("PropCambioEuro", "Exchange")),
                        m_pExchange),
        1, 0);
    grid->setColumnStretch(1, 1);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(12, 12, 12, 12);
    page->addLayout(grid);
    page->addStretch(1);

    OnLoseFocus(m_pExchange, [this] { SaveDataCambioEuro(); });
}

void CPropCambioEuro::OnInitDialog() {
    // The edit limits differ because the two exchange formats hold different numbers of digits and
    // decimals.
    if (Version() >= 20)
        m_pExchange->SetupEdit(6, 8, 8);
    else
        m_pExchange->SetupEdit(6, 3, 10);
}

void CPropCambioEuro::OnSetActive() {
    CPropertyPage::OnSetActive();
    // The page re-reads the record every time it is shown, so a value changed elsewhere appears.
    ViewDataCambioEuro();
}

// The top byte is the decimal count and the low 24 bits are the digits. For example, 3 decimals
// with digits 5 gives "5", padded to "0005", then "0.005". With 4 decimals and digits 12345 it
// gives "1.2345".
QString CPropCambioEuro::PackedToText(std::int32_t packed) {
    const auto bits = static_cast<std::uint32_t>(packed);
    const int decimals = static_cast<int>(bits >> 24);
    QString digits = QString::number(bits & 0x00FFFFFFu);
    if (decimals == 0) return digits;
    if (digits.size() <= decimals) digits.prepend(QString(decimals - digits.size() + 1, u'0'));
    digits.insert(digits.size() - decimals, QLatin1Char('.'));
    return digits;
}

void CPropCambioEuro::ViewDataCambioEuro() {
    ViewScope viewing(*this);
    const int version = Version();
    // Below version 11 both controls stay disabled and show nothing.
    if (version < 11) return;
    m_pCurrency->setEnabled(true);
    // The combo is filled once for the page's lifetime: entry 0 means no euro and entry 1 means
    // euro.
    if (!m_bComboFilled) {
        m_bComboFilled = true;
        m_pCurrency->addItem(tm_pages::ShownPageString(tm_pages::kStrNoEuro));
        m_pCurrency->addItem(tm_pages::ShownPageString(tm_pages::kStrEuro));
    }
    // A flag beyond the entries selects nothing (-1) instead of a wrong entry.
    m_pCurrency->setCurrentIndex(
        m_pCambioEuro->euroFlag < m_pCurrency->count() ? m_pCambioEuro->euroFlag : -1);
    m_pExchange->setEnabled(true);
    if (version >= 20) {
        m_pExchange->setText(PackedToText(m_pCambioEuro->exchange));
    } else {
        // Three decimals, matching the CtringVirgolaToInt call on the save side.
        m_pExchange->setText(tm_pages::FromSys(CConversioni::UintToCstringConVirgola(
            static_cast<unsigned int>(m_pCambioEuro->exchange), 3, 1)));
    }
}

void CPropCambioEuro::SaveDataCambioEuro() {
    const int version = Version();
    // This uses the same version gate as viewing, so a page that never showed the record never
    // writes it.
    if (version < 11) return;
    UpdateData(true);
    const RecCambioEuro before = *m_pCambioEuro;
    const int selected = m_pCurrency->currentIndex();
    // With no selection (-1) the stored flag is kept.
    if (Take(m_pCurrency) && selected >= 0)
        m_pCambioEuro->euroFlag = static_cast<unsigned char>(selected);
    const std::string text = tm_pages::ToSys(m_pExchange->text());
    if (!Edited(m_pExchange)) {
        // The exchange stays as the document holds it.
    } else if (version >= 20) {
        std::int32_t packed = 0;
        // Only a nonzero result writes the packed value and takes the field. Otherwise the
        // document keeps its exchange.
        if (CNvrCambioEuro::PackCambio(text, &packed) != 0) {
            m_pCambioEuro->exchange = packed;
            Take(m_pExchange);
        }
    } else {
        try {
            m_pCambioEuro->exchange = CConversioni::CtringVirgolaToInt(text, 3);
            Take(m_pExchange);
        } catch (const CReleaseAssertion&) {
            // More decimals than the exchange holds: reported, the exchange is kept.
        }
    }
    // The document is only marked when the record's bytes differ from the copy taken before the
    // edits.
    MarkIfChanged(before, *m_pCambioEuro);
}

bool CPropCambioEuro::OnKillActive() {
    // Saving before the base class handles the leave writes an edit in progress even if the
    // exchange never lost focus.
    SaveDataCambioEuro();
    return CPropertyPage::OnKillActive();
}
