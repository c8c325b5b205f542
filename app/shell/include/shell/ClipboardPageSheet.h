#pragma once
// ClipboardPageSheet: the editing pages of a view as the clipboard exchange sees them: which
// page is active, its save and view operations, and the pages' names and tabs.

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
    std::string PageTitle(tm_document::SheetPage page) const override;
    bool HasPage(tm_document::SheetPage page) const override;
    bool ShowPage(tm_document::SheetPage page) override;

    // Which of the sheet's pages page is.
    static tm_document::SheetPage PageOf(const CMyPropertySheet& sheet, const CPropertyPage* page);

  private:
    CPropertyPage* PageFor(tm_document::SheetPage page) const;

    CMyPropertySheet* m_pSheet;
};

}  // namespace tm_shell
