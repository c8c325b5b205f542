#include <io.h>
#include <windows.h>

#include <atomic>
#include <csignal>
#include <cstdio>

#include "platform/Console.h"

namespace tm_platform {

namespace {

std::atomic<InterruptCatcher::Handler> g_handler{nullptr};
std::atomic<bool> g_terminations{false};

// Runs on a thread of its own that the console starts for the event.
BOOL WINAPI OnConsoleEvent(DWORD event) {
    const InterruptCatcher::Handler handler = g_handler.load();
    if (handler == nullptr) return FALSE;
    switch (event) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
            handler();
            return TRUE;
        case CTRL_CLOSE_EVENT:
            if (!g_terminations.load()) return FALSE;
            handler();
            return TRUE;
        default:
            return FALSE;
    }
}

// SIGINT (or SIGTERM) raised inside the program is the same request as the console's event.
// The runtime puts the default action back before each call, so the catcher re-arms itself.
void OnSignal(int number) {
    std::signal(number, OnSignal);
    const InterruptCatcher::Handler handler = g_handler.load();
    if (handler != nullptr) handler();
}

using SignalAction = void (*)(int);

}  // namespace

bool IsInteractiveConsole() {
    return _isatty(_fileno(stdin)) != 0 && _isatty(_fileno(stderr)) != 0;
}

void SetConsoleEcho(bool on) {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (input == INVALID_HANDLE_VALUE || !GetConsoleMode(input, &mode)) return;
    SetConsoleMode(input, on ? mode | ENABLE_ECHO_INPUT : mode & ~DWORD{ENABLE_ECHO_INPUT});
}

struct InterruptCatcher::Saved {
    InterruptCatcher::Handler handler = nullptr;
    bool terminations = false;
    SignalAction interrupt = SIG_DFL;
    SignalAction terminate = SIG_DFL;
};

InterruptCatcher::InterruptCatcher(Handler handler, bool terminations)
    : m_saved(std::make_unique<Saved>()) {
    m_saved->handler = g_handler.exchange(handler);
    m_saved->terminations = g_terminations.exchange(terminations);
    // The runtime's own console handler for SIGINT goes in first, so a console event reaches
    // ours first and is handled once.
    m_saved->interrupt = std::signal(SIGINT, OnSignal);
    if (terminations) m_saved->terminate = std::signal(SIGTERM, OnSignal);
    if (m_saved->handler == nullptr) SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

InterruptCatcher::~InterruptCatcher() {
    g_handler.store(m_saved->handler);
    g_terminations.store(m_saved->terminations);
    if (m_saved->handler == nullptr) SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
    std::signal(SIGINT, m_saved->interrupt == SIG_ERR ? SIG_DFL : m_saved->interrupt);
    if (m_saved->terminations)
        std::signal(SIGTERM, m_saved->terminate == SIG_ERR ? SIG_DFL : m_saved->terminate);
}

void IgnoreBrokenPipes() {}  // Windows reports a broken pipe as a failed write

}  // namespace tm_platform
