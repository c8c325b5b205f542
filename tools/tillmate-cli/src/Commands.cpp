/*
 * Builds the list of every command the command line has. The order of the list is the order the
 * commands are added to the parser and listed by --help. The caller owns the commands through
 * unique_ptr.
 */
#include "Commands.h"

#include "ClockCommand.h"
#include "DiffCommand.h"
#include "DumpCommand.h"
#include "ExportCommand.h"
#include "FleetCommand.h"
#include "ImportCommand.h"
#include "InfoCommand.h"
#include "KxdCommand.h"
#include "LoadCommand.h"
#include "NewCommand.h"
#include "PortsCommand.h"
#include "PswCommand.h"
#include "RestoreCommand.h"
#include "SendCommand.h"
#include "UpgradeCommand.h"

namespace tm_cli {

// Each call makes new objects, so the members that hold parsed values are never shared between two
// lists.
std::vector<std::unique_ptr<Command>> MakeCommands() {
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<PortsCommand>());
    commands.push_back(std::make_unique<NewCommand>());
    commands.push_back(std::make_unique<InfoCommand>());
    commands.push_back(std::make_unique<ExportCommand>());
    commands.push_back(std::make_unique<ImportCommand>());
    commands.push_back(std::make_unique<KxdCommand>());
    commands.push_back(std::make_unique<DumpCommand>());
    commands.push_back(std::make_unique<DiffCommand>());
    commands.push_back(std::make_unique<LoadCommand>());
    commands.push_back(std::make_unique<SendCommand>());
    commands.push_back(std::make_unique<RestoreCommand>());
    commands.push_back(std::make_unique<ClockCommand>());
    commands.push_back(std::make_unique<UpgradeCommand>());
    commands.push_back(std::make_unique<FleetCommand>());
    commands.push_back(std::make_unique<PswCommand>());
    return commands;
}

}  // namespace tm_cli
