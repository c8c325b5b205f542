#include "SerialPermission.h"

#ifndef _WIN32

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace tm_platform::serial_detail {

namespace {

bool ProcessHoldsGroup(gid_t gid) {
    if (getegid() == gid) return true;
    const int count = getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = getgroups(count, groups.data());
    for (int i = 0; i < got; ++i)
        if (groups[static_cast<std::size_t>(i)] == gid) return true;
    return false;
}

std::string OctalMode(unsigned mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", mode & 07777u);
    return text;
}

}  // namespace

PortAccess ExamineAccess(const std::string& port, const std::string& path) {
    PortAccess access;
    access.port = port;
    access.path = path;
    struct stat device {};
    if (stat(path.c_str(), &device) != 0) return access;
    access.mode = device.st_mode & 07777u;
    access.groupIsRoot = device.st_gid == 0;
    access.inGroupNow = ProcessHoldsGroup(device.st_gid);

    std::vector<char> buffer(16384);
    passwd userEntry{};
    passwd* user = nullptr;
    if (getpwuid_r(geteuid(), &userEntry, buffer.data(), buffer.size(), &user) == 0 && user) {
        access.user = user->pw_name;
        access.listedInGroup = user->pw_gid == device.st_gid;
    }
    std::vector<char> groupBuffer(65536);
    group groupEntry{};
    group* found = nullptr;
    if (getgrgid_r(device.st_gid, &groupEntry, groupBuffer.data(), groupBuffer.size(), &found) ==
            0 &&
        found) {
        access.group = found->gr_name;
        for (char** member = found->gr_mem; member && *member; ++member)
            if (!access.user.empty() && access.user == *member) access.listedInGroup = true;
    }
    return access;
}

std::string PermissionDeniedText(const PortAccess& a) {
    const std::string head = "No permission to open serial port " + a.port + ": ";
    const std::string user = a.user.empty() ? std::string("$USER") : a.user;
    if (a.group.empty())
        return "No permission to open serial port " + a.port +
               " (the user may need to join the port's group, often \"dialout\").";
    if (a.groupIsRoot)
        return head + a.path + " is kept for the administrator (group \"root\", mode " +
               OctalMode(a.mode) +
               "). Ask the administrator to give it to a group of users, such as \"dialout\".";
    if ((a.mode & 060u) != 060u)
        return head + a.path + " does not let its group \"" + a.group +
               "\" read and write it (mode " + OctalMode(a.mode) + "). Ask the administrator " +
               "to allow it.";
    if (a.inGroupNow)
        return head + "user \"" + user + "\" is in the group \"" + a.group + "\" of " + a.path +
               ", and the system still refuses it. Ask the administrator.";
    if (a.listedInGroup)
        return head + "user \"" + user + "\" has joined the group \"" + a.group + "\" of " +
               a.path + ", but this session started before. Log out and back in (or start " +
               "the program from \"newgrp " + a.group + "\").";
    return head + a.path + " belongs to the group \"" + a.group + "\", and user \"" + user +
           "\" is not in it. Join it with \"sudo usermod -aG " + a.group + " " + user +
           "\", then log out and back in.";
}

}  // namespace tm_platform::serial_detail

#endif  // _WIN32
