#pragma once
// TmCli: the command line front end. It parses the arguments, installs the command line's
// message boxes for the run and runs the chosen command against the given streams.

#include <string>
#include <vector>

#include "cli/CliIo.h"

namespace tm_cli {

class TmCli {
  public:
    explicit TmCli(CliIo io) : m_io(io) {}

    // args without the program name; returns the exit status (0 success, 1 failure, 2 usage).
    int Run(const std::vector<std::string>& args);

  private:
    CliIo m_io;
};

}  // namespace tm_cli
