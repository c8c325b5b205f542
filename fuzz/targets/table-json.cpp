// The command line's JSON table import (see TableImportFuzz.h).

#include "TableImportFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return tm_fuzz::FuzzTableImport(data, size, tm_tables::TableFormat::Json);
}
