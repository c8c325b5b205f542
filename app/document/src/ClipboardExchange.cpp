/*
 * Copy and paste for one document view: the whole document, or the table of the active page, goes
 * onto the clipboard and can be pasted back. Each copy writes into the shared ClipboardState what
 * was copied (document or sheet), the nationality, version and sheet code, and the handle SetData
 * returned. A paste checks those remembered values against the document before it reads the
 * payload. The payload functions build and read the bytes, and every message box is owned by the
 * view. A failed copy sets the state's type back to kAppuntiNessuno, so no later paste relies on
 * it.
 */
#include "document/ClipboardExchange.h"

#include <strings.h>

#include <new>

#include "conv/ReleaseAssertion.h"
#include "document/ClipboardPayload.h"
#include "document/ClipboardStrings.h"
#include "document/DocumentStrings.h"
#include "document/NvrCambioEuro.h"
#include "document/TillmateDoc.h"

namespace tm_document {

namespace {

// The sizes are compared first, so strncasecmp over a.size() compares every character of both
// strings.
bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

}  // namespace

ClipboardExchange::ClipboardExchange(CTillmateDoc& doc, ClipboardState& state,
                                     ClipboardPort& clipboard, ClipboardSheet& sheet,
                                     tm_platform::PromptOwner view)
    : m_doc(doc), m_state(state), m_clipboard(clipboard), m_sheet(sheet), m_view(view) {}

void ClipboardExchange::Error(unsigned id) const {
    tm_platform::ShowMessage(ClipboardString(id), DocString(kStrTillmateCaption),
                             tm_platform::PromptIcon::Error, tm_platform::PromptButtons::Ok,
                             m_view);
}

void ClipboardExchange::Warning(unsigned id) const {
    tm_platform::ShowMessage(ClipboardString(id), DocString(kStrTillmateCaption),
                             tm_platform::PromptIcon::Warning, tm_platform::PromptButtons::Ok,
                             m_view);
}

void ClipboardExchange::PayloadError(const std::string& reason) const {
    tm_platform::ShowMessage(
        tm_platform::FormatTableText(ClipboardString(kStrClipPayloadNotValid), reason.c_str()),
        DocString(kStrTillmateCaption), tm_platform::PromptIcon::Error,
        tm_platform::PromptButtons::Ok, m_view);
}

bool ClipboardExchange::Ask(const std::string& text) const {
    return tm_platform::ShowMessage(
               text, DocString(kStrTillmateCaption), tm_platform::PromptIcon::Question,
               tm_platform::PromptButtons::YesNo, m_view) == tm_platform::PromptAnswer::Yes;
}

bool ClipboardExchange::SameNationality() const {
    return EqualIgnoringCase(m_doc.GetNazionalita(), m_state.m_strNazionalitaAppunti);
}

// For a page with no sheet code, the "source not valid" error is shown here and kSheetNone is
// still returned, so each caller only has to stop.
int ClipboardExchange::GetCodiceFoglio() {
    const int code = SheetCodeOf(m_sheet.ActivePage());
    if (code == kSheetNone) Error(kStrClipSourceNotValid);
    return code;
}

// ---------------------------------------------------------------- whole document

int ClipboardExchange::CopiaDocumento() {
    // The state is filled before the clipboard is opened. Each failing path below sets the type
    // back to kAppuntiNessuno.
    m_state.m_nTipoAppunti = kAppuntiDocumento;
    m_state.m_strVersioneAppunti = m_doc.GetVersione();
    m_state.m_strNazionalitaAppunti = m_doc.GetNazionalita();

    ClipboardOpen open(m_clipboard);
    // A clipboard that cannot be opened or emptied fails the copy, and the handle is cleared along
    // with the type.
    if (!open || !m_clipboard.Empty()) {
        m_state.m_nTipoAppunti = kAppuntiNessuno;
        m_state.m_hAppunti = nullptr;
        return 0;
    }
    // On these pages the edits are written into the records first, so the payload holds what the
    // user sees.
    if (SavesBeforeDocumentCopy(m_sheet.ActivePage())) m_sheet.SaveActivePage();
    try {
        m_state.m_hAppunti = m_clipboard.SetData(kFormatTotalDoc, BuildDocumentPayload(m_doc));
    } catch (const CReleaseAssertion&) {
        m_state.m_hAppunti = nullptr;  // reported by the assertion
    } catch (const std::bad_alloc&) {
        m_state.m_hAppunti = nullptr;
    }
    // Data the system did not take cannot be pasted: the copy failed.
    if (m_state.m_hAppunti == nullptr) {
        m_state.m_nTipoAppunti = kAppuntiNessuno;
        return 0;
    }
    return 1;
}

int ClipboardExchange::IncollaDocumento() {
    // Only a whole-document copy made by this program can be pasted as a document.
    if (m_state.m_nTipoAppunti != kAppuntiDocumento) {
        Error(kStrClipDestinationNotValid);
        return 0;
    }
    ClipboardOpen open(m_clipboard);
    if (!open) return 0;
    // The payload is read here, but a missing one is reported only after the nationality and
    // version checks.
    const std::optional<std::vector<std::uint8_t>> payload = m_clipboard.GetData(kFormatTotalDoc);

    if (!SameNationality()) {
        Error(kStrClipNationality);
        return 0;
    }
    // Versions are compared as numbers: a copy of "2.2" (22) into a document whose rules give 21
    // is refused. An equal version is pasted whole, and an older one goes through PasteOlder.
    const int source = CTillmateDocData::VersionNumber(m_state.m_strVersioneAppunti);
    const int destination = m_doc.Rules().v;
    if (source > destination) {
        Error(kStrClipVersionNewer);
        return 0;
    }

    // The nationality and version above are those the program remembers of its copy; the
    // payload must be that copy, or it would be read under another layout.
    if (!payload) {
        PayloadError(ClipboardString(kStrClipNotLastCopy));
        return 0;
    }
    std::string reason;
    const std::optional<PayloadCover> cover = ReadPayloadCover(*payload, &reason);
    if (!cover) {
        PayloadError(reason);
        return 0;
    }
    // The nationality is compared without case, the version text exactly.
    if (!EqualIgnoringCase(cover->strNazionalita, m_state.m_strNazionalitaAppunti) ||
        cover->strVersione != m_state.m_strVersioneAppunti) {
        PayloadError(ClipboardString(kStrClipNotLastCopy));
        return 0;
    }
    // It overwrites every table of the document.
    if (!Ask(ClipboardString(kStrClipPasteDocument))) return 0;

    const int pasted = source == destination ? PasteDocumentPayload(m_doc, *payload, &reason)
                                             : PasteOlder(*payload, source);
    if (pasted != 1) {
        // PasteOlder shows its own message, so the reason is shown here only on the same-version
        // path.
        if (source == destination) PayloadError(reason);
        return 0;
    }
    AfterPaste();
    return 1;
}

// A copy from an older version is read without its image. The warning names the invoice recordings
// too when the document is of group A and the source is 2.0 or later. The exchange is then
// repacked when the source layout has one and is older than 2.0.
int ClipboardExchange::PasteOlder(const std::vector<std::uint8_t>& payload, int source) {
    std::string reason;
    if (PasteOlderDocumentPayload(m_doc, payload, &reason) != 1) {
        PayloadError(reason);
        return 0;
    }
    Warning(m_doc.Data().IsGroupA() && source >= 20 ? kStrClipNvrNotTransferredInvoice
                                                    : kStrClipNvrNotTransferred);
    // Before 2.0 the exchange was an integer with three implied decimals. Before 1.1 the
    // payload held no exchange, and the document's own stays as it is.
    const BlockRules sourceRules{source, m_doc.Data().IsGroupA()};
    if (source < 20 && sourceRules.CambioEuro()) {
        m_doc.m_CambioEuro.exchange =
            CNvrCambioEuro::PackCambioVecchio(m_doc.m_CambioEuro.exchange);
        Warning(kStrClipVerifyEuro);
    }
    return 1;
}

// Used after a whole-document paste: it marks the document modified, refreshes every view and
// shows the active page again.
void ClipboardExchange::AfterPaste() {
    m_doc.SetModifiedFlag(true);
    m_doc.UpdateAllViews();
    m_sheet.ViewActivePage();
}

// ---------------------------------------------------------------- one sheet

int ClipboardExchange::CopiaFoglio() {
    // The type is set before the code is read. When the code is kSheetNone, GetCodiceFoglio has
    // already shown its error.
    m_state.m_nTipoAppunti = kAppuntiFoglio;
    const int code = GetCodiceFoglio();
    m_state.m_strNazionalitaAppunti = m_doc.GetNazionalita();
    // The version goes with a sheet too: the convention table's layout depends on it.
    m_state.m_strVersioneAppunti = m_doc.GetVersione();
    m_state.m_nCodiceFoglioAppunti = code;

    if (code == kSheetNone) {
        m_state.m_nTipoAppunti = kAppuntiNessuno;
        return 0;
    }
    ClipboardOpen open(m_clipboard);
    if (!open || !m_clipboard.Empty()) {
        m_state.m_nTipoAppunti = kAppuntiNessuno;
        m_state.m_hAppunti = nullptr;
        return 0;
    }
    const char* format = SheetFormat(code);
    if (format == nullptr) return 1;  // a page whose data has no format: nothing to write

    // The active page's edits go into the records before the payload is built from them.
    m_sheet.SaveActivePage();
    try {
        std::optional<std::vector<std::uint8_t>> payload = BuildSheetPayload(m_doc, code);
        // BuildSheetPayload gives nullopt for a code without a table writer; the null handle then
        // fails the copy below.
        m_state.m_hAppunti = payload ? m_clipboard.SetData(format, std::move(*payload)) : nullptr;
    } catch (const std::bad_alloc&) {
        m_state.m_hAppunti = nullptr;
    }
    if (m_state.m_hAppunti == nullptr) {
        m_state.m_nTipoAppunti = kAppuntiNessuno;
        return 0;
    }
    return 1;
}

// Returns true when there is nothing to switch to: not a sheet copy, an unknown code, or the
// copied page already on show. Returns false when the dialog lacks that page or the user says No;
// otherwise ShowPage's result.
bool ClipboardExchange::ShowCopiedPage() {
    const SheetPage copied = SheetPageOf(m_state.m_nCodiceFoglioAppunti);
    if (m_state.m_nTipoAppunti != kAppuntiFoglio || copied == SheetPage::None ||
        copied == m_sheet.ActivePage()) {
        return true;
    }
    const std::string title = m_sheet.PageTitle(copied);
    if (!m_sheet.HasPage(copied)) {
        tm_platform::ShowMessage(
            tm_platform::FormatTableText(ClipboardString(kStrClipSheetNoPage), title.c_str()),
            DocString(kStrTillmateCaption), tm_platform::PromptIcon::Error,
            tm_platform::PromptButtons::Ok, m_view);
        return false;
    }
    // The question names the copied page's title in two places.
    if (!Ask(tm_platform::FormatTableText(ClipboardString(kStrClipSheetOtherPage), title.c_str(),
                                          title.c_str()))) {
        return false;
    }
    return m_sheet.ShowPage(copied);
}

int ClipboardExchange::IncollaFoglio() {
    // The nationality is checked before any page switch, so a refused paste never moves the user
    // to another page.
    if (!SameNationality()) {
        Error(kStrClipNationality);
        return 0;
    }
    // A table goes only into its own page: with another one on show, the user is asked.
    if (!ShowCopiedPage()) return 0;
    const int code = GetCodiceFoglio();
    if (code == kSheetNone) return 0;
    // The type is tested only after a page was chosen, so a paste with nothing copied shows
    // "destination not valid".
    if (m_state.m_nTipoAppunti != kAppuntiFoglio) {
        Error(kStrClipDestinationNotValid);
        return 0;
    }

    ClipboardOpen open(m_clipboard);
    if (!open) return 0;
    const char* format = SheetFormat(code);
    if (format == nullptr) return 0;
    // The format comes from the active page, which after ShowCopiedPage is the copied page.
    const std::optional<std::vector<std::uint8_t>> payload = m_clipboard.GetData(format);
    if (!payload) {  // another program has put its data there since
        PayloadError(ClipboardString(kStrClipNotLastCopy));
        return 0;
    }

    // The readers read the layout of the copy's version, with the document's group.
    const int source = CTillmateDocData::VersionNumber(m_state.m_strVersioneAppunti);
    const BlockRules rules{source, m_doc.Data().IsGroupA()};
    // Conventions are pasted only between equal versions; every other table is read in its source
    // layout.
    if (code == kSheetConvenzioni && source != m_doc.Rules().v) {
        Error(kStrClipConventionVersion);
        return 0;
    }
    std::string reason;
    if (PasteSheetPayload(m_doc, code, *payload, rules, &reason) != 1) {
        PayloadError(reason);
        return 0;
    }
    // Only the active page is redrawn, unlike the whole-document paste, which refreshes every
    // view.
    m_doc.SetModifiedFlag(true);
    m_sheet.ViewActivePage();
    return 1;
}

}  // namespace tm_document
