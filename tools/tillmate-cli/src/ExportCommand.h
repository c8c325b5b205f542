#pragma once
// export FILE TABLE [--format csv|json] [-o OUT] [--separator ,|;] [--titles]: one table as
// CSV or JSON.

#include "cli/Command.h"

namespace tm_cli {

class ExportCommand : public Command {
  public:
    CLI::App* Setup(CLI::App& parent) override;
    int Run(CliSession& session) override;

  private:
    std::string m_file;
    std::string m_table;
    std::string m_format;
    std::string m_output;
    std::string m_separator = ",";
    bool m_titles = false;
};

}  // namespace tm_cli
