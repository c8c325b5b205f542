/*
 * A modal yes/no option dialog with one checkbox, bound to an int owned by the caller. The
 * checkbox starts from the int and writes 1 or 0 back to it only on accept. A null pointer is
 * allowed: the box then starts unchecked and nothing is written.
 */
#include "shell/DialogOverlapped.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog/DialogButtons.h"
#include "dialog/SysText.h"

using tm_dialog::IdName;

CDialogOverlapped::CDialogOverlapped(QWidget* parent, int* overlap)
    : QDialog(parent), m_pOverlap(overlap) {
    setObjectName(IdName(IDD));
    setWindowTitle(QCoreApplication::translate("DialogOverlapped", "Overlapped data option"));
    setModal(true);

    m_checkBox =
        new QCheckBox(QCoreApplication::translate(
                          "DialogOverlapped",
                          "Check it if you want to overlapp the document data on the Kx400 data.\n"
                          "Not check it if you want display the Kx400 data."),
                      this);
    m_checkBox->setObjectName(IdName(1026));
    // Any non-zero value starts the box checked.
    m_checkBox->setChecked(m_pOverlap && *m_pOverlap);

    auto* buttons = tm_dialog::DialogButtons(this, tm_dialog::CancelButton::None);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_checkBox);
    layout->addWidget(buttons);
}

// reject is not overridden, so closing the dialog any other way leaves the caller's int unchanged.
void CDialogOverlapped::accept() {
    if (m_pOverlap) *m_pOverlap = m_checkBox->isChecked() ? 1 : 0;
    QDialog::accept();
}
