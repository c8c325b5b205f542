#pragma once
// What the program calls each table and each column on screen ("Plu", "Depart Number"): the
// captions of the editing pages and the labels of their fields, for the grid's headers and
// for files that a person reads ("Depart Number (department)").

#include <string>
#include <vector>

namespace tm_tables {

// The record tables that have a page of records, in the sheet's order.
const std::vector<std::string>& TitledRecordTables();
// The caption of the table's page ("Plu", "Customer"); the table's name when it has none.
std::string TableTitle(const std::string& table);
// The label of a field as its page shows it, without the colon ("Depart Number"); the field's
// own name for a field no page shows.
std::string ColumnTitle(const std::string& table, const std::string& column);

// Every caption and label above, for their translations.
std::vector<std::string> TitleTexts();

// A header cell a person reads that still names the column: "Depart Number (department)"; the
// name alone when the title is the name.
std::string TitledColumnHeading(const std::string& table, const std::string& column);
// The column a header cell names: "department" for "Depart Number (department)" and for
// "department".
std::string ColumnOfHeading(const std::string& heading);

}  // namespace tm_tables
