#pragma once
// LocalPageContext: a page context that owns its data.

#include <memory>
#include <string>

#include "pages/PageContext.h"

namespace tm_pages {

// A context that owns its data: the pages of a document not bound to a window (previews,
// tests), and a model of what the document's own context provides.
class LocalPageContext : public PageContext {
  public:
    LocalPageContext();
    ~LocalPageContext() override;

    CTillmateDocData& Data() override { return m_data; }
    CoverTexts Cover() override;
    void SetModifiedFlag(bool bModified = true) override { m_bModified = bModified; }
    bool IsModified() const override { return m_bModified; }
    // Made at the first call: its starting point is what the data holds then.
    CDocumentUndo* Undo() override;

    std::string m_strCopNazionalita;
    std::string m_strCopFile;
    std::string m_strDataCreazione;
    std::string m_strOraCreazione;
    std::string m_strDataSalvataggio;
    std::string m_strOraSalvataggio;
    std::string m_strNota;

  private:
    CTillmateDocData m_data;
    bool m_bModified = false;
    std::unique_ptr<CDocumentUndo> m_pUndo;  // goes first, before the data it refers to
};

}  // namespace tm_pages
