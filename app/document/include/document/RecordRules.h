#pragma once
// The rules that keep a record to what the register can mean: a VAT rate from 0 to 100 %, a
// PLU in one of the document's departments, a price only with a description, a department's
// prices within its maximum amount. Every way a value comes in checks them here: the editing
// pages, the grid and its paste, a table import, a sheet from the clipboard.
//
// A rule compares the record after an edit with the record before it and judges only what the
// edit changed, so that a register's own data, loaded or read from a file, is taken as it
// stands until someone edits the fields the rule is about.

#include <string>

#include "document/Records.h"

class CTillmateDocData;

namespace tm_document {

// What a rule refused: the field to blame (as the tables name it), why, and the editing page's
// own message for it when the page has one (its string id). An empty why accepts the record.
struct RecordRefusal {
    std::string field;
    std::string why;
    unsigned pageMessage = 0;

    bool Refused() const { return !why.empty(); }
};

// What the rules take from the document.
struct RecordRuleEnv {
    int decimals = 0;         // option byte 38: the price decimals
    int departmentCount = 0;  // the departments a PLU may name

    static RecordRuleEnv Of(const CTillmateDocData& doc);
};

// The department page's message for a price above the maximum amount.
inline constexpr unsigned kPriceAboveMaxMessage = 61596;

// Whether price is above max, compared as the department page compares them: as decimals
// when prices have decimals, else as integers.
bool PriceAboveMax(const std::string& price, const std::string& max, int decimals);

// Why a PLU cannot be in the department shown as `shown` (0 for none, else counted from 1);
// empty when it can.
std::string PluDepartmentWhy(long long shown, const RecordRuleEnv& env);

// The single rules.
RecordRefusal CheckVatRate(const RecAliquotaIva& before, const RecAliquotaIva& after);
RecordRefusal CheckDepartmentPrices(const RecReparto& before, const RecReparto& after,
                                    const RecordRuleEnv& env);
RecordRefusal CheckDescribedPrice(const RecReparto& before, const RecReparto& after);
RecordRefusal CheckDescribedPrice(const RecPlu& before, const RecPlu& after);
RecordRefusal CheckPluDepartment(const RecPlu& before, const RecPlu& after,
                                 const RecordRuleEnv& env);

// Every rule of a record's table, the first refusal.
RecordRefusal CheckRecord(const RecAliquotaIva& before, const RecAliquotaIva& after,
                          const RecordRuleEnv& env);
RecordRefusal CheckRecord(const RecReparto& before, const RecReparto& after,
                          const RecordRuleEnv& env);
RecordRefusal CheckRecord(const RecPlu& before, const RecPlu& after, const RecordRuleEnv& env);

}  // namespace tm_document
