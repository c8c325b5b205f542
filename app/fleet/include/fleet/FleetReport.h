#pragma once
// What became of every register of a fleet, and the report file that keeps it:
// {"registers": [{"name", "port", "result", "message", "backup", "seconds"}]}.

#include <filesystem>
#include <string>
#include <vector>

namespace tm_fleet {

enum class FleetOutcome { Sent, Loaded, ClockSet, Failed, Skipped };

// "sent", "loaded", "clock-set", "failed", "skipped".
const char* OutcomeText(FleetOutcome outcome);
bool Succeeded(FleetOutcome outcome);

struct FleetResult {
    std::string name;
    std::string port;
    FleetOutcome result = FleetOutcome::Skipped;
    std::string message;  // UTF-8: what the register's job said last, or why it failed
    std::string backup;   // the backup of the register's memory a send made; empty without
    double seconds = 0;   // how long its job took
};

// Whether every register succeeded.
bool AllSucceeded(const std::vector<FleetResult>& results);

// The report as JSON text.
std::string FleetReportJson(const std::vector<FleetResult>& results);
// Writes the report through a temporary file; false with the reason.
bool WriteFleetReport(const std::filesystem::path& path, const std::vector<FleetResult>& results,
                      std::string* error);

// Where the program keeps a fleet file's report: beside it, FLEET-report.json.
std::filesystem::path ReportPathBeside(const std::filesystem::path& fleetFile);

}  // namespace tm_fleet
