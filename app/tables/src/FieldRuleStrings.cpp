/*
 * Holds the message texts used by the field checks, keyed by string id, as printf-style templates
 * whose %s and %d slots the caller fills. Most counted messages come in a form for one and a form
 * for many, so a check can choose the right plural.
 */
#include "tables/FieldRuleStrings.h"

namespace tm_tables {

const tm_platform::StringTable& FieldRuleStrings() {
    // Built once on first use and shared by every lookup.
    static const tm_platform::StringTable table{
        {kStrCharacterNotInSet, "the character %s is not in the register's set"},
        {kStrLongerThanOne, "longer than %d character"},
        {kStrLongerThan, "longer than %d characters"},
        {kStrShorterThanOne, "shorter than %d character"},
        {kStrShorterThan, "shorter than %d characters"},
        {kStrNoDecimals, "no decimals are allowed here"},
        {kStrTwoSeparators, "more than one decimal separator"},
        {kStrNotANumber, "not a number: %s is not allowed"},
        {kStrMoreDecimalsOne, "more than %d decimal"},
        {kStrMoreDecimals, "more than %d decimals"},
        {kStrNotWhole, "not a whole number"},
        {kStrOutOfRange, "out of range (%d to %d)"},
        {kStrOutOfRangeOr, "out of range (%d to %d, or %d)"},
        {kStrMustBe, "must be %s"},
        {kStrSignAtStart, "a sign may stand only at the start"},
        {kStrAmountOutOfRange, "out of range"},
        {kStrZeroIsNone, "%s; 0 is none"},
        {kStrInvalidTaxNumber, "not a valid fiscal code or VAT number"},
    };
    return table;
}

std::string FieldRuleString(unsigned id) {
    // Returns the template unfilled; callers pass it to FillTableText when it has slots.
    return FieldRuleStrings().Get(id);
}

}  // namespace tm_tables
