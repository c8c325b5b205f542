#pragma once
// The tax numbers of clients and societies, checked by the rules of the document's country:
// the Italian fiscal code and VAT number; the Spanish NIF, NIE and CIF; the Portuguese NIF;
// the French SIREN, SIRET and VAT number; the Swedish organisation or personal number and VAT
// number; the UK VAT number. Spaces, '-', '.' and '/' between the characters are ignored, and
// the two-letter country prefix of a VAT number may be given.

#include <string>
#include <string_view>

namespace tm_document {

enum class TaxNumberCheck {
    Valid,
    Invalid,
    NotChecked,  // nothing to check (an empty field outside Italy)
};

// Whether the program checks the tax numbers a user types into a document: always, unless the
// document has the "Check fiscal code" option (group A, version 2.2 on) and it is off (byte 87
// set to 1).
bool TaxNumberCheckWanted(int nationality, bool groupA, int version, unsigned char fiscalCodeCheck);

TaxNumberCheck CheckTaxNumber(int nationality, std::string_view code);

// The question asked about a number that fails its check: the register program's own text,
// what the number should be, and what Yes and No do.
std::string TaxNumberQuestion(int nationality);

}  // namespace tm_document
