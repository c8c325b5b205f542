/*
 * Builds and reads the clipboard payloads: a whole document in the document-file layout
 * SalvaDocumento writes in clipboard mode, and one table in its block writer's layout. A document
 * of the same version is pasted through CaricaDocumento. An older one goes through
 * CaricaDocumentoSenzaNvr, and the parts its layout lacks are then put back from what the document
 * had. In both cases the destination's cover strings survive the paste. A pasted table is read
 * into a fresh vector, must end at the payload's end and keep the record rules, and only then
 * replaces the document's table.
 */
#include "document/ClipboardPayload.h"

#include <cstring>

#include "document/ClipboardFormats.h"
#include "document/DocumentBlocks.h"
#include "document/RecordNumbers.h"
#include "document/RecordRules.h"
#include "document/TillmateDoc.h"
#include "platform/Archive.h"

using tm_platform::Archive;
using tm_platform::ArchiveException;

namespace tm_document {

namespace {

// The newer option fields an older layout does not carry go back to what the document had.
void KeepNewerOptions(RecOpzioni& read, const RecOpzioni& kept, const BlockRules& source) {
    // Each test asks whether the source version's layout carries the field. When it does not, the
    // read value is replaced by the kept one.
    if (!source.FormSlip()) {
        read.dimModulo.slipHeaderLength = kept.dimModulo.slipHeaderLength;
        read.dimModulo.slipBeatLength = kept.dimModulo.slipBeatLength;
    }
    if (!source.OptionBytes43_44()) {
        read.showOnlyChange = kept.showOnlyChange;
        read.departmentStubMode = kept.departmentStubMode;
    }
    if (!source.OptionByte45()) read.showClientBalance = kept.showClientBalance;
    if (!source.ScrolledMessage()) {
        // The scrolled message is a fixed array, copied whole.
        std::memcpy(read.scrolledMessage, kept.scrolledMessage, sizeof read.scrolledMessage);
    }
    if (!source.OptionBytes86_87()) {
        read.printProgressiveGross = kept.printProgressiveGross;
        read.fiscalCodeCheck = kept.fiscalCodeCheck;
    }
}

// The cover of a document: who it is, not what it holds. A copy does not change its source's
// and a paste keeps its destination's.
struct Cover {
    // A snapshot of the seven cover strings, taken before a save or read and written back after
    // it.
    explicit Cover(const CTillmateDoc& doc)
        : nazionalita(doc.m_strCopNazionalita),
          file(doc.m_strCopFile),
          dataCreazione(doc.m_strDataCreazione),
          oraCreazione(doc.m_strOraCreazione),
          dataSalvataggio(doc.m_strDataSalvataggio),
          oraSalvataggio(doc.m_strOraSalvataggio),
          nota(doc.m_strNota) {}

    void PutBack(CTillmateDoc& doc) const {
        doc.m_strCopNazionalita = nazionalita;
        doc.m_strCopFile = file;
        doc.m_strDataCreazione = dataCreazione;
        doc.m_strOraCreazione = oraCreazione;
        doc.m_strDataSalvataggio = dataSalvataggio;
        doc.m_strOraSalvataggio = oraSalvataggio;
        doc.m_strNota = nota;
    }

    std::string nazionalita, file, dataCreazione, oraCreazione, dataSalvataggio, oraSalvataggio,
        nota;
};

// A pasted table is an edit of the document's: every record it changes keeps the record rules
// of its table, as a typed one does. What names a record in the reason ("PLU").
template <typename Rec>
bool KeepsRecordRules(const std::vector<Rec>& target, const std::vector<Rec>& table,
                      const RecordRuleEnv& env, const char* what, std::string* reason) {
    // Record types without a CheckRecord overload skip the check and always pass.
    if constexpr (requires(const Rec& r) { CheckRecord(r, r, env); }) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            // Rows past the end of the current table are checked against a default record, as new
            // records. The reason counts from 1, as in "PLU 3, field: why".
            const Rec before = i < target.size() ? target[i] : Rec{};
            const RecordRefusal refused = CheckRecord(before, table[i], env);
            if (refused.Refused()) {
                if (reason != nullptr)
                    *reason = std::string(what) + " " + std::to_string(i + 1) + ", " +
                              refused.field + ": " + refused.why;
                // The first refused record stops the paste, and the document's table is not
                // touched.
                return false;
            }
        }
    }
    return true;
}

