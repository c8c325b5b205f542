#pragma once
// import FILE TABLE IN [--format csv|json] [-o OUT]: replaces records of one table from CSV or
// JSON; nothing is written when a value is refused.

#include "cli/Command.h"

namespace tm_cli {

class ImportCommand : public Command {
  public:
    CLI::App* Setup(CLI::App& parent) override;
    int Run(CliSession& session) override;

  private:
    std::string m_file;
    std::string m_table;
    std::string m_input;
    std::string m_format;
    std::string m_output;
};

}  // namespace tm_cli
