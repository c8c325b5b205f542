#pragma once
// Why a serial port refused to open for want of permission, told so that the user can act:
// the port's group (often "dialout") and how to join it.

#include <string>

namespace tm_platform::serial_detail {

struct PortAccess {
    std::string port;            // the name the user chose
    std::string path;            // the device file
    std::string group;           // the device's group; empty when unknown
    bool groupIsRoot = false;    // the group is the administrator's own
    std::string user;            // who runs the program; empty when unknown
    bool inGroupNow = false;     // this program runs with the group
    bool listedInGroup = false;  // the user belongs to it from the next login
    unsigned mode = 0;           // the device's permission bits
};

// What the system says of the device at path and of the user running the program.
PortAccess ExamineAccess(const std::string& port, const std::string& path);

// The message for a port that the user may not open.
std::string PermissionDeniedText(const PortAccess& access);

}  // namespace tm_platform::serial_detail
