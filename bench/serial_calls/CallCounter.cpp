// Stand-ins for the C library's functions that reach the kernel on a serial line. Nothing
// here may include the headers that declare them (their exception specifications differ).

#include "CallCounter.h"

#include <dlfcn.h>
#include <poll.h>
#include <sys/types.h>

#include <cstdarg>
#include <ctime>

// Only an incomplete type is needed: the terminal functions below take it by pointer and pass it
// on unread.
struct termios;

namespace callcount {

namespace {
// Both are per thread, so calls made by any other thread never reach this thread's counts.
thread_local bool t_counting = false;
thread_local Counts t_counts{};

// Counts only between Begin and End on this thread; otherwise the wrappers just pass the call on.
void Note(Call call) {
    if (t_counting) ++t_counts[call];
}

// Looks up the next definition of the name after this program's in the dynamic linker's search
// order, the C library's, and casts it to the given function pointer type.
template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
}  // namespace

void Begin() {
    t_counts = Counts{};
    t_counting = true;
}

// Returns a copy, so later calls on this thread leave the returned counts as they are.
Counts End() {
    t_counting = false;
    return t_counts;
}

long Total(const Counts& counts) {
    long total = 0;
    for (const long n : counts) total += n;
    return total;
}

}  // namespace callcount

using callcount::Note;

extern "C" {

ssize_t read(int fd, void* buffer, size_t length) {
    // Each wrapper resolves the real function once, on its first call, and counts before
    // forwarding, so calls that fail are counted too.
    static const auto next = callcount::Next<ssize_t (*)(int, void*, size_t)>("read");
    Note(callcount::Read);
    return next(fd, buffer, length);
}

ssize_t write(int fd, const void* buffer, size_t length) {
    static const auto next = callcount::Next<ssize_t (*)(int, const void*, size_t)>("write");
    Note(callcount::Write);
    return next(fd, buffer, length);
}

int poll(struct pollfd* fds, nfds_t count, int timeout) {
    static const auto next = callcount::Next<int (*)(struct pollfd*, nfds_t, int)>("poll");
    Note(callcount::Poll);
    return next(fds, count, timeout);
}

// The optional third argument is taken as one pointer-sized value and passed on as such.
int ioctl(int fd, unsigned long request, ...) {
    static const auto next = callcount::Next<int (*)(int, unsigned long, void*)>("ioctl");
    va_list args;
    va_start(args, request);
    void* argument = va_arg(args, void*);
    va_end(args);
    Note(callcount::Ioctl);
    return next(fd, request, argument);
}

// tcgetattr, tcsetattr, tcflush and tcdrain all add to the one Termios count.
int tcgetattr(int fd, struct termios* line) {
    static const auto next = callcount::Next<int (*)(int, struct termios*)>("tcgetattr");
    Note(callcount::Termios);
    return next(fd, line);
}

int tcsetattr(int fd, int when, const struct termios* line) {
    static const auto next = callcount::Next<int (*)(int, int, const struct termios*)>("tcsetattr");
    Note(callcount::Termios);
    return next(fd, when, line);
}

int tcflush(int fd, int which) {
    static const auto next = callcount::Next<int (*)(int, int)>("tcflush");
    Note(callcount::Termios);
    return next(fd, which);
}

int tcdrain(int fd) {
    static const auto next = callcount::Next<int (*)(int)>("tcdrain");
    Note(callcount::Termios);
    return next(fd);
}

// nanosleep and clock_nanosleep share the Sleep count.
int nanosleep(const struct timespec* wanted, struct timespec* left) {
    static const auto next =
        callcount::Next<int (*)(const struct timespec*, struct timespec*)>("nanosleep");
    Note(callcount::Sleep);
    return next(wanted, left);
}

int clock_nanosleep(clockid_t clock, int flags, const struct timespec* wanted,
                    struct timespec* left) {
    static const auto next =
        callcount::Next<int (*)(clockid_t, int, const struct timespec*, struct timespec*)>(
            "clock_nanosleep");
    Note(callcount::Sleep);
    return next(clock, flags, wanted, left);
}

}  // extern "C"
