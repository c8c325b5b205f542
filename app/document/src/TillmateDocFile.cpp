// The document files: the .kxn writer and reader and the .kxd import.

#include <new>

#include "TillmateDocInternal.h"
#include "document/DocumentBlocks.h"
#include "document/DocumentStrings.h"
#include "document/TillmateDoc.h"
#include "platform/Paths.h"
#include "platform/StringTable.h"

using namespace tm_document;
using tm_platform::Archive;
using tm_platform::ArchiveException;

// What a document file holds, read aside until the whole file was read.
struct CTillmateDoc::FileContent {
    std::string strNazionalita;
    // Only 0 or 1 after ReadKxn, which rejects any other value.
    int bNvrPresente = 0;
    std::string strCopNazionalita;
    std::string strCopFile;
    std::string strDataCreazione;
    std::string strOraCreazione;
    std::string strDataSalvataggio;
    std::string strOraSalvataggio;
    std::string strNota;
    // The sizes from the header, forced to 0 when the flag is 0. ReadNvrPart checks each against
    // the size stored before its block.
    int nDimNvrFile = 0;
    int nDimIndFile = 0;
    // Version, nationality code, records, image and index.
    CTillmateDocData data;
    // Where the reader is, for the message of a file that ends early.
    const char* section = "the cover";
};

namespace {

// An outside text as a message shows it: quoted, control characters as '?', at most 40
// characters.
std::string Quoted(const std::string& text) {
    constexpr std::size_t kShown = 40;
    // A 50-character name shows as its first 40 characters plus "...", inside double quotes.
    std::string shown = text.substr(0, kShown);
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    }
    if (text.size() > kShown) shown += "...";
    return "\"" + shown + "\"";
}

int ReadNonNegative(Archive& ar, const char* what) {
    // Throws DocumentFormatError naming what was read, so callers can use the value as a size or
    // offset.
    const std::int32_t value = ar.ReadI32();
    if (value < 0) {
        throw DocumentFormatError(std::string("the ") + what + " is negative (" +
                                  std::to_string(value) + ")");
    }
    return value;
}

}  // namespace

// ---------------------------------------------------------------- writer

