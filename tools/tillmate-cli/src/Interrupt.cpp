#include "Interrupt.h"

#include <atomic>

namespace tm_cli {

namespace {

std::atomic<bool> g_interrupted{false};

extern "C" void OnInterrupt(int) {
    g_interrupted.store(true);
}

}  // namespace

InterruptGuard::InterruptGuard() {
    g_interrupted.store(false);
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &m_previous);
}

InterruptGuard::~InterruptGuard() {
    sigaction(SIGINT, &m_previous, nullptr);
    g_interrupted.store(false);
}

bool InterruptGuard::Requested() {
    return g_interrupted.load();
}

void InterruptGuard::Clear() {
    g_interrupted.store(false);
}

void InterruptGuard::Raise() {
    g_interrupted.store(true);
}

}  // namespace tm_cli
