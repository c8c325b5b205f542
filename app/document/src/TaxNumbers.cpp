#include "document/TaxNumbers.h"

#include <cctype>

#include "conv/ConvStrings.h"
#include "conv/Conversioni.h"
#include "document/TillmateDocData.h"

namespace tm_document {

namespace {

using Doc = CTillmateDocData;

// The characters that count: letters upper-cased, separators dropped. Anything else is kept,
// so that it makes the number invalid.
std::string Normalised(std::string_view code) {
    std::string out;
    for (const char c : code) {
        if (c == ' ' || c == '-' || c == '.' || c == '/') continue;
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

int Digit(char c) {
    return c - '0';
}

// The number without its country prefix, when it has one.
std::string_view WithoutPrefix(std::string_view code, std::string_view prefix) {
    return code.substr(0, prefix.size()) == prefix ? code.substr(prefix.size()) : code;
}

// The Luhn sum of the digits (the last one is the check digit) is a multiple of 10.
bool LuhnValid(std::string_view digits) {
    int sum = 0;
    bool twice = false;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        int d = Digit(*it);
        if (twice) d = d * 2 > 9 ? d * 2 - 9 : d * 2;
        sum += d;
        twice = !twice;
    }
    return sum % 10 == 0;
}

// ---- Spain: the DNI/NIF and NIE end in a letter of the number modulo 23; the CIF of a company
// ends in a digit or letter computed from its seven digits.

constexpr std::string_view kDniLetters = "TRWAGMYFPDXBNJZSQVHLCKE";

bool SpanishPersonValid(std::string_view code) {
    std::string digits(code.substr(0, 8));
    if (code.size() != 9) return false;
    // An NIE puts X, Y or Z for 0, 1 or 2 in front of seven digits.
    if (digits[0] == 'X' || digits[0] == 'Y' || digits[0] == 'Z')
        digits[0] = static_cast<char>('0' + (digits[0] - 'X'));
    if (!AllDigits(digits)) return false;
    return kDniLetters[static_cast<std::size_t>(std::stol(digits) % 23)] == code[8];
}

bool SpanishCompanyValid(std::string_view code) {
    constexpr std::string_view kKinds = "ABCDEFGHJNPQRSUVW";
    if (code.size() != 9 || kKinds.find(code[0]) == std::string_view::npos ||
        !AllDigits(code.substr(1, 7)))
        return false;
    int sum = 0;
    for (std::size_t i = 1; i <= 7; ++i) {
        int d = Digit(code[i]);
        if (i % 2 == 1) d = d * 2 > 9 ? d * 2 - 9 : d * 2;
        sum += d;
    }
    const int control = (10 - sum % 10) % 10;
    const char letter = "JABCDEFGHI"[control];
    const char last = code[8];
    // Some kinds of company always end in the letter, some always in the digit.
    if (std::string_view("KPQRSNW").find(code[0]) != std::string_view::npos) return last == letter;
    if (std::string_view("ABEH").find(code[0]) != std::string_view::npos)
        return last == '0' + control;
    return last == letter || last == '0' + control;
}

bool SpanishValid(std::string_view code) {
    code = WithoutPrefix(code, "ES");
    return SpanishPersonValid(code) || SpanishCompanyValid(code);
}

// ---- Portugal: nine digits, the last a check digit modulo 11 with weights 9 to 2.
bool PortugueseValid(std::string_view code) {
    code = WithoutPrefix(code, "PT");
    if (code.size() != 9 || !AllDigits(code)) return false;
    int sum = 0;
    for (std::size_t i = 0; i < 8; ++i) sum += Digit(code[i]) * static_cast<int>(9 - i);
    const int rest = sum % 11;
    return Digit(code[8]) == (rest < 2 ? 0 : 11 - rest);
}

// ---- France: SIREN (9 digits) and SIRET (14) by Luhn; the VAT number is FR, a two-digit key
// computed from the SIREN, then the SIREN.
bool FrenchValid(std::string_view code) {
    if (code.size() == 13 && code.substr(0, 2) == "FR") {
        const std::string_view key = code.substr(2, 2);
        const std::string_view siren = code.substr(4);
        if (!AllDigits(siren) || !LuhnValid(siren)) return false;
        if (!AllDigits(key))
            return std::isalnum(static_cast<unsigned char>(key[0])) &&
                   std::isalnum(static_cast<unsigned char>(key[1]));
        const long long number = std::stoll(std::string(siren));
        return std::stoi(std::string(key)) == (12 + 3 * (number % 97)) % 97;
    }
    return (code.size() == 9 || code.size() == 14) && AllDigits(code) && LuhnValid(code);
}

// ---- Sweden: the organisation number (and a person's number) is ten digits by Luhn, a
// person's also with the century in front; the VAT number is SE, the ten digits and 01.
bool SwedishValid(std::string_view code) {
    if (code.size() == 14 && code.substr(0, 2) == "SE" && code.substr(12) == "01")
        code = code.substr(2, 10);
    if (code.size() == 12) code = code.substr(2);
    return code.size() == 10 && AllDigits(code) && LuhnValid(code);
}

// ---- United Kingdom: nine digits (twelve with a branch), weighted 8 to 2 over the first
// seven and the last two added, a multiple of 97 or, for the newer numbers, 55 short of one.
bool UkValid(std::string_view code) {
    code = WithoutPrefix(code, "GB");
    if (code.size() == 12) code = code.substr(0, 9);
    if (code.size() != 9 || !AllDigits(code)) return false;
    int sum = 0;
    for (std::size_t i = 0; i < 7; ++i) sum += Digit(code[i]) * static_cast<int>(8 - i);
    sum += Digit(code[7]) * 10 + Digit(code[8]);
    return sum % 97 == 0 || (sum + 55) % 97 == 0;
}

}  // namespace

bool TaxNumberCheckWanted(int /*nationality*/, bool groupA, int version,
                          unsigned char fiscalCodeCheck) {
    const bool hasOption = groupA && version >= 22;
    return !hasOption || fiscalCodeCheck == 0;
}

TaxNumberCheck CheckTaxNumber(int nationality, std::string_view code) {
    if (nationality == Doc::kItaly) {
        // The Italian check, as typed: its own rule for lengths and characters.
        return CConversioni::CheckCodFisc(std::string(code)) == CConversioni::kCodFiscInvalid
                   ? TaxNumberCheck::Invalid
                   : TaxNumberCheck::Valid;
    }
    const std::string number = Normalised(code);
    if (number.empty()) return TaxNumberCheck::NotChecked;
    bool valid = false;
    switch (nationality) {
        case Doc::kEnglish:
            valid = UkValid(number);
            break;
        case Doc::kSwedish:
            valid = SwedishValid(number);
            break;
        case Doc::kEspana:
            valid = SpanishValid(number);
            break;
        case Doc::kPortugal:
            valid = PortugueseValid(number);
            break;
        case Doc::kFrance:
            valid = FrenchValid(number);
            break;
        default:
            return TaxNumberCheck::NotChecked;
    }
    return valid ? TaxNumberCheck::Valid : TaxNumberCheck::Invalid;
}

std::string TaxNumberQuestion(int nationality) {
    std::string expected;
    switch (nationality) {
        case Doc::kEnglish:
            expected = "a valid UK VAT number (9 or 12 digits)";
            break;
        case Doc::kSwedish:
            expected = "a valid Swedish organisation number, personal number or VAT number";
            break;
        case Doc::kEspana:
            expected = "a valid Spanish NIF, NIE or CIF";
            break;
        case Doc::kPortugal:
            expected = "a valid Portuguese NIF (9 digits)";
            break;
        case Doc::kFrance:
            expected = "a valid French SIREN, SIRET or VAT number";
            break;
        default:
            expected = "a valid fiscal code (16 characters) or VAT number (11 digits)";
            break;
    }
    return vlconv::ConvString(vlconv::kStrCfPiError) + "\nThe code is not " + expected +
           ".\nYes keeps the code as typed; No keeps the code the record had.";
}

}  // namespace tm_document
