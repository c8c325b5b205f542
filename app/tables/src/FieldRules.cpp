/*
 * Checks user-typed text against the rules of register fields and returns an error message, or an
 * empty string when the value is accepted. The text checks walk the value one UTF-8 character at a
 * time and allow only single-byte characters from the register's printable set. The number checks
 * look only at characters and lengths, while the integer checks parse a whole number, test its
 * range, and write *parsed only on success. Messages come from FieldRuleStrings, filled with
 * counts or the offending character. FixedPointValue turns decimal text that has already been
 * accepted into a scaled 32-bit integer.
 */
#include "tables/FieldRules.h"

#include <limits>

#include "tables/FieldRuleStrings.h"

namespace tm_tables {

namespace {

// The character that starts at text[i] (UTF-8), and its length in bytes.
std::string CharAt(const std::string& text, std::size_t i, std::size_t* length) {
    // The lead byte gives the length: 0xF0 and above means 4 bytes, 0xE0 means 3, 0xC0 means 2,
    // and anything else means 1, including a stray continuation byte. The length is clipped to the
    // bytes that remain, so a sequence cut off at the end never reads past the text.
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    std::size_t n = 1;
    if (lead >= 0xF0)
        n = 4;
    else if (lead >= 0xE0)
        n = 3;
    else if (lead >= 0xC0)
        n = 2;
    n = std::min(n, text.size() - i);
    *length = n;
    return text.substr(i, n);
}

std::string Shown(const std::string& character) {
    if (character.size() == 1) {
        const unsigned char c = static_cast<unsigned char>(character[0]);
        // Control bytes and DEL are shown as a hex code, so a tab appears as code 0x09 instead of
        // as an invisible character between quotes.
        if (c < 0x20 || c == 0x7F) {
            static const char* const kHex = "0123456789ABCDEF";
            return std::string("code 0x") + kHex[c >> 4] + kHex[c & 15];
        }
    }
    return "'" + character + "'";
}

// A text of the table with a count, in its form for one or for many.
std::string Counted(unsigned one, unsigned many, long long count) {
    return tm_platform::FillTableText(FieldRuleString(count == 1 ? one : many), count);
}

bool ParseWhole(const std::string& value, bool allowMinus, long long* parsed) {
    // At most 18 bytes, sign included, so even eighteen nines fit in long long and the loop cannot
    // overflow.
    if (value.empty() || value.size() > 18) return false;
    std::size_t i = 0;
    bool negative = false;
    // A minus is taken only when allowMinus is set; otherwise it fails the digit test, and '+' is
    // never accepted. A lone "-" is refused by the next check.
    if (value[0] == '-' && allowMinus) {
        negative = true;
        i = 1;
    }
    if (i == value.size()) return false;
    long long number = 0;
    for (; i < value.size(); ++i) {
        if (value[i] < '0' || value[i] > '9') return false;
        number = number * 10 + (value[i] - '0');
    }
    *parsed = negative ? -number : number;
    return true;
}

std::string RangeText(long long low, long long high) {
    return tm_platform::FillTableText(FieldRuleString(kStrOutOfRange), low, high);
}

}  // namespace

bool IsDeviceChar(unsigned char c) {
    // Only printable ASCII is allowed, less the seven characters listed below.
    if (c < 32 || c > 126) return false;
    switch (c) {
        case '*':
        case ';':
        case '<':
        case '>':
        case '@':
        case '\\':
        case '_':
            return false;
        default:
            return true;
    }
}

std::string CheckDeviceText(const std::string& value, int maxChars) {
    return CheckDeviceText(value, 0, maxChars);
}

std::string CheckDeviceText(const std::string& value, int minChars, int maxChars) {
    long long count = 0;
    // Stops at the first character that is multi-byte or outside the set, so any non-ASCII letter
    // is refused even when the length would fit.
    for (std::size_t i = 0; i < value.size();) {
        std::size_t length = 0;
        const std::string character = CharAt(value, i, &length);
        if (length != 1 || !IsDeviceChar(static_cast<unsigned char>(value[i])))
            return tm_platform::FillTableText(FieldRuleString(kStrCharacterNotInSet),
                                              Shown(character));
        i += length;
        ++count;
    }
    // The length is counted in characters and tested after the set check, with the upper limit
    // checked before the lower.
    if (count > maxChars) return Counted(kStrLongerThanOne, kStrLongerThan, maxChars);
    if (count < minChars) return Counted(kStrShorterThanOne, kStrShorterThan, minChars);
    return std::string();
}

std::string CheckNumberText(const std::string& value, int decimals, int maxChars) {
    std::size_t separator = std::string::npos;
    // Digits, '+' and '-' may appear anywhere; this check looks only at the kinds of characters
    // and the number of separators, not at the number's form.
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '.' || c == ',') {
            if (decimals == 0) return FieldRuleString(kStrNoDecimals);
            if (separator != std::string::npos) return FieldRuleString(kStrTwoSeparators);
            separator = i;
        } else if (!((c >= '0' && c <= '9') || c == '+' || c == '-')) {
            std::size_t length = 0;
            return tm_platform::FillTableText(FieldRuleString(kStrNotANumber),
                                              Shown(CharAt(value, i, &length)));
        }
    }
    // Digits after the separator are counted from its position, so "12,345" with 2 decimals has 3
    // and gets "more than 2 decimals".
    if (separator != std::string::npos &&
        static_cast<long long>(value.size() - separator - 1) > decimals)
        return Counted(kStrMoreDecimalsOne, kStrMoreDecimals, decimals);
    // maxChars counts the bytes of the whole text, sign and separator included.
    if (static_cast<long long>(value.size()) > maxChars)
        return Counted(kStrLongerThanOne, kStrLongerThan, maxChars);
    return std::string();
}

