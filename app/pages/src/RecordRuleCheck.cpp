#include "pages/RecordRuleCheck.h"

namespace tm_pages {

std::string RuleRefusalText(const std::vector<tm_document::RecordRefusal>& refusals) {
    std::string text = "The register cannot take this value:";
    for (const tm_document::RecordRefusal& refused : refusals) text += "\n" + refused.why + ".";
    text += "\nThe field keeps its previous value.";
    return text;
}

}  // namespace tm_pages
