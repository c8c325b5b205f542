/*
 * A modal reminder shown before talking to the device: a picture, two instruction lines, a check
 * box and only an OK button in sight. The caller's int seeds the check box, and pressing OK writes
 * 1 or 0 back into it. Escape goes through reject, so the int is left untouched. The check box can
 * be hidden at show time through m_bHideCheckBox.
 */
#include "dialog/DialogInitDevice.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog/DialogButtons.h"
#include "dialog/SysText.h"

using tm_dialog::IdName;

// dontShowAgain may be null; then the box starts unchecked and nothing is written back. Otherwise
// it must stay valid until accept runs.
CDialogInitDevice::CDialogInitDevice(QWidget* parent, int* dontShowAgain)
    : QDialog(parent), m_pDontShowAgain(dontShowAgain) {
    setObjectName(IdName(IDD));
    setWindowTitle(
        QCoreApplication::translate("DialogInitDevice", "Set the device comunication port."));
    setModal(true);
    QFont dialogFont(QStringLiteral("Times New Roman"));
    dialogFont.setPointSize(10);
    setFont(dialogFont);

    // Any nonzero value counts as set; m_nCheck holds only 1 or 0.
    m_nCheck = (m_pDontShowAgain && *m_pDontShowAgain) ? 1 : 0;

    auto* picture = new QLabel(this);
    picture->setObjectName(IdName(1131));
    picture->setPixmap(QIcon(QStringLiteral(":/vldialog/icons/register.svg")).pixmap(64, 64));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* group =
        new QGroupBox(QCoreApplication::translate("DialogInitDevice", "Remember to"), this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(new QLabel(
        QCoreApplication::translate("DialogInitDevice", "1) Tour On the device."), group));
    groupLayout->addWidget(new QLabel(
        QCoreApplication::translate(
            "DialogInitDevice", "2) Set the device comunication port option on serial pc port."),
        group));

    m_checkBox = new QCheckBox(
        QCoreApplication::translate("DialogInitDevice", "Do not show this message again."), this);
    m_checkBox->setObjectName(IdName(10060));
    m_checkBox->setChecked(m_nCheck != 0);

    // Cancel stays in the box but is hidden and disabled, so OK is the only button the user sees.
    auto* buttons = tm_dialog::DialogButtons(this, tm_dialog::CancelButton::Hidden);

    auto* right = new QVBoxLayout;
    right->addWidget(group);
    right->addWidget(m_checkBox);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    // Stretch 1 gives the text column all the extra width, so the picture keeps its size.
    top->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
}

void CDialogInitDevice::showEvent(QShowEvent* event) {
    // The flag is read at each show rather than in the constructor, so a value set after
    // construction still takes effect. Hiding the box does not change its checked state.
    if (m_bHideCheckBox) m_checkBox->hide();
    QDialog::showEvent(event);
}

void CDialogInitDevice::accept() {
    // The value is read from the box only on OK, and normalised to 1 or 0 before it is stored.
    m_nCheck = m_checkBox->isChecked() ? 1 : 0;
    if (m_pDontShowAgain) *m_pDontShowAgain = m_nCheck;
    QDialog::accept();
}
