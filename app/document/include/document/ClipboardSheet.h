#pragma once
// ClipboardSheet: what the sheet exchange needs of the document's editing pages: which page
// is active, and that page's save (controls to document) and view (document to controls)
// operations.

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
};

}  // namespace tm_document
