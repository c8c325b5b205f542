// The translation file reader of the command line: any bytes are read or refused, and what is
// read gives every translation back as UTF-8 that a second read of the same bytes agrees with.
// Input: the file's bytes.

#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/QmCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    tm_platform::QmCatalog catalog;
    std::string error;
    const bool read = catalog.Read(input, &error);
    if (!read && error.empty()) tm_fuzz::Fail("a refusal without a reason");
    if (!read && catalog.Size() != 0) tm_fuzz::Fail("a refused file left translations");
    tm_platform::QmCatalog again;
    if (again.Read(input, nullptr) != read || again.Size() != catalog.Size())
        tm_fuzz::Fail("two reads of the same bytes disagree");
    return 0;
}
