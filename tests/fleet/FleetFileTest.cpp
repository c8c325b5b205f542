// The fleet file as a spreadsheet writes it, and every way it can be wrong: each problem is
// found, with its line, before any register is touched.

#include "fleet/FleetFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace tm_fleet;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// Reads the text expecting it to be refused and returns the problems the reader listed; the text
// goes into the failure message, so a case that was wrongly accepted shows what it was.
std::vector<FleetProblem> ProblemsOf(const std::string& text) {
    std::vector<FleetProblem> problems;
    EXPECT_FALSE(ReadFleetText(text, &problems).has_value()) << text;
    return problems;
}

TEST(FleetFile, ReadsTheRegistersAsASpreadsheetWritesThem) {
    // Columns in any order, an extra column, a byte-order mark, CRLF, quotes and blanks.
    const std::string text =
        "\xEF\xBB\xBF"
        "Document,Name,notes,Port\r\n"
        "docs/main shop.kxn,shop1,\"front, left\",/dev/ttyUSB0\r\n"
        "\r\n"
        "\" central.kxn\", shop2 ,,rfc2217://10.0.0.7:4001?cts=off\r\n"
        ",,,\r\n"
        "\"a \"\"quoted\"\" doc.kxn\",shop3,,SIM\r\n";
    std::vector<FleetProblem> problems;
    const auto fleet = ReadFleetText(text, &problems);
    // If the file is refused, the first problem is printed so the rule that failed is visible.
    ASSERT_TRUE(fleet.has_value()) << (problems.empty() ? "" : problems.front().text);
    ASSERT_EQ(fleet->registers.size(), 3u);
    EXPECT_EQ(fleet->registers[0].name, "shop1");
    EXPECT_EQ(fleet->registers[0].port, "/dev/ttyUSB0");
    EXPECT_EQ(fleet->registers[0].document, "docs/main shop.kxn");
    EXPECT_EQ(fleet->registers[0].line, 2);
    EXPECT_EQ(fleet->registers[1].name, "shop2");
    EXPECT_EQ(fleet->registers[1].port, "rfc2217://10.0.0.7:4001?cts=off");
    // Blanks at the start of a quoted field are trimmed too, as are the blanks around shop2.
    EXPECT_EQ(fleet->registers[1].document, "central.kxn");
    EXPECT_EQ(fleet->registers[1].line, 4);
    // A doubled quote inside a quoted field reads back as one quote.
    EXPECT_EQ(fleet->registers[2].document, "a \"quoted\" doc.kxn");
}

// Under a semicolon header a comma is plain text, so a,b.kxn stays one value.
TEST(FleetFile, ReadsSemicolonsWhereSpreadsheetsWriteThem) {
    const auto fleet = ReadFleetText("name;port;document\nshop1;COM3;a,b.kxn\n", nullptr);
    ASSERT_TRUE(fleet.has_value());
    EXPECT_EQ(fleet->registers[0].port, "COM3");
    EXPECT_EQ(fleet->registers[0].document, "a,b.kxn");
}

TEST(FleetFile, EveryProblemIsFoundWithItsLine) {
    struct Case {
        const char* what;
        std::string text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"empty file", "", 0, "the file is empty"},
        {"header only", "name,port,document\n", 0, "names no register"},
        {"no header", "shop1,COM1,a.kxn\n", 1, "has no column \"name\""},
        {"missing column", "name,port\nshop1,COM1\n", 1, "has no column \"document\""},
        {"column twice", "name,port,document,Port\nshop1,COM1,a.kxn,COM2\n", 1,
         "names the column \"port\" twice"},
        {"unclosed quote", "name,port,document\nshop1,\"COM1,a.kxn\n", 2, "never closed"},
        {"stray quote", "name,port,document\nsh\"op1,COM1,a.kxn\n", 2, "a quote inside"},
        {"too many fields", "name,port,document\nshop1,COM1,a.kxn,extra\n", 2,
         "more fields than the header"},
        {"empty name", "name,port,document\n,COM1,a.kxn\n", 2, "has no name"},
        {"blank name", "name,port,document\n   ,COM1,a.kxn\n", 2, "has no name"},
        {"no port", "name,port,document\nshop1,,a.kxn\n", 2, "has no port"},
        {"duplicate name", "name,port,document\nshop1,COM1,a.kxn\nShop1,COM2,a.kxn\n", 3,
         "already the name of line 2"},
        {"duplicate port", "name,port,document\nshop1,COM1,a.kxn\nshop2,COM1,a.kxn\n", 3,
         "already the port of line 2"},
        {"parent folder", "name,port,document\n..,COM1,a.kxn\n", 2, "begins with a dot"},
        {"path up", "name,port,document\n../../etc/passwd,COM1,a.kxn\n", 2, "begins with a dot"},
        {"absolute path", "name,port,document\n/etc/cron.d/x,COM1,a.kxn\n", 2, "holds '/'"},
        {"subfolder", "name,port,document\nsub/shop,COM1,a.kxn\n", 2, "holds '/'"},
        {"backslash", "name,port,document\n..\\\\x,COM1,a.kxn\n", 2, "begins with a dot"},
        {"windows path", "name,port,document\nsub\\shop,COM1,a.kxn\n", 2, "holds '\\'"},
        {"drive", "name,port,document\nC:shop,COM1,a.kxn\n", 2, "holds ':'"},
        {"hidden", "name,port,document\n.shop,COM1,a.kxn\n", 2, "begins with a dot"},
        {"control", "name,port,document\n\"sh\nop\",COM1,a.kxn\n", 2, "control character"},
        {"device name", "name,port,document\nCON,COM1,a.kxn\n", 2, "device name on Windows"},
        {"device with extension", "name,port,document\nlpt1.x,COM1,a.kxn\n", 2,
         "device name on Windows"},
        {"too long", "name,port,document\n" + std::string(65, 'a') + ",COM1,a.kxn\n", 2,
         "longer than 64"},
    };
    // Only the first listed problem is compared, so a case that breaks several rules is judged by
    // the one found first.
    for (const Case& c : cases) {
        const std::vector<FleetProblem> problems = ProblemsOf(c.text);
        ASSERT_FALSE(problems.empty()) << c.what;
        EXPECT_EQ(problems.front().line, c.line) << c.what;
        EXPECT_THAT(problems.front().text, HasSubstr(c.says)) << c.what;
    }
}

