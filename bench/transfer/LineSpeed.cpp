// Kept apart from the rest of the bench: the kernel's termios2 header cannot share a
// translation unit with the C library's <termios.h>.

#include <asm/termbits.h>
#include <sys/ioctl.h>

#include <cstdint>

namespace transferbench {

bool ReadLineSpeed(int fd, std::uint32_t& baudRate) {
    struct termios2 line {};
    if (ioctl(fd, TCGETS2, &line) != 0) return false;
    baudRate = line.c_ospeed;
    return true;
}

bool WriteLineSpeed(int fd, std::uint32_t baudRate) {
    struct termios2 line {};
    if (ioctl(fd, TCGETS2, &line) != 0) return false;
    line.c_cflag &= ~static_cast<tcflag_t>(CBAUD | (CBAUD << IBSHIFT));
    line.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    line.c_ispeed = baudRate;
    line.c_ospeed = baudRate;
    return ioctl(fd, TCSETS2, &line) == 0;
}

}  // namespace transferbench
