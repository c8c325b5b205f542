// The translation of shown texts: a message of the program's tables filled with anything a file
// name, a port or a register's reply may hold. Whatever the text, the translator ends, and with
// translations equal to their sources it gives the text back unchanged.
// Input: the shown text.

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "fleet/FleetStrings.h"
#include "platform/ShownTexts.h"
#include "tables/FieldRuleStrings.h"
#include "transfer/PlainTexts.h"

namespace {

std::vector<tm_platform::SourceText> Sources() {
    std::vector<tm_platform::SourceText> texts = tm_transfer::PlainSourceTexts();
    for (auto& text : tm_platform::ReadableTexts("FieldRuleStrings", tm_tables::FieldRuleStrings()))
        texts.push_back(std::move(text));
    for (auto& text : tm_platform::ReadableTexts("FleetStrings", tm_fleet::FleetStrings()))
        texts.push_back(std::move(text));
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const tm_platform::ShownTextTranslator same(
        Sources(), [](const std::string&, const std::string& source) -> std::optional<std::string> {
            return source;
        });
    static const tm_platform::ShownTextTranslator marked(
        Sources(), [](const std::string&, const std::string& source) -> std::optional<std::string> {
            return "[" + source + "]";
        });
    const std::string shown(reinterpret_cast<const char*>(bytes), size);
    if (same.Translate(shown) != shown) tm_fuzz::Fail("a translation into the same words changed");
    marked.Translate(shown);
    return 0;
}
