// CConversioni: keystroke checks of the editing fields, tax identifiers and release texts.

#include "conv/Conversioni.h"

namespace {

// Characters a numeric field accepts: digits, both decimal separators and both signs.
const char kNumericChars[] = "0123456789.,+-";
// Printable ASCII that text fields refuse: * ; < > @ \ _
const char kTextRefused[] = "*;<>@\\_";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsUpperLetter(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsSeparator(char c) {
    return c == '.' || c == ',';
}

// Numeric mode accepts only kNumericChars, text mode printable ASCII from 0x20 to 0x7E without
// kTextRefused, and any other mode accepts every character.
bool AcceptedByMode(char c, int mode) {
    switch (mode) {
        case CConversioni::kValidationNumeric:
            return CConversioni::CharIsValid(c, kNumericChars) != 0;
        case CConversioni::kValidationText: {
            const auto code = static_cast<unsigned char>(c);
            return code >= 0x20 && code <= 0x7E && CConversioni::CharIsValid(c, kTextRefused) == 0;
        }
        default:
            return true;
    }
}

// Values of the check-character rule of the Italian fiscal code; a digit counts as the letter
// in the same place of the alphabet (0 as A ... 9 as J).
const int kOddValues[26] = {1,  0,  5, 7, 9, 13, 15, 17, 19, 21, 2,  4,  18,
                            20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};

int AlphabetIndex(char c) {
    // Digits map to 0..9 and upper-case letters to 0..25; CheckCodFisc has already refused
    // anything else.
    return IsDigit(c) ? c - '0' : c - 'A';
}

unsigned char CheckFiscalCode(const std::string& code) {
    int sum = 0;
    // Only the first 15 characters are summed; the 16th is the check character.
    for (int i = 0; i < 15; ++i) {
        const int index = AlphabetIndex(code[static_cast<std::size_t>(i)]);
        // Positions count from 1: the 1st, 3rd, ... use the odd table.
        sum += (i % 2 == 0) ? kOddValues[index] : index;
    }
    // The check letter is the sum modulo 26 counted from 'A': a sum of 53 gives 53 % 26 = 1, so
    // 'B'.
    const char check = static_cast<char>('A' + sum % 26);
    return code[15] == check ? CConversioni::kCodFiscValid : CConversioni::kCodFiscInvalid;
}

unsigned char CheckVatNumber(const std::string& code) {
    // A VAT number is made of digits only.
    for (char c : code) {
        if (!IsDigit(c)) return CConversioni::kCodFiscInvalid;
    }
    // Digits at even indexes count as they are; those at odd indexes are doubled and the two
    // digits added, e.g. 7 gives 14, then 1 + 4 = 5.
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        const int digit = code[static_cast<std::size_t>(i)] - '0';
        if (i % 2 == 0) {
            sum += digit;
        } else {
            const int doubled = digit * 2;
            sum += doubled / 10 + doubled % 10;
        }
    }
    // The 11th digit must bring the sum to a multiple of 10: a sum of 37 needs 3, a sum of 40
    // needs 0.
    const int check = (10 - sum % 10) % 10;
    return code[10] - '0' == check ? CConversioni::kPartitaIvaValid : CConversioni::kCodFiscInvalid;
}

}  // namespace

int CConversioni::CharIsValid(char c, const char* set, int /*unused*/) {
    // A null set or the 0 character never matches, so the terminator of set is never taken as a
    // member; the third argument is ignored.
    if (set == nullptr || c == '\0') return 0;
    for (const char* p = set; *p != '\0'; ++p) {
        if (*p == c) return 1;
    }
    return 0;
}

std::string CConversioni::LastCharIsValid(const std::string& text, int mode) {
    // Only the last character is tested; an empty text or an accepted character comes back
    // unchanged, a refused one is dropped.
    if (text.empty() || AcceptedByMode(text.back(), mode)) return text;
    return text.substr(0, text.size() - 1);
}

int CConversioni::BoolLastCharIsValid(const std::string& _cstringToValidate,
                                      unsigned char _virgolaYesNo, int _numDec, int _validation) {
    const std::string& text = _cstringToValidate;
    if (text.empty()) return 1;
    const std::size_t length = text.size();
    const char last = text.back();

    if (_validation == kValidationNumeric) {
        const std::string before = text.substr(0, length - 1);
        const bool separatorBefore = before.find_first_of(".,") != std::string::npos;
        // A separator is refused when separators are off or one is already present, and a sign
        // only passes as the very first character.
        if (IsSeparator(last) && (_virgolaYesNo == 0 || separatorBefore)) return 0;
        if ((last == '+' || last == '-') && length != 1) return 0;
        // With a separator already present the digits after it are counted: "12,345" with _numDec
        // 2 has its separator at 2 and 6 - 2 - 1 = 3 decimals, so it is refused.
        if (separatorBefore) {
            std::size_t separatorAt = text.find('.');
            if (separatorAt == std::string::npos) separatorAt = text.find(',');
            const long long decimals = static_cast<long long>(length - separatorAt - 1);
            if (decimals > _numDec) return 0;
        }
    }
    // Finally the mode's character set decides; an empty text was already accepted above.
    return LastCharIsValid(text, _validation).size() == length ? 1 : 0;
}

unsigned char CConversioni::CheckCodFisc(const unsigned char* code, unsigned char length) {
    if (code == nullptr) return kCodFiscInvalid;
    return CheckCodFisc(std::string(reinterpret_cast<const char*>(code), length));
}

unsigned char CConversioni::CheckCodFisc(const std::string& code) {
    // 16 characters are checked as a fiscal code, 11 as a VAT number, any other length fails at
    // once.
    if (code.size() != 16 && code.size() != 11) return kCodFiscInvalid;
    // Work on an upper-case copy; only ASCII letters and digits belong to a code.
    std::string copy = code;
    for (char& c : copy) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (!IsDigit(c) && !IsUpperLetter(c)) return kCodFiscInvalid;
    }
    return copy.size() == 16 ? CheckFiscalCode(copy) : CheckVatNumber(copy);
}

int CConversioni::IsRelease(const std::string& text) {
    // Exactly four characters, each a digit or a dot, as in "1.02".
    if (text.size() != 4) return 0;
    for (char c : text) {
        if (!IsDigit(c) && c != '.') return 0;
    }
    return 1;
}
