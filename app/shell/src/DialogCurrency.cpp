/*
 * A modal Qt dialog that asks for the currency type (national or Euro) and whether amounts are
 * integer or decimal. The constructor derives the starting choices from a nationality code. The
 * Euro button forces Decimal and locks the amount choice, and the national button forces Integer
 * and unlocks it. accept turns the radio states back into the two 0/1 members the caller reads.
 * The dialog has no close button or Cancel, and reject is empty, so it ends only through OK.
 */
#include "shell/DialogCurrency.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialog/DialogButtons.h"
#include "dialog/SysText.h"

using tm_dialog::IdName;

CDialogCurrency::CDialogCurrency(QWidget* parent, int nCodNazionalita) : QDialog(parent) {
    setObjectName(IdName(IDD));
    setWindowTitle(QCoreApplication::translate("DialogCurrency", "Currency settings"));
    setModal(true);

    m_nValutaNazionale = 1;
    // For example, code 30 starts with Decimal (m_nIntero 0), while code 10 or any code not listed
    // starts with Integer (1).
    switch (nCodNazionalita) {
        case 20:
        case 30:
        case 40:
        case 50:
        case 60:
            m_nIntero = 0;
            break;
        default:
            m_nIntero = 1;
            break;
    }

    auto* type =
        new QGroupBox(QCoreApplication::translate("DialogCurrency", "Currency type"), this);
    m_national =
        new QRadioButton(QCoreApplication::translate("DialogCurrency", "National currency"), type);
    m_national->setObjectName(IdName(1070));
    m_euro = new QRadioButton(QCoreApplication::translate("DialogCurrency", "Euro"), type);
    m_euro->setObjectName(IdName(1074));
    auto* typeLayout = new QVBoxLayout(type);
    typeLayout->addWidget(m_national);
    typeLayout->addWidget(m_euro);

    auto* amounts = new QGroupBox(
        QCoreApplication::translate("DialogCurrency", "Integer/Decimal currency tipe"), this);
    m_decimal = new QRadioButton(QCoreApplication::translate("DialogCurrency", "Decimal"), amounts);
    m_decimal->setObjectName(IdName(1064));
    m_integer = new QRadioButton(QCoreApplication::translate("DialogCurrency", "Integer"), amounts);
    m_integer->setObjectName(IdName(1067));
    auto* amountsLayout = new QVBoxLayout(amounts);
    amountsLayout->addWidget(m_decimal);
    amountsLayout->addWidget(m_integer);

    (m_nValutaNazionale ? m_national : m_euro)->setChecked(true);
    (m_nIntero ? m_integer : m_decimal)->setChecked(true);
    // The handlers react only to clicks, so the initial checks set just above do not fire them,
    // and the amount group starts enabled.
    connect(m_euro, &QRadioButton::clicked, this, &CDialogCurrency::OnEuro);
    connect(m_national, &QRadioButton::clicked, this, &CDialogCurrency::OnNational);

    auto* buttons = tm_dialog::DialogButtons(this, tm_dialog::CancelButton::Hidden);

    auto* groups = new QHBoxLayout;
    groups->addWidget(type);
    groups->addWidget(amounts);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QCoreApplication::translate("DialogCurrency", "Set the right currency value."), this));
    layout->addLayout(groups);
    layout->addWidget(buttons);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
}

// Euro is always decimal here, so the amount choice is fixed and greyed out.
void CDialogCurrency::OnEuro() {
    m_decimal->setChecked(true);  // the group's exclusivity clears "Integer"
    m_decimal->setEnabled(false);
    m_integer->setEnabled(false);
}

// Returning to the national currency resets the amount choice to Integer and re-enables both
// buttons.
void CDialogCurrency::OnNational() {
    m_integer->setChecked(true);  // and clears "Decimal"
    m_decimal->setEnabled(true);
    m_integer->setEnabled(true);
}

void CDialogCurrency::accept() {
    // The dialog counts as national unless Euro is checked and national is not.
    m_nValutaNazionale = (m_national->isChecked() || !m_euro->isChecked()) ? 1 : 0;
    m_nIntero = m_decimal->isChecked() ? 0 : 1;
    QDialog::accept();
}

// An empty override keeps Escape from closing the dialog, so the stored values are set only by
// accept.
void CDialogCurrency::reject() {}
