/*
 * Rules that compare a record before and after an edit and may refuse the edit. Each rule returns
 * a RecordRefusal that names the field and carries a message; an empty one means accepted. Every
 * rule fires only when the fields it looks at have changed, so a stored record that already breaks
 * a rule passes until those fields are edited. The CheckRecord overloads run their rules in a
 * fixed order and return the first refusal. RecordRuleEnv supplies the price decimals and the
 * department count taken from the document.
 */
#include "document/RecordRules.h"

#include <cstring>

#include "conv/Conversioni.h"
#include "document/DocumentStrings.h"
#include "document/RecordNumbers.h"
#include "document/TillmateDocData.h"

namespace tm_document {

namespace {

template <std::size_t N>
std::string Text(const unsigned char (&field)[N]) {
    // Reads at most N bytes, stopping at the first zero byte.
    return CConversioni::CstrCpy(field, static_cast<int>(N));
}

template <std::size_t N>
bool Same(const unsigned char (&a)[N], const unsigned char (&b)[N]) {
    // Compares all N bytes, including those after the terminator, so a change there also counts as
    // a change.
    return std::memcmp(a, b, N) == 0;
}

// A description the register prints: something other than blanks.
template <std::size_t N>
bool Described(const unsigned char (&field)[N]) {
    // An empty text is not described either.
    for (char c : Text(field))
        if (c != ' ') return true;
    return false;
}

// A price the register charges: any digit but 0 ("", "0" and "0,00" charge nothing).
template <std::size_t N>
bool Priced(const unsigned char (&field)[N]) {
    for (char c : Text(field))
        if (c >= '1' && c <= '9') return true;
    return false;
}

// Whether a rate text lies outside 0 to 100: a minus sign before any digit but 0, or more
// than 100 in whole and decimal digits.
bool RateOutside(const std::string& rate) {
    // Trace: "-0,5" is outside (minus sign and a 5). "-0" is inside. "100,5" is outside, since
    // whole is 100 and the fraction is non-zero. "100,00" is inside. Characters other than signs,
    // separators and digits are ignored, so "abc" counts as 0.
    bool negative = false;
    bool afterSeparator = false;
    bool nonZero = false;
    bool fractionNonZero = false;
    long long whole = 0;
    for (char c : rate) {
        if (c == '-') {
            negative = true;
        } else if (c == '.' || c == ',') {
            afterSeparator = true;
        } else if (c >= '0' && c <= '9') {
            if (c != '0') nonZero = true;
            if (afterSeparator) {
                if (c != '0') fractionNonZero = true;
            } else if (whole <= 100) {
                // Growth stops once whole passes 100, which keeps it from overflowing. "12345"
                // stops at 123, which is already over 100.
                whole = whole * 10 + (c - '0');
            }
        }
    }
    if (negative && nonZero) return true;
    return whole > 100 || (whole == 100 && fractionNonZero);
}

}  // namespace

RecordRuleEnv RecordRuleEnv::Of(const CTillmateDocData& doc) {
    RecordRuleEnv env;
    // The number of decimals in a price comes from the decimalPrice option, and the department
    // limit from the number of department records.
    env.decimals = doc.m_Opzioni.decimalPrice;
    env.departmentCount = static_cast<int>(doc.m_pReparti.size());
    return env;
}

bool PriceAboveMax(const std::string& price, const std::string& max, int decimals) {
    // A price equal to the maximum is not above it. With decimals, both texts are compared as
    // floats; without, as integers.
    if (decimals != 0)
        return CConversioni::CStringToFloat(price) > CConversioni::CStringToFloat(max);
    return CConversioni::CtringToInt(price) > CConversioni::CtringToInt(max);
}

RecordRefusal CheckVatRate(const RecAliquotaIva& before, const RecAliquotaIva& after) {
    // An unchanged rate is accepted even if it lies outside 0 to 100.
    if (Same(before.rate, after.rate) || !RateOutside(Text(after.rate))) return {};
    return {"rate",
            tm_platform::FormatTableText(DocString(kStrRuleVatRate), Text(after.rate).c_str())};
}

RecordRefusal CheckDepartmentPrices(const RecReparto& before, const RecReparto& after,
                                    const RecordRuleEnv& env) {
    const bool maxChanged = !Same(before.maxAmount, after.maxAmount);
    const std::string max = Text(after.maxAmount);
    const auto check = [&](const char* name, const unsigned char(&old)[12],
                           const unsigned char(&now)[12]) -> RecordRefusal {
        // A changed maximum re-checks both prices. For example, lowering the maximum to "10" while
        // price1 stays "12" refuses price1.
        const bool changed = maxChanged || !Same(old, now);
        if (changed && PriceAboveMax(Text(now), max, env.decimals))
            return {name,
                    tm_platform::FormatTableText(DocString(kStrRulePriceAboveMax),
                                                 Text(now).c_str(), max.c_str()),
                    kPriceAboveMaxMessage};
        return {};
    };
    RecordRefusal refused = check("price1", before.price1, after.price1);
    // price1 is checked first. A refusal of price1 hides any problem with price2.
    if (!refused.Refused()) refused = check("price2", before.price2, after.price2);
    return refused;
}

RecordRefusal CheckDescribedPrice(const RecReparto& before, const RecReparto& after) {
    // Only a blank description1 paired with a charged price can be refused. A blank description
    // with both prices at zero passes.
    if (Described(after.description1) || !(Priced(after.price1) || Priced(after.price2))) return {};
    const bool priceChanged =
        !Same(before.price1, after.price1) || !Same(before.price2, after.price2);
    // Neither the prices nor description1 changed, so a stored blank-description record stays
    // accepted.
    if (!priceChanged && Same(before.description1, after.description1)) return {};
    // If no price changed, the description was blanked. Otherwise price1 is named when it changed
    // and charges, else price2. So with price1 unchanged at "5" and price2 changed to "0", the
    // refusal names price2.
    const char* field = !priceChanged ? "description1"
                        : !Same(before.price1, after.price1) && Priced(after.price1) ? "price1"
                                                                                     : "price2";
    return {field, DocString(kStrRuleDepartmentDescription)};
}

RecordRefusal CheckDescribedPrice(const RecPlu& before, const RecPlu& after) {
    if (Described(after.description) || !Priced(after.price)) return {};
    const bool priceChanged = !Same(before.price, after.price);
    if (!priceChanged && Same(before.description, after.description)) return {};
    // Names the price if it changed, otherwise the description that was blanked.
    return {priceChanged ? "price" : "description", DocString(kStrRulePluDescription)};
}

std::string PluDepartmentWhy(long long shown, const RecordRuleEnv& env) {
    // Accepts 0 up to departmentCount inclusive. The message is singular when the count is 1.
    if (shown >= 0 && shown <= env.departmentCount) return std::string();
    return tm_platform::FormatTableText(
        DocString(env.departmentCount == 1 ? kStrRulePluDepartment : kStrRulePluDepartments), shown,
        env.departmentCount);
}

RecordRefusal CheckPluDepartment(const RecPlu& before, const RecPlu& after,
                                 const RecordRuleEnv& env) {
    // The raw bytes are compared, so an unchanged department is never re-checked.
    if (before.department == after.department) return {};
    std::string why = PluDepartmentWhy(ShownOptional(after.department), env);
    if (why.empty()) return {};
    return {"department", std::move(why)};
}

RecordRefusal CheckRecord(const RecAliquotaIva& before, const RecAliquotaIva& after,
                          const RecordRuleEnv&) {
    return CheckVatRate(before, after);
}

RecordRefusal CheckRecord(const RecReparto& before, const RecReparto& after,
                          const RecordRuleEnv& env) {
    // The prices are checked against the maximum before the description rule is applied.
    RecordRefusal refused = CheckDepartmentPrices(before, after, env);
    if (!refused.Refused()) refused = CheckDescribedPrice(before, after);
    return refused;
}

RecordRefusal CheckRecord(const RecPlu& before, const RecPlu& after, const RecordRuleEnv& env) {
    RecordRefusal refused = CheckPluDepartment(before, after, env);
    if (!refused.Refused()) refused = CheckDescribedPrice(before, after);
    return refused;
}

}  // namespace tm_document
