#include "pages/GridTables.h"

#include <QCoreApplication>

#include "tables/ColumnTitles.h"

namespace tm_pages {

const std::vector<std::string>& GridTableNames() {
    return tm_tables::TitledRecordTables();
}

QString GridCaption(const std::string& table) {
    // The captions are the tables' own texts, translated from their table "ColumnTitles".
    return QCoreApplication::translate("ColumnTitles", tm_tables::TableTitle(table).c_str());
}

QString GridColumnLabel(const std::string& table, const std::string& field) {
    return QCoreApplication::translate("ColumnTitles",
                                       tm_tables::ColumnTitle(table, field).c_str());
}

}  // namespace tm_pages
