#pragma once
// The questions a new document asks (its nationality, then its currency), shown with the
// program's dialogs on the GUI thread and owned by the window the owner stands for.

#include <string>

#include "platform/Prompt.h"

namespace tm_shell {

struct CurrencyAnswer {
    int nationalCurrency = 1;  // 1 national currency, 0 euro
    int integerAmounts = 1;    // 1 integer amounts, 0 decimal amounts
};

// The chosen nationality name (ITALY when the user chose none).
std::string AskNationality(tm_platform::PromptOwner owner);
CurrencyAnswer AskCurrency(tm_platform::PromptOwner owner, int nationalityCode);

}  // namespace tm_shell
