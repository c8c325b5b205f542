/*
 * Turns the per-register results into outcome words, success checks and a JSON report indented by
 * two spaces, which is written atomically to a file named after the fleet file.
 */
#include "fleet/FleetReport.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "fleet/FleetStrings.h"
#include "platform/Paths.h"

namespace tm_fleet {

const char* OutcomeText(FleetOutcome outcome) {
    // Built once from the string table on the first call; a value outside the listed cases falls
    // through to the skipped word.
    static const std::string words[] = {
        FleetString(kStrOutcomeSent),   FleetString(kStrOutcomeLoaded),
        FleetString(kStrOutcomeClockSet), FleetString(kStrOutcomeFailed),
        FleetString(kStrOutcomeSkipped),
    };
    switch (outcome) {
        case FleetOutcome::Sent:
            return words[0].c_str();
        case FleetOutcome::Loaded:
            return words[1].c_str();
        case FleetOutcome::ClockSet:
            return words[2].c_str();
        case FleetOutcome::Failed:
            return words[3].c_str();
        case FleetOutcome::Skipped:
            break;
    }
    return words[4].c_str();
}

bool Succeeded(FleetOutcome outcome) {
    // Only Failed and Skipped count as not succeeded.
    return outcome != FleetOutcome::Failed && outcome != FleetOutcome::Skipped;
}

// Also true for an empty list.
bool AllSucceeded(const std::vector<FleetResult>& results) {
    return std::all_of(results.begin(), results.end(),
                       [](const FleetResult& result) { return Succeeded(result.result); });
}

std::string FleetReportJson(const std::vector<FleetResult>& results) {
    // ordered_json keeps keys in the order they are set here, so every entry reads name, port,
    // result, message, backup, seconds; seconds are rounded to one decimal, so 12.36 becomes 12.4.
    nlohmann::ordered_json registers = nlohmann::ordered_json::array();
    for (const FleetResult& result : results) {
        nlohmann::ordered_json entry;
        entry["name"] = result.name;
        entry["port"] = result.port;
        entry["result"] = OutcomeText(result.result);
        entry["message"] = result.message;
        entry["backup"] = result.backup;
        // Tenths of a second say enough.
        entry["seconds"] = std::round(result.seconds * 10) / 10;
        registers.push_back(std::move(entry));
    }
    nlohmann::ordered_json report;
    report["registers"] = std::move(registers);
    // A name or a message that is not UTF-8 must not lose the whole report.
    return report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

bool WriteFleetReport(const std::filesystem::path& path, const std::vector<FleetResult>& results,
                      std::string* error) {
    const std::string text = FleetReportJson(results);
    // The text's bytes go to the platform's atomic write, and its result and error text are
    // returned as they come.
    return tm_platform::WriteFileAtomically(
        path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, error);
}

std::filesystem::path ReportPathBeside(const std::filesystem::path& fleetFile) {
    std::filesystem::path report = fleetFile;
    // shop/fleet.csv gives shop/fleet-report.json, because the stem drops the extension.
    report.replace_filename(fleetFile.stem().string() + "-report.json");
    return report;
}

}  // namespace tm_fleet
