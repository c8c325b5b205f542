#pragma once
// CliTransferContext: a transfer job on the command line. The block steps become a progress
// bar on a terminal, or one line per 10% otherwise, each with the time left once it can be
// told; every stage of a send (backup, send, verification) has its own; Ctrl+C is the stop
// request; the 38400 option is --fast; the log is the application log.

#include <chrono>
#include <functional>
#include <string>

#include "cli/CliSession.h"
#include "platform/Clock.h"
#include "transfer/BasicTransferContext.h"

namespace tm_cli {

class CliTransferContext : public tm_transfer::BasicTransferContext {
  public:
    // label names the operation in the progress ("Loading", "Sending" ...).
    CliTransferContext(CliSession& session, CLogFile* log, bool fast, std::string label);
    ~CliTransferContext() override;

    // How many block steps make 100%; asked at every step. 0 or less: no progress shown.
    // Without it, the block bar's range the transfer sets is the total.
    void SetTotalSteps(std::function<int()> total) {
        m_total = std::move(total);
        m_bTotalGiven = true;
    }

    void StepBlockBar() override;
    void SetBlockBarRange(int maximum) override;
    void BeginPhase(tm_transfer::TransferPhase phase, int blocks) override;
    void ResetBars() override;
    bool StopRequested() override;
    void ClearStopRequest() override;
    tm_platform::PromptAnswer Ask(const tm_platform::PromptRequest& request) override;

    // Ends a bar that is being drawn, so that what follows starts on its own line.
    void BreakLine();

    // "1:05 left" from the pace so far; empty before a step has taken any time, and under a
    // second.
    static std::string TimeLeft(std::chrono::milliseconds elapsed, int steps, int total);

  private:
    void Show(int percent);

    CliSession& m_session;
    std::string m_jobLabel;  // the job's own, shown while it sends
    std::string m_label;
    std::function<int()> m_total;
    int m_steps = 0;
    tm_platform::Clock::Steady m_started{};
    int m_lastShown = -1;
    std::string m_lastLeft;
    std::size_t m_lastLength = 0;
    bool m_barOpen = false;
    bool m_bTotalGiven = false;
};

}  // namespace tm_cli
