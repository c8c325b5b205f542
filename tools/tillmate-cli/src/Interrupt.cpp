/*
 * A process-wide flag and counter are shared by every guard. While a guard lives, its catcher
 * calls OnInterrupt, which sets the flag and adds one to the counter. Constructing or destroying a
 * guard clears the flag, but the counter is never reset.
 */
#include "Interrupt.h"

#include <atomic>

namespace tm_cli {

namespace {

std::atomic<bool> g_interrupted{false};
std::atomic<unsigned> g_count{0};

void OnInterrupt() {
    g_interrupted.store(true);
    g_count.fetch_add(1);
}

}  // namespace

InterruptGuard::InterruptGuard() : m_catcher(OnInterrupt) {
    g_interrupted.store(false);
}

InterruptGuard::~InterruptGuard() {
    g_interrupted.store(false);
}

bool InterruptGuard::Requested() {
    return g_interrupted.load();
}

void InterruptGuard::Clear() {
    g_interrupted.store(false);
}

void InterruptGuard::Raise() {
    OnInterrupt();
}

unsigned InterruptGuard::Count() {
    return g_count.load();
}

}  // namespace tm_cli
