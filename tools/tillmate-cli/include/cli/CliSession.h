#pragma once
// What one run of the command line shares between its commands: the streams, the answer to
// questions, the installation directory, the message boxes and the exit statuses.

#include <filesystem>
#include <string>

#include "cli/CliIo.h"
#include "cli/CliPrompt.h"

namespace tm_cli {

// Exit statuses of every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

class CliSession {
  public:
    CliSession(CliIo& io, AnswerPolicy policy, std::string installDirOption);

    CliIo& Io() { return m_io; }
    std::ostream& Out() { return m_io.out; }
    std::ostream& Err() { return m_io.err; }
    CliPrompt& Prompt() { return m_prompt; }
    AnswerPolicy Policy() const { return m_policy; }

    // The installation directory, which holds CfgFile/: --install-dir, else the settings'
    // "Path", else the directory the program was installed into (or built from). Empty with a
    // message when none holds CfgFile/ (no message with report false).
    std::filesystem::path InstallDir(bool report = true);
    // As the document keeps it: the path text ending with '/'.
    std::string InstallDirText();

    // "tillmate-cli: text" on the error stream; returns kExitFailed.
    int Fail(const std::string& utf8Text);
    // A usage problem found after parsing; returns kExitUsage.
    int UsageError(const std::string& utf8Text);

  private:
    CliIo& m_io;
    AnswerPolicy m_policy;
    CliPrompt m_prompt;
    std::string m_installDirOption;
    bool m_installDirResolved = false;
    std::string m_installDirProblem;
    std::filesystem::path m_installDir;
};

// Where the installation lies by default: the settings' "Path" when it holds CfgFile/, else
// the installation beside the program (<prefix>/share/tillmate, <prefix>, the program's own
// directory), else the sources it was built from. Empty when none qualifies.
std::filesystem::path DefaultInstallDir();
bool HoldsConfiguration(const std::filesystem::path& dir);

}  // namespace tm_cli
