/*
 * Builds the button row that the library's dialogs share. OK is the default button, and Cancel is
 * either absent, shown, or present but hidden and disabled. Both buttons are wired to the dialog's
 * accept and reject.
 */
#include "dialog/DialogButtons.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include "dialog/SysText.h"

namespace tm_dialog {

// The box is a child of dialog, which owns and deletes it; the caller still has to place it in a
// layout.
QDialogButtonBox* DialogButtons(QDialog* dialog, CancelButton cancel) {
    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    // Object names 1 and 2 follow the resource ids, so tests can find these buttons by id.
    ok->setObjectName(IdName(1));
    ok->setDefault(true);
    if (cancel != CancelButton::None) {
        QPushButton* button = buttons->addButton(
            QCoreApplication::translate("DialogButtons", "Cancel"), QDialogButtonBox::RejectRole);
        button->setObjectName(IdName(2));
        // A Hidden Cancel is still in the box, but it can be neither seen nor clicked.
        if (cancel == CancelButton::Hidden) {
            button->setVisible(false);
            button->setEnabled(false);
        }
    }
    // Through the virtual accept and reject, so a dialog's own overrides run.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

}  // namespace tm_dialog
