#pragma once
// ClipboardExchange: the four clipboard commands of a document's view: copy and paste of the
// whole document, copy and paste of the active page's table. It works on the document, the
// program's state of the last copy, the system clipboard and the document's sheet; the
// commands tell the user of their errors and return 1 or 0. After an error the document is
// as it was.

#include <optional>
#include <string>
#include <vector>

#include "document/ClipboardFormats.h"
#include "document/ClipboardPort.h"
#include "document/ClipboardSheet.h"
#include "document/ClipboardState.h"
#include "platform/Prompt.h"

class CTillmateDoc;

namespace tm_document {

class ClipboardExchange {
  public:
    // view owns the message boxes.
    ClipboardExchange(CTillmateDoc& doc, ClipboardState& state, ClipboardPort& clipboard,
                      ClipboardSheet& sheet, tm_platform::PromptOwner view);

    // The enabling rules of the four commands ("Copy all document sheet data" is always
    // offered).
    bool CanCopiaDocumento() const { return true; }
    bool CanIncollaDocumento() const { return m_state.CanPasteDocument(); }
    bool CanCopiaFoglio() const { return CanCopySheetFrom(m_sheet.ActivePage()); }
    bool CanIncollaFoglio() const { return m_state.CanPasteSheet(); }

    // The whole document to the clipboard under "Total Doc".
    int CopiaDocumento();
    // The last whole copy into the document, once the user said yes to it: same nationality
    // only, never from a newer version; an older one comes without its image and with the two
    // warnings. The document keeps its own cover.
    int IncollaDocumento();
    // The active page's table to the clipboard under its format.
    int CopiaFoglio();
    // The table in the active page's format into the document's table. Conventions come only
    // from a document of the same version: their layout differs between versions. With
    // another page on show, the user is asked to paste into the copied table's page.
    int IncollaFoglio();

    // The sheet code of the active page; for a page without one, "Source data type not valid
    // for this operation." and 0.
    int GetCodiceFoglio();

  private:
    void Error(unsigned id) const;
    void Warning(unsigned id) const;
    void PayloadError(const std::string& reason) const;
    bool SameNationality() const;
    bool Ask(const std::string& text) const;
    // Puts the page of the copied table on show when another one is, if the user agrees.
    bool ShowCopiedPage();
    void AfterPaste();
    int PasteOlder(const std::vector<std::uint8_t>& payload, int source);

    CTillmateDoc& m_doc;
    ClipboardState& m_state;
    ClipboardPort& m_clipboard;
    ClipboardSheet& m_sheet;
    tm_platform::PromptOwner m_view;
};

}  // namespace tm_document
