#pragma once
// The program's message texts that the pages show, with their ids in the program's string
// table, and the texts of the range check that the page data exchange shows.

#include <QString>
#include <string>

#include "platform/StringTable.h"

namespace tm_pages {

enum PageStringId : unsigned {
    kStrTillmateCaption = 61447,
    kStrRounding1 = 61495,    // "1", "5", "10", "50", "100": rounding without decimals
    kStrCopies1 = 61500,      // "1", "2"
    kStrDecimals0 = 61502,    // "0", "2"
    kStrRounding001 = 61504,  // "0.01" ... "1": rounding with decimals
    kStrBadRounding = 61509,
    kStrBadCopies = 61510,
    kStrBadDecimals = 61511,
    kStrBadHeadingMode = 61512,
    kStrBadPrintDateTime = 61513,
    kStrBadDocumentType = 61514,
    kStrPasswordTooShort = 61515,
    kStrEuro = 61516,
    kStrNoEuro = 61517,
    kStrNoVat = 61524,
    kStrNoVatCodeSelected = 61525,
    kStrPriceAboveMax = 61596,
    kStrNotHandled = 61599,
    kStrRuleRefused = 61600,
    kStrRuleKeepsValue = 61601,
    kStrHeadingTooWide = 61602,  // %d characters with the marks, %d at most
};

const tm_platform::StringTable& PageStrings();
// The text of id, or an empty string when the table has none.
std::string PageString(unsigned id);
// The text of id as the pages show it: in the user's language where it has a translation.
QString ShownPageString(unsigned id);

// The caption of the option-block messages 61509 to 61514.
inline constexpr const char* kErrorCaption = "ERROR";
// What the scrolled-message field shows on a register that has none.
inline constexpr const char* kNotSupported = "Not supported";

// The page data exchange's own messages for an integer field.
std::string IntegerExpectedText();
std::string IntegerRangeText(int min, int max);

}  // namespace tm_pages
