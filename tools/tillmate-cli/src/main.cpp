// tillmate-cli: the command line front end of Tillmate.

#include <termios.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/TmCli.h"

namespace {

void SetTerminalEcho(bool on) {
    termios settings{};
    if (tcgetattr(STDIN_FILENO, &settings) != 0) return;
    if (on)
        settings.c_lflag |= ECHO;
    else
        settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &settings);
}

}  // namespace

int main(int argc, char** argv) {
    const bool terminal = isatty(STDIN_FILENO) && isatty(STDERR_FILENO);
    tm_cli::CliIo io{std::cin, std::cout, std::cerr, terminal, nullptr};
    if (terminal) io.setEcho = SetTerminalEcho;
    std::vector<std::string> args(argv + 1, argv + argc);
    return tm_cli::TmCli(io).Run(args);
}
