#pragma once
// Small texts and checks the document commands share.

#include <CLI/CLI.hpp>
#include <string>

namespace tm_cli {

// "ITALY, ENGLISH, SWEDISH, ESPANA, PORTUGAL or FRANCE".
std::string NationalityHelp();
// Accepts the six names in any case.
CLI::Validator NationalityValidator();
// The name in upper case.
std::string CanonicalNationality(const std::string& name);
// Accepts the table names.
CLI::Validator TableValidator();
// The path made absolute, as the document's cover keeps it.
std::string AbsolutePathText(const std::string& path);

}  // namespace tm_cli
