#pragma once
// How the command line follows a fleet run: on a terminal a table with one line per register
// redrawn in place; otherwise one line whenever a register changes stage or ends. The
// previews and the one question go to the error stream, the summary table to the output.

#include <mutex>
#include <string>
#include <vector>

#include "cli/CliSession.h"
#include "fleet/FleetRun.h"

namespace tm_cli {

class CliFleetView : public tm_fleet::FleetObserver {
  public:
    CliFleetView(CliSession& session, const tm_fleet::FleetPlan& plan);

    void Progress(int index, const std::string& stage, int percent) override;
    void Finished(int index, const tm_fleet::FleetResult& result) override;
    bool ConfirmAll(const std::vector<tm_fleet::FleetPreview>& previews) override;

    // Redraws the live table (terminal only); the command calls it a few times a second.
    void Redraw();
    // The last drawing of the live table, left on the screen.
    void EndLive();
    // The summary: one row per register.
    static std::string SummaryTable(const std::vector<tm_fleet::FleetResult>& results);

  private:
    struct Row {
        std::string stage = "waiting";
        int percent = -1;
        std::string result;
    };
    std::string LiveLine(std::size_t index) const;
    void DrawLocked();
    std::string Question() const;

    CliSession& m_session;
    const tm_fleet::FleetPlan& m_plan;
    bool m_bLive;
    std::mutex m_lock;
    std::vector<Row> m_rows;
    std::size_t m_nDrawn = 0;  // lines of the table now on the terminal
    bool m_bPaused = false;    // the question has the terminal
};

}  // namespace tm_cli
