#pragma once
// upgrade FILE.psw [--port P] [--fast]: the firmware upgrade.

#include "TransferOptions.h"
#include "cli/Command.h"

namespace tm_cli {

class UpgradeCommand : public Command {
  public:
    CLI::App* Setup(CLI::App& parent) override;
    int Run(CliSession& session) override;

  private:
    std::string m_file;
    TransferOptions m_options;
};

}  // namespace tm_cli
