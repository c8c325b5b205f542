#pragma once
// A table as CSV or JSON text, and CSV or JSON text as the rows an import takes. CSV has a
// header line naming the columns; JSON is an array of objects (a settings table: one object).

#include <string>
#include <vector>

#include "tables/TableIo.h"

class CTillmateDocData;

namespace tm_cli {

using tm_tables::InputRow;
using tm_tables::Refusal;
using tm_tables::TableIo;

enum class TableFormat { Csv, Json };

std::string ExportTable(const TableIo& table, const CTillmateDocData& doc, TableFormat format);

// The rows of text; false with the problems in refusals when the text itself is malformed.
bool ParseTableInput(const std::string& text, const TableIo& table, TableFormat format,
                     std::vector<InputRow>& rows, std::vector<Refusal>& refusals);

}  // namespace tm_cli
