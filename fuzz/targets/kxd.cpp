// The .kxd import into a new ITALY document. What it imports must then save and read back as
// a document file: saved, read again and saved again, the second file equals the first.

#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "document/TillmateDoc.h"
#include "platform/Archive.h"

using tm_platform::Archive;

namespace {

std::vector<std::uint8_t> Save(CTillmateDoc& doc) {
    Archive ar = Archive::ForStoring();
    doc.SalvaDocumento(ar, "/fuzz/imported.kxn", false);
    return ar.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tm_fuzz::Install& install = tm_fuzz::Install::Get(false);
    tm_fuzz::InputClock clock;

    auto doc = tm_fuzz::NewDocument("ITALY");
    const std::vector<std::uint8_t> before = Save(*doc);
    Archive input = Archive::ForLoading(std::vector<std::uint8_t>(data, data + size));
    std::string reason;
    if (doc->ImportaKxd(input, &reason) != 1) {
        if (reason.empty()) tm_fuzz::Fail("a refused file without a reason");
        // A refused import leaves the document as it was.
        const std::vector<std::uint8_t> after = Save(*doc);
        if (after != before)
            tm_fuzz::FailDiffer("a refused import changed the document", before, after);
        return 0;
    }

    const std::vector<std::uint8_t> first = Save(*doc);
    CTillmateDoc again(install.Environment());
    Archive written = Archive::ForLoading(first);
    if (again.CaricaDocumento(written, false, &reason) != 1)
        tm_fuzz::Fail("the reader refuses the imported document's file: " + reason);
    const std::vector<std::uint8_t> second = Save(again);
    if (first != second) tm_fuzz::FailDiffer("a second save differs from the first", first, second);
    return 0;
}
