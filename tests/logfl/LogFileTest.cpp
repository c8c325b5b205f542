/*
 * Checks CLogFile, which writes time-stamped lines to a log file only after CreateLogFile has
 * opened it, and which shows error boxes through the installed prompt. Each line starts with the
 * stamp " -> hh:mm:ss <- " taken from the installed clock, so the fixture fixes the time and
 * records the boxes rather than showing them. The tests cover these cases in turn: nothing is
 * written before creation; creating empties the file; printf-style forms expand only when the
 * format fits the arguments; formatted text is cut at 249 characters; lines from many threads stay
 * whole; and failures either switch the log off or drop a line.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "logfl/LogFile.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"

namespace fs = std::filesystem;
using namespace tm_platform;

namespace {

// Binary mode keeps the line endings as written, so the exact bytes of the log are compared.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// getline drops each newline and adds no empty last entry for a file that ends in one, so the
// count equals the lines written.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A log in a fresh directory, a recorder for its boxes and a clock standing at 14:05:09.
class LogFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable array; a null
        // result means no directory was made.
        char pattern[] = "/tmp/logfl-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        m_path = m_dir / "Kx400log.log";
        SetLocalTime(14, 5, 9);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    void SetLocalTime(int hour, int minute, int second) {
        std::tm local{};
        local.tm_year = 126;
        local.tm_mon = 11;
        local.tm_mday = 13;
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_sec = second;
        // With tm_isdst at -1, mktime works out whether summer time applies, so the wall time
        // reads back as the hour, minute and second asked for.
        local.tm_isdst = -1;
        m_clock.SetWallTime(std::chrono::system_clock::from_time_t(std::mktime(&local)));
    }

    fs::path m_dir;
    fs::path m_path;
    ManualClock m_clock;
    // Members are built in declaration order and destroyed in reverse, so each installer is
    // declared after the clock or prompt it holds a reference to.
    ScopedClock m_installedClock{m_clock};
    RecordingPrompt m_prompt;
    ScopedPrompt m_installedPrompt{m_prompt};
};

TEST_F(LogFileTest, NothingIsWrittenBeforeTheLogIsCreated) {
    CLogFile log(m_path.string());
    // LogToFile answers 1 even while logging is off, so its return value does not tell whether a
    // line was written.
    EXPECT_EQ(log.LogToFile("a line"), 1);
    EXPECT_EQ(log.LogToFile("%d-try", 2), 1);
    EXPECT_FALSE(fs::exists(m_path));
    EXPECT_TRUE(m_prompt.Entries().empty());
}

TEST_F(LogFileTest, CreatingEmptiesAnExistingFileAndWritesTheCreationLine) {
    std::ofstream(m_path) << "old line 1\nold line 2\n";
    CLogFile log;
    // Success returns 1, throws away the old contents and writes only the creation line; m_iLogOn
    // then reads 1.
    EXPECT_EQ(log.CreateLogFile(nullptr, m_path.string()), 1);
    EXPECT_EQ(ReadText(m_path),
              " -> 14:05:09 <- "
              "=====================Log file succesfully created=====================\n");
    EXPECT_EQ(log.Get_m_iLogOn(), 1);
    EXPECT_TRUE(m_prompt.Entries().empty());
}

TEST_F(LogFileTest, EachFormOfLogToFileWritesOneStampedLine) {
    CLogFile log;
    ASSERT_EQ(log.CreateLogFile(nullptr, m_path.string()), 1);
    const std::string before = ReadText(m_path);

    EXPECT_EQ(log.LogToFile("%d-try for get the CTS line right", 2), 1);
    // The clock moves between calls, and each line takes the time at its own call.
    SetLocalTime(9, 0, 0);
    EXPECT_EQ(log.LogToFile(std::string("[%s] bank %d sent"), "CTillmateView", 3), 1);
    EXPECT_EQ(log.LogToFile(std::string("File: %s not open."), std::string("/x/y.psw")), 1);
    // With no arguments the text is written as it stands, so percent signs and even %n stay
    // literal.
    EXPECT_EQ(log.LogToFile("100% %s %d %n literally"), 1);
    EXPECT_EQ(log.LogToFile(std::string("%s and %d as text")), 1);

    const std::string added = ReadText(m_path).substr(before.size());
    EXPECT_EQ(added,
              " -> 14:05:09 <- 2-try for get the CTS line right\n"
              " -> 09:00:00 <- [CTillmateView] bank 3 sent\n"
              " -> 09:00:00 <- File: /x/y.psw not open.\n"
              " -> 09:00:00 <- 100% %s %d %n literally\n"
              " -> 09:00:00 <- %s and %d as text\n");
}

TEST_F(LogFileTest, AFormatThatDoesNotFitItsArgumentsIsWrittenAsItStands) {
    CLogFile log;
    ASSERT_EQ(log.CreateLogFile(nullptr, m_path.string()), 1);
    const std::string before = ReadText(m_path);
    struct Case {
        const char* format;
        int number;
        const char* line;
    };
    // Worked cases for the forms that fit: %+5.3d with 7 gives 007 from precision 3, then +007
    // with the sign, then " +007" padded to width 5. %-4x with 255 gives ff left-justified in four
    // places. %hhd with 300 keeps the low byte, 300 - 256 = 44. Any mismatch in the type or count
    // of arguments leaves the whole format unexpanded.
    const Case cases[] = {
        {"%s needs a text", 1, "%s needs a text"},  // a text conversion for a number
        {"%d then %d", 1, "%d then %d"},            // one conversion too many
        {"%ld wide", 1, "%ld wide"},                // wider than the int given
        {"%*d star", 1, "%*d star"},                // width taken from the arguments
        {"%n stores", 1, "%n stores"},
        {"%+5.3d|%%", 7, " +007|%"},  // these fit and are expanded
        {"%-4x|", 255, "ff  |"},
        {"%hhd", 300, "44"},
    };
    for (const Case& c : cases) log.LogToFile(c.format, c.number);
    const std::vector<std::string> lines = Lines(ReadText(m_path).substr(before.size()));
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], std::string(" -> 14:05:09 <- ") + cases[i].line) << cases[i].format;
    }

    // The string meets %5.3d first, so the format does not fit and stays as written; the next call
    // swaps the order and both values expand.
    log.LogToFile(std::string("%5.3d|%%|%s"), std::string("ab"), 0);  // text first, number second
    EXPECT_EQ(Lines(ReadText(m_path)).back(), " -> 14:05:09 <- %5.3d|%%|%s");
    log.LogToFile(std::string("%s|%5.3d|%%"), std::string("ab"), 7);
    EXPECT_EQ(Lines(ReadText(m_path)).back(), " -> 14:05:09 <- ab|  007|%");
}

TEST_F(LogFileTest, FormattedMessagesAreCutAt249CharactersButPlainTextIsNot) {
    CLogFile log;
    ASSERT_EQ(log.CreateLogFile(nullptr, m_path.string()), 1);
    const std::string longText(400, 'x');
    // The %s form is cut to 249 characters, while the plain text call writes all 400.
    log.LogToFile(std::string("%s"), longText);
    log.LogToFile(longText.c_str());
    const std::vector<std::string> lines = Lines(ReadText(m_path));
    // lines[0] is the creation line, so the two messages are lines[1] and lines[2].
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], " -> 14:05:09 <- " + std::string(249, 'x'));
    EXPECT_EQ(lines[2], " -> 14:05:09 <- " + longText);
}

TEST_F(LogFileTest, LinesFromManyThreadsAreNeverTorn) {
    CLogFile log;
    ASSERT_EQ(log.CreateLogFile(nullptr, m_path.string()), 1);
    constexpr int kThreads = 8;
    constexpr int kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&log, t] {
            // Each thread writes its own letter and length, so a line made of pieces from two
            // threads fails the pattern or the length check.
            const std::string payload(100 + t * 12, static_cast<char>('a' + t));
            for (int i = 0; i < kLines; ++i) {
                log.LogToFile(std::string("%s#%d"), payload, i);
            }
        });
    }
    for (auto& thread : threads) thread.join();

    const std::vector<std::string> lines = Lines(ReadText(m_path));
    // One creation line plus 8 threads × 200 lines gives 1601.
    ASSERT_EQ(lines.size(), 1u + kThreads * kLines);
    // The back-reference \1* requires the whole payload to be one repeated letter.
    const std::regex shape(R"( -> 14:05:09 <- ([a-h])\1*#(\d+))");
    std::vector<int> next(kThreads, 0);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[i], match, shape)) << lines[i];
        const int thread = match[1].str()[0] - 'a';
        // 16 is the length of " -> 14:05:09 <- ". After it come 100 + 12 × thread letters, the #
        // and the digits of the counter; for thread 2 at i = 37 that is 16 + 124 + 1 + 2 = 143.
        EXPECT_EQ(lines[i].size(), 16u + 100 + thread * 12 + 1 + match[2].length());
        // Each thread's lines keep their own order.
        EXPECT_EQ(std::stoi(match[2]), next[thread]++);
    }
}

TEST_F(LogFileTest, ALogThatCannotBeCreatedIsReportedOnceAndStaysOff) {
    CLogFile log;
    int owner = 0;
    const fs::path impossible = m_dir / "missing-dir" / "Kx400log.log";
    // A file inside a directory that does not exist cannot be created: the call returns 0 and
    // shows one error box, owned by the owner passed in.
    EXPECT_EQ(log.CreateLogFile(&owner, impossible.string()), 0);
    ASSERT_EQ(m_prompt.Entries().size(), 1u);
    const PromptRequest& box = m_prompt.Last().request;
    EXPECT_EQ(box.text, "NO log file created.");
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.icon, PromptIcon::Error);
    EXPECT_EQ(box.buttons, PromptButtons::Ok);
    EXPECT_EQ(box.owner, &owner);

    // After the failure LogToFile still answers 1 and shows no further box.
    EXPECT_EQ(log.LogToFile("lost"), 1);
    EXPECT_EQ(m_prompt.Entries().size(), 1u);
    EXPECT_FALSE(fs::exists(impossible));

    // A log that worked and is then re-created at an impossible place goes off too.
    ASSERT_EQ(log.CreateLogFile(nullptr, m_path.string()), 1);
    EXPECT_EQ(log.CreateLogFile(nullptr, impossible.string()), 0);
    log.LogToFile("after the failure");
    // Only the creation line is left in the first file, because the failed re-creation turned
    // logging off and the later line was not appended.
    EXPECT_EQ(Lines(ReadText(m_path)).size(), 1u);
}

TEST_F(LogFileTest, ALineThatCannotBeAppendedIsDroppedSilently) {
    CLogFile log;
    ASSERT_EQ(log.CreateLogFile(nullptr, m_path.string()), 1);
    fs::remove(m_path);
    // Appending now fails, yet the call returns 1 and no box appears.
    fs::create_directory(m_path);  // the log's name now names a directory
    EXPECT_EQ(log.LogToFile("dropped"), 1);
    EXPECT_TRUE(m_prompt.Entries().empty());
}

TEST_F(LogFileTest, MessageBoxesFormatTheirTextsAndBelongToTheLogsOwner) {
    CLogFile log;
    int owner = 0;
    ASSERT_EQ(log.CreateLogFile(&owner, m_path.string()), 1);

    log.MessageS(62102, 62100, 5);
    log.MessageS(std::string("File: %s for upgrade operation not open."), "Upgrade Kx400",
                 "/u/Kx400ita.psw");
    log.MessageS(std::string("Error the %d bank flash is not deleted"), "Upgrade Kx400", 3);
    // A format whose conversions outnumber the values given is shown as it stands, in this call
    // and the next.
    log.MessageS(std::string("Decoded 100% %s operation failed."), "Upgrade Kx400");
    log.MessageS(std::string("%s twice %s"), "T", "once");

    const tm_platform::StringTable program{{61447, "Tillmate"}, {61449, "CTS %s"}};
    // Ids found in the installed table come from it, as 61449 and 61447 do, while 62111 and 62100,
    // which it lacks, still give the texts expected below.
    log.SetProgramStrings(&program);
    log.MessageS(61449, 61447, "low");
    log.MessageS(62111, 62100, 0);

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"System error 5.\nComunication port not initialized. Function aborted.",
         "VlLogFl.dll Error"},
        {"File: /u/Kx400ita.psw for upgrade operation not open.", "Upgrade Kx400"},
        {"Error the 3 bank flash is not deleted", "Upgrade Kx400"},
        {"Decoded 100% %s operation failed.", "Upgrade Kx400"},
        {"%s twice %s", "T"},
        {"CTS low", "Tillmate"},
        {"Comunicatio port not propertly closed.", "VlLogFl.dll Error"},
    };
    ASSERT_EQ(m_prompt.Entries().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const PromptRequest& box = m_prompt.Entries()[i].request;
        EXPECT_EQ(box.text, expected[i].first);
        EXPECT_EQ(box.caption, expected[i].second);
        EXPECT_EQ(box.icon, PromptIcon::Error);
        EXPECT_EQ(box.buttons, PromptButtons::Ok);
        // Every box, from either form of MessageS, belongs to the owner given to CreateLogFile.
        EXPECT_EQ(box.owner, &owner);
    }
}

// Without arguments the constructor fills in these port settings; values that are given are kept
// exactly, case included, as baud38400 shows.
TEST(LogFileConstruction, KeepsThePortSettingsAsGiven) {
    CLogFile defaults;
    EXPECT_EQ(defaults.Get_m_strLogFileName(), "");
    EXPECT_EQ(defaults.Get_m_strPortName(), "COM1");
    EXPECT_EQ(defaults.Get_m_strPortAddress(), "03F8");
    EXPECT_EQ(defaults.Get_m_strPortInterrupt(), "IRQ4");
    EXPECT_EQ(defaults.Get_m_strBaudName(), "BAUD9600");
    EXPECT_EQ(defaults.Get_m_strParityName(), "PAR_NONE");
    EXPECT_EQ(defaults.Get_m_strDataBitsName(), "LENGTH_8");
    EXPECT_EQ(defaults.Get_m_strStopBitsName(), "STOPBIT_1");
    EXPECT_EQ(defaults.Get_m_iLogOn(), 0);
    EXPECT_EQ(defaults.Get_m_hOwner(), nullptr);

    CLogFile given("a.log", "COM2", "02F8", "IRQ3", "baud38400", "PAR_EVEN", "LENGTH_7",
                   "STOPBIT_2");
    EXPECT_EQ(given.Get_m_strLogFileName(), "a.log");
    EXPECT_EQ(given.Get_m_strBaudName(), "baud38400");
    EXPECT_EQ(given.Get_m_strStopBitsName(), "STOPBIT_2");
}

}  // namespace
