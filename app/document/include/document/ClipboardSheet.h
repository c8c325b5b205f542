#pragma once
// ClipboardSheet: what the sheet exchange needs of the document's editing pages: which page
// is active, that page's save (controls to document) and view (document to controls)
// operations, and the other pages' names and tabs.

#include <string>

#include "document/ClipboardFormats.h"

namespace tm_document {

class ClipboardSheet {
  public:
    virtual ~ClipboardSheet() = default;

    // The page on the sheet's current tab; SheetPage::None without a sheet.
    virtual SheetPage ActivePage() const = 0;
    // The active page stores its pending edits into the document.
    virtual void SaveActivePage() = 0;
    // The active page shows the document's records again.
    virtual void ViewActivePage() = 0;

    // The name the user sees on page's tab.
    virtual std::string PageTitle(SheetPage page) const = 0;
    // Whether the sheet shows page on a tab (the document's version and nationality decide).
    virtual bool HasPage(SheetPage page) const = 0;
    // Puts page on show, as a click on its tab does; false when the page on show refused to
    // be left (it has told the user why).
    virtual bool ShowPage(SheetPage page) = 0;
};

}  // namespace tm_document
