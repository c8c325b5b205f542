#pragma once
// The Qt side of one open document: owns the plain C++ document, knows its file and title,
// its windows, and carries out Save, Save As and the save question on close.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <string>

#include "shell/ShellDocument.h"

class CLogFile;
class CDocumentUndo;

class CChildFrame;

namespace tm_shell {

class DocPageContext;

class DocumentHandle : public QObject {
    Q_OBJECT
  public:
    explicit DocumentHandle(std::unique_ptr<ShellDocument> document, QObject* parent = nullptr);
    ~DocumentHandle() override;

    ShellDocument& Document() { return *m_document; }
    const ShellDocument& Document() const { return *m_document; }

    // The file the document was read from or last saved to; empty for a new document.
    QString GetPathName() const { return m_strPathName; }
    // The title follows the file name.
    void SetPathName(const QString& path);
    QString GetTitle() const { return m_strTitle; }
    void SetTitle(const QString& title);

    bool IsModified() const;
    void SetModifiedFlag(bool modified = true);
    // Looks whether the document's modified flag changed behind our back (the pages set it).
    void CheckModified();

    // Save (Save As when the document has no file yet); false when not saved.
    bool DoFileSave(QWidget* parent);
    // Save As; path empty asks the user. False when not saved.
    bool DoSave(const QString& path, QWidget* parent);
    // The question before a modified document closes: Yes saves, No goes on, Cancel stays.
    bool SaveModified(QWidget* parent);
    // Whether the document may close now: not during a transfer, and after the save question.
    bool CanClose(QWidget* parent);

    void AddFrame(CChildFrame* frame);
    void RemoveFrame(CChildFrame* frame);
    QList<CChildFrame*> Frames() const;

    // The port the document's register jobs use since the user chose it; empty: the next job
    // asks (a new or opened document, after "Choose port..." or a port that failed).
    std::string JobPort() const { return m_strJobPort; }
    void SetJobPort(const std::string& port) { m_strJobPort = port; }

    // The one undo stack of the document's edits, for all its windows; null for a document
    // without records.
    CDocumentUndo* Undo() const { return m_pUndo; }

    // The application's log, which the document's jobs write beside their own; may be null.
    CLogFile* AppLog() const { return m_pAppLog; }
    void SetAppLog(CLogFile* log) { m_pAppLog = log; }

    // The view refresh the document asked for (from any thread), on the GUI thread.
    void PostRefresh(long wParam, long lParam);

  signals:
    void titleChanged();
    void modifiedChanged(bool modified);
    void refreshRequested(long wParam, long lParam);
    void saved(const QString& path);
    // A window's pages (byGrid false) or grid (true) changed records: every window of the
    // document shows them anew, the one that changed them except where it did.
    void recordsEdited(const QObject* by, bool byGrid);
    // The document's last window has gone: the document is to close.
    void lastFrameClosed();

  private:
    std::unique_ptr<ShellDocument> m_document;
    QString m_strPathName;
    QString m_strTitle;
    bool m_bLastModified = false;
    CLogFile* m_pAppLog = nullptr;
    QList<QPointer<CChildFrame>> m_frames;
    std::string m_strJobPort;
    std::unique_ptr<DocPageContext> m_pUndoContext;
    CDocumentUndo* m_pUndo = nullptr;
};

}  // namespace tm_shell
