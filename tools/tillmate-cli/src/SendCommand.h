#pragma once
// send FILE [--port P] [--fast] [--no-backup] [--backup-dir DIR] [--verify]: a document to the
// register, kept safe: the register's memory is backed up first, the changes are shown and
// confirmed, and (with --verify, the default at 38400) read back after. A document that holds
// no image yet takes the register's memory first, keeping its own data over it, as the
// console's load with the overlap answer does; the file itself is not changed.

#include "SafeSendFlags.h"
#include "TransferOptions.h"
#include "cli/Command.h"

namespace tm_cli {

class SendCommand : public Command {
  public:
    CLI::App* Setup(CLI::App& parent) override;
    int Run(CliSession& session) override;

  private:
    std::string m_file;
    TransferOptions m_options;
    SafeSendFlags m_safe;
};

class CliJob;

// The safe send (or, with the restore option, the restore) of the job's document with the
// job's options; prints what became of it. The exit status.
int SafeSendThroughJob(CliSession& session, CliJob& job, const std::string& done);

}  // namespace tm_cli
