#pragma once
// Why a table refuses a value for one of its fields, as the grid and the command line's
// import say it.

#include <string>

#include "platform/StringTable.h"

namespace tm_tables {

enum FieldRuleStringId : unsigned {
    kStrCharacterNotInSet = 64000,  // %s the character
    kStrLongerThanOne = 64001,      // %d (1) characters
    kStrLongerThan = 64002,         // %d characters
    kStrShorterThanOne = 64003,     // %d (1) characters
    kStrShorterThan = 64004,        // %d characters
    kStrNoDecimals = 64005,
    kStrTwoSeparators = 64006,
    kStrNotANumber = 64007,       // %s the character
    kStrMoreDecimalsOne = 64008,  // %d (1) decimals
    kStrMoreDecimals = 64009,     // %d decimals
    kStrNotWhole = 64010,
    kStrOutOfRange = 64011,    // %d lowest, %d highest
    kStrOutOfRangeOr = 64012,  // %d lowest, %d highest, %d the one beside them
    kStrMustBe = 64013,        // %s the values allowed
    kStrSignAtStart = 64014,
    kStrAmountOutOfRange = 64015,
    kStrZeroIsNone = 64016,  // %s why the value was refused
    kStrInvalidTaxNumber = 64017,
};

const tm_platform::StringTable& FieldRuleStrings();
std::string FieldRuleString(unsigned id);

}  // namespace tm_tables
