#pragma once
// A table as CSV or JSON text, and CSV or JSON text as the rows an import takes. CSV has a
// header line naming the columns; JSON is an array of objects (a settings table: one object).
// The command line and the program export and import through here, with the same texts and
// the same messages.

#include <string>
#include <vector>

#include "tables/TableIo.h"

class CTillmateDocData;

namespace tm_tables {

enum class TableFormat { Csv, Json };

// How a CSV export is written: the separator between fields (',' or ';', which spreadsheets
// that write decimal commas use), and whether the header gives each column's title beside its
// name ("Depart Number (department)"). An import reads either separator and either header.
struct CsvStyle {
    char separator = ',';
    bool titles = false;
};

// The format named by option ("csv", "json"), else by the file name's extension (.json),
// else CSV.
TableFormat ChooseFormat(const std::string& option, const std::string& fileName);

std::string ExportTable(const TableIo& table, const CTillmateDocData& doc, TableFormat format,
                        const CsvStyle& style = {});

// The rows of text; false with the problems in refusals when the text itself is malformed.
bool ParseTableInput(const std::string& text, const TableIo& table, TableFormat format,
                     std::vector<InputRow>& rows, std::vector<Refusal>& refusals);

// Reads text and imports its rows into doc when every value is accepted. Otherwise the
// document is as it was and refusals holds every problem, in the order of the text.
ImportSummary ImportTableText(const TableIo& table, CTillmateDocData& doc,
                              const std::string& text, TableFormat format,
                              std::vector<Refusal>& refusals);

// A refusal as "input:line:column: field: why" (without line and column when the problem
// has no place, without the field when it concerns no field).
std::string RefusalText(const std::string& inputName, const Refusal& refusal);

}  // namespace tm_tables
