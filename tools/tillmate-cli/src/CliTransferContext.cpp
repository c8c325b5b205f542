/*
 * Shows a transfer's progress on the error stream: BeginPhase and ResetBars reset the count and
 * the clock, each StepBlockBar turns steps over the total into a percent, and Show draws it as a
 * bar redrawn in place on a terminal, or as one line per tenth elsewhere. BreakLine ends an open
 * bar before questions, phases and other output.
 */
#include "CliTransferContext.h"

#include <algorithm>

#include "Interrupt.h"

namespace tm_cli {

namespace {
constexpr int kBarWidth = 40;
}

CliTransferContext::CliTransferContext(CliSession& session, CLogFile* log, bool fast,
                                       std::string label)
    : tm_transfer::BasicTransferContext(log, fast),
      m_session(session),
      m_jobLabel(label),
      m_label(std::move(label)) {
    // Every question from the session's prompt first ends the open bar; the destructor removes the
    // hook before this object goes away.
    m_session.Prompt().SetBeforeShow([this] { BreakLine(); });
}

CliTransferContext::~CliTransferContext() {
    m_session.Prompt().SetBeforeShow(nullptr);
    BreakLine();
}

void CliTransferContext::BeginPhase(tm_transfer::TransferPhase phase, int blocks) {
    using tm_transfer::TransferPhase;
    BreakLine();
    switch (phase) {
        case TransferPhase::Load:
            m_label = "Loading";
            break;
        case TransferPhase::Backup:
            m_label = "Backup";
            break;
        case TransferPhase::Send:
            m_label = m_jobLabel;
            break;
        case TransferPhase::Verify:
            m_label = "Verifying";
            break;
    }
    // The phase's block count replaces any total, including one set with SetTotalSteps.
    m_total = [blocks] { return blocks; };
    m_steps = 0;
    m_lastShown = -1;
    m_started = tm_platform::CurrentClock().Now();
}

std::string CliTransferContext::TimeLeft(std::chrono::milliseconds elapsed, int steps, int total) {
    if (steps <= 0 || elapsed.count() <= 0 || steps >= total) return std::string();
    // Remaining time scales the elapsed time by the steps still to go: 13000 ms after 20 of 120
    // steps gives 13000*100/20/1000 = 65 s, shown as "1:05 left"; under a second gives nothing.
    const long long left = elapsed.count() * (total - steps) / steps / 1000;
    if (left <= 0) return std::string();
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld left", left / 60, left % 60);
    return text;
}

void CliTransferContext::StepBlockBar() {
    tm_transfer::BasicTransferContext::StepBlockBar();
    // A default start time means ResetBars cleared it, so the clock restarts at the first step.
    if (m_steps == 0 && m_started == tm_platform::Clock::Steady{})
        m_started = tm_platform::CurrentClock().Now();
    ++m_steps;
    const int total = m_total ? m_total() : 0;
    if (total <= 0) return;
    // The percent is rounded down and capped: 3 of 8 steps gives 37.
    Show(std::min(100, m_steps * 100 / total));
}

void CliTransferContext::SetBlockBarRange(int maximum) {
    tm_transfer::BasicTransferContext::SetBlockBarRange(maximum);
    // A total from SetTotalSteps keeps priority over the transfer's own range.
    if (!m_bTotalGiven) m_total = [maximum] { return maximum; };
}

void CliTransferContext::ResetBars() {
    tm_transfer::BasicTransferContext::ResetBars();
    BreakLine();
    m_steps = 0;
    m_lastShown = -1;
    m_started = tm_platform::Clock::Steady{};
}

bool CliTransferContext::StopRequested() {
    return tm_transfer::BasicTransferContext::StopRequested() || InterruptGuard::Requested();
}

void CliTransferContext::ClearStopRequest() {
    tm_transfer::BasicTransferContext::ClearStopRequest();
    InterruptGuard::Clear();
}

tm_platform::PromptAnswer CliTransferContext::Ask(const tm_platform::PromptRequest& request) {
    BreakLine();
    return tm_transfer::BasicTransferContext::Ask(request);
}

void CliTransferContext::BreakLine() {
    if (!m_barOpen) return;
    m_session.Err() << "\n" << std::flush;
    m_barOpen = false;
    // Zero, so the next bar does not pad itself out to a line that has already ended.
    m_lastLength = 0;
}

void CliTransferContext::Show(int percent) {
    std::ostream& err = m_session.Err();
    const int total = m_total ? m_total() : 0;
    const std::string left = TimeLeft(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          tm_platform::CurrentClock().Now() - m_started),
                                      m_steps, total);
    if (m_session.Io().interactive) {
        // Redrawn only when the percent or the time text has changed, which keeps terminal writes
        // down.
        if (percent == m_lastShown && left == m_lastLeft) return;
        m_lastShown = percent;
        m_lastLeft = left;
        // 37% fills 37*40/100 = 14 of the 40 cells.
        const int filled = percent * kBarWidth / 100;
        std::string line = m_label + " [" + std::string(static_cast<std::size_t>(filled), '#') +
                           std::string(static_cast<std::size_t>(kBarWidth - filled), '.') + "] " +
                           std::to_string(percent) + "%";
        if (!left.empty()) line += "  " + left;
        // Blanks wipe out what a longer line before left on the terminal.
        const std::size_t length = line.size();
        if (length < m_lastLength) line.append(m_lastLength - length, ' ');
        m_lastLength = length;
        err << "\r" << line << std::flush;
        m_barOpen = true;
        return;
    }
    // One line per tenth reached.
    const int tenth = percent / 10 * 10;
    if (tenth <= m_lastShown || tenth == 0) return;
    m_lastShown = tenth;
    err << m_label << ": " << tenth << "%";
    if (!left.empty()) err << ", " << left;
    err << "\n" << std::flush;
}

}  // namespace tm_cli
