#pragma once
// The OK (and Cancel) row that every dialog of the program ends with: OK is the default button
// (control 1), Cancel is control 2; they close the dialog through its accept and reject.

class QDialog;
class QDialogButtonBox;

namespace tm_dialog {

// Hidden: the template has a Cancel button that is neither shown nor usable.
enum class CancelButton { None, Shown, Hidden };

QDialogButtonBox* DialogButtons(QDialog* dialog, CancelButton cancel);

}  // namespace tm_dialog
