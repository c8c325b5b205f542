#pragma once
// ClipboardState: what the program remembers of the last clipboard copy, shared by all its
// documents. The payloads carry no more than the document layout holds, so a paste goes by
// this: it works only in the program that made the copy, after that copy.

#include <string>

#include "document/ClipboardFormats.h"

namespace tm_document {

struct ClipboardState {
    // kAppuntiNessuno, kAppuntiFoglio (a sheet was copied) or kAppuntiDocumento (a whole
    // document); a failed copy leaves kAppuntiNessuno.
    int m_nTipoAppunti = kAppuntiNessuno;
    // The sheet code of the last sheet copy.
    int m_nCodiceFoglioAppunti = kSheetNone;
    // What the system accepted for the last copy; null when it accepted nothing.
    void* m_hAppunti = nullptr;
    // The version of the document of the last copy (whole or sheet).
    std::string m_strVersioneAppunti;
    // The nationality of the document of the last copy.
    std::string m_strNazionalitaAppunti;

    // The enabling rules of the two paste commands.
    bool CanPasteDocument() const { return m_nTipoAppunti == kAppuntiDocumento; }
    bool CanPasteSheet() const { return m_hAppunti != nullptr && m_nTipoAppunti == kAppuntiFoglio; }
};

}  // namespace tm_document
