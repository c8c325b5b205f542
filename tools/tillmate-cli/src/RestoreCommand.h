#pragma once
// restore FILE [--port P] [--fast] [--no-backup] [--backup-dir DIR] [--verify]: the register's
// memory back as a backup document holds it, its image sent as it is, itself backed up and
// verified like any send.

#include "SafeSendFlags.h"
#include "TransferOptions.h"
#include "cli/Command.h"

namespace tm_cli {

class RestoreCommand : public Command {
  public:
    CLI::App* Setup(CLI::App& parent) override;
    int Run(CliSession& session) override;

  private:
    std::string m_file;
    TransferOptions m_options;
    SafeSendFlags m_safe;
};

}  // namespace tm_cli
