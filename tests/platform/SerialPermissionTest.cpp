// A port the user may not open: the message names the port's group and how to get in.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "SerialPermission.h"
#include "platform/SerialDevice.h"

using tm_platform::serial_detail::ExamineAccess;
using tm_platform::serial_detail::PermissionDeniedText;
using tm_platform::serial_detail::PortAccess;

// Each case is the base access with a few fields changed, and the expected text shows which change
// picks which message. listedInGroup asks only for a new login. A mode without group read and
// write, or a root group, sends the user to the administrator. inGroupNow reports a refusal it
// cannot explain, and an empty group gives the short generic text.
TEST(SerialPermission, TheMessageSaysWhatTheUserCanDo) {
    PortAccess base;
    base.port = "ttyUSB0";
    base.path = "/dev/ttyUSB0";
    base.group = "dialout";
    base.user = "ann";
    base.mode = 0660;
    struct Case {
        const char* what;
        PortAccess access;
        std::string expected;
    };
    // Copies base and applies change to the copy, so every case starts from the same access and
    // base itself stays untouched.
    auto with = [&base](auto change) {
        PortAccess access = base;
        change(access);
        return access;
    };
    const std::vector<Case> cases = {
        {"not in the group", base,
         "No permission to open serial port ttyUSB0: /dev/ttyUSB0 belongs to the group "
         "\"dialout\", and user \"ann\" is not in it. Join it with \"sudo usermod -aG dialout "
         "ann\", then log out and back in."},
        {"joined, not logged in again", with([](PortAccess& a) { a.listedInGroup = true; }),
         "No permission to open serial port ttyUSB0: user \"ann\" has joined the group "
         "\"dialout\" of /dev/ttyUSB0, but this session started before. Log out and back in "
         "(or start the program from \"newgrp dialout\")."},
        {"the group may not read and write", with([](PortAccess& a) { a.mode = 0600; }),
         "No permission to open serial port ttyUSB0: /dev/ttyUSB0 does not let its group "
         "\"dialout\" read and write it (mode 0600). Ask the administrator to allow it."},
        {"the administrator's group", with([](PortAccess& a) {
             a.group = "root";
             a.groupIsRoot = true;
             a.mode = 0600;
         }),
         "No permission to open serial port ttyUSB0: /dev/ttyUSB0 is kept for the "
         "administrator (group \"root\", mode 0600). Ask the administrator to give it to a "
         "group of users, such as \"dialout\"."},
        {"in the group and still refused", with([](PortAccess& a) { a.inGroupNow = true; }),
         "No permission to open serial port ttyUSB0: user \"ann\" is in the group \"dialout\" "
         "of /dev/ttyUSB0, and the system still refuses it. Ask the administrator."},
        {"nothing known of the device", with([](PortAccess& a) { a.group.clear(); }),
         "No permission to open serial port ttyUSB0 (the user may need to join the port's "
         "group, often \"dialout\")."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PermissionDeniedText(c.access), c.expected);
    }
}

TEST(SerialPermission, ExaminesTheDeviceAndTheUser) {
    // mkstemp replaces the trailing XXXXXX in place, so path afterwards names the created file.
    char path[] = "/tmp/tillmate_port_XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    ASSERT_EQ(chmod(path, 0660), 0);
    const group* dialout = getgrnam("dialout");
    // Only root may give a file to a group it is not in. Any other user gives it to its own
    // effective group, which it may. Root without a dialout group falls back to its own effective
    // group.
    const gid_t gid = (geteuid() == 0 && dialout) ? dialout->gr_gid : getegid();
    // A uid of -1 leaves the owner unchanged and sets only the group.
    ASSERT_EQ(chown(path, static_cast<uid_t>(-1), gid), 0);

    const PortAccess access = ExamineAccess("port", path);
    unlink(path);
    EXPECT_EQ(access.path, path);
    EXPECT_EQ(access.group, getgrgid(gid)->gr_name);
    EXPECT_EQ(access.user, getpwuid(geteuid())->pw_name);
    EXPECT_EQ(access.mode, 0660u);
    // Root gave the file to "dialout", which it does not hold; a user, to its own group.
    EXPECT_EQ(access.inGroupNow, gid == getegid());
    EXPECT_EQ(access.groupIsRoot, gid == 0);
}

// The real opening refused: as root, a child that gives up root for "nobody" opens a
// pseudo-terminal of the group "dialout"; as a user, a pseudo-terminal nobody may use.
TEST(SerialPermission, ARefusedOpeningNamesTheGroup) {
    int master = -1;
    int slave = -1;
    char name[128] = {};
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    const bool root = geteuid() == 0;
    const group* dialout = getgrnam("dialout");
    const passwd* nobody = getpwnam("nobody");
    // As root the test needs both to produce a refusal, since root itself would open any device.
    if (root && (!dialout || !nobody)) GTEST_SKIP() << "no dialout group or nobody user here";
    if (root) {
        // The slave belongs to root and dialout with mode 0660, and the child below becomes
        // nobody, whom the expected text names as not in dialout.
        ASSERT_EQ(chown(name, 0, dialout->gr_gid), 0);
        ASSERT_EQ(chmod(name, 0660), 0);
    } else {
        // A non-root owner cannot take the root route, so mode 0 refuses every user but root, the
        // owner included.
        ASSERT_EQ(chmod(name, 0), 0);
    }

    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    // Only the child drops its privileges, so the test process keeps its own; the child's message
    // comes back through the pipe.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        if (root) {
            const gid_t none = nobody->pw_gid;
            // setgroups needs root, and setgid must come before setuid, because after setuid to
            // nobody neither call is permitted. Exit codes 3 and 4 mark the failing step, and the
            // parent accepts only 0.
            if (setgroups(0, nullptr) != 0 || setgid(none) != 0 || setuid(nobody->pw_uid) != 0)
                _exit(3);
        }
        tm_platform::SerialError error;
        auto device = tm_platform::OpenSerialDevice(name, &error);
        // An unexpected success sends "opened", which then fails the text check visibly.
        const std::string text = device ? std::string("opened") : error.text;
        if (write(pipeFds[1], text.data(), text.size()) < 0) _exit(4);
        _exit(0);
    }
    // Closing the parent's copy of the write end lets read return 0 once the child has exited.
    close(pipeFds[1]);
    std::string text;
    char chunk[512];
    ssize_t got;
    while ((got = read(pipeFds[0], chunk, sizeof chunk)) > 0) text.append(chunk, got);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    close(master);
    close(slave);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    const std::string port = name;
    if (root)
        EXPECT_EQ(text, "No permission to open serial port " + port + ": " + port +
                            " belongs to the group \"dialout\", and user \"nobody\" is not in "
                            "it. Join it with \"sudo usermod -aG dialout nobody\", then log "
                            "out and back in.");
    else
        EXPECT_NE(text.find("does not let its group"), std::string::npos) << text;
}
