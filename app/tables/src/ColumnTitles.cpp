/*
 * Maps the internal names of document tables and their columns to display captions, and turns
 * column headings back into column names. A single static list, built on first use, holds each
 * table's name, caption, a flag for record tables, and its column labels. Every public function
 * reads that list, either through Find or by walking it in order. TitledColumnHeading and
 * ColumnOfHeading form a pair: a heading of the form "Caption (name)" made by one is read back to
 * the bare name by the other.
 */
#include "tables/ColumnTitles.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace tm_tables {

namespace {

struct TitledTable {
    const char* name;
    const char* caption;
    bool records;  // a table of records with a grid
    // Pairs of column name and label, in display order; TitleTexts emits the labels in this same
    // order.
    std::vector<std::pair<const char*, const char*>> labels;
};

// The list is a function-local static, so it is built once on the first call and its elements'
// addresses stay valid for the pointers Find returns.
const std::vector<TitledTable>& Titles() {
    static const std::vector<TitledTable> tables{
        {"departments",
         "Departements",
         true,
         {{"description1", "Description 1"},
          {"description2", "Description 2"},
          {"price1", "Price 1"},
          {"price2", "Price 2"},
          {"maxAmount", "Max amount"},
          {"vat1", "VAT 1"},
          {"vat2", "VAT 2"},
          {"singleBeat", "Single beat"}}},
        {"plu",
         "Plu",
         true,
         {{"description", "Description"},
          {"price", "Price"},
          {"department", "Depart Number"},
          {"singleBeat", "Single beat"}}},
        {"clients",
         "Customer",
         true,
         {{"companyHead", "Company head"},
          {"address", "Address"},
          {"fiscalCode", "C.F./P.VAT"},
          {"balance", "Balance"},
          {"vatCode", "VAT Code"}}},
        {"societies",
         "Society",
         true,
         {{"societyHead", "Society head"},
          {"address", "Address"},
          {"fiscalCode", "C.F./P.VAT"},
          {"discount", "Unconditional discound [%]"}}},
        {"conventions",
         "Convention",
         true,
         {{"description", "Description"}, {"value", "Value"}, {"society", "Society"}}},
        {"vat", "VAT Rate", true, {{"description", "Description"}, {"rate", "Rate [%]"}}},
        {"modifiers", "Modifier", true, {{"description", "Description"}, {"value", "Value [%]"}}},
        {"operators", "Operator", true, {{"name", "Name and surname"}}},
        {"heading", "Receipt heading", false, {{"text", "Text"}}},
        {"options", "Options", false, {{"field", "Field"}, {"value", "Value"}}},
        {"messages", "Messages", true, {{"maxChars", "Characters"}, {"text", "Text"}}},
    };
    return tables;
}

// A linear search by exact, case-sensitive name that returns nullptr when no table matches;
// callers then fall back to the raw name.
const TitledTable* Find(const std::string& table) {
    for (const TitledTable& titled : Titles())
        if (table == titled.name) return &titled;
    return nullptr;
}

// True only for a non-empty run of ASCII letters, digits and underscores; the cast to unsigned
// char keeps std::isalnum defined for bytes above 127.
bool IsName(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '_';
    });
}

}  // namespace

const std::vector<std::string>& TitledRecordTables() {
    // Built once from the record tables in list order, so "heading" and "options" are left out.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const TitledTable& table : Titles())
            if (table.records) all.emplace_back(table.name);
        return all;
    }();
    return names;
}

std::string TableTitle(const std::string& table) {
    const TitledTable* titled = Find(table);
    return titled ? titled->caption : table;
}

std::string ColumnTitle(const std::string& table, const std::string& column) {
    // "number" is titled before any table lookup, so it gets the same title even for an unknown
    // table.
    if (column == "number") return "Number";
    if (const TitledTable* titled = Find(table))
        for (const auto& [name, label] : titled->labels)
            if (column == name) return label;
    // For an unknown table or column, the column's own name is the title.
    return column;
}

std::vector<std::string> TitleTexts() {
    // Collects every label a user can see: "Number" first, then each table's caption followed by
    // its labels. Shared labels such as "Description" appear once per table.
    std::vector<std::string> texts{"Number"};
    for (const TitledTable& table : Titles()) {
        texts.emplace_back(table.caption);
        for (const auto& [name, label] : table.labels) texts.emplace_back(label);
    }
    return texts;
}

std::string TitledColumnHeading(const std::string& table, const std::string& column) {
    const std::string title = ColumnTitle(table, column);
    // For example, ("vat", "rate") gives "Rate [%] (rate)", while a column with no label stays
    // "rate" with no parentheses.
    return title == column ? column : title + " (" + column + ")";
}

std::string ColumnOfHeading(const std::string& heading) {
    // Only a plain name in the last parentheses is a column's name: "Rate [%] (rate)".
    if (heading.size() < 3 || heading.back() != ')') return heading;
    const auto open = heading.rfind('(');
    if (open == std::string::npos) return heading;
    // Takes the text between the last '(' and the final ')'. For "Rate [%] (rate)", open is 9 and
    // size is 15, so substr(10, 4) is "rate". A heading such as "Price (net value)" fails IsName
    // because of the space and comes back whole.
    const std::string name = heading.substr(open + 1, heading.size() - open - 2);
    return IsName(name) ? name : heading;
}

}  // namespace tm_tables
