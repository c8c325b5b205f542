/*
 * Small helpers the document commands share: the nationality list as text, CLI11 checks for
 * nationality and table names, upper-casing a known nationality, and making a path absolute.
 */
#include "DocumentText.h"

#include <filesystem>

#include "document/DocumentRules.h"
#include "platform/Paths.h"
#include "tables/TableIo.h"

namespace tm_cli {

using tm_tables::FindTable;
using tm_tables::TableNames;

std::string NationalityHelp() {
    std::string text;
    const auto& all = tm_document::Nationalities();
    // Commas between names and "or" before the last: A, B, C gives "A, B or C", and a single name
    // stands alone.
    for (std::size_t i = 0; i < all.size(); ++i)
        text += std::string(i == 0 ? "" : (i + 1 == all.size() ? " or " : ", ")) + all[i].name;
    return text;
}

CLI::Validator NationalityValidator() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            if (tm_document::FindNationality(value) == nullptr)
                return "unknown nationality \"" + value + "\"; use " + NationalityHelp();
            return std::string();
        },
        "NATIONALITY");
}

std::string CanonicalNationality(const std::string& name) {
    const tm_document::NationalityInfo* found = tm_document::FindNationality(name);
    // A name FindNationality does not know is returned unchanged.
    return found ? found->name : name;
}

CLI::Validator TableValidator() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            if (FindTable(value) == nullptr)
                return "unknown table \"" + value + "\"; use " + TableNames();
            return std::string();
        },
        "TABLE");
}

std::string AbsolutePathText(const std::string& path) {
    std::error_code ignored;
    // If absolute() fails, the error is ignored and the empty result falls back to the path as
    // given.
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    return tm_platform::PathText(absolute.empty() ? std::filesystem::path(path) : absolute);
}

}  // namespace tm_cli
