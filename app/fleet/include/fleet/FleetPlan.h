#pragma once
// Everything a fleet run needs, collected before it starts: what to do, to which registers,
// with which documents and options.

#include <filesystem>
#include <string>
#include <vector>

#include "document/DocumentEnvironment.h"
#include "fleet/FleetFile.h"
#include "transfer/SafeSend.h"

namespace tm_fleet {

enum class FleetOperation { Send, Load, ClockSet };

struct FleetPlan {
    FleetOperation operation = FleetOperation::Send;
    std::filesystem::path fleetFile;
    std::vector<FleetRegister> registers;
    // How many registers talk at once; 0 or more than there are: all of them.
    int jobs = 0;
    // The one question for all (the previews of a send; before a load or a clock setting).
    // Without it, every register goes on as soon as it is ready.
    bool askOnce = true;
    // Talk at 38400 baud.
    bool fast = false;
    // The nationality of a register whose row names no document (load, clock-set).
    std::string nationality = "ITALY";
    // Where a load writes NAME.kxn.
    std::filesystem::path outputDir;
    // The safe send of each register (its port is the register's own).
    tm_transfer::SafeSendOptions safe;
    // The installation and the settings each register's document is made in; the settings
    // object is shared read-only.
    DocumentEnvironment environment;

    int Jobs() const {
        const int count = static_cast<int>(registers.size());
        return jobs <= 0 || jobs > count ? count : jobs;
    }
};

// What a fleet run shows before its one question, for one register.
struct FleetPreview {
    int index = 0;
    // UTF-8 lines: the changes of a send (or the question that stands for them), or what a
    // load or a clock setting will do.
    std::vector<std::string> lines;
    // Questions of the register's job that the one question answers for it, whole (a front
    // end translates them whole); the previews show the first line of each.
    std::vector<std::string> notes;
};

}  // namespace tm_fleet
