#pragma once
// load -o OUT.kxn [--port P] [--keep FILE]: the register's memory into a document. Without
// --keep a new document of --nationality shows the register's data; with --keep the document
// FILE keeps its own data over the register's memory (the overlap answer).

#include "TransferOptions.h"
#include "cli/Command.h"

class CTillmateDoc;

namespace tm_cli {

class CliDocuments;

class LoadCommand : public Command {
  public:
    CLI::App* Setup(CLI::App& parent) override;
    int Run(CliSession& session) override;

  private:
    std::string m_output;
    std::string m_keep;
    TransferOptions m_options;
};

// The load of the console's job into doc on the options' port; keep is the overlap answer.
// 1 when the document holds the register's image; 0 after the messages.
int LoadFromRegister(CliSession& session, CliDocuments& documents, CTillmateDoc& doc,
                     const TransferOptions& options, bool keep);

}  // namespace tm_cli
