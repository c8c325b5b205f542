#pragma once
// kxd IN.kxd -o OUT.kxn: imports an old .kxd file into a new ITALY document.

#include "cli/Command.h"

namespace tm_cli {

class KxdCommand : public Command {
  public:
    CLI::App* Setup(CLI::App& parent) override;
    int Run(CliSession& session) override;

  private:
    std::string m_input;
    std::string m_output;
};

}  // namespace tm_cli
