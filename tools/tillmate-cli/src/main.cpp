// tillmate-cli: the command line front end of Tillmate.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/TmCli.h"
#include "platform/Console.h"

int main(int argc, char** argv) {
    const bool terminal = tm_platform::IsInteractiveConsole();
    tm_cli::CliIo io{std::cin, std::cout, std::cerr, terminal, nullptr, nullptr};
    if (terminal) io.setEcho = tm_platform::SetConsoleEcho;
    // A Ctrl+C at a question cuts the read short and leaves the C stream's error flag set.
    io.resetInput = [] { std::clearerr(stdin); };
    std::vector<std::string> args(argv + 1, argv + argc);
    return tm_cli::TmCli(io).Run(args);
}