template <typename Rec, typename Reader>
int PasteTable(std::vector<Rec>& target, Archive& ar, Reader read, const RecordRuleEnv& env,
               const char* what, std::string* reason) {
    std::vector<Rec> table;
    try {
        read(ar, table);
        // Bytes left over mean the payload is not exactly one table of this layout, so the paste
        // is refused.
        if (!ar.AtEnd()) {
            throw DocumentFormatError(std::to_string(ar.Remaining()) +
                                      " bytes follow the end of the table");
        }
    } catch (const ArchiveException& error) {
        if (reason != nullptr) *reason = error.what();
        return 0;
    }
    if (!KeepsRecordRules(target, table, env, what, reason)) return 0;
    // The swap comes after both checks, so a failed paste leaves the target as it was.
    target.swap(table);
    return 1;
}

}  // namespace

// SalvaDocumento with an empty target rewrites the cover's file name and save time; PutBack
// restores all seven cover strings.
std::vector<std::uint8_t> BuildDocumentPayload(CTillmateDoc& doc) {
    // The payload carries the cover as a save writes it; the document was not saved.
    const Cover cover(doc);
    Archive ar = Archive::ForStoring();
    doc.SalvaDocumento(ar, std::string(), true);
    cover.PutBack(doc);
    return ar.Bytes();
}

// Reads only the first three fields of the layout: the nationality, the image flag (skipped) and
// the version. The rest of the payload is not checked here.
std::optional<PayloadCover> ReadPayloadCover(const std::vector<std::uint8_t>& payload,
                                             std::string* reason) {
    Archive ar = Archive::ForLoading(payload);
    try {
        PayloadCover cover;
        cover.strNazionalita = ar.ReadString();
        ar.ReadI32();  // image flag
        cover.strVersione = ar.ReadString();
        return cover;
    } catch (const ArchiveException& error) {
        if (reason != nullptr) *reason = std::string(error.what()) + " (in the cover)";
        return std::nullopt;
    }
}

int PasteDocumentPayload(CTillmateDoc& doc, const std::vector<std::uint8_t>& payload,
                         std::string* reason) {
    // The destination's cover is taken before the read and put back only when the read succeeded.
    const Cover cover(doc);
    Archive ar = Archive::ForLoading(payload);
    // On failure CaricaDocumento has left the document as it was, so the cover needs no restoring.
    if (doc.CaricaDocumento(ar, true, reason) != 1) return 0;
    cover.PutBack(doc);
    return 1;
}

int PasteOlderDocumentPayload(CTillmateDoc& doc, const std::vector<std::uint8_t>& payload,
                              std::string* reason) {
    std::optional<PayloadCover> cover = ReadPayloadCover(payload, reason);
    if (!cover) return 0;
    // The rules of the source version, with the destination's group.
    const BlockRules source{CTillmateDocData::VersionNumber(cover->strVersione),
                            doc.Rules().groupA};

    // What the older layout may lack, kept aside. The recordings are moved out, since the
    // reader's record set takes the document's place.
    const std::string versione = doc.m_strVersione;
    const Cover own(doc);
    const std::vector<RecSocieta> societa = doc.m_pSocieta;
    const RecTiketDay tiketDay = doc.m_TiketDay;
    const RecOpzioni opzioni = doc.m_Opzioni;
    const RecCambioEuro cambio = doc.m_CambioEuro;
    CInvoiceRecordingBuffer regFatture;
    // On a failed read, the swap at the next step gives the document its buffer back.
    regFatture.Swap(doc.m_RegFatture);

    Archive ar = Archive::ForLoading(payload);
    if (doc.CaricaDocumentoSenzaNvr(ar, true, reason) != 1) {
        regFatture.Swap(doc.m_RegFatture);
        return 0;
    }

    // The document keeps its own version; the records read from the older layout now sit under it.
    doc.m_strVersione = versione;
    own.PutBack(doc);
    if (!source.SocietaTiketDay()) {
        doc.m_pSocieta = societa;
        doc.m_TiketDay = tiketDay;
    }
    KeepNewerOptions(doc.m_Opzioni, opzioni, source);
    if (!source.CambioEuro()) doc.m_CambioEuro = cambio;
    // When the source payload has no invoice recordings, the kept buffer goes back in; otherwise
    // the read one stays and the kept one is dropped.
    if (!source.RegFattureClipboard()) doc.m_RegFatture.Swap(regFatture);
    // Conventions from a layout without value or society get 0 and kNoRecord.
    for (RecConvenzione& rec : doc.m_pConvenzioni) {
        if (!source.ConventionValue()) rec.value = 0;
        if (!source.ConventionSociety()) rec.society = kNoRecord;
    }
    // The image flag is cleared after an older paste. The image buffer that
    // CaricaDocumentoSenzaNvr left in place is not touched.
    doc.m_bNvrPresente = 0;
    return 1;
}

