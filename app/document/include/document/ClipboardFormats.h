#pragma once
// The clipboard formats of the sheet exchange, the sheet codes of the pages and the format of
// each code. Every payload is made of the document-file blocks.

#include <array>

namespace tm_document {

// The formats, each registered with the system by its name.
inline constexpr const char* kFormatAliquoteIva = "Aliquote IVA";
inline constexpr const char* kFormatReparti = "Reparti";
inline constexpr const char* kFormatPlu = "Plu";
inline constexpr const char* kFormatOperatori = "Operatori";
inline constexpr const char* kFormatClienti = "Clienti";
inline constexpr const char* kFormatSocieta = "Societa";
inline constexpr const char* kFormatModificatori = "Modificatori";
inline constexpr const char* kFormatConvenzioni = "Convenzioni";
inline constexpr const char* kFormatOpzioni = "Opzioni";            // registered, never used
inline constexpr const char* kFormatIntestazioni = "Intestazioni";  // registered, never used
inline constexpr const char* kFormatCambio = "Cambio";              // registered, never used
inline constexpr const char* kFormatTotalDoc = "Total Doc";
inline constexpr const char* kFormatTiketDay = "Tiket Day";  // registered, never used

// The thirteen names in the order the program registers them.
const std::array<const char*, 13>& ClipboardFormatNames();

// What the last copy put on the clipboard (m_nTipoAppunti).
inline constexpr int kAppuntiNessuno = 0;
inline constexpr int kAppuntiFoglio = 20;
inline constexpr int kAppuntiDocumento = 30;

// The pages of the document's sheet, as the exchange tells them apart.
enum class SheetPage {
    None,  // no sheet, or a page the exchange does not know
    Copertina,
    Reparti,
    Plu,
    AliquoteIva,
    DimModulo,
    Intestazione,
    CambioEuro,
    Opzioni,
    OpzioniB,
    Clienti,
    Societa,
    Convenzioni,
    Modificatori,
    Operatori,
    Messaggi,
    TiketDay,
};

// The sheet codes (m_nCodiceFoglioAppunti); 0 is a page without one.
enum SheetCode : int {
    kSheetNone = 0,
    kSheetAliquoteIva = 10,
    kSheetReparti = 20,
    kSheetPlu = 30,
    kSheetOperatori = 40,
    kSheetClienti = 50,
    kSheetModificatori = 60,
    kSheetConvenzioni = 70,
    kSheetOpzioni = 80,
    kSheetIntestazione = 90,
    kSheetCambioEuro = 100,
    kSheetSocieta = 110,
    kSheetTiketDay = 120,
};

// The code of a page; kSheetNone for the cover, options B, form sizes, messages and None.
int SheetCodeOf(SheetPage page);
// The page of a code; SheetPage::None for kSheetNone and unknown codes.
SheetPage SheetPageOf(int code);
// The format of a code's table; null for the codes without one (80, 90, 100, 120, others).
const char* SheetFormat(int code);

// "Copy all selected sheet type" is offered on every page but the cover, options A, euro
// exchange, ticket day and heading (and not without a sheet).
bool CanCopySheetFrom(SheetPage page);
// A whole copy first has the active page store its pending edits when it is one of these.
bool SavesBeforeDocumentCopy(SheetPage page);

}  // namespace tm_document
