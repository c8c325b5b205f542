/*
 * Runs the built tillmate-cli as a shell command, pointed at the fixture's installation folder,
 * and returns its exit code, stdout and stderr as a CliResult. Standard input comes from
 * /dev/null, so the program sees no terminal. Output passes through out.txt and err.txt in the
 * test folder, which each call overwrites.
 */
#pragma once
// The command line as the real program, started without a terminal, its output in files.

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "CliFixture.h"

namespace tm_cli_test {

#ifdef TILLMATE_CLI_PROGRAM

class ProgramFixture : public CliFixture {
  protected:
    CliResult Program(const std::vector<std::string>& args) {
        std::string command = std::string("'") + TILLMATE_CLI_PROGRAM + "' --install-dir '" +
                              m_install.string() + "'";
        for (const std::string& arg : args) command += " '" + arg + "'";
        // Each argument is wrapped in single quotes, so blanks, commas and "&" in a port address
        // reach the program as one word.
        command += " < /dev/null > '" + File("out.txt") + "' 2> '" + File("err.txt") + "'";
        const int status = std::system(command.c_str());
        CliResult result;
        // A program killed by a signal has no exit code and reports -1, which matches no expected
        // status.
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = ReadText(File("out.txt"));
        result.err = ReadText(File("err.txt"));
        return result;
    }
};

#endif

}  // namespace tm_cli_test
