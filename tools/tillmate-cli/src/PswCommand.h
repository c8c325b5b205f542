#pragma once
// psw info|pack|rekey: the upgrade-file tools (show a header, build a file from a firmware
// binary, scramble a file with a new key).

#include <optional>
#include <string>

#include "cli/Command.h"
#include "pswfl/PswFileBuilder.h"

namespace tm_cli {

class PswCommand : public Command {
  public:
    CLI::App* Setup(CLI::App& parent) override;
    int Run(CliSession& session) override;

  private:
    int Info(CliSession& session);
    int Pack(CliSession& session);
    int Rekey(CliSession& session);

    CLI::App* m_info = nullptr;
    CLI::App* m_pack = nullptr;
    CLI::App* m_rekey = nullptr;
    std::string m_file;
    std::string m_binary;
    std::string m_output;
    pswfl::PswFileSpec m_spec;
    int m_key = -1;
    unsigned m_initialBank = 0;
    unsigned m_gsiModel = 0;
    unsigned m_comPort = 0;
    unsigned m_padByte = 0xFF;
};

}  // namespace tm_cli
