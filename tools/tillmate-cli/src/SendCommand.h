#pragma once
// send FILE [--port P] [--fast]: a document to the register. A document that holds no image
// yet takes the register's memory first, keeping its own data over it, as the console's load
// with the overlap answer does; the file itself is not changed.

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
};

}  // namespace tm_cli
