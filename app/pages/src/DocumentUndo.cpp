/*
 * Records edits of the document as undo steps built from the byte differences between snapshots.
 * Record only schedules a Flush for the next turn of the event loop, so several edits in one turn
 * become one step, named by the first of them. Flush captures the document, diffs it against the
 * kept baseline and pushes a step when anything differs. A step applies its diff to the baseline
 * forward or backward, restores the result into the document and moves the baseline along. Step
 * refuses, and drops the whole history, when the document no longer equals the baseline.
 */
#include "pages/DocumentUndo.h"

#include <QAction>
#include <QCoreApplication>
#include <QTimer>
#include <QUndoCommand>
#include <QUndoStack>

#include "document/EditSnapshot.h"
#include "pages/PageStrings.h"
#include "pages/PageText.h"
#include "platform/Prompt.h"

// One recorded change: the bytes in which the document differed before and after it.
class CDocumentUndoStep : public QUndoCommand {
  public:
    CDocumentUndoStep(CDocumentUndo& owner, tm_document::EditDiff diff, const QString& name)
        : QUndoCommand(name), m_owner(owner), m_diff(std::move(diff)) {}

    void undo() override { Apply(false); }
    void redo() override {
        // The change is in the document already when the step is pushed.
        if (m_bPushed) {
            // Only the push's own first call is skipped; every later redo applies the diff.
            m_bPushed = false;
            return;
        }
        Apply(true);
    }

  private:
    // The next state comes from the owner's baseline, not from the document, so the two must be
    // equal (Step checks this first). On an empty result or a failed restore the step turns
    // obsolete, which the stack drops, and the baseline stays as it was.
    void Apply(bool forward) {
        const std::string next = tm_document::ApplyEdits(m_owner.m_baseline, m_diff, forward);
        if (next.empty() || !m_owner.Restore(next)) {
            setObsolete(true);
            return;
        }
        m_owner.m_baseline = next;
    }

    CDocumentUndo& m_owner;
    tm_document::EditDiff m_diff;
    bool m_bPushed = true;
};

CDocumentUndo::CDocumentUndo(tm_pages::PageContext& doc, QObject* parent)
    : QObject(parent), m_doc(doc), m_pStack(new QUndoStack(this)) {
    m_pStack->setObjectName(QStringLiteral("documentUndo"));
    m_baseline = Capture();
    // A document that is already modified at start has no saved index on the stack: resetting the
    // clean index means no undo can reach a clean state.
    if (m_doc.IsModified()) m_pStack->resetClean();
    connect(m_pStack, &QUndoStack::cleanChanged, this, &CDocumentUndo::FollowClean);
}

CDocumentUndo::~CDocumentUndo() {
    // The stack is this object's child and outlives this body, so its signals are cut off before
    // it is destroyed.
    m_pStack->disconnect(this);
}

std::string CDocumentUndo::Capture() const {
    const tm_pages::CoverTexts cover = m_doc.Cover();
    static const std::string kNoNote;
    return tm_document::CaptureEdits(m_doc.Data(), cover.m_strNota ? *cover.m_strNota : kNoNote);
}

bool CDocumentUndo::Restore(const std::string& snapshot) {
    const tm_pages::CoverTexts cover = m_doc.Cover();
    // The restore works on a copy of the note, which is written back only when the restore
    // succeeded and the cover has a note.
    std::string note = cover.m_strNota ? *cover.m_strNota : std::string();
    if (!tm_document::RestoreEdits(m_doc.Data(), note, snapshot)) return false;
    if (cover.m_strNota) *cover.m_strNota = note;
    return true;
}

void CDocumentUndo::Record(const QString& name) {
    // Changes made by an undo or redo are not recorded as new steps.
    if (m_bRestoring) return;
    // The first name of a burst wins: three Record calls in one handler give one step with the
    // first call's name.
    if (!m_bPending) {
        m_bPending = true;
        m_pendingName = name;
        QTimer::singleShot(0, this, &CDocumentUndo::Flush);
    }
}

