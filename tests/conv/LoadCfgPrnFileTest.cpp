/*
 * Tests CLoadCfgPrnFile, which reads a printer configuration file of "$name ..." entries grouped
 * in sections marked by Begin and End keyword lines. InitCCfgFl takes an owner, the work directory
 * and a relative name written with backslashes, and loads the option and command sections,
 * replacing what an earlier load stored. LoadCfgFileTest, opened through TestCfg, also reads the
 * file and default-configuration sections. Lookups then find entries by name in any case and
 * report a missing name in a box. Each test gets a fresh temporary directory with CfgFile and
 * DebugFile, and a RecordingPrompt collects every box.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "conv/LoadCfgPrnFile.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"

namespace fs = std::filesystem;
using tm_platform::PromptIcon;
using tm_platform::RecordingPrompt;

namespace {

// Opens the loads that only the library itself runs.
class TestCfg : public CLoadCfgPrnFile {
  public:
    using CLoadCfgPrnFile::CommandExToUchar;
    using CLoadCfgPrnFile::GetFilePrinters;
    using CLoadCfgPrnFile::LoadCfgFileTest;
};

// Binary mode keeps the dumps' bytes, 0 bytes included, as written.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Directory of the configuration files shipped with the library, taken from the TILLMATE_CFG_DIR
// macro; the first test copies two of them into CfgFile.
const fs::path kShippedDir = TILLMATE_CFG_DIR;

// A work directory with CfgFile/ and DebugFile/, a recorder for the boxes, and the file that
// a test writes.
class LoadCfgPrnFileTest : public ::testing::Test {
  protected:
    // mkdtemp fills in XXXXXX in place; m_workDir ends with the separator because the library
    // joins it with a relative name.
    void SetUp() override {
        std::string pattern =
            tm_platform::PathText(fs::temp_directory_path() / "loadcfg-test-XXXXXX");
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        m_workDir = pattern + static_cast<char>(fs::path::preferred_separator);
        fs::create_directories(m_dir / "CfgFile");
        fs::create_directories(m_dir / "DebugFile");
        // The native full path of the file that Load writes. Messages show this text even though
        // Load passes "CfgFile\\Test.cfg", so the library converts the backslash.
        m_path = In("CfgFile/Test.cfg");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // A file of the work directory as the library names it, with the system's separators.
    std::string In(const std::string& name) const {
        return tm_platform::PathText((m_dir / name).make_preferred());
    }

    // Writes text as the test file and loads it as the document does.
    int Load(const std::string& text) {
        // The temporary stream closes at the end of the statement, before InitCCfgFl reads the
        // file.
        std::ofstream(m_path, std::ios::binary) << text;
        // Clearing first leaves Texts with this load's messages only.
        m_prompt.Clear();
        return m_cfg.InitCCfgFl(&m_owner, m_workDir, "CfgFile\\Test.cfg");
    }

    std::vector<std::string> Texts() const { return m_prompt.Texts(); }
    // The single message for a file or entry without valid data; bad command lines raise it too.
    std::string NoValidData() const {
        return "Configuration file " + m_path + " has no valid data.";
    }

    // The counts start at 99 and FindCommand fills bytes with 0xEE, so a test can see what the
    // lookup wrote. Bytes() returns the first byteCount bytes, at most 15.
    struct Command {
        int found = 0;
        unsigned char bytes[CLoadCfgPrnFile::kMaxCommandBytes] = {};
        std::uint32_t byteCount = 99;
        std::uint32_t replyCount = 99;
        std::vector<unsigned char> Bytes() const {
            return std::vector<unsigned char>(bytes,
                                              bytes + std::min<std::uint32_t>(byteCount, 15));
        }
    };
    Command FindCommand(const std::string& name) {
        Command command;
        // 0xEE marks the bytes the lookup left alone; a failed lookup writes 0 to the first byte.
        std::memset(command.bytes, 0xEE, sizeof command.bytes);
        command.found =
            m_cfg.GetCommandPrinters(name, command.bytes, &command.byteCount, &command.replyCount);
        return command;
    }

    int m_owner = 0;
    fs::path m_dir;
    std::string m_workDir;
    std::string m_path;
    TestCfg m_cfg;
    RecordingPrompt m_prompt;
    tm_platform::ScopedPrompt m_installed{m_prompt};
};

// A numeric option and a flag option: the smallest valid option section for the other tests.
const char* const kOptions =
    "#BeginOption\n"
    "$GSImodel = 12\n"
    "$Cutter = Y\n"
    "#EndOption\n";
// The second command separates its fields with '&', '%' and the byte 0xA3 where the first uses
// '$'; it still loads, with reply length 4 and bytes 1D F1.
const char* const kCommands =
    "#BeginCommand\n"
    "$Cmodel $ 2 $ 1 $ 1D,F0\n"
    "$Crelease & 2 % 4 \xA3 1D,F1\n"
    "#EndCommand\n";

// Both shipped files must load with no box and give their GSImodel. Each must hold every listed
// command with at least one byte, its reply length, and bytes unlike every other command's. The
// full load must then read a file section, and a default-configuration section whose Defconfig
// entries each expect a one-byte reply.
TEST_F(LoadCfgPrnFileTest, TheShippedFilesLoadWithoutAMessage) {
    struct Shipped {
        const char* file;
        std::uint32_t model;
    };
    // The commands of the register with their reply lengths.
    const std::pair<const char*, std::uint32_t> commands[] = {
        {"Cmodel", 1},        {"Crelease", 4},      {"Dataoraread", 10}, {"Loadnumind", 2},
        {"C0384XXnoP8bt", 0}, {"Noprintoutput", 0}, {"LF", 0},           {"Leftprntext", 0},
        {"Centerprntext", 0}, {"Rightprntext", 0},
    };
    for (const Shipped& shipped : {Shipped{"Kx400.cfg", 12}, Shipped{"Kx400EspPor.cfg", 32}}) {
        SCOPED_TRACE(shipped.file);
        fs::copy_file(kShippedDir / shipped.file, m_dir / "CfgFile" / shipped.file);
        m_prompt.Clear();
        // A null owner is accepted.
        ASSERT_EQ(m_cfg.InitCCfgFl(nullptr, m_workDir, std::string("CfgFile\\") + shipped.file), 1);
        EXPECT_TRUE(Texts().empty()) << ::testing::PrintToString(Texts());

        std::uint32_t model = 0;
        EXPECT_EQ(m_cfg.GetOptionPrintersToTest("GSImodel", &model), 1);
        EXPECT_EQ(model, shipped.model);
        std::vector<std::vector<unsigned char>> seen;
        for (const auto& [name, reply] : commands) {
            const Command command = FindCommand(name);
            EXPECT_EQ(command.found, 1) << name;
            EXPECT_GE(command.byteCount, 1u) << name;
            EXPECT_EQ(command.replyCount, reply) << name;
            seen.push_back(command.Bytes());
        }
        // No two commands share their bytes: the register tells them apart.
        for (std::size_t i = 0; i < seen.size(); ++i) {
            for (std::size_t j = i + 1; j < seen.size(); ++j) EXPECT_NE(seen[i], seen[j]);
        }

        // The full load reads the file and default-configuration sections too.
        ASSERT_EQ(m_cfg.LoadCfgFileTest(In(std::string("CfgFile/") + shipped.file)), 1);
        EXPECT_TRUE(Texts().empty()) << ::testing::PrintToString(Texts());
        EXPECT_GE(m_cfg.Get_ptrPrnFilesSize(), 1);
        unsigned int index = 0;
        unsigned char bytes[15];
        std::uint32_t byteCount = 0;
        std::uint32_t replyCount = 0;
        int walked = 0;
        // The lookup starts at *index and moves it to the matching entry, so the loop steps past
        // each match; it stops when no later entry of the name is left.
        while (m_cfg.GetCommandDefConfigPrn("Defconfig", &index, bytes, &byteCount, &replyCount)) {
            EXPECT_EQ(replyCount, 1u);  // the acknowledgement
            ++walked;
            ++index;
        }
        // Because the walk visits as many entries as are stored, every default-configuration entry
        // in the shipped files is named Defconfig.
        EXPECT_EQ(walked, m_cfg.Get_ptrPrnDefConfigSize());
        EXPECT_GE(walked, 1);
    }
}

// Options first or commands first give the same bytes, and text outside sections is skipped. The
// counts of 2 and 2 come from the second load alone, because a load replaces the one before it.
TEST_F(LoadCfgPrnFileTest, SectionsLoadTheSameInEitherOrder) {
    ASSERT_EQ(Load(std::string(kOptions) + kCommands), 1);
    const Command first = FindCommand("Crelease");
    ASSERT_EQ(Load(std::string("text outside sections\n") + kCommands + "\n" + kOptions), 1);
    EXPECT_TRUE(Texts().empty());
    const Command second = FindCommand("Crelease");
    EXPECT_EQ(second.found, 1);
    EXPECT_EQ(second.Bytes(), first.Bytes());
    EXPECT_EQ(second.Bytes(), (std::vector<unsigned char>{0x1D, 0xF1}));
    EXPECT_EQ(second.replyCount, 4u);
    EXPECT_EQ(m_cfg.Get_ptrOptionPrintersSize(), 2);
    EXPECT_EQ(m_cfg.Get_ptrPrnComandoSize(), 2);
}

TEST_F(LoadCfgPrnFileTest, BeginLinesMayCarryHashesAndCommentsAndAnyCase) {
    // Keyword lines may lack '#' or have several, may use any case, and may carry a '#' comment
    // after the keyword; "$endoption" closes the option section as well.
    ASSERT_EQ(Load("BEGINOPTION\n$GSImodel = 12\n$endoption\n"
                   "## beginCommand # the commands\n$Cmodel$1$1$1D\n#EndCommand # done\n"),
              1);
    EXPECT_TRUE(Texts().empty());
    // A keyword after a second '#' does not open a section.
    EXPECT_EQ(Load("# note # BeginOption\n$GSImodel = 12\n#EndOption\n"), 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{NoValidData()}));
}

// Blank, indented, letter-only and ';' lines placed between 149 commands leave the count at 149. A
// 150th command makes the load fail with one box.
TEST_F(LoadCfgPrnFileTest, SkippedLinesDoNotCountTowardTheCommandLimit) {
    std::string text = std::string(kOptions) + "#BeginCommand\n";
    for (int i = 0; i < 149; ++i) {
        // Each command has one byte, the digit i % 10 read as hexadecimal, and no reply.
        text += "$C" + std::to_string(i) + " $ 1 $ 0 $ " + std::to_string(i % 10) + "\n";
        text += "\n   indented note\nletters\n; semicolon\n";
    }
    ASSERT_EQ(Load(text + "#EndCommand\n"), 1);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(m_cfg.Get_ptrPrnComandoSize(), 149);

    // A 150th entry before the end line: the section has no valid end.
    EXPECT_EQ(Load(text + "$C149 $ 1 $ 0 $ 0\n#EndCommand\n"), 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{NoValidData()}));
}

// Here blank lines do count, unlike in the command section above: 149 of them between the option
// begin and end lines load, while 150 push the end line out and the load fails.
TEST_F(LoadCfgPrnFileTest, TheOptionEndLineMustStandAmongTheFirst150Lines) {
    const std::string blanks149(149, '\n');
    ASSERT_EQ(Load("#BeginOption\n" + blanks149 + "#EndOption\n" + kCommands), 1);
    EXPECT_EQ(Load("#BeginOption\n" + blanks149 + "\n#EndOption\n" + kCommands), 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{NoValidData()}));
}

// S, s, P, Y and yes give kind 'Y'; N, A and a give 'N'. O or o gives 'O' with the text between
// '^' marks, or the text up to the line's end when no mark closes it. A number gives 'Y' with its
// value, and -1 is stored as 0xFFFFFFFF. The AGSImodel row stores kind 0 with both its number and
// its text.
TEST_F(LoadCfgPrnFileTest, OptionValuesFollowTheirRules) {
    struct Case {
        const char* line;
        char kind;
        std::uint32_t value;
        const char* text;
    };
    const Case cases[] = {
        {"$A = S", 'Y', 0, ""},
        {"$B = s", 'Y', 0, ""},
        {"$C = P", 'Y', 0, ""},
        {"$D = Y", 'Y', 0, ""},
        {"$E = yes", 'Y', 0, ""},
        {"$F = N", 'N', 0, ""},
        {"$G = A", 'N', 0, ""},
        {"$H = a", 'N', 0, ""},
        {"$I = O ^Head line  two^ after", 'O', 0, "Head line  two"},
        {"$J = o ^runs to the end  ", 'O', 0, "runs to the end  "},
        {"$K = O", 'O', 0, ""},
        {"$DotX = 384", 'Y', 384, ""},
        {"$dotx = 385", 'Y', 385, ""},
        {"$Char/line = 32", 'Y', 32, ""},
        {"$GSImodel = -1", 'Y', 0xFFFFFFFFu, ""},
        {"$AGSImodel = 12 ^Kx400 ITA^", 0, 12, "Kx400 ITA"},
    };
    std::string text = "#BeginOption\n";
    // Each line ends in "\r\n"; the expected "runs to the end  " keeps its trailing blanks but no
    // '\r', so the line ending is not part of the text.
    for (const Case& c : cases) text += std::string(c.line) + "\r\n";
    ASSERT_EQ(Load(text + "#EndOption\n" + kCommands), 1);
    EXPECT_TRUE(Texts().empty());
    // Every row is stored, including the same name in a different case, and the index follows file
    // order.
    ASSERT_EQ(m_cfg.Get_ptrOptionPrintersSize(), static_cast<int>(std::size(cases)));
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const Case& c = cases[i];
        std::string name;
        char kind = '?';
        std::uint32_t value = 7;
        std::string optionText = "?";
        // The index form walks the options in file order.
        ASSERT_EQ(m_cfg.GetOptionPrintersToTest(i, &name, &kind, &value, &optionText), 1);
        EXPECT_EQ(kind, c.kind) << c.line;
        EXPECT_EQ(value, c.value) << c.line;
        EXPECT_EQ(optionText, c.text) << c.line;
    }
    std::uint32_t dotX = 0;
    EXPECT_EQ(m_cfg.GetOptionPrintersToTest("DOTX", &dotX), 1);
    EXPECT_EQ(dotX, 384u);  // the first of the name
}

// The unknown value X stops the option section at once. A and B stay stored and D is not stored.
// The single box is captioned VlConv and owned by m_owner, and the commands are never loaded.
TEST_F(LoadCfgPrnFileTest, AnUnknownOptionValueFailsTheLoadAndKeepsWhatWasRead) {
    EXPECT_EQ(
        Load("#BeginOption\n$A = Y\n$B = N\n$C = X\n$D = Y\n#EndOption\n" + std::string(kCommands)),
        0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{NoValidData()}));
    EXPECT_EQ(m_prompt.Last().request.caption, "VlConv");
    EXPECT_EQ(m_prompt.Last().request.icon, PromptIcon::Error);
    EXPECT_EQ(m_prompt.Last().request.owner, &m_owner);
    EXPECT_EQ(m_cfg.Get_ptrOptionPrintersSize(), 2);
    EXPECT_EQ(m_cfg.Get_ptrPrnComandoSize(), 0);  // the command section was not reached
}

// A count of 16 and a 20-digit count are each reported and skipped, while 15 is accepted. With
// count 3, "1B,0x61,2,3,4" keeps 1B 61 02, and the 0x prefix is read as hexadecimal.
TEST_F(LoadCfgPrnFileTest, AnOversizedCommandIsSkippedAndTheRestLoads) {
    ASSERT_EQ(Load(std::string(kOptions) + "#BeginCommand\n"
                                           "$Big $ 16 $ 0 $ 1,2,3,4,5,6,7,8,9,A,B,C,D,E,F,10\n"
                                           "$Huge $ 99999999999999999999 $ 0 $ 1\n"
                                           "$Three $ 3 $ 1 $ 1B,0x61,2,3,4\n"
                                           "$Short $ 3 $ 0 $ 41,42\n"
                                           "$Fifteen $ 15 $ 0 $ 1,2,3,4,5,6,7,8,9,A,B,C,D,E,F\n"
                                           "#EndCommand\n"),
              1);
    // One message per skipped command, with two blanks after the first period.
    EXPECT_EQ(
        Texts(),
        (std::vector<std::string>{
            "Bad size for command Big.  Verify integrity of configuration file " + m_path + ".",
            "Bad size for command Huge.  Verify integrity of configuration file " + m_path + "."}));
    EXPECT_EQ(m_cfg.Get_ptrPrnComandoSize(), 3);
    EXPECT_EQ(FindCommand("Three").Bytes(), (std::vector<unsigned char>{0x1B, 0x61, 0x02}));
    // Numbers missing from the list leave the array as initialised ('0' characters).
    EXPECT_EQ(FindCommand("Short").Bytes(), (std::vector<unsigned char>{0x41, 0x42, '0'}));
    const Command fifteen = FindCommand("Fifteen");
    EXPECT_EQ(fifteen.byteCount, 15u);
    EXPECT_EQ(fifteen.bytes[14], 0x0F);
}

// Each lookup of a missing name returns 0, raises the same box, and resets its outputs as checked:
// counts 0, bytes[0] 0, the unsigned value 4294967295, the int -1, and kind and value 0.
// GetFilePrinters leaves the path as it was.
TEST_F(LoadCfgPrnFileTest, MissingNamesGiveTheirDocumentedOutputs) {
    ASSERT_EQ(Load(std::string(kOptions) + kCommands), 1);
    const std::string missing =
        "Impossible to load option Nope. Verify integrity of configuration file " + m_path + ".";

    const Command command = FindCommand("Nope");
    EXPECT_EQ(command.found, 0);
    EXPECT_EQ(command.bytes[0], 0);
    EXPECT_EQ(command.byteCount, 0u);
    EXPECT_EQ(command.replyCount, 0u);

    std::uint32_t byteCount = 5, replyCount = 5;
    EXPECT_EQ(m_cfg.GetNumBytePrintersComando("Nope", &byteCount, &replyCount), 0);
    EXPECT_EQ(byteCount, 0u);
    EXPECT_EQ(replyCount, 0u);

    std::uint32_t value = 5;
    EXPECT_EQ(m_cfg.GetOptionPrintersToTest("Nope", &value), 0);
    EXPECT_EQ(value, 4294967295u);
    int flag = 5;
    EXPECT_EQ(m_cfg.GetOptionPrintersToTest("Nope", &flag), 0);
    EXPECT_EQ(flag, -1);
    char kind = 'Y';
    value = 5;
    EXPECT_EQ(m_cfg.GetOptionPrintersToTest("Nope", &kind, &value), 0);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(value, 0u);
    std::string path = "kept";
    EXPECT_EQ(m_cfg.GetFilePrinters("Nope", &path), 0);
    EXPECT_EQ(path, "kept");
    // Six boxes: one from FindCommand, one from GetNumBytePrintersComando, three from the option
    // lookups and one from GetFilePrinters.
    EXPECT_EQ(Texts(), std::vector<std::string>(6, missing));
    m_prompt.Clear();

    // Lookups that stay silent.
    std::string name = "kept";
    // kOptions holds two options, so index 2 is one past the end and -1 is out of range; both fail
    // with no box.
    EXPECT_EQ(m_cfg.GetOptionPrintersToTest(2, &name, &kind, &value, &path), 0);
    EXPECT_EQ(m_cfg.GetOptionPrintersToTest(-1, &name, &kind, &value, &path), 0);
    EXPECT_EQ(name, "kept");
    unsigned int index = 3;
    unsigned char bytes[15] = {0x55};
    // A default-configuration name with no match sets the index and the first byte to 0, also
    // without a box.
    EXPECT_EQ(m_cfg.GetCommandDefConfigPrn("Nope", &index, bytes, &byteCount, &replyCount), 0);
    EXPECT_EQ(index, 0u);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_TRUE(Texts().empty());

    // Found: a flag follows the kind.
    flag = 5;
    // A 'Y' option gives the int flag 1, and the command counts come back for a name written in
    // upper case.
    EXPECT_EQ(m_cfg.GetOptionPrintersToTest("cutter", &flag), 1);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(m_cfg.GetNumBytePrintersComando("CMODEL", &byteCount, &replyCount), 1);
    EXPECT_EQ(byteCount, 2u);
    EXPECT_EQ(replyCount, 1u);
}

// Each bad line raises one NoValidData box and is skipped; the load still returns 1, with the
// Cmodel line after it stored.
TEST_F(LoadCfgPrnFileTest, BadEntriesAreReportedAndSkipped) {
    struct Case {
        const char* what;
        std::string commandLines;
        int messages;  // 62167 boxes
    };
    // A name of 300 letters with nothing after it.
    const std::string longLine = "$" + std::string(300, 'L') + "\n";
    const Case cases[] = {
        {"no counts", "$Bad\n", 1},
        {"no bytes", "$Bad $ 2 $ 0\n", 1},
        {"count not a number", "$Bad $ two $ 0 $ 1D,F0\n", 1},
        {"negative count", "$Bad $ -1 $ 0 $ 1D\n", 1},
        {"reply not a number", "$Bad $ 1 $ 1x $ 1D\n", 1},
        {"not hexadecimal", "$Bad $ 2 $ 0 $ 1D,ZZ\n", 1},
        {"more than a byte", "$Bad $ 2 $ 0 $ 1D,100\n", 1},
        {"empty byte list", "$Bad $ 2 $ 0 $ ,,\n", 1},
        {"line longer than a piece", longLine, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Load(std::string(kOptions) + "#BeginCommand\n" + c.commandLines +
                       "$Cmodel $ 2 $ 1 $ 1D,F0\n#EndCommand\n"),
                  1);
        EXPECT_EQ(Texts(), std::vector<std::string>(c.messages, NoValidData()));
        EXPECT_EQ(m_cfg.Get_ptrPrnComandoSize(), 1);
        EXPECT_EQ(FindCommand("Cmodel").found, 1);
    }
    // A zero-byte command needs no byte list; extra numbers past the count are not read.
    ASSERT_EQ(Load(std::string(kOptions) + "#BeginCommand\n$Nothing $ 0 $ 0\n"
                                           "$One $ 1 $ 0 $ 0A,junk\n#EndCommand\n"),
              1);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(FindCommand("Nothing").byteCount, 0u);
    EXPECT_EQ(FindCommand("One").Bytes(), (std::vector<unsigned char>{0x0A}));
}

// Each broken file fails with exactly one NoValidData box, including an empty file and an option
// without a value. A missing file gives a "not open" message with its converted full path.
TEST_F(LoadCfgPrnFileTest, BrokenFilesFailWithTheirMessage) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"no option section", kCommands, NoValidData()},
        {"no command section", kOptions, NoValidData()},
        {"option section without end", "#BeginOption\n$GSImodel = 12\n", NoValidData()},
        {"command section without end", std::string(kOptions) + "#BeginCommand\n$Cmodel$1$1$1D\n",
         NoValidData()},
        {"option without value", "#BeginOption\n$GSImodel\n#EndOption\n" + std::string(kCommands),
         NoValidData()},
        {"empty file", "", NoValidData()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Load(c.text), 0);
        EXPECT_EQ(Texts(), std::vector<std::string>{c.message});
    }
    m_prompt.Clear();
    EXPECT_EQ(m_cfg.InitCCfgFl(nullptr, m_workDir, "CfgFile\\Missing.cfg"), 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Configuration file " + In("CfgFile/Missing.cfg") +
                                                 " not open."}));
}

// Fuzzes the parsers with a fixed seed, so every run feeds the same 100 texts. Three in four
// characters come from an alphabet of separators, keywords, and 0 and 0xFF bytes; the rest are any
// byte. Even rounds prepend a valid option section and an open command section, so the garbage
// reaches the command parser.
TEST_F(LoadCfgPrnFileTest, BinaryGarbageNeverBreaksTheLoad) {
    std::mt19937 random(4);
    static const char kAlphabet[] =
        "$#&%\xA3=^,\n\r\t 0123456789ABCDEFabcdefgxyz\0\xFF"
        "BeginOptionEndOptionBeginCommandEndCommand";
    // sizeof - 1 drops only the closing 0; the std::string constructor with a length keeps the 0
    // byte inside the literal.
    const std::string alphabet(kAlphabet, sizeof kAlphabet - 1);
    for (int round = 0; round < 100; ++round) {
        std::string text;
        // Up to 2999 characters.
        const int length = static_cast<int>(random() % 3000);
        for (int i = 0; i < length; ++i) {
            text += random() % 4 == 0 ? static_cast<char>(random() % 256)
                                      : alphabet[random() % alphabet.size()];
        }
        if (round % 2 == 0) text = std::string(kOptions) + "#BeginCommand\n" + text;
        const int loaded = Load(text);
        EXPECT_TRUE(loaded == 0 || loaded == 1);
        // The full load of the same text must also end with 0 or 1.
        const int fullLoad = m_cfg.LoadCfgFileTest(m_path);
        EXPECT_TRUE(fullLoad == 0 || fullLoad == 1);
        // Every stored command fits the 15-byte buffers of its callers.
        for (const auto& entry : m_cfg.Get_ptrPrnDefConfig()) EXPECT_LE(entry->byteCount, 15u);
    }
}

// The second load stores only its own option and command, so Cmodel from the first load is gone.
TEST_F(LoadCfgPrnFileTest, ALoadReplacesTheOptionsAndCommands) {
    ASSERT_EQ(Load(std::string(kOptions) + kCommands), 1);
    ASSERT_EQ(Load("#BeginOption\n$Only = N\n#EndOption\n#BeginCommand\n$LF$1$0$0A\n#EndCommand\n"),
              1);
    EXPECT_EQ(m_cfg.Get_ptrOptionPrintersSize(), 1);
    EXPECT_EQ(m_cfg.Get_ptrPrnComandoSize(), 1);
    EXPECT_EQ(FindCommand("Cmodel").found, 0);
}

// Each option is written as "$name = kind oppure value ed opzionale text": GSImodel shows Y, Head
// shows O with value 0 and Top, and AGSImodel's kind 0 is written as a 0 byte. In the command
// dump, Left's bytes 1B 61 00 end after 'a', and Cmodel's 1D F0 are followed by the '0' characters
// the array was filled with.
TEST_F(LoadCfgPrnFileTest, LoadsWriteTheirDebugDumps) {
    ASSERT_EQ(Load("#BeginOption\n$GSImodel = 12\n$Head = O ^Top^\n$AGSImodel = 7 ^Kx^\n"
                   "#EndOption\n#BeginCommand\n$Left $ 3 $ 0 $ 1B,61,00\n$Cmodel $ 2 $ 1 $ 1D,F0\n"
                   "#EndCommand\n"),
              1);
    EXPECT_EQ(ReadText(In("DebugFile/DebugOptPrnInf.dbg")),
              std::string("\n$GSImodel = Y oppure 12 ed opzionale "
                          "\n$Head = O oppure 0 ed opzionale Top"
                          "\n$AGSImodel = ") +
                  '\0' + " oppure 7 ed opzionale Kx");
    // The byte array reads as a text: up to its first 0.
    EXPECT_EQ(ReadText(In("DebugFile/DebugCommandInf.dbg")),
              "\n$Left  num. byte Command:3 num. byte resi: 0 Comando: \x1B"
              "a"
              "\n$Cmodel  num. byte Command:2 num. byte resi: 1 Comando: \x1D\xF0"
              "000000000000");

    // Without the dump directory each dump is reported and the load still succeeds.
    fs::remove_all(In("DebugFile"));
    // With DebugFile removed, each of the two dumps raises its own message and the load still
    // returns 1.
    ASSERT_EQ(Load(std::string(kOptions) + kCommands), 1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "Debug file " + In("DebugFile/DebugOptPrnInf.dbg") + " not open.",
                           "Debug file " + In("DebugFile/DebugCommandInf.dbg") + " not open."}));
}

// InitCCfgFl leaves the file and default-configuration sections unread. LoadCfgFileTest reads them
// and returns the file entry as a full path under the work directory, with the backslash
// converted.
TEST_F(LoadCfgPrnFileTest, TheFullLoadReadsFilesAndDefaultConfiguration) {
    const std::string files = "#BeginFile\n$Upgrade = UpgradeFile\\Kx400ita.psw\n#EndFile\n";
    const std::string defaults =
        "#BeginDefaultConfig\n"
        "$Reset\tA $ 1 $ 1 $ 10\n"
        "$Serial $ 5 $ 1 $ 1D,F7,02,00,C6\n"
        "$Reset\tA $ 2 $ 1 $ 11,12\n"
        "#EndDefaultConfig\n";
    std::ofstream(m_path, std::ios::binary) << files << kOptions << kCommands << defaults;
    ASSERT_EQ(m_cfg.InitCCfgFl(nullptr, m_workDir, "CfgFile\\Test.cfg"), 1);
    // The document's load leaves the files and the default configuration alone.
    EXPECT_EQ(m_cfg.Get_ptrPrnFilesSize(), 0);
    EXPECT_EQ(m_cfg.Get_ptrPrnDefConfigSize(), 0);

    ASSERT_EQ(m_cfg.LoadCfgFileTest(m_path), 1);
    EXPECT_TRUE(Texts().empty()) << ::testing::PrintToString(Texts());
    std::string path;
    EXPECT_EQ(m_cfg.GetFilePrinters("upgrade", &path), 1);
    EXPECT_EQ(path, In("UpgradeFile/Kx400ita.psw"));

    // Walking the entries of one name; tabs stay in default-configuration names.
    unsigned int index = 0;
    unsigned char bytes[15];
    std::uint32_t byteCount = 0, replyCount = 0;
    // The name matches in any case but only with its tab; from index 0 the first Reset\tA entry
    // answers.
    ASSERT_EQ(m_cfg.GetCommandDefConfigPrn("reset\ta", &index, bytes, &byteCount, &replyCount), 1);
    EXPECT_EQ(index, 0u);
    EXPECT_EQ(bytes[0], 0x10);
    ++index;
    // From index 1 the walk skips Serial and moves the index to 2, the second Reset\tA entry, with
    // two bytes.
    ASSERT_EQ(m_cfg.GetCommandDefConfigPrn("reset\ta", &index, bytes, &byteCount, &replyCount), 1);
    EXPECT_EQ(index, 2u);
    EXPECT_EQ(byteCount, 2u);
    EXPECT_EQ(bytes[1], 0x12);
    ++index;
    // Past the last entry there is no match, and "resetA" without the tab never matches.
    EXPECT_EQ(m_cfg.GetCommandDefConfigPrn("reset\ta", &index, bytes, &byteCount, &replyCount), 0);
    EXPECT_EQ(m_cfg.GetCommandDefConfigPrn("resetA", &index, bytes, &byteCount, &replyCount), 0);
    EXPECT_TRUE(Texts().empty());
    // Entries keep file order: index 1 is Serial, whose fifth byte is C6.
    EXPECT_EQ(m_cfg.Get_ptrPrnDefConfig()[1]->bytes[4], 0xC6);

    // A file section without its end line names the missing keyword.
    std::ofstream(m_path, std::ios::binary) << "#BeginFile\n$Upgrade = x.psw\n";
    // A file section without its end line fails the full load with one message naming EndFile.
    EXPECT_EQ(m_cfg.LoadCfgFileTest(m_path), 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Impossible to load key word EndFile. Verify "
                                                 "integrity of configuration file " +
                                                 m_path + "."}));
}

// CommandExToUchar reads the first count items of a comma list as hexadecimal: "1d" and "0xF0"
// both convert, and "zz" gives 0 while the call still returns 1, unlike the load, which refuses a
// ZZ byte. The fourth item stays as InitVector set it, '0'.
TEST_F(LoadCfgPrnFileTest, CommandBytesAreReadAsTheCLibraryReadsHexadecimal) {
    unsigned char bytes[15];
    CConversioni::InitVector(bytes, 15);
    EXPECT_EQ(m_cfg.CommandExToUchar("1d,0xF0,zz,7", bytes, 3), 1);
    EXPECT_EQ(bytes[0], 0x1D);
    EXPECT_EQ(bytes[1], 0xF0);
    EXPECT_EQ(bytes[2], 0x00);
    EXPECT_EQ(bytes[3], '0');
}

}  // namespace
