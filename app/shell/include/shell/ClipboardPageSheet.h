#pragma once
// ClipboardPageSheet: the editing pages of a view as the clipboard exchange sees them: which
// page is active, and its save and view operations.

#include "document/ClipboardSheet.h"

class CMyPropertySheet;
class CPropertyPage;

namespace tm_shell {

class ClipboardPageSheet : public tm_document::ClipboardSheet {
  public:
    // sheet may be null (a view without pages yet): no page is active then.
    explicit ClipboardPageSheet(CMyPropertySheet* sheet) : m_pSheet(sheet) {}

    tm_document::SheetPage ActivePage() const override;
    void SaveActivePage() override;
    void ViewActivePage() override;

    // Which of the sheet's pages page is.
    static tm_document::SheetPage PageOf(const CMyPropertySheet& sheet, const CPropertyPage* page);

  private:
    CMyPropertySheet* m_pSheet;
};

}  // namespace tm_shell
