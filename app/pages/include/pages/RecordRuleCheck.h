#pragma once
// The record rules of the document (document/RecordRules.h) on the editing pages: a save
// checks the record it is about to store; each field a rule refuses keeps its value from
// before the edit, and the page says why.

#include <string>
#include <vector>

#include "document/RecordRules.h"

namespace tm_pages {

// Checks after (the record as the page's controls have it) against before; every refused field
// goes back to its value in before through revert(field, after), which puts the value back into
// its control too and answers false for a field the page does not show (then after goes back
// whole). Returns the refusals, none when after was taken as it is.
template <class Rec, class Check, class Revert>
std::vector<tm_document::RecordRefusal> KeepRecordRules(const Rec& before, Rec& after, Check check,
                                                        Revert revert) {
    std::vector<tm_document::RecordRefusal> refusals;
    // Each turn puts one field back, so a record of n fields is settled in n turns.
    for (int turn = 0; turn < 16; ++turn) {
        tm_document::RecordRefusal refused = check(before, after);
        if (!refused.Refused()) return refusals;
        refusals.push_back(refused);
        if (!revert(refused.field, after)) break;
    }
    after = before;
    return refusals;
}

// What the page says of refusals: each reason, and that the field keeps its value.
std::string RuleRefusalText(const std::vector<tm_document::RecordRefusal>& refusals);

}  // namespace tm_pages