void CTillmateDoc::SalvaDocumento(Archive& ar, const std::string& strTarget, bool bClipboard) {
    // Writes the cover, then the tables in a fixed order, then the optional blocks the rules
    // allow, then the index and image when withNvr. ReadKxn reads in exactly this order, so both
    // must change together. The copy file, save date and time and copy nationality are updated as
    // they are written.
    WaitCursor(true);
    const BlockRules rules = Rules();
    // A flag without an image and index to go with it would make a file no reader accepts.
    const bool withNvr = m_bNvrPresente != 0 && m_GestIndNvr.GetRawSize() > 0 &&
                         m_GestIndNvr.IsCreated() && m_CopiaNvr.GetSize() > 0;
    const int flag = withNvr ? 1 : 0;

    // The nationality and image flag come first because the reader checks both before reading the
    // version.
    ar.WriteString(m_strNazionalita);
    ar.WriteI32(flag);

    m_strCopFile = strTarget;
    m_strDataSalvataggio = CurrentDateText();
    m_strOraSalvataggio = CurrentTimeText();
    m_strCopNazionalita = m_strNazionalita;
    ar.WriteString(m_strVersione);
    ar.WriteString(m_strCopNazionalita);
    ar.WriteString(m_strCopFile);
    ar.WriteString(m_strDataCreazione);
    ar.WriteString(m_strOraCreazione);
    ar.WriteString(m_strDataSalvataggio);
    ar.WriteString(m_strOraSalvataggio);
    ar.WriteString(m_strNota);
    m_bNvrPresenteFile = flag;
    // The flag is written a second time, and the reader rejects a file whose two flags differ.
    ar.WriteI32(m_bNvrPresenteFile);
    // Without an image, both sizes are written as 0.
    m_nDimNvrFile = withNvr ? static_cast<int>(m_CopiaNvr.GetSize()) : 0;
    m_nDimIndFile = withNvr ? m_GestIndNvr.GetRawSize() : 0;
    ar.WriteI32(m_nDimNvrFile);
    ar.WriteI32(m_nDimIndFile);

    WriteAliquoteIva(ar, m_pAliquoteIva, rules);
    WriteReparti(ar, m_pReparti, rules);
    WritePlu(ar, m_pPlu, rules);
    WriteOperatori(ar, m_pOperatori, rules);
    WriteClienti(ar, m_pClienti, rules);
    if (rules.SocietaTiketDay()) {
        WriteSocieta(ar, m_pSocieta, rules);
        WriteTiketDay(ar, m_TiketDay);
    }
    WriteModificatori(ar, m_pModificatori, rules);
    WriteConvenzioni(ar, m_pConvenzioni, rules);
    WriteOpzioni(ar, m_Opzioni, rules);
    WriteIntestazione(ar, m_Intestazione);
    if (rules.CambioEuro()) WriteCambioEuro(ar, m_CambioEuro);
    // Whether the invoice block is written depends on the target: the clipboard or a file.
    if (bClipboard ? rules.RegFattureClipboard() : rules.RegFattureFile()) {
        m_RegFatture.Serialize(ar);
    }

    if (withNvr) {
        // The index size and bytes come before the image size and bytes. The reader needs the
        // index first to know the image size to expect.
        ar.WriteI32(m_GestIndNvr.GetRawSize());
        ar.WriteBytes(m_GestIndNvr.GetRawBlock(),
                      static_cast<std::size_t>(m_GestIndNvr.GetRawSize()));
        ar.WriteI32(static_cast<std::int32_t>(m_CopiaNvr.GetSize()));
        ar.WriteBytes(m_CopiaNvr.GetpBuf(), m_CopiaNvr.GetSize());
        if (rules.MessageOffset()) ar.WriteI32(m_offsetMessaggi);
        // The recordings go into the image only now: the file keeps them in their own block.
        if (rules.RegFattureInImage()) m_Data.SaveRegFattureToNvr();
    }
    WaitCursor(false);
}

int CTillmateDoc::Save(const std::filesystem::path& path) {
    // The absolute path is what the cover records as the copy file.
    const std::string target = tm_platform::PathText(std::filesystem::absolute(path));
    // A save that does not reach the disk leaves the cover as it was.
    const std::string oldCopFile = m_strCopFile;
    const std::string oldData = m_strDataSalvataggio;
    const std::string oldOra = m_strOraSalvataggio;

    // The whole file is built in memory before any write. A failed write then only has to restore
    // the three cover fields.
    Archive ar = Archive::ForStoring();
    SalvaDocumento(ar, target, false);
    std::string error;
    if (!tm_platform::WriteFileAtomically(path, ar.Bytes(), &error)) {
        m_strCopFile = oldCopFile;
        m_strDataSalvataggio = oldData;
        m_strOraSalvataggio = oldOra;
        ShowError(kStrFileNotSaved, tm_platform::PathText(path), error);
        return 0;
    }
    // Only a write that succeeded clears the modified flag.
    m_bModified = false;
    return 1;
}

// ---------------------------------------------------------------- reader

