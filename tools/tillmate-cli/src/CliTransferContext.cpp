#include "CliTransferContext.h"

#include <algorithm>

#include "Interrupt.h"

namespace tm_cli {

namespace {
constexpr int kBarWidth = 40;
}

CliTransferContext::CliTransferContext(CliSession& session, CLogFile* log, bool fast,
                                       std::string label)
    : tm_transfer::BasicTransferContext(log, fast), m_session(session), m_label(std::move(label)) {
    m_session.Prompt().SetBeforeShow([this] { BreakLine(); });
}

CliTransferContext::~CliTransferContext() {
    m_session.Prompt().SetBeforeShow(nullptr);
    BreakLine();
}

void CliTransferContext::StepBlockBar() {
    tm_transfer::BasicTransferContext::StepBlockBar();
    ++m_steps;
    const int total = m_total ? m_total() : 0;
    if (total <= 0) return;
    Show(std::min(100, m_steps * 100 / total));
}

void CliTransferContext::ResetBars() {
    tm_transfer::BasicTransferContext::ResetBars();
    BreakLine();
    m_steps = 0;
    m_lastShown = -1;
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
}

void CliTransferContext::Show(int percent) {
    std::ostream& err = m_session.Err();
    if (m_session.Io().interactive) {
        if (percent == m_lastShown) return;
        m_lastShown = percent;
        const int filled = percent * kBarWidth / 100;
        err << "\r" << m_label << " [" << std::string(static_cast<std::size_t>(filled), '#')
            << std::string(static_cast<std::size_t>(kBarWidth - filled), '.') << "] " << percent
            << "%" << std::flush;
        m_barOpen = true;
        return;
    }
    // One line per tenth reached.
    const int tenth = percent / 10 * 10;
    if (tenth <= m_lastShown || tenth == 0) return;
    m_lastShown = tenth;
    err << m_label << ": " << tenth << "%\n" << std::flush;
}

}  // namespace tm_cli