std::string CheckInteger(const std::string& value, long long low, long long high,
                         long long* parsed) {
    long long number = 0;
    // Negative input is allowed only when the range itself reaches below zero. With 1 to 15, "0"
    // parses but is out of range, while "-1" is not a whole number.
    if (!ParseWhole(value, low < 0, &number)) return FieldRuleString(kStrNotWhole);
    if (number < low || number > high) return RangeText(low, high);
    *parsed = number;
    return std::string();
}

std::string CheckIntegerOr(const std::string& value, long long low, long long high, long long extra,
                           long long* parsed) {
    long long number = 0;
    if (!ParseWhole(value, low < 0, &number)) return FieldRuleString(kStrNotWhole);
    // The extra value is accepted even when it lies outside low..high.
    if (number != extra && (number < low || number > high))
        return tm_platform::FillTableText(FieldRuleString(kStrOutOfRangeOr), low, high, extra);
    *parsed = number;
    return std::string();
}

std::string CheckOneOf(const std::string& value, std::initializer_list<long long> allowed,
                       long long* parsed) {
    long long number = 0;
    // Negative numbers are never accepted here.
    if (!ParseWhole(value, false, &number)) return FieldRuleString(kStrNotWhole);
    for (long long candidate : allowed) {
        if (candidate == number) {
            *parsed = number;
            return std::string();
        }
    }
    std::string list;
    std::size_t k = 0;
    // Builds a readable list, so {1, 2, 4} becomes "1, 2 or 4".
    for (long long candidate : allowed) {
        list +=
            (k == 0 ? "" : (k + 1 == allowed.size() ? " or " : ", ")) + std::to_string(candidate);
        ++k;
    }
    return tm_platform::FillTableText(FieldRuleString(kStrMustBe), list);
}

std::optional<std::int32_t> FixedPointValue(const std::string& value, int decimals) {
    long long whole = 0;
    long long fraction = 0;
    int fractionDigits = 0;
    bool negative = false;
    bool afterSeparator = false;
    // Reads the text loosely: each '-' flips the sign, '+' and any other character are ignored,
    // and a separator after the first is simply skipped.
    for (char c : value) {
        if (c == '-') {
            negative = !negative;
        } else if (c == '+') {
        } else if (c == '.' || c == ',') {
            afterSeparator = true;
        } else if (c >= '0' && c <= '9') {
            if (afterSeparator) {
                fraction = fraction * 10 + (c - '0');
                ++fractionDigits;
            } else {
                whole = whole * 10 + (c - '0');
                // The whole part is checked against the 32-bit limit at each digit, so it cannot
                // overflow long long before scaling.
                if (whole > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
            }
        }
    }
    if (fractionDigits > decimals) return std::nullopt;
    long long scale = 1;
    for (int k = 0; k < decimals; ++k) scale *= 10;
    // The fraction is padded to the given number of decimal digits, so "12,5" with 2 decimals
    // gives 12 * 100 + 50 = 1250. "1.234" with 2 decimals has already been refused above.
    for (int k = fractionDigits; k < decimals; ++k) fraction *= 10;
    long long number = whole * scale + fraction;
    if (negative) number = -number;
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(number);
}

std::string NumberText(long long value) {
    return std::to_string(value);
}

}  // namespace tm_tables
