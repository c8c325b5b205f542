#pragma once
// info FILE [--json]: nationality, version, table counts, image and index sizes, cover texts.

#include "cli/Command.h"

namespace tm_cli {

class InfoCommand : public Command {
  public:
    CLI::App* Setup(CLI::App& parent) override;
    int Run(CliSession& session) override;

  private:
    std::string m_file;
    bool m_json = false;
};

}  // namespace tm_cli
