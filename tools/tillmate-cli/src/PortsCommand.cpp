/*
 * Registers the SIM port first, then lists the serial ports one per line, each with its
 * description when it has one.
 */
#include "PortsCommand.h"

#include <algorithm>

#include "SimPortSetup.h"
#include "platform/SerialPorts.h"

namespace tm_cli {

CLI::App* PortsCommand::Setup(CLI::App& parent) {
    return parent.add_subcommand(
        "ports", "List the serial ports (with what a USB adapter says of itself) and SIM");
}

int PortsCommand::Run(CliSession& session) {
    RegisterCliSimPort(session, 10);
    const std::vector<tm_platform::SerialPortInfo> ports = tm_platform::ListSerialPorts();
    std::size_t width = 0;
    for (const auto& port : ports) width = std::max(width, port.name.size());
    // Descriptions start two spaces past the longest name. With COM1 and COM10, COM1 gets 5 - 4 +
    // 2 = 3 spaces. A port without a description prints its name alone.
    for (const auto& port : ports) {
        std::string line = port.name;
        if (!port.description.empty())
            line += std::string(width - port.name.size() + 2, ' ') + port.description;
        session.Out() << line << "\n";
    }
    return kExitOk;
}

}  // namespace tm_cli
