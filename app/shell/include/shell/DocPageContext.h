#pragma once
// The editing pages' view of the program's document: its record set, its cover texts, its
// modified flag (shown in the window titles at once) and the owner of the pages' boxes.

#include <functional>

#include "pages/PageContext.h"

class CTillmateDoc;

namespace tm_shell {

class DocumentHandle;

class DocPageContext : public tm_pages::PageContext {
  public:
    // owner: the window of the pages' boxes (the view); null for the document's own.
    DocPageContext(CTillmateDoc& doc, DocumentHandle* handle, tm_platform::PromptOwner owner);

    CTillmateDocData& Data() override;
    tm_pages::CoverTexts Cover() override;
    void SetModifiedFlag(bool bModified = true) override;
    bool IsModified() const override;
    tm_platform::PromptOwner Owner() override;
    // The document's own undo stack, shared by all its windows.
    CDocumentUndo* Undo() override;
    bool IsBusy() override;

    // Called after every edit that marks the document modified, so that other views of the
    // same records show it.
    void SetEditHandler(std::function<void()> handler) { m_edited = std::move(handler); }

  private:
    CTillmateDoc& m_doc;
    DocumentHandle* m_pHandle;
    tm_platform::PromptOwner m_owner;
    std::function<void()> m_edited;
};

}  // namespace tm_shell
