#include "Interrupt.h"

#include <atomic>

namespace tm_cli {

namespace {

std::atomic<bool> g_interrupted{false};

void OnInterrupt() {
    g_interrupted.store(true);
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
    g_interrupted.store(true);
}

}  // namespace tm_cli
