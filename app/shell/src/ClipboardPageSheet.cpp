/*
 * Maps the pages of a property sheet to the SheetPage kinds used by the clipboard code, and drives
 * the sheet through those kinds. A single table of sixteen page/kind pairs is built from the
 * sheet's getters on each lookup, and every conversion in either direction is a linear scan of
 * that table. A missing sheet or an unknown page yields SheetPage::None or a null page rather than
 * failing. Saving dispatches on the active page's kind to that page's own save method. Showing a
 * page first checks that the sheet actually contains it.
 */
#include "shell/ClipboardPageSheet.h"

#include <array>
#include <utility>

#include "pages/MyPropertySheet.h"
#include "pages/PageText.h"
#include "pages/PpCopertina.h"
#include "pages/PpPlu.h"
#include "pages/PropAliquoteIva.h"
#include "pages/PropCambioEuro.h"
#include "pages/PropClienti.h"
#include "pages/PropConvenzioni.h"
#include "pages/PropDimModulo.h"
#include "pages/PropIntestazRicevuta.h"
#include "pages/PropMessaggi.h"
#include "pages/PropModificatori.h"
#include "pages/PropOperatori.h"
#include "pages/PropOpzioni.h"
#include "pages/PropOpzioniB.h"
#include "pages/PropReparti.h"
#include "pages/PropSocieta.h"
#include "pages/PropTiketDay.h"

using tm_document::SheetPage;

namespace tm_shell {

namespace {

// Every page of the sheet with its kind.
std::array<std::pair<CPropertyPage*, SheetPage>, 16> PagesOf(const CMyPropertySheet& sheet) {
    // The pairs come from the sheet's getters each time, so the table follows whatever pages the
    // sheet holds now; Messaggi is listed here even though saving skips it.
    return {{
        {sheet.Copertina(), SheetPage::Copertina},
        {sheet.Reparti(), SheetPage::Reparti},
        {sheet.Plu(), SheetPage::Plu},
        {sheet.AliquoteIva(), SheetPage::AliquoteIva},
        {sheet.DimModulo(), SheetPage::DimModulo},
        {sheet.IntestazRicevuta(), SheetPage::Intestazione},
        {sheet.CambioEuro(), SheetPage::CambioEuro},
        {sheet.Opzioni(), SheetPage::Opzioni},
        {sheet.OpzioniB(), SheetPage::OpzioniB},
        {sheet.Clienti(), SheetPage::Clienti},
        {sheet.Societa(), SheetPage::Societa},
        {sheet.Convenzioni(), SheetPage::Convenzioni},
        {sheet.Modificatori(), SheetPage::Modificatori},
        {sheet.Operatori(), SheetPage::Operatori},
        {sheet.Messaggi(), SheetPage::Messaggi},
        {sheet.TiketDay(), SheetPage::TiketDay},
    }};
}

}  // namespace

// Matches by pointer identity, so a page that belongs to another sheet, or to none, gives None.
SheetPage ClipboardPageSheet::PageOf(const CMyPropertySheet& sheet, const CPropertyPage* page) {
    if (page == nullptr) return SheetPage::None;
    for (const auto& [candidate, kind] : PagesOf(sheet)) {
        if (candidate == page) return kind;
    }
    return SheetPage::None;
}

// None never appears in the table, so PageFor(SheetPage::None) always gives nullptr, as does a
// handle with no sheet.
CPropertyPage* ClipboardPageSheet::PageFor(SheetPage kind) const {
    if (m_pSheet == nullptr) return nullptr;
    for (const auto& [page, candidate] : PagesOf(*m_pSheet)) {
        if (candidate == kind) return page;
    }
    return nullptr;
}

SheetPage ClipboardPageSheet::ActivePage() const {
    if (m_pSheet == nullptr) return SheetPage::None;
    return PageOf(*m_pSheet, m_pSheet->GetActivePage());
}

// Commits the edits of whichever page is on screen, going through ActivePage so that a null sheet
// or an active page outside the table does nothing.
void ClipboardPageSheet::SaveActivePage() {
    if (m_pSheet == nullptr) return;
    const CMyPropertySheet& s = *m_pSheet;
    switch (ActivePage()) {
        case SheetPage::Copertina:
            s.Copertina()->SaveDataCopertina();
            break;
        case SheetPage::Reparti:
            s.Reparti()->SaveDataReparto();
            break;
        case SheetPage::Plu:
            s.Plu()->SaveDataPlu();
            break;
        case SheetPage::AliquoteIva:
            s.AliquoteIva()->SaveDataAliquota();
            break;
        case SheetPage::DimModulo:
            s.DimModulo()->SaveDataDimModulo();
            break;
        case SheetPage::Intestazione:
            s.IntestazRicevuta()->SaveDataIntestazione();
            break;
        case SheetPage::CambioEuro:
            s.CambioEuro()->SaveDataCambioEuro();
            break;
        case SheetPage::Opzioni:
            s.Opzioni()->SaveDataOpzione();
            break;
        case SheetPage::OpzioniB:
            s.OpzioniB()->SaveDataOpzioneB();
            break;
        case SheetPage::Clienti:
            s.Clienti()->SaveDataCliente();
            break;
        case SheetPage::Societa:
            s.Societa()->SaveDataSocieta();
            break;
        case SheetPage::Convenzioni:
            s.Convenzioni()->SaveDataConvenzione();
            break;
        case SheetPage::Modificatori:
            s.Modificatori()->SaveDataModificatore();
            break;
        case SheetPage::Operatori:
            s.Operatori()->SaveDataOperatore();
            break;
        case SheetPage::TiketDay:
            s.TiketDay()->SaveDataTiketDay();
            break;
        // Messaggi has no save call here, so its edits are not committed by this path; None means
        // no page is known to be active.
        case SheetPage::Messaggi:
        case SheetPage::None:
            break;
    }
}

// Asks the sheet to redraw the active page from the data; nothing happens without a sheet.
void ClipboardPageSheet::ViewActivePage() {
    if (m_pSheet != nullptr) m_pSheet->RefreshActivePage();
}

// Gives an empty string when the kind has no page; otherwise the caption is converted with
// tm_pages::ToSys.
std::string ClipboardPageSheet::PageTitle(SheetPage kind) const {
    const CPropertyPage* page = PageFor(kind);
    return page == nullptr ? std::string() : tm_pages::ToSys(page->GetCaption());
}

bool ClipboardPageSheet::HasPage(SheetPage kind) const {
    const CPropertyPage* page = PageFor(kind);
    // A page object may exist without being added to the sheet, so both the pointer and a
    // non-negative index are required; m_pSheet is known non-null here because PageFor returned a
    // page.
    return page != nullptr && m_pSheet->indexOf(page) >= 0;
}

// Returns false without touching the sheet when the page is absent; otherwise it returns whatever
// SetActivePage reports.
bool ClipboardPageSheet::ShowPage(SheetPage kind) {
    if (!HasPage(kind)) return false;
    return m_pSheet->SetActivePage(m_pSheet->indexOf(PageFor(kind)));
}

}  // namespace tm_shell
