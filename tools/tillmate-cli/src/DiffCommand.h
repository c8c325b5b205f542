#pragma once
// diff A.kxn B.kxn: the differences between two documents, table by table, record and field.

#include "cli/Command.h"

namespace tm_cli {

class DiffCommand : public Command {
  public:
    CLI::App* Setup(CLI::App& parent) override;
    int Run(CliSession& session) override;

  private:
    std::string m_first;
    std::string m_second;
};

}  // namespace tm_cli
