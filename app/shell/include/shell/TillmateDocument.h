#pragma once
// The program's document (CTillmateDoc) as the shell sees it: creation with the program's
// dialogs, files, the close rule, the view refresh, the report and the document's own view
// commands (the .kxd import and the NVRAM dump).

#include <memory>

#include "document/TillmateDoc.h"
#include "shell/ShellDocument.h"

namespace tm_shell {

class TillmateDocument : public ShellDocument {
  public:
    explicit TillmateDocument(DocumentEnvironment environment);
    ~TillmateDocument() override;

    CTillmateDoc& Doc() { return *m_doc; }
    const CTillmateDoc& Doc() const { return *m_doc; }

    void SetOwner(tm_platform::PromptOwner owner) override;
    bool OnNewDocument() override;
    bool OnOpenDocument(const std::filesystem::path& path) override;
    bool OnSaveDocument(const std::filesystem::path& path) override;
    bool IsModified() const override;
    void SetModifiedFlag(bool modified) override;
    bool CanCloseDocument() override;
    void OnCloseDocument() override;
    std::string GetNationality() const override;
    std::string GetVersion() const override;
    void SetRefreshHandler(RefreshHandler handler) override;
    ReportContent BuildReport() const override;
    std::vector<DocumentCommand> Commands() override;
    std::shared_ptr<CTillmateDoc> ProgramDocument() override { return m_doc; }
    bool IsBusy() const override { return m_doc->m_bIdle.load() == 0; }

  private:
    void OnImportKxd(tm_platform::PromptOwner view);

    // Shared with the transfer job that works on it, which may end after the document closed.
    std::shared_ptr<CTillmateDoc> m_doc;
    RefreshHandler m_refresh;
    tm_document::ViewRefreshNotifier::Token m_token = 0;
};

// The environment of a new document of the running program: its directory, log and main
// window, the program's settings and the wait cursor.
DocumentEnvironment ProgramDocumentEnvironment();

}  // namespace tm_shell