void CTillmateDoc::ReadKxn(Archive& ar, FileContent& content, bool bClipboard, bool bWithNvr) {
    // Reads only into content, never into the document, so a failure leaves the open document
    // unchanged. section changes before each block so an early end can name the block.
    CTillmateDocData& data = content.data;
    content.section = "the cover";
    content.strNazionalita = ar.ReadString();
    // The nationality and the version must both be known before any table is read, since together
    // they decide the block rules.
    const NationalityInfo* nationality = FindNationality(content.strNazionalita);
    if (nationality == nullptr) {
        throw DocumentFormatError("the nationality " + Quoted(content.strNazionalita) +
                                  " is not known");
    }
    content.bNvrPresente = ar.ReadI32();
    if (content.bNvrPresente != 0 && content.bNvrPresente != 1) {
        throw DocumentFormatError("the image flag holds " + std::to_string(content.bNvrPresente));
    }
    data.m_strVersione = ar.ReadString();
    if (!IsKnownVersion(data.m_strVersione)) {
        throw DocumentFormatError("the data version " + Quoted(data.m_strVersione) +
                                  " is not known");
    }
    content.strCopNazionalita = ar.ReadString();
    // The code comes from the nationality table, not from the file.
    data.m_nCodNazionalita = nationality->code;
    content.strCopFile = ar.ReadString();
    content.strDataCreazione = ar.ReadString();
    content.strOraCreazione = ar.ReadString();
    content.strDataSalvataggio = ar.ReadString();
    content.strOraSalvataggio = ar.ReadString();
    content.strNota = ar.ReadString();
    if (ar.ReadI32() != content.bNvrPresente) {
        throw DocumentFormatError("the two image flags of the file disagree");
    }
    content.nDimNvrFile = ReadNonNegative(ar, "image size");
    content.nDimIndFile = ReadNonNegative(ar, "index size");
    // Without an image, the header sizes are ignored and kept as 0.
    if (content.bNvrPresente == 0) {
        content.nDimNvrFile = 0;
        content.nDimIndFile = 0;
    }

    const BlockRules rules{data.GetVersionNumber(), data.IsGroupA()};
    content.section = "the VAT rate table";
    ReadAliquoteIva(ar, data.m_pAliquoteIva, rules);
    content.section = "the department table";
    ReadReparti(ar, data.m_pReparti, rules);
    content.section = "the PLU table";
    ReadPlu(ar, data.m_pPlu, rules);
    content.section = "the operator table";
    ReadOperatori(ar, data.m_pOperatori, rules);
    content.section = "the client table";
    ReadClienti(ar, data.m_pClienti, rules);
    if (rules.SocietaTiketDay()) {
        content.section = "the society table";
        ReadSocieta(ar, data.m_pSocieta, rules);
        content.section = "the ticket day";
        ReadTiketDay(ar, data.m_TiketDay);
    }
    content.section = "the modifier table";
    ReadModificatori(ar, data.m_pModificatori, rules);
    content.section = "the convention table";
    ReadConvenzioni(ar, data.m_pConvenzioni, rules);
    content.section = "the option block";
    ReadOpzioni(ar, data.m_Opzioni, rules);
    content.section = "the heading";
    ReadIntestazione(ar, data.m_Intestazione);
    if (rules.CambioEuro()) {
        content.section = "the euro exchange";
        ReadCambioEuro(ar, data.m_CambioEuro);
    }
    if (bClipboard ? rules.RegFattureClipboard() : rules.RegFattureFile()) {
        content.section = "the invoice recording block";
        data.m_RegFatture.Serialize(ar);
    }
    // The image part is read only when it is requested and flagged. Otherwise any bytes after the
    // tables stay unread.
    if (bWithNvr && content.bNvrPresente != 0) ReadNvrPart(ar, content);
}

