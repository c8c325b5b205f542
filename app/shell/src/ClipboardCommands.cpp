#include "shell/ClipboardCommands.h"

#include <QCoreApplication>
#include <memory>

#include "dialog/PromptOwners.h"
#include "document/ClipboardExchange.h"
#include "document/TillmateDoc.h"
#include "pages/DocumentUndo.h"
#include "shell/ClipboardPageSheet.h"
#include "shell/ClipboardSystemPort.h"
#include "shell/CommandIds.h"
#include "shell/DocumentHandle.h"
#include "shell/TillmateApp.h"
#include "shell/TillmateView.h"

using tm_document::ClipboardExchange;
using tm_document::ClipboardState;

namespace tm_shell {

namespace {

// The state of the last copy when the program has no application object.
ClipboardState& OwnState() {
    static ClipboardState state;
    return state;
}

// Runs what on an exchange of the view's document as it is now (its pages may have been built
// since the command was registered), with the program's state of the last copy.
template <typename What>
auto WithExchange(CTillmateView& view, What what) {
    std::shared_ptr<CTillmateDoc> doc = view.GetDocument()->Document().ProgramDocument();
    ClipboardState state = LoadClipboardState();
    ClipboardSystemPort clipboard;
    ClipboardPageSheet sheet(view.GetSheet());
    ClipboardExchange exchange(*doc, state, clipboard, sheet, tm_dialog::OwnerOf(&view));
    auto result = what(exchange);
    StoreClipboardState(state);
    return result;
}

// The name of the command's step on the undo stack; empty for a command that changes nothing.
QString StepName(int id) {
    switch (id) {
        case ID_EDIT_PASTE_ALL_DOC:
            return QCoreApplication::translate("ClipboardCommands", "Paste document");
        case ID_EDIT_PASTE_SHEET:
            return QCoreApplication::translate("ClipboardCommands", "Paste sheet");
        default:
            return QString();
    }
}

void Register(CTillmateView& view, int id, int (ClipboardExchange::*run)(),
              bool (ClipboardExchange::*enabled)() const) {
    view.SetCommand(id, {[&view, run, id] {
                             // The pages' saves within the paste are one step, the paste's.
                             CDocumentUndo* undo = view.GetDocument()->Undo();
                             const QString step = StepName(id);
                             if (undo && !step.isEmpty()) undo->Record(step);
                             WithExchange(view, [run](ClipboardExchange& e) { return (e.*run)(); });
                             if (undo) undo->Flush();
                             // The exchange changes the document's flag behind its handle.
                             view.GetDocument()->CheckModified();
                         },
                         [&view, enabled] {
                             return WithExchange(
                                 view, [enabled](ClipboardExchange& e) { return (e.*enabled)(); });
                         }});
}

}  // namespace

ClipboardState LoadClipboardState() {
    CTillmateApp* app = TheApp();
    if (app == nullptr) return OwnState();
    ClipboardState state;
    state.m_nTipoAppunti = app->m_nTipoAppunti;
    state.m_nCodiceFoglioAppunti = app->m_nCodiceFoglioAppunti;
    state.m_hAppunti = app->m_hAppunti;
    state.m_strVersioneAppunti = app->m_strVersioneAppunti;
    state.m_strNazionalitaAppunti = app->m_strNazionalitaAppunti;
    return state;
}

void StoreClipboardState(const ClipboardState& state) {
    CTillmateApp* app = TheApp();
    if (app == nullptr) {
        OwnState() = state;
        return;
    }
    app->m_nTipoAppunti = state.m_nTipoAppunti;
    app->m_nCodiceFoglioAppunti = state.m_nCodiceFoglioAppunti;
    app->m_hAppunti = state.m_hAppunti;
    app->m_strVersioneAppunti = state.m_strVersioneAppunti;
    app->m_strNazionalitaAppunti = state.m_strNazionalitaAppunti;
}

void RegisterClipboardCommands(CTillmateView& view) {
    if (!view.GetDocument()->Document().ProgramDocument()) return;
    RegisterClipboardFormats();
    Register(view, ID_EDIT_COPY_ALL_DOC, &ClipboardExchange::CopiaDocumento,
             &ClipboardExchange::CanCopiaDocumento);
    Register(view, ID_EDIT_PASTE_ALL_DOC, &ClipboardExchange::IncollaDocumento,
             &ClipboardExchange::CanIncollaDocumento);
    Register(view, ID_EDIT_COPY_SHEET, &ClipboardExchange::CopiaFoglio,
             &ClipboardExchange::CanCopiaFoglio);
    Register(view, ID_EDIT_PASTE_SHEET, &ClipboardExchange::IncollaFoglio,
             &ClipboardExchange::CanIncollaFoglio);
}

}  // namespace tm_shell
