/*
 * On POSIX systems only, explains why a serial device refused to open. ExamineAccess stats the
 * device file, records its permission bits and group, checks that group against the process's own
 * groups, and looks up the user and group databases. PermissionDeniedText then turns those facts
 * into one of several table messages. If stat fails, only port and path are filled in.
 */
#include "SerialPermission.h"

#include "platform/SerialStrings.h"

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

// The effective group is checked first. getgroups(0, nullptr) only counts the supplementary
// groups, and the second call may return fewer. If it returns -1, the loop does not run.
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
    // Masking keeps the twelve permission bits, so the result is at most four octal digits. For
    // example, st_mode 020660 gives "0660".
    std::snprintf(text, sizeof text, "%04o", mode & 07777u);
    return text;
}

}  // namespace

PortAccess ExamineAccess(const std::string& port, const std::string& path) {
    PortAccess access;
    access.port = port;
    access.path = path;
    struct stat device {};
    // When stat fails, group stays empty, so PermissionDeniedText falls back to the plain
    // no-permission message.
    if (stat(path.c_str(), &device) != 0) return access;
    access.mode = device.st_mode & 07777u;
    access.groupIsRoot = device.st_gid == 0;
    access.inGroupNow = ProcessHoldsGroup(device.st_gid);

    std::vector<char> buffer(16384);
    passwd userEntry{};
    passwd* user = nullptr;
    if (getpwuid_r(geteuid(), &userEntry, buffer.data(), buffer.size(), &user) == 0 && user) {
        access.user = user->pw_name;
        // The user's primary group also counts as membership.
        access.listedInGroup = user->pw_gid == device.st_gid;
    }
    std::vector<char> groupBuffer(65536);
    group groupEntry{};
    group* found = nullptr;
    if (getgrgid_r(device.st_gid, &groupEntry, groupBuffer.data(), groupBuffer.size(), &found) ==
            0 &&
        found) {
        access.group = found->gr_name;
        // gr_mem is a null-terminated list of member names. A match is only possible once the user
        // name is known.
        for (char** member = found->gr_mem; member && *member; ++member)
            if (!access.user.empty() && access.user == *member) access.listedInGroup = true;
    }
    return access;
}

std::string PermissionDeniedText(const PortAccess& a) {
    const std::string user = a.user.empty() ? std::string("$USER") : a.user;
    const std::string mode = OctalMode(a.mode);
    // The checks run in a fixed order: unknown group, root's group, group without read and write,
    // group already held, group listed but not in effect, and not in the group.
    if (a.group.empty()) return FillTableText(SerialString(kStrNoPermission), a.port);
    if (a.groupIsRoot)
        return FillTableText(SerialString(kStrNoPermissionRootGroup), a.port, a.path, mode);
    // 060 is the group's read and write bits together. For example, mode 0640 gives 040, so this
    // case is chosen.
    if ((a.mode & 060u) != 060u)
        return FillTableText(SerialString(kStrNoPermissionGroupMode), a.port, a.path, a.group,
                             mode);
    if (a.inGroupNow)
        return FillTableText(SerialString(kStrNoPermissionRefused), a.port, user, a.group, a.path);
    if (a.listedInGroup)
        return FillTableText(SerialString(kStrNoPermissionJoinedLater), a.port, user, a.group,
                             a.path, a.group);
    return FillTableText(SerialString(kStrNoPermissionNotInGroup), a.port, a.path, a.group, user,
                         a.group, user);
}

}  // namespace tm_platform::serial_detail

#endif  // _WIN32
