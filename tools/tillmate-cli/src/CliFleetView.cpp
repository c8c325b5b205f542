/*
 * Shows a fleet operation's progress on the error stream. When a person is at the terminal, it
 * keeps a table with one row per register and redraws it in place with ANSI cursor moves.
 * Otherwise it prints a line only when a register's stage changes or when the register finishes.
 * Progress and Finished update the rows under a mutex and may be called from worker threads.
 * ConfirmAll stops drawing while the previews and a yes/no question are shown. SummaryTable
 * formats the final results as aligned columns.
 */
#include "CliFleetView.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "fleet/FleetPreviewText.h"
#include "platform/Windows1252.h"

namespace tm_cli {

namespace {

constexpr int kBarWidth = 20;
constexpr std::size_t kNameWidth = 16;
constexpr std::size_t kPortWidth = 24;

// Pads to exactly width, or cuts and marks the cut with "~": "abc" at width 5 gives "abc  ",
// "abcdefgh" gives "abcd~".
std::string Cut(const std::string& text, std::size_t width) {
    if (text.size() <= width) return text + std::string(width - text.size(), ' ');
    return text.substr(0, width - 1) + "~";
}

// With no newline, find gives npos and the whole text is kept.
std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

}  // namespace

// Live drawing only with an interactive session; rows are indexed like plan.registers.
CliFleetView::CliFleetView(CliSession& session, const tm_fleet::FleetPlan& plan)
    : m_session(session),
      m_plan(plan),
      m_bLive(session.Io().interactive),
      m_rows(plan.registers.size()) {}

// Once a result is set it replaces the stage and bar. For the bar, 45% gives 45*20/100 = 9 '#' and
// 11 '.'; a negative percent shows no bar.
std::string CliFleetView::LiveLine(std::size_t index) const {
    const tm_fleet::FleetRegister& reg = m_plan.registers[index];
    const Row& row = m_rows[index];
    std::string line = Cut(reg.name, kNameWidth) + " " + Cut(reg.port, kPortWidth) + " ";
    if (!row.result.empty()) return line + row.result;
    line += Cut(row.stage, 11) + " ";
    if (row.percent >= 0) {
        const int filled = row.percent * kBarWidth / 100;
        line += "[" + std::string(static_cast<std::size_t>(filled), '#') +
                std::string(static_cast<std::size_t>(kBarWidth - filled), '.') + "] " +
                std::to_string(row.percent) + "%";
    }
    return line;
}

// m_nDrawn counts the lines drawn last time: "\r\x1b[nA" moves the cursor up that many lines and
// "\x1b[2K" clears each line before it is rewritten, so the table overwrites itself instead of
// scrolling.
void CliFleetView::DrawLocked() {
    std::ostream& err = m_session.Err();
    // Back to the table's first line, then every line anew.
    if (m_nDrawn > 0) err << "\r\x1b[" << m_nDrawn << "A";
    for (std::size_t k = 0; k < m_rows.size(); ++k) err << "\x1b[2K" << LiveLine(k) << "\n";
    err << std::flush;
    m_nDrawn = m_rows.size();
}

// Draws nothing while ConfirmAll has the terminal, so the table never lands inside the previews or
// the question.
void CliFleetView::Redraw() {
    std::lock_guard lock(m_lock);
    if (m_bLive && !m_bPaused) DrawLocked();
}

// Only a final redraw, so that finished rows show their results.
void CliFleetView::EndLive() {
    Redraw();
}

void CliFleetView::Progress(int index, const std::string& stage, int percent) {
    std::lock_guard lock(m_lock);
    // at() throws for an index outside the plan's registers.
    Row& row = m_rows.at(static_cast<std::size_t>(index));
    const bool newStage = row.stage != stage;
    row.stage = stage;
    row.percent = percent;
    // Without live drawing, only a stage change prints a line; percent updates alone print
    // nothing.
    if (!m_bLive && newStage)
        m_session.Err() << m_plan.registers[static_cast<std::size_t>(index)].name << ": " << stage
                        << "\n"
                        << std::flush;
}

void CliFleetView::Finished(int index, const tm_fleet::FleetResult& result) {
    std::lock_guard lock(m_lock);
    Row& row = m_rows.at(static_cast<std::size_t>(index));
    row.result = std::string(tm_fleet::OutcomeText(result.result)) + ": " +
                 FirstLine(result.message);
    // Without live drawing, the result is printed at once; in live mode it appears at the next
    // redraw.
    if (!m_bLive)
        m_session.Err() << result.name << ": " << row.result << "\n" << std::flush;
}

std::string CliFleetView::Question() const {
    const std::size_t count = m_plan.registers.size();
    const std::string registers =
        std::to_string(count) + (count == 1 ? " register" : " registers");
    // ClockSet leaves the switch and reaches the final return, as would any other operation value.
    switch (m_plan.operation) {
        case tm_fleet::FleetOperation::Send:
            return "Send the changes above to the registers that have them?";
        case tm_fleet::FleetOperation::Load:
            return "Load the memory of " + registers + "?";
        case tm_fleet::FleetOperation::ClockSet:
            break;
    }
    return "Set the clock of " + registers + " to this computer's date and time?";
}

// Draws the table once more, then pauses drawing and sets the drawn count to 0, so the next draw
// starts below the previews instead of moving up over them.
bool CliFleetView::ConfirmAll(const std::vector<tm_fleet::FleetPreview>& previews) {
    std::string text;
    {
        std::lock_guard lock(m_lock);
        if (m_bLive) DrawLocked();
        m_bPaused = true;
        m_nDrawn = 0;  // what follows is printed below the table
    }
    m_session.Err() << "\n" << tm_fleet::PreviewsText(m_plan, previews) << std::flush;
    // The question is built in UTF-8 and converted to Windows-1252, the encoding the box texts
    // take here.
    tm_platform::PromptRequest request;
    request.caption = "Tillmate";
    request.text = tm_platform::Utf8ToWin1252(Question());
    request.icon = tm_platform::PromptIcon::Question;
    request.buttons = tm_platform::PromptButtons::YesNo;
    // Asked of the command line's own prompt: this thread's boxes belong to a register.
    const bool yes = m_session.Prompt().Show(request) == tm_platform::PromptAnswer::Yes;
    {
        std::lock_guard lock(m_lock);
        // Drawing resumes after a blank line, and the table is drawn afresh below the answer.
        m_bPaused = false;
        m_session.Err() << "\n";
        if (m_bLive) DrawLocked();
    }
    return yes;
}

std::string CliFleetView::SummaryTable(const std::vector<tm_fleet::FleetResult>& results) {
    // Starts at 4, the width of the "NAME" and "PORT" headings, and widens to the longest name and
    // port so no cell is cut.
    std::size_t nameWidth = 4;
    std::size_t portWidth = 4;
    for (const tm_fleet::FleetResult& result : results) {
        nameWidth = std::max(nameWidth, result.name.size());
        portWidth = std::max(portWidth, result.port.size());
    }
    std::ostringstream table;
    const auto row = [&](const std::string& name, const std::string& port,
                         const std::string& result, const std::string& seconds,
                         const std::string& message) {
        // Seconds are right-aligned in 7 columns and are never cut; the result is cut or padded to
        // 9 characters.
        table << Cut(name, nameWidth) << "  " << Cut(port, portWidth) << "  " << Cut(result, 9)
              << "  " << std::string(7 - std::min<std::size_t>(7, seconds.size()), ' ')
              << seconds << "  " << message << "\n";
    };
    row("NAME", "PORT", "RESULT", "SECONDS", "MESSAGE");
    for (const tm_fleet::FleetResult& result : results) {
        char seconds[32];
        // One decimal place: 12.345 seconds prints as "12.3".
        std::snprintf(seconds, sizeof seconds, "%.1f", result.seconds);
        row(result.name, result.port, tm_fleet::OutcomeText(result.result), seconds,
            FirstLine(result.message));
    }
    return table.str();
}

}  // namespace tm_cli
