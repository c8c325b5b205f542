/*
 * Runs a register behind a pseudo-terminal server on a background thread that other threads can
 * drive. Start opens the server and launches Serve, which steps it without waiting, then sleeps a
 * millisecond. Serve and every accessor take m_lock, so the register, events and device path are
 * never touched at the same time. Stop joins the thread before closing the server.
 */
#include "sim/PtyHarness.h"

#include <chrono>

#include "sim/PtyServer.h"

namespace tm_sim {

namespace {
// The serving thread looks at the terminal this often, and leaves the register to others in
// between.
constexpr std::chrono::milliseconds kServeStep{1};
}  // namespace

PtyHarness::PtyHarness(const RegisterOptions& options, CommandSet commands)
    : m_register(options, std::move(commands)), m_server(std::make_unique<PtyServer>(m_register)) {
    // Both callbacks run from register or server calls that this class makes under m_lock, so they
    // write m_events and m_path without locking again.
    m_register.SetEventSink([this](const std::string& text) { m_events.push_back(text); });
    m_server->SetReopenOnHangUp([this](const std::string& path) { m_path = path; });
}

PtyHarness::~PtyHarness() {
    Stop();
}

bool PtyHarness::Start(std::string* error) {
    std::lock_guard guard(m_lock);
    if (!m_server->Open(error)) return false;
    m_path = m_server->DevicePath();
    // Clearing the flag lets a harness that was stopped earlier start again.
    m_stop = false;
    m_thread = std::thread([this] { Serve(); });
    return true;
}

void PtyHarness::Stop() {
    // The flag is set and the thread joined before taking the lock, so Serve can finish its
    // current step and exit.
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
    std::lock_guard guard(m_lock);
    m_server->Close();
}

void PtyHarness::Serve() {
    while (!m_stop) {
        {
            std::lock_guard guard(m_lock);
            m_server->Step(std::chrono::milliseconds(0));
        }
        // The sleep happens outside the lock so other threads can take it between steps.
        std::this_thread::sleep_for(kServeStep);
    }
}

std::string PtyHarness::DevicePath() const {
    std::lock_guard guard(m_lock);
    return m_path;
}

int PtyHarness::HangUps() const {
    std::lock_guard guard(m_lock);
    return m_server->HangUps();
}

void PtyHarness::WithRegister(const std::function<void(Kx400Register&)>& work) {
    std::lock_guard guard(m_lock);
    work(m_register);
}

std::vector<std::string> PtyHarness::Events() const {
    std::lock_guard guard(m_lock);
    return m_events;
}

}  // namespace tm_sim
