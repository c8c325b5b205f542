#pragma once
// The document's questions answered with the program's dialogs (nationality, currency, dump
// password), on the GUI thread, owned by the window the owner stands for.

#include "document/DocumentQuestions.h"
#include "platform/Prompt.h"

namespace tm_shell {

class QtDocumentQuestions : public IDocumentQuestions {
  public:
    explicit QtDocumentQuestions(tm_platform::PromptOwner owner) : m_owner(owner) {}

    std::string AskNationality() override;
    CurrencyChoice AskCurrency(int nCodNazionalita) override;
    std::optional<std::string> AskDumpPassword() override;

  private:
    tm_platform::PromptOwner m_owner;
};

}  // namespace tm_shell
