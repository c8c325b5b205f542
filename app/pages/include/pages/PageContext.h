#pragma once
// PageContext: what the editing pages need of their document. The pages edit the records of
// Data() in place; the document's cover texts, its modified flag and the owner of its
// message boxes come through here too, so that the pages never include the document class.

#include <QString>
#include <string>

#include "document/TillmateDocData.h"
#include "platform/Prompt.h"

class CDocumentUndo;

namespace tm_pages {

// The document's cover texts, by pointer (the page copies them in and the note back out).
struct CoverTexts {
    std::string* m_strVersione = nullptr;
    std::string* m_strCopNazionalita = nullptr;
    std::string* m_strCopFile = nullptr;
    std::string* m_strDataCreazione = nullptr;
    std::string* m_strOraCreazione = nullptr;
    std::string* m_strDataSalvataggio = nullptr;
    std::string* m_strOraSalvataggio = nullptr;
    std::string* m_strNota = nullptr;
};

class PageContext {
  public:
    virtual ~PageContext() = default;

    // The record tables, option block, heading, message table and image of the document.
    virtual CTillmateDocData& Data() = 0;
    virtual CoverTexts Cover() = 0;
    virtual void SetModifiedFlag(bool bModified = true) = 0;
    virtual bool IsModified() const = 0;
    // The window the document's message boxes belong to.
    virtual tm_platform::PromptOwner Owner() { return Data().m_hWnd; }

    // True while a transfer job writes the records: nothing reads them then.
    virtual bool IsBusy() { return false; }
    // The document's undo stack; null where there is none.
    virtual CDocumentUndo* Undo() { return nullptr; }
    // A change named name ("Edit Plu") has been made: it becomes a step of the undo stack.
    void RecordStep(const QString& name);

    int VersionNumber() { return Data().GetVersionNumber(); }
    int NationalityCode() { return Data().m_nCodNazionalita; }
    bool IsGroupA() { return Data().IsGroupA(); }
    // Option byte 38: the number of price decimals (0 or 2).
    unsigned char* DecimalsByte() { return &Data().m_Opzioni.decimalPrice; }
};

}  // namespace tm_pages
