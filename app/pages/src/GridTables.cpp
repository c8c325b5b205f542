#include "pages/GridTables.h"

#include "tables/ColumnTitles.h"

namespace tm_pages {

const std::vector<std::string>& GridTableNames() {
    return tm_tables::TitledRecordTables();
}

QString GridCaption(const std::string& table) {
    return QString::fromStdString(tm_tables::TableTitle(table));
}

QString GridColumnLabel(const std::string& table, const std::string& field) {
    return QString::fromStdString(tm_tables::ColumnTitle(table, field));
}

}  // namespace tm_pages
