/*
 * Maps between the property-sheet pages, the numeric sheet codes kept in the clipboard state, and
 * the clipboard format names. SheetCodeOf and SheetPageOf convert between pages and codes, and
 * SheetFormat gives a format only to the eight pages whose records are copied as a table.
 * CanCopySheetFrom and SavesBeforeDocumentCopy tell which pages allow a sheet copy and which save
 * their edits before a whole-document copy.
 */
#include "document/ClipboardFormats.h"

namespace tm_document {

// The thirteen format names, one static array built on the first call.
const std::array<const char*, 13>& ClipboardFormatNames() {
    static const std::array<const char*, 13> names{
        kFormatAliquoteIva, kFormatReparti,      kFormatPlu,          kFormatOperatori,
        kFormatClienti,     kFormatSocieta,      kFormatModificatori, kFormatConvenzioni,
        kFormatOpzioni,     kFormatIntestazioni, kFormatCambio,       kFormatTotalDoc,
        kFormatTiketDay,
    };
    return names;
}

int SheetCodeOf(SheetPage page) {
    switch (page) {
        case SheetPage::AliquoteIva:
            return kSheetAliquoteIva;
        case SheetPage::Reparti:
            return kSheetReparti;
        case SheetPage::Plu:
            return kSheetPlu;
        case SheetPage::Operatori:
            return kSheetOperatori;
        case SheetPage::Clienti:
            return kSheetClienti;
        case SheetPage::Modificatori:
            return kSheetModificatori;
        case SheetPage::Convenzioni:
            return kSheetConvenzioni;
        case SheetPage::Opzioni:
            return kSheetOpzioni;
        case SheetPage::Intestazione:
            return kSheetIntestazione;
        case SheetPage::CambioEuro:
            return kSheetCambioEuro;
        case SheetPage::Societa:
            return kSheetSocieta;
        case SheetPage::TiketDay:
            return kSheetTiketDay;
        // Every page not listed here, the cover among them, has no sheet code.
        default:
            return kSheetNone;
    }
}

// A linear search over the twelve pages that have codes. kSheetNone never matches, so
// SheetPageOf(kSheetNone) is SheetPage::None.
SheetPage SheetPageOf(int code) {
    for (SheetPage page : {SheetPage::AliquoteIva, SheetPage::Reparti, SheetPage::Plu,
                           SheetPage::Operatori, SheetPage::Clienti, SheetPage::Modificatori,
                           SheetPage::Convenzioni, SheetPage::Opzioni, SheetPage::Intestazione,
                           SheetPage::CambioEuro, SheetPage::Societa, SheetPage::TiketDay}) {
        if (code != kSheetNone && SheetCodeOf(page) == code) return page;
    }
    return SheetPage::None;
}

// Options, heading, euro exchange and ticket day have codes but no format. They get nullptr, which
// CopiaFoglio takes as nothing to write and IncollaFoglio as a failed paste.
const char* SheetFormat(int code) {
    switch (code) {
        case kSheetAliquoteIva:
            return kFormatAliquoteIva;
        case kSheetReparti:
            return kFormatReparti;
        case kSheetPlu:
            return kFormatPlu;
        case kSheetOperatori:
            return kFormatOperatori;
        case kSheetClienti:
            return kFormatClienti;
        case kSheetModificatori:
            return kFormatModificatori;
        case kSheetConvenzioni:
            return kFormatConvenzioni;
        case kSheetSocieta:
            return kFormatSocieta;
        default:
            return nullptr;
    }
}

// Every page not listed, the eight table pages among them, can be the source of a sheet copy.
bool CanCopySheetFrom(SheetPage page) {
    switch (page) {
        case SheetPage::None:
        case SheetPage::Copertina:
        case SheetPage::Opzioni:
        case SheetPage::CambioEuro:
        case SheetPage::TiketDay:
        case SheetPage::Intestazione:
            return false;
        default:
            return true;
    }
}

// These pages write their edits into the records before the document is copied; other pages are
// copied from the records as they stand.
bool SavesBeforeDocumentCopy(SheetPage page) {
    switch (page) {
        case SheetPage::AliquoteIva:
        case SheetPage::Reparti:
        case SheetPage::Plu:
        case SheetPage::Operatori:
        case SheetPage::Clienti:
        case SheetPage::Societa:
        case SheetPage::Modificatori:
        case SheetPage::Convenzioni:
        case SheetPage::Opzioni:
        case SheetPage::OpzioniB:
            return true;
        default:
            return false;
    }
}

}  // namespace tm_document
