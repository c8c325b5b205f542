// One sheet's clipboard payload, for every sheet with a format and under every version and
// group whose layout it may carry. A payload that is taken must come back unchanged through
// the writer: copied, pasted again and copied again, the second payload equals the first.
// Input: one byte for the sheet, one for the version and group, then the payload.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "document/ClipboardFormats.h"
#include "document/ClipboardPayload.h"
#include "document/DocumentRules.h"
#include "document/TillmateDoc.h"

using Bytes = std::vector<std::uint8_t>;

namespace {

const int kSheets[] = {tm_document::kSheetAliquoteIva, tm_document::kSheetReparti,
                       tm_document::kSheetPlu,         tm_document::kSheetOperatori,
                       tm_document::kSheetClienti,     tm_document::kSheetSocieta,
                       tm_document::kSheetModificatori, tm_document::kSheetConvenzioni};

// A document whose own rules are these: the version and a nationality of the group.
void SetRules(CTillmateDoc& doc, const std::string& version, bool groupA) {
    doc.m_strVersione = version;
    doc.m_nCodNazionalita = groupA ? 10 : 40;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tm_fuzz::Install& install = tm_fuzz::Install::Get(false);
    tm_fuzz::InputClock clock;
    if (size < 2) return 0;
    const int code = kSheets[data[0] % std::size(kSheets)];
    const auto& versions = tm_fuzz::Versions();
    const std::string& version = versions[(data[1] & 0x7F) % versions.size()];
    const bool groupA = (data[1] & 0x80) == 0;
    const tm_document::BlockRules rules{CTillmateDocData::VersionNumber(version), groupA};
    const Bytes payload(data + 2, data + size);

    CTillmateDoc doc(install.Environment());
    SetRules(doc, version, groupA);
    std::string reason;
    if (tm_document::PasteSheetPayload(doc, code, payload, rules, &reason) != 1) {
        if (reason.empty()) tm_fuzz::Fail("a refused payload without a reason");
        return 0;
    }

    const std::optional<Bytes> first = tm_document::BuildSheetPayload(doc, code);
    if (!first) tm_fuzz::Fail("a pasted sheet has no payload to copy");
    CTillmateDoc again(install.Environment());
    SetRules(again, version, groupA);
    if (tm_document::PasteSheetPayload(again, code, *first, rules, &reason) != 1)
        tm_fuzz::Fail("a copied sheet does not paste: " + reason);
    const std::optional<Bytes> second = tm_document::BuildSheetPayload(again, code);
    if (!second || *first != *second)
        tm_fuzz::FailDiffer("a second copy differs from the first", *first,
                            second.value_or(Bytes{}));
    return 0;
}
