#pragma once
// new NATIONALITY -o FILE.kxn: a new document as the GUI's New makes it.

#include "cli/Command.h"

namespace tm_cli {

class NewCommand : public Command {
  public:
    CLI::App* Setup(CLI::App& parent) override;
    int Run(CliSession& session) override;

  private:
    std::string m_nationality;
    std::string m_output;
    bool m_euro = false;
    bool m_integer = false;
    bool m_decimal = false;
};

}  // namespace tm_cli
