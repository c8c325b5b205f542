/*
 * Wraps one shared CTillmateDoc behind the shell's document interface. The environment from
 * ProgramDocumentEnvironment supplies application paths, the main window as prompt owner, program
 * settings and a wait-cursor callback. Open, save, modified and close queries are forwarded to the
 * inner document. The constructor subscribes to the document's refresh-view event and relays it to
 * whatever handler SetRefreshHandler installs later; the destructor removes that subscription.
 * Commands() exposes the KXD import and NVRAM dump, each with an enable test taken from the
 * document.
 */
#include "shell/TillmateDocument.h"

#include <QApplication>

#include "dialog/GuiThread.h"
#include "dialog/PromptOwners.h"
#include "dialog/SysText.h"
#include "shell/CommandIds.h"
#include "shell/FileDialogs.h"
#include "shell/MainFrame.h"
#include "shell/QtDocumentQuestions.h"
#include "shell/QtDocumentSettings.h"
#include "shell/TillmateApp.h"
#include "shell/TillmateDocReport.h"

namespace tm_shell {

DocumentEnvironment ProgramDocumentEnvironment() {
    DocumentEnvironment environment;
    // Without an application object, paths and main-window owner stay default-constructed;
    // settings and the cursor callback are set in every case.
    if (CTillmateApp* app = TheApp()) {
        environment.strDirApp = app->GetPath();
        environment.strLogFile = app->GetLogFilePath();
        environment.hWndMain = tm_dialog::OwnerOf(app->GetMainFrame());
    }
    environment.pSettings = &ProgramDocumentSettings();
    // The callback may be called from a worker thread, so the cursor change is posted to the GUI
    // thread. Qt override cursors stack, so each busy=true call needs a matching false call to
    // restore the normal cursor.
    environment.waitCursor = [](bool busy) {
        tm_dialog::RunOnGuiThread([busy] {
            if (busy)
                QApplication::setOverrideCursor(Qt::WaitCursor);
            else
                QApplication::restoreOverrideCursor();
        });
    };
    return environment;
}

TillmateDocument::TillmateDocument(DocumentEnvironment environment)
    : m_doc(std::make_shared<CTillmateDoc>(std::move(environment))) {
    // The handler is checked on every event because it may be installed after construction, or be
    // empty.
    m_token = m_doc->Data().m_RefreshView.Subscribe([this](long wParam, long lParam) {
        if (m_refresh) m_refresh(wParam, lParam);
    });
}

TillmateDocument::~TillmateDocument() {
    // The inner document is held by shared_ptr and can outlive this wrapper, so the subscription
    // must go before the captured this pointer dangles.
    m_doc->Data().m_RefreshView.Unsubscribe(m_token);
}

void TillmateDocument::SetOwner(tm_platform::PromptOwner owner) {
    m_doc->m_hWnd = owner;
}

bool TillmateDocument::OnNewDocument() {
    // New-document questions are owned by the main window, not by the owner set through SetOwner.
    QtDocumentQuestions questions(m_doc->GetEnvironment().hWndMain);
    return m_doc->OnNewDocument(questions);
}

bool TillmateDocument::OnOpenDocument(const std::filesystem::path& path) {
    // Only a result of exactly 1 counts as success; any other value from Open gives false.
    return m_doc->Open(path) == 1;
}

bool TillmateDocument::OnSaveDocument(const std::filesystem::path& path) {
    return m_doc->Save(path) == 1;
}

bool TillmateDocument::IsModified() const {
    return m_doc->IsModified();
}

void TillmateDocument::SetModifiedFlag(bool modified) {
    m_doc->SetModifiedFlag(modified);
}

bool TillmateDocument::CanCloseDocument() {
    return m_doc->CanClose();
}

void TillmateDocument::OnCloseDocument() {
    // The transfer jobs open and close their port themselves; nothing stays open here.
}

std::string TillmateDocument::GetNationality() const {
    return m_doc->GetNazionalita();
}

std::string TillmateDocument::GetVersion() const {
    return m_doc->GetVersione();
}

void TillmateDocument::SetRefreshHandler(RefreshHandler handler) {
    m_refresh = std::move(handler);
}

ReportContent TillmateDocument::BuildReport() const {
    return ReportOf(*m_doc);
}

// Each lambda captures this, so the returned commands are only valid while this object lives.
std::vector<DocumentCommand> TillmateDocument::Commands() {
    std::vector<DocumentCommand> commands;
    commands.push_back({ID_FILE_OPEN_KXD,
                        [this](tm_platform::PromptOwner view) { OnImportKxd(view); },
                        [this] { return m_doc->CanImportKxd(); }});
    commands.push_back({ID_KX400_DUMP_NVRAM,
                        [this](tm_platform::PromptOwner view) {
                            // Questions from the dump are parented to the view that ran the
                            // command.
                            QtDocumentQuestions questions(view);
                            m_doc->OnCommandDumpNvram(questions, view);
                        },
                        [this] { return m_doc->CanDumpNvram(); }});
    return commands;
}

void TillmateDocument::OnImportKxd(tm_platform::PromptOwner view) {
    const QString file = AskFileName(tm_dialog::ParentFor(view), FileQuestion::ImportKxd);
    // An empty name means the file dialog was cancelled, so nothing is imported.
    if (file.isEmpty()) return;
    m_doc->ImportKxd(std::filesystem::path(file.toStdString()));
}

}  // namespace tm_shell
