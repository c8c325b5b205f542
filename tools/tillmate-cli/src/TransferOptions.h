#pragma once
// The options every transfer command has: the port, the 38400 option and, where no document
// names it, the register's nationality.

#include <CLI/CLI.hpp>
#include <string>

namespace tm_cli {

struct TransferOptions {
    std::string port = "SIM";
    bool fast = false;
    std::string nationality = "ITALY";

    void AddPort(CLI::App& command);
    void AddFast(CLI::App& command);
    void AddNationality(CLI::App& command, const std::string& what);
};

}  // namespace tm_cli