void CDocumentUndo::Flush() {
    if (!m_bPending) return;
    if (m_doc.IsBusy()) {
        // A transfer writes the records now; the step is taken once it has ended.
        QTimer::singleShot(200, this, &CDocumentUndo::Flush);
        return;
    }
    m_bPending = false;
    std::string now = Capture();
    tm_document::EditDiff diff = tm_document::DiffEdits(m_baseline, now);
    // No difference means no step; the pending name is dropped with it.
    if (diff.Empty()) return;
    m_baseline = std::move(now);
    m_pStack->push(new CDocumentUndoStep(*this, std::move(diff), m_pendingName));
}

bool CDocumentUndo::CanUndo() {
    // A pending edit is flushed first, so the answer includes it.
    Flush();
    return m_pStack->canUndo();
}

bool CDocumentUndo::CanRedo() {
    Flush();
    return m_pStack->canRedo();
}

QString CDocumentUndo::UndoText() {
    Flush();
    return m_pStack->undoText();
}

QString CDocumentUndo::RedoText() {
    Flush();
    return m_pStack->redoText();
}

void CDocumentUndo::Undo() {
    Step(false);
}

void CDocumentUndo::Redo() {
    Step(true);
}

void CDocumentUndo::Step(bool redo) {
    Flush();
    if (!(redo ? m_pStack->canRedo() : m_pStack->canUndo())) return;
    if (Capture() != m_baseline) {
        // Changed behind the stack's back (the records were loaded or read anew since).
        tm_platform::ShowMessage(
            tm_pages::ToSys(redo ? QCoreApplication::translate(
                                       "DocumentUndo",
                                       "This step cannot be redone: its records have been "
                                       "changed since, by a page, a load, a paste or an import.")
                                 : QCoreApplication::translate(
                                       "DocumentUndo",
                                       "This step cannot be undone: its records have been "
                                       "changed since, by a page, a load, a paste or an import.")),
            tm_pages::PageString(tm_pages::kStrTillmateCaption), tm_platform::PromptIcon::Warning,
            tm_platform::PromptButtons::Ok, m_doc.Owner());
        // The current document becomes the new baseline and all steps are cleared, since none of
        // them applies to it any more.
        Resync();
        return;
    }
    // While this flag is set, Record ignores the changes and FollowClean updates the modified
    // flag.
    m_bRestoring = true;
    redo ? m_pStack->redo() : m_pStack->undo();
    m_bRestoring = false;
    emit restored();
}

void CDocumentUndo::SetSaved() {
    Flush();
    m_pStack->setClean();
}

void CDocumentUndo::Resync() {
    Flush();
    std::string now = Capture();
    // Nothing changed since the baseline: the history is kept.
    if (now == m_baseline) return;
    m_baseline = std::move(now);
    m_pStack->clear();
    m_pStack->resetClean();
}

QAction* CDocumentUndo::CreateAction(bool redo, QObject* parent) {
    auto* action = new QAction(parent);
    // Refreshes the text and enabled state whenever the stack's index or clean state moves; for
    // example, it shows "Undo Paste" or only "Undo" when there is no name.
    const auto update = [this, action, redo] {
        const QString what = redo ? m_pStack->redoText() : m_pStack->undoText();
        if (what.isEmpty())
            action->setText(redo ? QCoreApplication::translate("DocumentUndo", "Redo")
                                 : QCoreApplication::translate("DocumentUndo", "Undo"));
        else
            action->setText((redo ? QCoreApplication::translate("DocumentUndo", "Redo %1")
                                  : QCoreApplication::translate("DocumentUndo", "Undo %1"))
                                .arg(what));
        action->setEnabled(redo ? m_pStack->canRedo() : m_pStack->canUndo());
    };
    connect(m_pStack, &QUndoStack::indexChanged, action, update);
    connect(m_pStack, &QUndoStack::cleanChanged, action, update);
    connect(action, &QAction::triggered, this, [this, redo] { redo ? Redo() : Undo(); });
    update();
    return action;
}

void CDocumentUndo::FollowClean(bool clean) {
    // Only an undo or a redo moves the document to or from its saved state here; a new step
    // marks it through the page or grid that made the change.
    if (m_bRestoring) m_doc.SetModifiedFlag(!clean);
}

void tm_pages::PageContext::RecordStep(const QString& name) {
    // A document without an undo object records nothing.
    if (CDocumentUndo* undo = Undo()) undo->Record(name);
}
