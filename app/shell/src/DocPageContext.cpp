/*
 * Gives document pages access to a CTillmateDoc and its surroundings. It exposes the data,
 * pointers to the cover strings, the modified flag, undo, the busy state and the prompt owner.
 * When a DocumentHandle is present, the modified flag goes through the handle so that its change
 * signal fires, and undo and the busy state come from it. Without a handle there is no undo, the
 * document never counts as busy, and the flag is set on the document directly.
 */
#include "shell/DocPageContext.h"

#include "document/TillmateDoc.h"
#include "shell/DocumentHandle.h"

namespace tm_shell {

DocPageContext::DocPageContext(CTillmateDoc& doc, DocumentHandle* handle,
                               tm_platform::PromptOwner owner)
    : m_doc(doc), m_pHandle(handle), m_owner(owner) {}

CTillmateDocData& DocPageContext::Data() {
    return m_doc.Data();
}

// The pointers lead into the document's own strings, so pages edit them in place and must not keep
// them beyond the document's life.
tm_pages::CoverTexts DocPageContext::Cover() {
    tm_pages::CoverTexts cover;
    cover.m_strVersione = &m_doc.m_strVersione;
    cover.m_strCopNazionalita = &m_doc.m_strCopNazionalita;
    cover.m_strCopFile = &m_doc.m_strCopFile;
    cover.m_strDataCreazione = &m_doc.m_strDataCreazione;
    cover.m_strOraCreazione = &m_doc.m_strOraCreazione;
    cover.m_strDataSalvataggio = &m_doc.m_strDataSalvataggio;
    cover.m_strOraSalvataggio = &m_doc.m_strOraSalvataggio;
    cover.m_strNota = &m_doc.m_strNota;
    return cover;
}

void DocPageContext::SetModifiedFlag(bool bModified) {
    if (m_pHandle)
        m_pHandle->SetModifiedFlag(bModified);
    else
        m_doc.SetModifiedFlag(bModified);
    // The edited callback fires only when something marks the document modified, not when the flag
    // is cleared.
    if (bModified && m_edited) m_edited();
}

bool DocPageContext::IsModified() const {
    return m_doc.IsModified();
}

CDocumentUndo* DocPageContext::Undo() {
    return m_pHandle ? m_pHandle->Undo() : nullptr;
}

bool DocPageContext::IsBusy() {
    return m_pHandle && m_pHandle->Document().IsBusy();
}

tm_platform::PromptOwner DocPageContext::Owner() {
    // Falls back to the document's window when no owner was given.
    return m_owner ? m_owner : m_doc.m_hWnd;
}

}  // namespace tm_shell
