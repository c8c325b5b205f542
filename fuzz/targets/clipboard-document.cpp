// The whole-document clipboard payload, read both ways a paste reads it: into a document of
// the payload's own version, and into a newer document of its nationality (the older-version
// paste). A payload that is taken must come back unchanged through the writer: copied, pasted
// again and copied again, the second payload equals the first.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "document/ClipboardPayload.h"
#include "document/DocumentRules.h"
#include "document/TillmateDoc.h"

using tm_document::PasteDocumentPayload;
using Bytes = std::vector<std::uint8_t>;

namespace {

// A new document of each nationality, and its own payload, which puts it back as new.
struct NewDocument {
    std::unique_ptr<CTillmateDoc> doc;
    Bytes payload;
};

CTillmateDoc& FreshDocument(const std::string& nationality) {
    static std::map<std::string, NewDocument> made;
    NewDocument& entry = made[nationality];
    std::string reason;
    if (!entry.doc) {
        entry.doc = tm_fuzz::NewDocument(nationality);
        entry.payload = tm_document::BuildDocumentPayload(*entry.doc);
    } else if (PasteDocumentPayload(*entry.doc, entry.payload, &reason) != 1) {
        tm_fuzz::Fail("a new document's own payload does not paste back: " + reason);
    }
    return *entry.doc;
}

void CheckRoundTrip(CTillmateDoc& pasted) {
    const tm_fuzz::Install& install = tm_fuzz::Install::Get(false);
    const Bytes first = tm_document::BuildDocumentPayload(pasted);
    CTillmateDoc again(install.Environment());
    // A paste keeps the destination's own cover: give it the source's, so that only the
    // programming can make the copies differ.
    again.m_strCopNazionalita = pasted.m_strCopNazionalita;
    again.m_strCopFile = pasted.m_strCopFile;
    again.m_strDataCreazione = pasted.m_strDataCreazione;
    again.m_strOraCreazione = pasted.m_strOraCreazione;
    again.m_strDataSalvataggio = pasted.m_strDataSalvataggio;
    again.m_strOraSalvataggio = pasted.m_strOraSalvataggio;
    again.m_strNota = pasted.m_strNota;
    std::string reason;
    if (PasteDocumentPayload(again, first, &reason) != 1)
        tm_fuzz::Fail("a copied document does not paste: " + reason);
    const Bytes second = tm_document::BuildDocumentPayload(again);
    if (first != second) tm_fuzz::FailDiffer("a second copy differs from the first", first, second);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tm_fuzz::Install& install = tm_fuzz::Install::Get(false);
    tm_fuzz::InputClock clock;
    if (size == 0) return 0;
    const bool older = (data[0] & 1) != 0;
    const Bytes payload(data + 1, data + size);
    std::string reason;

    if (!older) {
        CTillmateDoc doc(install.Environment());
        if (PasteDocumentPayload(doc, payload, &reason) != 1) {
            if (reason.empty()) tm_fuzz::Fail("a refused payload without a reason");
            return 0;
        }
        CheckRoundTrip(doc);
        return 0;
    }

    // The program pastes an older payload only into a newer document of its nationality.
    const std::optional<tm_document::PayloadCover> cover =
        tm_document::ReadPayloadCover(payload, &reason);
    if (!cover) return 0;
    const tm_document::NationalityInfo* nationality =
        tm_document::FindNationality(cover->strNazionalita);
    if (nationality == nullptr) return 0;
    CTillmateDoc& doc = FreshDocument(nationality->name);
    if (CTillmateDocData::VersionNumber(cover->strVersione) >= doc.Data().GetVersionNumber())
        return 0;
    const Bytes before = tm_document::BuildDocumentPayload(doc);
    if (tm_document::PasteOlderDocumentPayload(doc, payload, &reason) != 1) {
        if (reason.empty()) tm_fuzz::Fail("a refused payload without a reason");
        const Bytes after = tm_document::BuildDocumentPayload(doc);
        if (after != before)
            tm_fuzz::FailDiffer("a refused paste changed the document", before, after);
        return 0;
    }
    if (doc.m_bNvrPresente != 0) tm_fuzz::Fail("an older paste left the image flag set");
    CheckRoundTrip(doc);
    return 0;
}
