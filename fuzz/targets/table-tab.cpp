// Tab-separated text from the clipboard, as the grids paste it: any bytes read without a
// crash, a hang or a growth beyond the text, and what is read written and read back the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tables/TabText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const tm_tables::TabRows rows = tm_tables::ReadTabText(text);
    if (rows.size() > size + 1) std::abort();
    if (tm_tables::ReadTabText(tm_tables::WriteTabText(rows)) != rows) std::abort();
    return 0;
}
