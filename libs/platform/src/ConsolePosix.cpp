/*
 * Console control for POSIX terminals: it checks that stdin and stderr are terminals, toggles echo
 * on the terminal behind stdin, and routes SIGINT (and optionally SIGTERM) to one handler for the
 * lifetime of an InterruptCatcher. Each catcher saves the previous handler and signal actions and
 * puts them back when destroyed, so nested catchers must end in reverse order.
 */
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "platform/Console.h"

namespace tm_platform {

namespace {

std::atomic<InterruptCatcher::Handler> g_handler{nullptr};

extern "C" void OnSignal(int) {
    if (const InterruptCatcher::Handler handler = g_handler.load()) handler();
}

}  // namespace

bool IsInteractiveConsole() { return isatty(STDIN_FILENO) && isatty(STDERR_FILENO); }

void SetConsoleEcho(bool on) {
    termios settings{};
    if (tcgetattr(STDIN_FILENO, &settings) != 0) return;
    if (on)
        settings.c_lflag |= ECHO;
    else
        settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &settings);
}

struct InterruptCatcher::Saved {
    InterruptCatcher::Handler handler = nullptr;
    bool terminations = false;
    struct sigaction interrupt {};
    struct sigaction terminate {};
};

InterruptCatcher::InterruptCatcher(Handler handler, bool terminations)
    : m_saved(std::make_unique<Saved>()) {
    m_saved->handler = g_handler.exchange(handler);
    m_saved->terminations = terminations;
    struct sigaction action {};
    // sa_flags stays zero, so there is no SA_RESTART and blocking calls interrupted by the signal
    // fail with EINTR; the handler itself runs in signal context.
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &m_saved->interrupt);
    if (terminations) sigaction(SIGTERM, &action, &m_saved->terminate);
}

InterruptCatcher::~InterruptCatcher() {
    sigaction(SIGINT, &m_saved->interrupt, nullptr);
    if (m_saved->terminations) sigaction(SIGTERM, &m_saved->terminate, nullptr);
    g_handler.store(m_saved->handler);
}

void IgnoreBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace tm_platform
