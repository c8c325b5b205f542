/*
 * Answers the document's creation and dump questions by asking the user through Qt dialogs, all of
 * them owned by m_owner.
 */
#include "shell/QtDocumentQuestions.h"

#include "dialog/GuiThread.h"
#include "dialog/PromptOwners.h"
#include "shell/CreationQuestions.h"
#include "shell/DialogPassword.h"

namespace tm_shell {

std::string QtDocumentQuestions::AskNationality() {
    return tm_shell::AskNationality(m_owner);
}

CurrencyChoice QtDocumentQuestions::AskCurrency(int nCodNazionalita) {
    const CurrencyAnswer answer = tm_shell::AskCurrency(m_owner, nCodNazionalita);
    CurrencyChoice choice;
    // Both flags come from zero answers: a nationalCurrency of 0 means euro, and an integerAmounts
    // of 0 means decimal amounts.
    choice.bEuro = answer.nationalCurrency == 0;
    choice.bDecimal = answer.integerAmounts == 0;
    return choice;
}

std::optional<std::string> QtDocumentQuestions::AskDumpPassword() {
    // Copied so that the lambda, which runs on the GUI thread, carries its own owner value rather
    // than a reference into this object.
    const tm_platform::PromptOwner owner = m_owner;
    return tm_dialog::RunOnGuiThread([owner]() -> std::optional<std::string> {
        CDialogPassword dialog(tm_dialog::ParentFor(owner));
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Get_m_strPassword();
    });
}

}  // namespace tm_shell
