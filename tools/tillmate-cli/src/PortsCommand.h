#pragma once
// ports: the serial ports a register can be reached on, and the built-in SIM.

#include "cli/Command.h"

namespace tm_cli {

class PortsCommand : public Command {
  public:
    CLI::App* Setup(CLI::App& parent) override;
    int Run(CliSession& session) override;
};

}  // namespace tm_cli
