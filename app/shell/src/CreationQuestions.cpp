/*
 * Asks the user the two questions needed when a document is created, its nationality and then its
 * currency settings. Each question runs a modal dialog on the GUI thread through
 * tm_dialog::RunOnGuiThread, so callers on other threads can use them too. The answer is whatever
 * the dialog holds when exec returns.
 */
#include "shell/CreationQuestions.h"

#include "dialog/GuiThread.h"
#include "dialog/PromptOwners.h"
#include "shell/DialogCurrency.h"
#include "shell/DialogNationality.h"

namespace tm_shell {

std::string AskNationality(tm_platform::PromptOwner owner) {
    // The owner is captured by value because the lambda may run on another thread after this
    // frame's variables would otherwise be referenced.
    return tm_dialog::RunOnGuiThread([owner] {
        CDialogNationality dialog(tm_dialog::ParentFor(owner));
        dialog.exec();
        return dialog.GetNazionalita();
    });
}

// The nationality code only chooses the dialog's starting Integer/Decimal choice; the pair
// returned is the national-currency flag and the integer flag.
CurrencyAnswer AskCurrency(tm_platform::PromptOwner owner, int nationalityCode) {
    return tm_dialog::RunOnGuiThread([owner, nationalityCode] {
        CDialogCurrency dialog(tm_dialog::ParentFor(owner), nationalityCode);
        dialog.exec();
        return CurrencyAnswer{dialog.Get_m_nValutaNazionale(), dialog.Get_m_nIntero()};
    });
}

}  // namespace tm_shell
