#pragma once
// The console a command-line program runs in: whether a person sits at it, typing without
// echo, and Ctrl+C as a request instead of the end of the program.

#include <memory>

namespace tm_platform {

// True when standard input and standard error are both a terminal.
bool IsInteractiveConsole();
// Switches the echo of typed characters on standard input; does nothing off a terminal.
void SetConsoleEcho(bool on);

// While one lives, Ctrl+C (and, with terminations, a request to terminate: SIGTERM, or the
// console window closing) calls handler instead of ending the program. The handler may run
// on any thread or in a signal handler: it should only set an atomic flag.
class InterruptCatcher {
  public:
    using Handler = void (*)();
    explicit InterruptCatcher(Handler handler, bool terminations = false);
    ~InterruptCatcher();
    InterruptCatcher(const InterruptCatcher&) = delete;
    InterruptCatcher& operator=(const InterruptCatcher&) = delete;

  private:
    struct Saved;
    std::unique_ptr<Saved> m_saved;
};

// Writing to a pipe whose reader went away fails with an error instead of ending the program.
void IgnoreBrokenPipes();

}  // namespace tm_platform
