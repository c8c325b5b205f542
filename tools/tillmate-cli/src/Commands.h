#pragma once
// The commands of the command line, in the order --help lists them.

#include <memory>
#include <vector>

#include "cli/Command.h"

namespace tm_cli {

std::vector<std::unique_ptr<Command>> MakeCommands();

}  // namespace tm_cli
