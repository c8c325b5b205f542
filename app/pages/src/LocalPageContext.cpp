/*
 * Supplies pages with an undo stack and the cover texts, both kept in this context's own members.
 */
#include "pages/LocalPageContext.h"

#include "pages/DocumentUndo.h"

namespace tm_pages {

LocalPageContext::LocalPageContext() = default;

LocalPageContext::~LocalPageContext() = default;

// Made on the first call and bound to this context; later calls return the same one.
CDocumentUndo* LocalPageContext::Undo() {
    if (!m_pUndo) m_pUndo = std::make_unique<CDocumentUndo>(*this);
    return m_pUndo.get();
}

// Every pointer points into this object, so the texts stay valid only while it lives.
CoverTexts LocalPageContext::Cover() {
    CoverTexts cover;
    cover.m_strVersione = &m_data.m_strVersione;
    cover.m_strCopNazionalita = &m_strCopNazionalita;
    cover.m_strCopFile = &m_strCopFile;
    cover.m_strDataCreazione = &m_strDataCreazione;
    cover.m_strOraCreazione = &m_strOraCreazione;
    cover.m_strDataSalvataggio = &m_strDataSalvataggio;
    cover.m_strOraSalvataggio = &m_strOraSalvataggio;
    cover.m_strNota = &m_strNota;
    return cover;
}

}  // namespace tm_pages
