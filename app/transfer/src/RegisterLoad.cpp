/*
 * Loads a register's memory into a staged copy of the document and moves it into the live document
 * only at the end. The staged data starts with the live document's window, folder, nationality and
 * version. The expected sequence is: the release check sets the version, then the index and the
 * image are loaded through CNvrTransfer, then Convert turns them into records, then Commit swaps
 * them in. Until Commit, the load changes nothing in the live document except the printer's
 * lost-line text.
 */
#include "transfer/RegisterLoad.h"

#include <algorithm>
#include <utility>

#include "conv/ReleaseAssertion.h"
#include "transfer/NvrTransfer.h"
#include "transfer/PrintersKx400.h"
#include "transfer/ReleaseVersion.h"
#include "transfer/TransferStrings.h"

using namespace tm_transfer;
using tm_platform::PromptButtons;
using tm_platform::PromptIcon;

namespace {

// Same-sized tables are copied in place, so that whoever holds a table's storage (a page)
// keeps seeing the document's records.
template <typename Record>
void CopyTable(const std::vector<Record>& from, std::vector<Record>& to) {
    if (to.size() == from.size())
        std::copy(from.begin(), from.end(), to.begin());
    else
        to = from;
}

// Record tables go through CopyTable; the single-value settings are assigned whole.
void CopyRecords(const CTillmateDocData& from, CTillmateDocData& to) {
    CopyTable(from.m_pPlu, to.m_pPlu);
    CopyTable(from.m_pAliquoteIva, to.m_pAliquoteIva);
    CopyTable(from.m_pClienti, to.m_pClienti);
    CopyTable(from.m_pConvenzioni, to.m_pConvenzioni);
    CopyTable(from.m_pModificatori, to.m_pModificatori);
    CopyTable(from.m_pOperatori, to.m_pOperatori);
    CopyTable(from.m_pReparti, to.m_pReparti);
    CopyTable(from.m_pSocieta, to.m_pSocieta);
    to.m_Intestazione = from.m_Intestazione;
    to.m_Opzioni = from.m_Opzioni;
    to.m_CambioEuro = from.m_CambioEuro;
    to.m_TiketDay = from.m_TiketDay;
    to.m_RegFatture = from.m_RegFatture;
}

}  // namespace

CRegisterLoad::CRegisterLoad(CPrintersKx400& printer, CTillmateDocData& document,
                             tm_transfer::TransferContext& context)
    : m_Printer(printer), m_Doc(document), m_Context(context) {
    m_Staged.m_hWnd = document.m_hWnd;
    m_Staged.m_strDirApp = document.m_strDirApp;
    m_Staged.m_nCodNazionalita = document.m_nCodNazionalita;
    m_Staged.m_strVersione = document.m_strVersione;
    // A disconnect during this load is explained with the load's own text.
    printer.SetLineLostMeaning(TransferString(kStrLineLostLoad));
}

// True only when the release maps to a version that passes the compatibility check. A user stop,
// or a release failure already told, gives false with no new message.
bool CRegisterLoad::CheckRelease() {
    const std::string release = m_Printer.GetReleaseSwKx400();
    // A register that could not be reached was reported by the synchronisation; what follows
    // from it (no release, no version) is no news to the user.
    if (release == CPrintersKx400::kError && m_Printer.FailureTold()) return false;
    const tm_platform::PromptOwner owner = m_Context.Owner();
    const std::string version = DataVersionFromRelease(release, m_Staged.m_nCodNazionalita, owner);
    if (version == kVersionError) {
        // An invalid release text was reported already; a release no version manages is
        // reported here.
        if (ReleaseNumber(release) >= 0) ShowReleaseNotManaged(owner);
        return false;
    }
    if (version == kVersionStopByUser) return false;
    m_Staged.m_strVersione = version;
    return CheckReleaseCompatibility(version, release, m_Staged.m_nCodNazionalita, owner) != 0;
}

bool CRegisterLoad::LoadIndex() {
    CNvrTransfer transfer(m_Printer, m_Staged, m_Context);
    return transfer.LoadIndexFromKx400() != 0;
}

