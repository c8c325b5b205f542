// Kept apart from the rest of the termios backend: the kernel's termios2 header cannot share
// a translation unit with the C library's <termios.h>.

#include <asm/termbits.h>
#include <sys/ioctl.h>

#include <cerrno>

#include "SerialDeviceInternal.h"

namespace tm_platform::serial_detail {

int SetLineSpeed(int fd, std::uint32_t baudRate) {
    struct termios2 line {};
    if (ioctl(fd, TCGETS2, &line) != 0) return errno;
    line.c_cflag &= ~static_cast<tcflag_t>(CBAUD);
    line.c_cflag |= BOTHER;
    line.c_cflag &= ~static_cast<tcflag_t>(CBAUD << IBSHIFT);
    line.c_cflag |= static_cast<tcflag_t>(BOTHER << IBSHIFT);
    line.c_ispeed = baudRate;
    line.c_ospeed = baudRate;
    if (ioctl(fd, TCSETS2, &line) != 0) return errno;
    return 0;
}

int GetLineSpeed(int fd, std::uint32_t& baudRate) {
    struct termios2 line {};
    if (ioctl(fd, TCGETS2, &line) != 0) return errno;
    baudRate = line.c_ospeed;
    return 0;
}

}  // namespace tm_platform::serial_detail
