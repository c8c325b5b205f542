#pragma once
// The record tables the grid shows, in the order of the sheet's tabs, with the captions and
// field labels of their editing pages.

#include <QString>
#include <string>
#include <vector>

namespace tm_pages {

// The tables ("departments", "plu", ...) that have a grid, in the sheet's order.
const std::vector<std::string>& GridTableNames();
// The caption of the table's page ("Plu", "Customer").
QString GridCaption(const std::string& table);
// The label of a field as its page shows it, without the colon ("Depart Number"); the field's
// own name for a field no page shows.
QString GridColumnLabel(const std::string& table, const std::string& field);

}  // namespace tm_pages
