// tillmate-cli: the command line front end of Tillmate.

#include <iostream>
#include <string>
#include <vector>

#include "cli/TmCli.h"
#include "platform/Console.h"

int main(int argc, char** argv) {
    const bool terminal = tm_platform::IsInteractiveConsole();
    tm_cli::CliIo io{std::cin, std::cout, std::cerr, terminal, nullptr};
    if (terminal) io.setEcho = tm_platform::SetConsoleEcho;
    std::vector<std::string> args(argv + 1, argv + argc);
    return tm_cli::TmCli(io).Run(args);
}
