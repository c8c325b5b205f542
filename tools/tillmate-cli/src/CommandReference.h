#pragma once
// The command line's reference written from its own definition, so that the manual page and
// the shell's completion name every command and option the program takes.

#include <CLI/CLI.hpp>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace tm_cli {

// How values are completed: the words a value of a named kind (the name of its check, such as
// "NATIONALITY") may be, and shell code that fills COMPREPLY for the value of an option (by
// its long name, such as "port").
struct CompletionRules {
    std::map<std::string, std::vector<std::string>> words;
    std::map<std::string, std::string> optionCode;
};

// The COMMANDS section of the manual page, in troff, for help2man's --include.
void WriteManCommands(const CLI::App& app, std::ostream& out);

// A bash completion script: commands, options, the words of known kinds of value, files.
void WriteBashCompletion(const CLI::App& app, const CompletionRules& rules, std::ostream& out);

}  // namespace tm_cli
