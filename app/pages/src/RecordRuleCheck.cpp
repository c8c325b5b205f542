/*
 * Builds a refusal message: a heading line, then each refusal's reason on its own line ending in a
 * full stop, then a closing line.
 */
#include "pages/RecordRuleCheck.h"

#include "pages/PageStrings.h"

namespace tm_pages {

std::string RuleRefusalText(const std::vector<tm_document::RecordRefusal>& refusals) {
    std::string text = PageString(kStrRuleRefused);
    for (const tm_document::RecordRefusal& refused : refusals) text += "\n" + refused.why + ".";
    text += "\n" + PageString(kStrRuleKeepsValue);
    return text;
}

}  // namespace tm_pages