void CTillmateDoc::ReadNvrPart(Archive& ar, FileContent& content) {
    CTillmateDocData& data = content.data;
    // Sizes are checked before anything is allocated. The index size must match the header, be
    // non-zero, stay within kMaxRawSize, be a multiple of kEntrySize and fit in the bytes left.
    // The image size taken from the index must then equal both the header's size and the stored
    // size.
    const BlockRules rules{data.GetVersionNumber(), data.IsGroupA()};

    content.section = "the address index";
    const int nInd = ReadNonNegative(ar, "address index size");
    if (nInd != content.nDimIndFile) {
        throw DocumentFormatError("the address index holds " + std::to_string(nInd) +
                                  " bytes where the file's header says " +
                                  std::to_string(content.nDimIndFile));
    }
    if (nInd == 0 || nInd > CKx400GestIndNvr::kMaxRawSize ||
        nInd % CKx400GestIndNvr::kEntrySize != 0) {
        throw DocumentFormatError("the address index size " + std::to_string(nInd) +
                                  " is not a valid index size");
    }
    if (static_cast<std::size_t>(nInd) > ar.Remaining()) {
        throw ArchiveException("unexpected end of file while reading the address index");
    }
    // An allocation failure is shown to the user and also ends the read as a format error.
    if (!data.m_GestIndNvr.InitCKx400GestIndNvr(data.m_hWnd, data.m_strDirApp, nInd)) {
        tm_platform::ShowMessage(DocString(kStrIndexAllocError), DocString(kStrTillmateCaption),
                                 tm_platform::PromptIcon::Error, tm_platform::PromptButtons::Ok,
                                 data.m_hWnd);
        throw DocumentFormatError("there is no memory for the address index");
    }
    ar.ReadBytes(data.m_GestIndNvr.GetRawBlock(), static_cast<std::size_t>(nInd));
    // CreateStructInd must find the image's start and end. Only then does GetImageSize give the
    // size checked below.
    if (data.m_GestIndNvr.CreateStructInd() != 1) {
        throw DocumentFormatError("the address index has no valid start and end of the image");
    }

    content.section = "the image";
    const int nNvr = ReadNonNegative(ar, "image size");
    if (nNvr != content.nDimNvrFile) {
        throw DocumentFormatError("the image holds " + std::to_string(nNvr) +
                                  " bytes where the file's header says " +
                                  std::to_string(content.nDimNvrFile));
    }
    if (nNvr != data.m_GestIndNvr.GetImageSize()) {
        throw DocumentFormatError("the image holds " + std::to_string(nNvr) +
                                  " bytes where its address index needs " +
                                  std::to_string(data.m_GestIndNvr.GetImageSize()));
    }
    if (static_cast<std::size_t>(nNvr) > ar.Remaining()) {
        throw ArchiveException("unexpected end of file while reading the image");
    }
    if (data.m_CopiaNvr.InitANewBufferSize(static_cast<unsigned>(nNvr), 0) != 1) {
        tm_platform::ShowMessage(DocString(kStrImageAllocError), DocString(kStrTillmateCaption),
                                 tm_platform::PromptIcon::Error, tm_platform::PromptButtons::Ok,
                                 data.m_hWnd);
        throw DocumentFormatError("there is no memory for the image");
    }
    ar.ReadBytes(data.m_CopiaNvr.GetpBuf(), static_cast<std::size_t>(nNvr));
    // Binds the new index to the image just read. Message and invoice loading depend on this
    // binding.
    if (data.BindNvr() != 1) {
        throw DocumentFormatError("the image does not fit its address index");
    }
    data.m_bNvrPresente = 1;

    if (rules.MessageOffset()) {
        content.section = "the message offset";
        const int offset = ReadNonNegative(ar, "message offset");
        // The offset must lie inside the image, and the messages there must load.
        if (offset >= nNvr || data.LoadMessaggiFromOffset(offset) != 1) {
            throw DocumentFormatError("the message area at offset " + std::to_string(offset) +
                                      " does not lie in the image");
        }
    }
    // The image's own area holds the recordings as the register last had them.
    if (rules.RegFattureInImage()) data.LoadRegFattureFromNvr();
}

// Reads into a fresh FileContent that carries the document's window and directory, and turns each
// failure type into a reason. Only after a full read does it swap the records, and the image when
// bWithNvr, into m_Data and copy the cover. The old contents leave with content.
int CTillmateDoc::LoadArchive(Archive& ar, bool bClipboard, bool bWithNvr, std::string* reason) {
    if (!ar.IsLoading()) return 0;
    FileContent content;
    content.data.m_hWnd = m_hWnd;
    content.data.m_strDirApp = m_Env.strDirApp;
    try {
        ReadKxn(ar, content, bClipboard, bWithNvr);
    } catch (const DocumentFormatError& error) {
        if (reason != nullptr) *reason = error.what();
        return 0;
    } catch (const ArchiveException& error) {
        // Archive errors get the section appended, for example "(in the PLU table)".
        if (reason != nullptr)
            *reason = std::string(error.what()) + " (in " + content.section + ")";
        return 0;
    } catch (const CReleaseAssertion&) {
        if (reason != nullptr)
            *reason = std::string("an internal check failed in ") + content.section;
        return 0;
    }

    m_strNazionalita = content.strNazionalita;
    m_Data.SwapRecords(content.data);
    if (bWithNvr) m_Data.SwapNvr(content.data);
    m_strCopNazionalita = content.strCopNazionalita;
    m_strCopFile = content.strCopFile;
    m_strDataCreazione = content.strDataCreazione;
    m_strOraCreazione = content.strOraCreazione;
    m_strDataSalvataggio = content.strDataSalvataggio;
    m_strOraSalvataggio = content.strOraSalvataggio;
    m_strNota = content.strNota;
    m_bNvrPresenteFile = content.bNvrPresente;
    m_nDimNvrFile = content.nDimNvrFile;
    m_nDimIndFile = content.nDimIndFile;
    return 1;
}