int CRegisterLoad::ImageSize() {
    return m_Staged.m_GestIndNvr.IsCreated() ? m_Staged.m_GestIndNvr.GetImageSize() : 0;
}

int CRegisterLoad::BlockSteps() {
    // Whole blocks plus one: an image of exactly two blocks gives 3 steps, two and a half blocks
    // also gives 3, and an empty image gives 1.
    return ImageSize() / CNvrTransfer::kBlockSize + 1;
}

bool CRegisterLoad::LoadImage() {
    CNvrTransfer transfer(m_Printer, m_Staged, m_Context);
    return transfer.LoadDataToKx400() != 0;
}

// The staged data first receives the document's records. With overlap, those records are kept;
// only messages (unless the document has its own) and the invoice register come from the image.
// The register is written into the image when the document holds its buffer, and read from the
// image otherwise. Without overlap, every record is converted from the image.
bool CRegisterLoad::Convert(bool overlap) {
    CTillmateDocData& data = m_Staged;
    if (!data.m_GestIndNvr.IsBound()) {
        FailConversion();
        return false;
    }
    CopyRecords(m_Doc, data);
    bool converted = true;
    try {
        if (overlap) {
            // The document keeps its records (and its message table, when it has one).
            m_bKeepDocMessages = m_Doc.m_bMessaggiPresenti != 0;
            if (!m_bKeepDocMessages) converted = data.LoadMessaggiFromNvr() != 0;
            if (converted && data.HasRegFatture()) {
                converted = data.m_RegFatture.HasBuffer() ? data.SaveRegFattureToNvr() != 0
                                                          : data.LoadRegFattureFromNvr() != 0;
            }
        } else {
            m_bKeepDocMessages = false;
            converted = data.ConvertNvrToDoc() != 0 && data.LoadMessaggiFromNvr() != 0;
            if (converted && data.HasRegFatture()) converted = data.LoadRegFattureFromNvr() != 0;
        }
    } catch (const CReleaseAssertion&) {
        converted = false;
    }
    // An unbound index, a failed step or a release assertion all end with the same single message.
    if (!converted) FailConversion();
    return converted;
}

void CRegisterLoad::FailConversion() {
    tm_platform::PromptRequest request;
    request.owner = m_Context.Owner();
    request.caption = TransferString(kStrTillmateCaption);
    request.text = TransferString(kStrLoadError) + "\n" + TransferString(kStrLoadNotConverted);
    request.icon = PromptIcon::Error;
    m_Context.Ask(request);
    m_Context.Log("[CTillmateView::LoadJob()] " + TransferString(kStrLoadNotConverted));
}

// Swapping puts the document's old image and index into the staged data. Message data moves only
// when Convert did not keep the document's own. Records copied back with CopyTable keep the
// storage of same-sized tables. The view is then asked to refresh.
void CRegisterLoad::Commit() {
    using std::swap;
    CTillmateDocData& doc = m_Doc;
    CTillmateDocData& staged = m_Staged;
    // The image moves with its index, which stays bound to the same bytes.
    doc.m_GestIndNvr.Swap(staged.m_GestIndNvr);
    swap(doc.m_CopiaNvr, staged.m_CopiaNvr);
    if (!m_bKeepDocMessages) {
        doc.m_GestMessaggi.Swap(staged.m_GestMessaggi);
        swap(doc.m_offsetMessaggi, staged.m_offsetMessaggi);
        swap(doc.m_bMessaggiModificati, staged.m_bMessaggiModificati);
        swap(doc.m_bMessaggiPresenti, staged.m_bMessaggiPresenti);
    }
    CopyRecords(staged, doc);
    doc.m_strVersione = staged.m_strVersione;
    doc.m_bNvrPresente = 1;
    doc.m_RefreshView.Post(0, 1);
}

void CRegisterLoad::ReportDone() {
    tm_platform::PromptRequest request;
    request.owner = m_Context.Owner();
    request.caption = TransferString(kStrLoadCaption);
    request.text = TransferString(kStrLoadDone);
    request.icon = PromptIcon::Warning;
    request.buttons = PromptButtons::Ok;
    m_Context.Ask(request);
}
