/*
 * Maps grid table names to the sheet's record pages and back. Both lookups scan one fixed list of
 * eight name–page pairs, which Pages rebuilds from the sheet's accessors on each call.
 */
#include "pages/GridPages.h"

#include <array>
#include <utility>

#include "pages/MyPropertySheet.h"
#include "pages/PpPlu.h"
#include "pages/PropAliquoteIva.h"
#include "pages/PropClienti.h"
#include "pages/PropConvenzioni.h"
#include "pages/PropModificatori.h"
#include "pages/PropOperatori.h"
#include "pages/PropReparti.h"
#include "pages/PropSocieta.h"

namespace tm_pages {

namespace {

using PageList = std::array<std::pair<const char*, CRecordPage*>, 8>;

PageList Pages(const CMyPropertySheet& sheet) {
    return {{{"departments", sheet.Reparti()},
             {"plu", sheet.Plu()},
             {"clients", sheet.Clienti()},
             {"societies", sheet.Societa()},
             {"conventions", sheet.Convenzioni()},
             {"vat", sheet.AliquoteIva()},
             {"modifiers", sheet.Modificatori()},
             {"operators", sheet.Operatori()}}};
}

}  // namespace

// A page that was built but never added as a tab (indexOf gives -1) counts as absent, so a table
// the document lacks gives nullptr.
CRecordPage* RecordPageOf(const CMyPropertySheet& sheet, const std::string& table) {
    for (const auto& [name, page] : Pages(sheet))
        if (table == name && sheet.indexOf(page) >= 0) return page;
    return nullptr;
}

std::string TableOfPage(const CMyPropertySheet& sheet, const CPropertyPage* page) {
    // A page not in the list, or a null page, gives an empty string; the null test keeps a null
    // accessor from matching a null argument.
    for (const auto& [name, each] : Pages(sheet))
        if (each != nullptr && each == page) return name;
    return std::string();
}

}  // namespace tm_pages