int CTillmateDoc::CaricaDocumento(Archive& ar, bool bClipboard, std::string* reason) {
    return LoadArchive(ar, bClipboard, true, reason);
}

// Takes the file's records but keeps the document's own image, index and messages.
int CTillmateDoc::CaricaDocumentoSenzaNvr(Archive& ar, bool bClipboard, std::string* reason) {
    return LoadArchive(ar, bClipboard, false, reason);
}

int CTillmateDoc::Open(const std::filesystem::path& path) {
    // Reads the whole file first. Read and load failures share one message that carries the
    // reason.
    m_hWnd = m_Env.hWndMain;
    std::string error;
    auto bytes = tm_platform::ReadWholeFile(path, &error);
    if (!bytes) {
        ShowError(kStrFileNotRead, tm_platform::PathText(path), error);
        return 0;
    }
    Archive ar = Archive::ForLoading(std::move(*bytes));
    WaitCursor(true);
    const int loaded = CaricaDocumento(ar, false, &error);
    WaitCursor(false);
    if (!loaded) {
        ShowError(kStrFileNotRead, tm_platform::PathText(path), error);
        return 0;
    }
    // A configuration that does not load leaves the document open as read; it is not new
    // however, so nothing can be imported over what the file held.
    ApplicaNazionalita();
    m_bNuovo = 0;
    m_bModified = false;
    return 1;
}

// ---------------------------------------------------------------- .kxd import

bool CTillmateDoc::CanImportKxd() const {
    const NationalityInfo* nationality = FindNationality(m_strNazionalita);
    // Only a new document whose nationality has code 10 may import. Code 10 is the code ImportaKxd
    // itself sets together with ITALY.
    return nationality != nullptr && nationality->code == 10 && m_bNuovo == 1;
}

