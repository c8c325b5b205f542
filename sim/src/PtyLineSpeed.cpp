// Kept apart from the pseudo-terminal server: the kernel's termios2 header cannot share a
// translation unit with the C library's <termios.h>. termios2 tells any speed, including the
// ones set by number rather than by a B constant.

#include <asm/termbits.h>
#include <sys/ioctl.h>

#include <cstdint>

namespace tm_sim::pty_detail {

bool ReadLineSpeed(int fd, std::uint32_t& baudRate) {
    struct termios2 line {};
    if (ioctl(fd, TCGETS2, &line) != 0) return false;
    baudRate = line.c_ospeed;
    return true;
}

}  // namespace tm_sim::pty_detail
