#pragma once
// One command of the command line: it declares its arguments on its own CLI11 subcommand
// and runs against the session once they are parsed.

#include <CLI/CLI.hpp>

#include "cli/CliSession.h"

namespace tm_cli {

class Command {
  public:
    virtual ~Command() = default;
    // Adds the command (and its options) under parent; returns its subcommand.
    virtual CLI::App* Setup(CLI::App& parent) = 0;
    // Runs the parsed command; returns the exit status.
    virtual int Run(CliSession& session) = 0;
};

}  // namespace tm_cli
