#pragma once
// Ctrl+C as the stop request of a transfer: while a guard lives, SIGINT only raises a flag
// that the transfer reads between blocks; outside, Ctrl+C ends the program as usual.

#include "platform/Console.h"

namespace tm_cli {

class InterruptGuard {
  public:
    InterruptGuard();
    ~InterruptGuard();
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;

    static bool Requested();
    static void Clear();
    // How many interrupts came since the program started (a question compares it before and
    // after its read to know whether Ctrl+C cut it short).
    static unsigned Count();
    // What the signal does (also for tests, which cannot press Ctrl+C).
    static void Raise();

  private:
    tm_platform::InterruptCatcher m_catcher;
};

}  // namespace tm_cli
