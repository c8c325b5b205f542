#pragma once
// Counts the system calls that one thread makes through the C library while counting is on:
// reads, writes, polls, terminal controls and sleeps. This program defines those functions
// itself (the shared libraries then reach them instead of the C library's); each counts and
// passes the call on.

#include <array>
#include <cstddef>

namespace callcount {

enum Call : std::size_t { Read, Write, Poll, Ioctl, Termios, Sleep, kCalls };
inline constexpr const char* kCallNames[kCalls] = {"read",  "write", "poll",
                                                   "ioctl", "tc*",   "sleep"};

using Counts = std::array<long, kCalls>;

// Counting on for the calling thread, from zero.
void Begin();
// Counting off; what the thread called since Begin.
Counts End();
long Total(const Counts& counts);

}  // namespace callcount
