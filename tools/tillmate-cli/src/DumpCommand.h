#pragma once
// dump FILE [-o OUT.txt] [--password P]: the NVRAM image of a document as a hexadecimal
// listing, guarded by the dump password.

#include <optional>

#include "cli/Command.h"

namespace tm_cli {

class DumpCommand : public Command {
  public:
    CLI::App* Setup(CLI::App& parent) override;
    int Run(CliSession& session) override;

  private:
    std::string m_file;
    std::string m_output;
    std::optional<std::string> m_password;
};

}  // namespace tm_cli
