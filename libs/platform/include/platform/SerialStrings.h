#pragma once
// What the serial layer says when a port cannot be opened: the port's name, why, and for a
// port the system refuses, what the user can do about it.

#include <string>

#include "platform/StringTable.h"

namespace tm_platform {

enum SerialStringId : unsigned {
    kStrPortMissing = 63000,     // %s port
    kStrPortBusy = 63001,        // %s port
    kStrPortCannotOpen = 63002,  // %s port, %s the system's reason
    kStrPortNoDevice = 63003,    // %s port
    kStrNotASerialPort = 63004,  // %s port

    // No permission to open a port (Linux): %s port, then what stands in the way.
    kStrNoPermission = 63010,             // %s port
    kStrNoPermissionRootGroup = 63011,    // %s port, %s path, %s mode
    kStrNoPermissionGroupMode = 63012,    // %s port, %s path, %s group, %s mode
    kStrNoPermissionRefused = 63013,      // %s port, %s user, %s group, %s path
    kStrNoPermissionJoinedLater = 63014,  // %s port, %s user, %s group, %s path, %s group
    kStrNoPermissionNotInGroup = 63015,   // %s port, %s path, %s group, %s user, %s group,
                                          // %s user
};

const StringTable& SerialStrings();
std::string SerialString(unsigned id);

}  // namespace tm_platform
