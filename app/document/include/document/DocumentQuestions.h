#pragma once
// IDocumentQuestions: what a document asks its user while it is created or used (the nationality
// and currency of a new document, the password of the NVRAM dump). The GUI answers with its
// dialogs, the command line from its options.

#include <optional>
#include <string>

struct CurrencyChoice {
    bool bEuro = false;     // "Euro" instead of "National currency"
    bool bDecimal = false;  // "Decimal" instead of "Integer" (Euro always means Decimal)
};

class IDocumentQuestions {
  public:
    virtual ~IDocumentQuestions() = default;

    // One of the six nationality names (ITALY when the user chose none).
    virtual std::string AskNationality() = 0;
    // The currency of a new document of this nationality code: the dialog starts on "National
    // currency" with "Integer" preselected for ITALY (10) and "Decimal" for the others.
    virtual CurrencyChoice AskCurrency(int nCodNazionalita) = 0;
    // The text typed into the dump's password box; nullopt for Cancel.
    virtual std::optional<std::string> AskDumpPassword() = 0;
};
