#pragma once
// What the frames, the view and the application need of a document. The program's document
// is plain C++; it is wrapped in this interface (and held by a DocumentHandle) so that the
// Qt side never reaches into it otherwise.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Prompt.h"
#include "shell/DocumentReport.h"

class CTillmateDoc;

namespace tm_shell {

// A command of the document's view that the document itself serves (the view passes itself as
// the owner of the command's boxes).
struct DocumentCommand {
    int id = 0;
    std::function<void(tm_platform::PromptOwner view)> run;
    std::function<bool()> enabled;  // empty: always
};

class ShellDocument {
  public:
    // wParam and lParam of the view's refresh message; called on any thread.
    using RefreshHandler = std::function<void(long wParam, long lParam)>;

    virtual ~ShellDocument() = default;

    // The main frame, owner of the document's message boxes.
    virtual void SetOwner(tm_platform::PromptOwner owner) = 0;
    // New: asks the nationality and currency and fills the defaults. False (after its own
    // message) discards the document.
    virtual bool OnNewDocument() = 0;
    // Reads a document file; false after its own message.
    virtual bool OnOpenDocument(const std::filesystem::path& path) = 0;
    // Writes a document file (never leaving half a file in place of a good one); false after
    // its own message.
    virtual bool OnSaveDocument(const std::filesystem::path& path) = 0;

    virtual bool IsModified() const = 0;
    virtual void SetModifiedFlag(bool modified) = 0;

    // False while a transfer runs on the document, after telling the user; it stays open.
    virtual bool CanCloseDocument() = 0;
    // The document is about to be destroyed: release the port and what it holds outside.
    virtual void OnCloseDocument() = 0;

    virtual std::string GetNationality() const = 0;
    virtual std::string GetVersion() const = 0;

    // The view subscribes for the refresh that follows a load or a paste.
    virtual void SetRefreshHandler(RefreshHandler handler) = 0;

    // The document for print and print preview.
    virtual ReportContent BuildReport() const = 0;

    // The view commands the document serves itself.
    virtual std::vector<DocumentCommand> Commands() { return {}; }

    // The program's document behind this one: the editing pages and the register console work
    // on it, and a transfer job holds it until the job has ended. Null when there is none.
    virtual std::shared_ptr<CTillmateDoc> ProgramDocument() { return nullptr; }
    // True while a transfer job works on the document's records.
    virtual bool IsBusy() const { return false; }
};

}  // namespace tm_shell
