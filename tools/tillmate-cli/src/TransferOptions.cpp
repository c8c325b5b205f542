/*
 * Attaches the shared transfer options to a subcommand, binding each to a field of the struct. The
 * defaults SIM and ITALY are captured so help shows them.
 */
#include "TransferOptions.h"

#include "DocumentText.h"

namespace tm_cli {

void TransferOptions::AddPort(CLI::App& command) {
    command.add_option("--port", port, "the serial port (see ports), or SIM")
        ->capture_default_str();
}

void TransferOptions::AddFast(CLI::App& command) {
    command.add_flag("--fast", fast, "talk at 38400 baud (Autoset baud rate 38400 bps)");
}

void TransferOptions::AddNationality(CLI::App& command, const std::string& what) {
    // A value that fails NationalityValidator's check is rejected while parsing.
    command.add_option("--nationality", nationality, what + "; " + NationalityHelp())
        ->check(NationalityValidator())
        ->capture_default_str();
}

}  // namespace tm_cli
