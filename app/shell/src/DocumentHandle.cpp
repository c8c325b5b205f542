/*
 * Wraps one ShellDocument for the Qt shell. It tracks the path and title, turns the modified state
 * into signals, runs the save and close prompts, and keeps the list of frames showing the
 * document. When the document exposes a CTillmateDoc, the handle also owns a DocPageContext and a
 * CDocumentUndo built on it. Saving flushes undo first, and marks undo's saved point after the
 * save succeeds. Refresh requests posted from any thread reach listeners as queued
 * refreshRequested signals.
 */
#include "shell/DocumentHandle.h"

#include <QFileInfo>
#include <QMetaObject>
#include <utility>

#include "dialog/PromptOwners.h"
#include "dialog/SysText.h"
#include "pages/DocumentUndo.h"
#include "platform/Prompt.h"
#include "platform/StringTable.h"
#include "resources/ProgramStrings.h"
#include "shell/ChildFrame.h"
#include "shell/DocPageContext.h"
#include "shell/FileDialogs.h"

namespace tm_shell {

using tm_resources::ProgramString;

DocumentHandle::DocumentHandle(std::unique_ptr<ShellDocument> document, QObject* parent)
    : QObject(parent), m_document(std::move(document)) {
    // The starting state is recorded so that CheckModified emits only on later changes.
    m_bLastModified = m_document->IsModified();
    // Workers post refreshes too; a document cannot close while a transfer runs on it, so the
    // handle outlives every worker that may post.
    m_document->SetRefreshHandler(
        [this](long wParam, long lParam) { PostRefresh(wParam, lParam); });
    if (const std::shared_ptr<CTillmateDoc> doc = m_document->ProgramDocument()) {
        m_pUndoContext = std::make_unique<DocPageContext>(*doc, this, nullptr);
        // Undo exists only when there is a program document; every use below checks for null.
        m_pUndo = new CDocumentUndo(*m_pUndoContext, this);
    }
}

DocumentHandle::~DocumentHandle() {
    // The undo object also has this handle as its Qt parent, but that parent would delete it only
    // after the context member is gone, so it is deleted here first.
    delete std::exchange(m_pUndo, nullptr);  // before the context it works through
    // Clearing the handler stops the document from calling back into a handle being destroyed.
    m_document->SetRefreshHandler({});
}

void DocumentHandle::SetPathName(const QString& path) {
    // The stored path is absolute, while the title is just the file name.
    m_strPathName = QFileInfo(path).absoluteFilePath();
    SetTitle(QFileInfo(path).fileName());
}

void DocumentHandle::SetTitle(const QString& title) {
    if (title == m_strTitle) return;
    m_strTitle = title;
    emit titleChanged();
}

bool DocumentHandle::IsModified() const {
    return m_document->IsModified();
}

void DocumentHandle::SetModifiedFlag(bool modified) {
    m_document->SetModifiedFlag(modified);
    CheckModified();
}

void DocumentHandle::CheckModified() {
    const bool modified = m_document->IsModified();
    // Signals only transitions, so repeated calls with an unchanged state are silent.
    if (modified == m_bLastModified) return;
    m_bLastModified = modified;
    emit modifiedChanged(modified);
}

bool DocumentHandle::DoFileSave(QWidget* parent) {
    // A document that was never saved goes through the Save As path.
    if (m_strPathName.isEmpty()) return DoSave(QString(), parent);
    return DoSave(m_strPathName, parent);
}

bool DocumentHandle::DoSave(const QString& path, QWidget* parent) {
    QString target = path;
    if (target.isEmpty()) {
        QString suggested = m_strPathName;
        if (suggested.isEmpty()) suggested = m_strTitle + DocumentExtension();
        target = AskFileName(parent, FileQuestion::SaveDocument, suggested);
        // An empty answer means the user cancelled, and nothing is changed.
        if (target.isEmpty()) return false;
    }
    const QString absolute = QFileInfo(target).absoluteFilePath();
    // Pending undo edits are flushed before writing so that they are part of the saved file.
    if (m_pUndo) m_pUndo->Flush();
    // On a failed write the flag, path and undo state stay as they were.
    if (!m_document->OnSaveDocument(std::filesystem::path(absolute.toStdString()))) return false;
    m_document->SetModifiedFlag(false);
    if (m_pUndo) m_pUndo->SetSaved();
    SetPathName(absolute);
    CheckModified();
    emit saved(absolute);
    return true;
}

bool DocumentHandle::SaveModified(QWidget* parent) {
    CheckModified();
    if (!m_document->IsModified()) return true;
    QString name = m_strPathName.isEmpty() ? m_strTitle : m_strPathName;
    const std::string text = tm_platform::FormatTableText(
        ProgramString(tm_resources::IDS_ASK_TO_SAVE), tm_dialog::ToSys(name).c_str());
    const tm_platform::PromptAnswer answer = tm_platform::ShowMessage(
        text, ProgramString(tm_resources::IDS_TILLMATE_CAPTION), tm_platform::PromptIcon::Question,
        tm_platform::PromptButtons::YesNoCancel, tm_dialog::OwnerOf(parent));
    // Yes saves (and fails if the save fails), No allows closing without saving, and Cancel or any
    // other answer blocks.
    switch (answer) {
        case tm_platform::PromptAnswer::Yes:
            return DoFileSave(parent);
        case tm_platform::PromptAnswer::No:
            return true;
        default:
            return false;
    }
}

bool DocumentHandle::CanClose(QWidget* parent) {
    // A running transfer writes the records: no save and no close until it has finished.
    if (!m_document->CanCloseDocument()) return false;
    return SaveModified(parent);
}

void DocumentHandle::AddFrame(CChildFrame* frame) {
    m_frames.append(frame);
    // Every live frame re-titles, not only the new one.
    for (CChildFrame* each : Frames()) each->UpdateTitle();
}

void DocumentHandle::RemoveFrame(CChildFrame* frame) {
    m_frames.removeAll(frame);
    // Null entries left by destroyed frames are purged as well.
    m_frames.removeAll(nullptr);
    const QList<CChildFrame*> frames = Frames();
    for (CChildFrame* each : frames) each->UpdateTitle();
    // Emitted when no live frame remains after the removal.
    if (frames.isEmpty()) emit lastFrameClosed();
}

QList<CChildFrame*> DocumentHandle::Frames() const {
    QList<CChildFrame*> frames;
    // Frames already destroyed show up as null QPointers and are skipped.
    for (const QPointer<CChildFrame>& frame : m_frames)
        if (frame) frames.append(frame.data());
    return frames;
}

void DocumentHandle::PostRefresh(long wParam, long lParam) {
    // The queued call makes the signal fire from this handle's event loop, whichever thread posted
    // it.
    QMetaObject::invokeMethod(
        this, [this, wParam, lParam] { emit refreshRequested(wParam, lParam); },
        Qt::QueuedConnection);
}

}  // namespace tm_shell
