// The report of a fleet run: one entry per register in the fleet's order, every field there,
// and nothing lost to a text that is not UTF-8.

#include "fleet/FleetReport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {

using namespace tm_fleet;

// Each outcome is written as a fixed word, and seconds keep one decimal, so 12.34 comes back as
// 12.3.
TEST(FleetReport, EveryRegisterWithItsFieldsInOrder) {
    const std::vector<FleetResult> results = {
        {"shop1", "/dev/ttyUSB0", FleetOutcome::Sent, "sent and verified", "/b/shop1.kxn", 12.34},
        {"shop2", "tcp://h:1", FleetOutcome::Failed, "the port could not be opened", "", 0.26},
        {"shop3", "SIM", FleetOutcome::Skipped, "not sent", "", 0},
        {"shop4", "COM4", FleetOutcome::Loaded, "loaded", "", 1},
        {"shop5", "COM5", FleetOutcome::ClockSet, "clock set", "", 1},
    };
    // Parsing the output back checks that FleetReportJson writes valid JSON holding a registers
    // array in the order given.
    const nlohmann::json report = nlohmann::json::parse(FleetReportJson(results));
    const auto& registers = report.at("registers");
    ASSERT_EQ(registers.size(), 5u);
    EXPECT_EQ(registers[0].at("name"), "shop1");
    EXPECT_EQ(registers[0].at("port"), "/dev/ttyUSB0");
    EXPECT_EQ(registers[0].at("result"), "sent");
    EXPECT_EQ(registers[0].at("message"), "sent and verified");
    EXPECT_EQ(registers[0].at("backup"), "/b/shop1.kxn");
    EXPECT_DOUBLE_EQ(registers[0].at("seconds").get<double>(), 12.3);
    const char* outcomes[] = {"sent", "failed", "skipped", "loaded", "clock-set"};
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(registers[k].at("result"), outcomes[k]);
    // at() throws on a missing key, so a result with no backup still has the field, written as an
    // empty string.
    EXPECT_EQ(registers[1].at("backup"), "");
}

// Sent and ClockSet count as success; adding a Skipped register makes the run fail, and so does
// changing it to Failed.
TEST(FleetReport, OnlyAllSucceededIsSuccess) {
    std::vector<FleetResult> results = {{"a", "p", FleetOutcome::Sent, "", "", 0},
                                        {"b", "q", FleetOutcome::ClockSet, "", "", 0}};
    EXPECT_TRUE(AllSucceeded(results));
    results.push_back({"c", "r", FleetOutcome::Skipped, "", "", 0});
    EXPECT_FALSE(AllSucceeded(results));
    results.back().result = FleetOutcome::Failed;
    EXPECT_FALSE(AllSucceeded(results));
}

// The byte 0xE8 on its own is not valid UTF-8, and nlohmann's parser refuses such strings, so a
// report that parses shows the byte was dealt with and the name kept.
TEST(FleetReport, AMessageThatIsNotUtf8DoesNotLoseTheReport) {
    const std::vector<FleetResult> results = {
        {"shop1", "COM1", FleetOutcome::Failed, "bad \xE8 byte", "", 0}};
    const nlohmann::json report = nlohmann::json::parse(FleetReportJson(results));
    EXPECT_EQ(report["registers"][0]["name"], "shop1");
}

TEST(FleetReport, WrittenBesideTheFleetFile) {
    // The report takes the fleet file's name with -report.json in place of its extension, in the
    // same folder.
    EXPECT_EQ(ReportPathBeside("/srv/north.csv"), std::filesystem::path("/srv/north-report.json"));
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("report-" + std::to_string(getpid()) + ".json");
    std::string error;
    ASSERT_TRUE(WriteFleetReport(path, {{"a", "p", FleetOutcome::Sent, "", "", 0}}, &error));
    {
        std::ifstream file(path);
        EXPECT_EQ(nlohmann::json::parse(file)["registers"][0]["result"], "sent");
    }  // closed first: Windows removes no file that is open
    std::filesystem::remove(path);
}

}  // namespace