TEST(FleetFile, AllProblemsOfTheFileAreListedAtOnce) {
    const std::vector<FleetProblem> problems =
        ProblemsOf("name,port,document\n,COM1,a.kxn\nshop2,,b.kxn\n../x,COM3,c.kxn\n");
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].line, 2);
    EXPECT_EQ(problems[1].line, 3);
    EXPECT_EQ(problems[2].line, 4);
}

// The loop runs from 0 through kMaxFleetRegisters inclusive, so the file names one register over
// the limit. Names and ports are all distinct, so size is the only rule broken, and its problem is
// listed last.
TEST(FleetFile, AFleetLargerThanTheLimitIsRefused) {
    std::string text = "name,port,document\n";
    for (std::size_t k = 0; k <= kMaxFleetRegisters; ++k)
        text += "r" + std::to_string(k) + ",/dev/ttyS" + std::to_string(k) + ",a.kxn\n";
    const std::vector<FleetProblem> problems = ProblemsOf(text);
    ASSERT_FALSE(problems.empty());
    EXPECT_THAT(problems.back().text, HasSubstr("at most"));
}

// COM10 and console pass while CON and lpt1.x are refused, so the device rule matches the whole
// name or the part before a dot, not a prefix.
TEST(FleetFile, PlainNamesAreTaken) {
    for (const char* name : {"shop1", "Bar Centrale", "négozio-2", "a.b", "COM10", "console"})
        EXPECT_EQ(RegisterNameProblem(name), "") << name;
}

// A relative document is joined to the folder holding the fleet file, with a backslash also taken
// as a separator; DocumentText turns a path under that folder back into the relative text.
TEST(FleetFile, DocumentsAreTakenFromTheFleetFilesFolder) {
    const fs::path fleet = fs::path("/srv/fleets/north.csv");
    EXPECT_EQ(DocumentPath(fleet, {"a", "COM1", "docs/a.kxn"}), fs::path("/srv/fleets/docs/a.kxn"));
    EXPECT_EQ(DocumentPath(fleet, {"a", "COM1", "docs\\a.kxn"}),
              fs::path("/srv/fleets/docs/a.kxn"));
    // A document elsewhere keeps its absolute path (one with a drive on Windows).
#ifdef _WIN32
    const std::string elsewhere = "C:/Users/u/a.kxn";
#else
    const std::string elsewhere = "/home/u/a.kxn";
#endif
    EXPECT_EQ(DocumentPath(fleet, {"a", "COM1", elsewhere}), fs::path(elsewhere));
    // An empty document field gives an empty path, not the fleet folder.
    EXPECT_EQ(DocumentPath(fleet, {"a", "COM1", ""}), fs::path());
    EXPECT_EQ(DocumentText(fleet, "/srv/fleets/docs/a.kxn"), "docs/a.kxn");
    // The values are compared as paths rather than strings, so a difference only in separators
    // does not count.
    EXPECT_EQ(fs::path(DocumentText(fleet, elsewhere)), fs::path(elsewhere));
}

TEST(FleetFile, SavedFileReadsBackTheSame) {
    // The process id keeps parallel runs of the suite from sharing one file.
    const fs::path path = fs::temp_directory_path() / ("fleet-" + std::to_string(getpid()) + ".csv");
    FleetFile fleet;
    // The commas and quotes in these fields must be quoted on save to read back unchanged; the
    // line value of 0 is not compared after reading.
    fleet.registers = {{"shop1", "/dev/ttyUSB0", "docs/a, b.kxn", 0},
                       {"shop, 2", "tcp://10.0.0.9:4001", "say \"hi\".kxn", 0}};
    std::string error;
    ASSERT_TRUE(SaveFleetFile(path, fleet, &error)) << error;
    std::string problems;
    const auto read = ReadFleetFile(path, &problems);
    // The file is removed before the asserts, because a failing ASSERT returns from the test and
    // would leave the file behind.
    fs::remove(path);
    ASSERT_TRUE(read.has_value()) << problems;
    ASSERT_EQ(read->registers.size(), 2u);
    EXPECT_EQ(read->registers[0].document, "docs/a, b.kxn");
    EXPECT_EQ(read->registers[1].name, "shop, 2");
    EXPECT_EQ(read->registers[1].document, "say \"hi\".kxn");
    EXPECT_EQ(read->registers[1].port, "tcp://10.0.0.9:4001");
}

TEST(FleetFile, AMissingFileSaysSoWithItsName) {
    std::string problems;
    // The refusal names the path it tried.
    EXPECT_FALSE(ReadFleetFile("/nonexistent/fleet.csv", &problems).has_value());
    EXPECT_THAT(problems, HasSubstr("/nonexistent/fleet.csv"));
}

}  // namespace
