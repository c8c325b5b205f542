/*
 * Keeps the message texts for serial port errors in one table keyed by the kStr ids, built once
 * and shared. Callers fetch a text by id through SerialString and fill its %s slots in order, as
 * OpenSimulatedDevice does with FillTableText.
 */
#include "platform/SerialStrings.h"

namespace tm_platform {

// The function-local static is built on the first call, and that construction is thread-safe in
// C++. Each later call returns the same table.
const StringTable& SerialStrings() {
    static const StringTable table{
        {kStrPortMissing, "Serial port %s does not exist."},
        {kStrPortBusy, "Serial port %s is in use by another program."},
        {kStrPortCannotOpen, "Serial port %s cannot be opened: %s."},
        {kStrPortNoDevice, "Serial port %s has no device behind it."},
        {kStrNotASerialPort, "%s is not a serial port."},
        {kStrNoPermission,
         "No permission to open serial port %s (the user may need to join the port's group, "
         "often \"dialout\")."},
        {kStrNoPermissionRootGroup,
         "No permission to open serial port %s: %s is kept for the administrator (group "
         "\"root\", mode %s). Ask the administrator to give it to a group of users, such as "
         "\"dialout\"."},
        {kStrNoPermissionGroupMode,
         "No permission to open serial port %s: %s does not let its group \"%s\" read and write "
         "it (mode %s). Ask the administrator to allow it."},
        {kStrNoPermissionRefused,
         "No permission to open serial port %s: user \"%s\" is in the group \"%s\" of %s, and "
         "the system still refuses it. Ask the administrator."},
        {kStrNoPermissionJoinedLater,
         "No permission to open serial port %s: user \"%s\" has joined the group \"%s\" of %s, "
         "but this session started before. Log out and back in (or start the program from "
         "\"newgrp %s\")."},
        {kStrNoPermissionNotInGroup,
         "No permission to open serial port %s: %s belongs to the group \"%s\", and user \"%s\" "
         "is not in it. Join it with \"sudo usermod -aG %s %s\", then log out and back in."},
    };
    return table;
}

// Returns the text for one id through StringTable::Get, with its %s slots still unfilled.
std::string SerialString(unsigned id) {
    return SerialStrings().Get(id);
}

}  // namespace tm_platform
