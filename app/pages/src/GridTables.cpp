#include "pages/GridTables.h"

#include <utility>

namespace tm_pages {

namespace {

struct GridTable {
    const char* name;
    const char* caption;
    std::vector<std::pair<const char*, const char*>> labels;
};

const std::vector<GridTable>& Grids() {
    static const std::vector<GridTable> grids{
        {"departments",
         "Departements",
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
         {{"description", "Description"},
          {"price", "Price"},
          {"department", "Depart Number"},
          {"singleBeat", "Single beat"}}},
        {"clients",
         "Customer",
         {{"companyHead", "Company head"},
          {"address", "Address"},
          {"fiscalCode", "C.F./P.VAT"},
          {"balance", "Balance"},
          {"vatCode", "VAT Code"}}},
        {"societies",
         "Society",
         {{"societyHead", "Society head"},
          {"address", "Address"},
          {"fiscalCode", "C.F./P.VAT"},
          {"discount", "Unconditional discound [%]"}}},
        {"conventions",
         "Convention",
         {{"description", "Description"}, {"value", "Value"}, {"society", "Society"}}},
        {"vat", "VAT Rate", {{"description", "Description"}, {"rate", "Rate [%]"}}},
        {"modifiers", "Modifier", {{"description", "Description"}, {"value", "Value [%]"}}},
        {"operators", "Operator", {{"name", "Name and surname"}}},
    };
    return grids;
}

const GridTable* Find(const std::string& table) {
    for (const GridTable& grid : Grids())
        if (table == grid.name) return &grid;
    return nullptr;
}

}  // namespace

const std::vector<std::string>& GridTableNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const GridTable& grid : Grids()) all.emplace_back(grid.name);
        return all;
    }();
    return names;
}

QString GridCaption(const std::string& table) {
    const GridTable* grid = Find(table);
    return grid ? QString::fromLatin1(grid->caption) : QString::fromStdString(table);
}

QString GridColumnLabel(const std::string& table, const std::string& field) {
    if (field == "number") return QStringLiteral("Number");
    if (const GridTable* grid = Find(table))
        for (const auto& [name, label] : grid->labels)
            if (field == name) return QString::fromLatin1(label);
    return QString::fromStdString(field);
}

}  // namespace tm_pages