// The table is written with the document's own rules. Codes without a table writer give nullopt.
std::optional<std::vector<std::uint8_t>> BuildSheetPayload(const CTillmateDoc& doc, int code) {
    const BlockRules rules = doc.Rules();
    Archive ar = Archive::ForStoring();
    switch (code) {
        case kSheetAliquoteIva:
            WriteAliquoteIva(ar, doc.m_pAliquoteIva, rules);
            break;
        case kSheetReparti:
            WriteReparti(ar, doc.m_pReparti, rules);
            break;
        case kSheetPlu:
            WritePlu(ar, doc.m_pPlu, rules);
            break;
        case kSheetOperatori:
            WriteOperatori(ar, doc.m_pOperatori, rules);
            break;
        case kSheetClienti:
            WriteClienti(ar, doc.m_pClienti, rules);
            break;
        case kSheetSocieta:
            WriteSocieta(ar, doc.m_pSocieta, rules);
            break;
        case kSheetModificatori:
            WriteModificatori(ar, doc.m_pModificatori, rules);
            break;
        case kSheetConvenzioni:
            WriteConvenzioni(ar, doc.m_pConvenzioni, rules);
            break;
        default:
            return std::nullopt;
    }
    return ar.Bytes();
}

int PasteSheetPayload(CTillmateDoc& doc, int code, const std::vector<std::uint8_t>& payload,
                      const BlockRules& rules, std::string* reason) {
    Archive ar = Archive::ForLoading(payload);
    // with turns a three-argument reader into the two-argument call PasteTable makes, binding the
    // source rules.
    const auto with = [&rules](auto reader) {
        return [reader, &rules](Archive& in, auto& table) { reader(in, table, rules); };
    };
    // The record rules come from the destination document, so pasted records are checked as if
    // typed there.
    const RecordRuleEnv env = RecordRuleEnv::Of(doc.Data());
    switch (code) {
        case kSheetAliquoteIva:
            return PasteTable(doc.m_pAliquoteIva, ar, with(ReadAliquoteIva), env, "VAT rate",
                              reason);
        case kSheetReparti:
            return PasteTable(doc.m_pReparti, ar, with(ReadReparti), env, "department", reason);
        case kSheetPlu:
            return PasteTable(doc.m_pPlu, ar, with(ReadPlu), env, "PLU", reason);
        case kSheetOperatori:
            return PasteTable(doc.m_pOperatori, ar, with(ReadOperatori), env, "operator", reason);
        case kSheetClienti:
            return PasteTable(doc.m_pClienti, ar, with(ReadClienti), env, "client", reason);
        case kSheetSocieta:
            return PasteTable(doc.m_pSocieta, ar, with(ReadSocieta), env, "society", reason);
        case kSheetModificatori:
            return PasteTable(doc.m_pModificatori, ar, with(ReadModificatori), env, "modifier",
                              reason);
        case kSheetConvenzioni:
            return PasteTable(doc.m_pConvenzioni, ar, with(ReadConvenzioni), env, "convention",
                              reason);
        default:
            // Options, heading, exchange and ticket day have no table to paste, so they fail here
            // with this reason.
            if (reason != nullptr) *reason = "the sheet has no table to paste";
            return 0;
    }
}

}  // namespace tm_document
