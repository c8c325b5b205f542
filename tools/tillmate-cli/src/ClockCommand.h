#pragma once
// clock get|set [--port P] [--fast]: reads the register's clock, or sets it to the computer's.

#include "TransferOptions.h"
#include "cli/Command.h"

namespace tm_cli {

class ClockCommand : public Command {
  public:
    CLI::App* Setup(CLI::App& parent) override;
    int Run(CliSession& session) override;

  private:
    CLI::App* m_get = nullptr;
    CLI::App* m_set = nullptr;
    TransferOptions m_options;
};

}  // namespace tm_cli
