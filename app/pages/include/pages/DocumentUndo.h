#pragma once
// CDocumentUndo: the one undo stack of a document. Every change the user makes (a page's
// save, a grid edit, a paste, an import) is recorded as a step after it was made: the
// difference between what the document held before and after it. Undo and redo put the
// records back and ask the views to show them; the document's modified mark follows the
// stack, so an undo back to the saved state clears it.

#include <QObject>
#include <QString>
#include <string>

#include "pages/PageContext.h"

class QAction;
class QUndoStack;

class CDocumentUndo : public QObject {
    Q_OBJECT
  public:
    // The starting point is what doc holds now.
    explicit CDocumentUndo(tm_pages::PageContext& doc, QObject* parent = nullptr);
    ~CDocumentUndo() override;

    QUndoStack* Stack() const { return m_pStack; }

    // A change named name has been made (or is being made: the step is taken once the event
    // that made it has been handled, so that a save that writes a field after marking the
    // document is one step). Nothing is recorded when nothing changed.
    void Record(const QString& name);
    // Takes the step that Record announced now.
    void Flush();

    bool CanUndo();
    bool CanRedo();
    // "Paste", "Edit Departements": the step the next undo or redo takes back or again.
    QString UndoText();
    QString RedoText();
    void Undo();
    void Redo();

    // The Undo and Redo of a menu or a button: "Undo Paste", enabled while there is a step.
    QAction* CreateAction(bool redo, QObject* parent);

    // The document was saved: its state now is the unmodified one.
    void SetSaved();
    // The document changed outside the stack (a load from the register, a restore): the steps
    // before cannot be taken back over it, and go. The document stays modified.
    void Resync();

  signals:
    // An undo or a redo changed the document: the views show it again.
    void restored();

  private:
    friend class CDocumentUndoStep;
    std::string Capture() const;
    // Takes the next step back or again, unless the records changed behind the stack.
    void Step(bool redo);
    // Puts snapshot into the document; false when it does not fit the document any more.
    bool Restore(const std::string& snapshot);
    void FollowClean(bool clean);

    tm_pages::PageContext& m_doc;
    QUndoStack* m_pStack;
    std::string m_baseline;  // the document as the last step left it
    QString m_pendingName;
    bool m_bPending = false;
    bool m_bRestoring = false;
};
