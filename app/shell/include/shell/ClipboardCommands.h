#pragma once
// The four clipboard commands of a document's view: "Copy all document sheet data" (Ctrl+F5),
// "Paste all document sheet data" (Ctrl+F6), "Copy all selected sheet type" (Ctrl+F3) and
// "Paste all selected sheet type" (Ctrl+F4), served by the clipboard exchange on the view's
// document, its editing pages and the system clipboard.

#include "document/ClipboardState.h"

class CTillmateView;

namespace tm_shell {

// Registers the four commands with view, each with its enabling rule. A view whose document
// holds no records (no program document) gets none.
void RegisterClipboardCommands(CTillmateView& view);

// The state of the program's last copy: the application object's, or the process's own when
// there is no application object (a view on its own).
tm_document::ClipboardState LoadClipboardState();
void StoreClipboardState(const tm_document::ClipboardState& state);

}  // namespace tm_shell