int CTillmateDoc::ImportaKxd(Archive& ar, std::string* reason) {
    if (!ar.IsLoading()) return 0;
    WaitCursor(true);
    // Read aside at the document's own counts; the document takes the lot at the end.
    std::vector<RecAliquotaIva> aliquote(m_pAliquoteIva.size());
    std::vector<RecReparto> reparti(m_pReparti.size());
    std::vector<RecPlu> plu(m_pPlu.size());
    std::vector<RecOperatore> operatori(m_pOperatori.size());
    std::vector<RecCliente> clienti(m_pClienti.size());
    std::vector<RecModificatore> modificatori(m_pModificatori.size());
    std::vector<RecConvenzione> convenzioni(m_pConvenzioni.size());
    RecOpzioni opzioni = m_Opzioni;
    HeadingLines intestazione = m_Intestazione;
    std::string cover[6];
    const char* section = "the cover";
    try {
        const std::string version = ar.ReadString();
        if (!IsKnownVersion(version)) {
            throw DocumentFormatError("the data version " + Quoted(version) + " is not known");
        }
        // A .kxd carries no nationality, so its rules count as group A.
        const BlockRules rules{CTillmateDocData::VersionNumber(version), true};
        // Six cover texts follow, then three integers that are read and discarded.
        for (std::string& text : cover) text = ar.ReadString();
        for (int i = 0; i < 3; ++i) ar.ReadI32();
        section = "the VAT rate table";
        for (auto& rec : aliquote) ReadRecord(ar, rec);
        section = "the department table";
        for (auto& rec : reparti) ReadRecord(ar, rec);
        section = "the PLU table";
        for (auto& rec : plu) ReadRecord(ar, rec);
        section = "the operator table";
        for (auto& rec : operatori) ReadRecord(ar, rec);
        section = "the client table";
        // Files before version 13 hold kCountClientiKxdOld clients. Records past the document's
        // count are read and dropped. Missing clients get DefaultCliente placeholders numbered
        // from inFile + 1.
        const std::size_t inFile = rules.v >= 13 ? kCountClienti : kCountClientiKxdOld;
        for (std::size_t i = 0; i < inFile; ++i) {
            RecCliente rec{};
            ReadRecord(ar, rec);
            if (i < clienti.size()) clienti[i] = rec;
        }
        for (std::size_t i = inFile; i < clienti.size(); ++i) {
            clienti[i] = DefaultCliente(static_cast<int>(i + 1));
        }
        section = "the modifier table";
        for (auto& rec : modificatori) ReadRecord(ar, rec);
        section = "the convention table";
        // Only the 20-byte descriptions come from the file. Value and society get the same values
        // as a new document.
        for (auto& rec : convenzioni) {
            ReadText(ar, rec.description, 20, "convention description");
            rec.value = 0;
            rec.society = 255;
        }
        section = "the option block";
        ReadOpzioniKxd(ar, opzioni, rules);
        section = "the heading";
        ReadIntestazione(ar, intestazione);
    } catch (const DocumentFormatError& error) {
        WaitCursor(false);
        if (reason != nullptr) *reason = error.what();
        return 0;
    } catch (const ArchiveException& error) {
        WaitCursor(false);
        if (reason != nullptr) *reason = std::string(error.what()) + " (in " + section + ")";
        return 0;
    }

    // Commits only after a full read. It sets the ITALY nationality with code 10 and clears every
    // image flag and size, since a .kxd has no image.
    m_strNazionalita = "ITALY";
    m_bNvrPresente = 0;
    m_nCodNazionalita = 10;
    m_strCopFile = cover[0];
    m_strDataCreazione = cover[1];
    m_strOraCreazione = cover[2];
    m_strDataSalvataggio = cover[3];
    m_strOraSalvataggio = cover[4];
    m_strNota = cover[5];
    m_bNvrPresenteFile = 0;
    m_nDimNvrFile = 0;
    m_nDimIndFile = 0;
    m_pAliquoteIva.swap(aliquote);
    m_pReparti.swap(reparti);
    m_pPlu.swap(plu);
    m_pOperatori.swap(operatori);
    m_pClienti.swap(clienti);
    m_pModificatori.swap(modificatori);
    m_pConvenzioni.swap(convenzioni);
    m_Opzioni = opzioni;
    m_Intestazione = intestazione;
    // Reloads paths and configuration for that nationality, then clears the new mark, so a second
    // import is refused.
    ApplicaNazionalita();
    m_bNuovo = 0;
    WaitCursor(false);
    return 1;
}

int CTillmateDoc::ImportKxd(const std::filesystem::path& path) {
    // Refuses with a message unless CanImportKxd holds. Read and format failures share one message
    // that carries the reason.
    if (!CanImportKxd()) {
        tm_platform::ShowMessage(DocString(kStrKxdNotAllowed), DocString(kStrTillmateCaption),
                                 tm_platform::PromptIcon::Error, tm_platform::PromptButtons::Ok,
                                 m_hWnd);
        return 0;
    }
    std::string error;
    auto bytes = tm_platform::ReadWholeFile(path, &error);
    if (!bytes) {
        ShowError(kStrKxdNotImported, tm_platform::PathText(path), error);
        return 0;
    }
    Archive ar = Archive::ForLoading(std::move(*bytes));
    if (!ImportaKxd(ar, &error)) {
        ShowError(kStrKxdNotImported, tm_platform::PathText(path), error);
        return 0;
    }
    // A successful import counts as a change that is not yet saved.
    SetModifiedFlag();
    return 1;
}
