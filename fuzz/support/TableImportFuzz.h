#pragma once
// The command line's table import in one format (CSV or JSON), fuzzed whole: the text is parsed
// into rows and imported into a document of a chosen nationality, new or loaded from a
// register. A refused import leaves the table as it was; an accepted one exports a text that
// imports into the same document again and exports the very same text.
// Input: one byte for the table, one for the document, then the text.

#include <cstddef>
#include <cstdint>

#include "tables/TableFormat.h"

namespace tm_fuzz {

int FuzzTableImport(const std::uint8_t* data, std::size_t size, tm_tables::TableFormat format);

}  // namespace tm_fuzz
