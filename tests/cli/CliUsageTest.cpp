// Usage errors give status 2 and say what is wrong; --help gives status 0.

#include "CliFixture.h"

#ifdef _WIN32
#include "platform/Prompt.h"
#include "reghnd/RegHnd.h"
#endif

namespace tm_cli_test {
namespace {

using ::testing::HasSubstr;

class CliUsageTest : public CliFixture {};

TEST_F(CliUsageTest, UsageErrorsExitWithTwoAndTellWhy) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Messages match as substrings, so short ones such as "excludes" or "300" only check that the
    // clash or bad value is named. Every case must also carry the --help hint and leave standard
    // output empty.
    const std::vector<Case> cases = {
        {{}, "A subcommand is required"},
        {{"frobnicate"}, "unknown command \"frobnicate\"; the commands are ports, new, info"},
        {{"new", "-o", "x.kxn"}, "NATIONALITY is required"},
        {{"new", "MARS", "-o", "x.kxn"},
         "unknown nationality \"MARS\"; use ITALY, ENGLISH, SWEDISH, ESPANA, PORTUGAL or FRANCE"},
        {{"new", "ITALY"}, "--output is required"},
        {{"new", "ITALY", "-o", "x.kxn", "--euro", "--integer"}, "excludes"},
        {{"new", "ITALY", "-o", "x.kxn", "--integer", "--decimal"}, "excludes"},
        {{"--yes", "--no", "ports"}, "excludes"},
        {{"export", "a.kxn", "taxes"}, "unknown table \"taxes\"; use vat, departments, plu"},
        {{"export", "a.kxn", "plu", "--format", "xml"}, "xml"},
        {{"import", "a.kxn", "plu"}, "IN is required"},
        {{"psw"}, "A subcommand is required"},
        {{"psw", "pack", "fw.bin"}, "--output is required"},
        {{"psw", "pack", "fw.bin", "-o", "x.psw", "--key", "300"}, "300"},
    };
    for (const Case& c : cases) {
        const CliResult result = RunBare(c.args);
        std::string joined;
        // joined labels each failure with its arguments, one space after each.
        for (const auto& arg : c.args) joined += arg + " ";
        EXPECT_EQ(result.status, 2) << joined;
        EXPECT_THAT(result.err, HasSubstr(c.message)) << joined;
        EXPECT_THAT(result.err, HasSubstr("Run with --help for more information.")) << joined;
        EXPECT_EQ(result.out, "") << joined;
    }
}

TEST_F(CliUsageTest, DumpWithoutPasswordOffTheTerminalIsAUsageError) {
    // Run is not interactive, so the dump cannot ask for its password; the whole error text is
    // fixed, and no file is needed to reach it.
    const CliResult result = Run({"dump", File("a.kxn")});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err,
              "tillmate-cli: the dump asks for its password: give --password\n"
              "Run with --help for more information.\n");
}

TEST_F(CliUsageTest, HelpListsEveryCommandAndExitsWithZero) {
    const CliResult result = RunBare({"--help"});
    EXPECT_EQ(result.status, 0);
    // Each name must follow a newline and two spaces and be followed by a space, so it counts only
    // at the start of a help line.
    for (const char* command : {"ports", "new", "info", "export", "import", "kxd", "dump", "diff",
                                "psw", "load", "send", "clock", "upgrade"})
        EXPECT_THAT(result.out, HasSubstr(std::string("\n  ") + command + " ")) << command;
    EXPECT_THAT(result.out,
                HasSubstr("Exit status: 0 success, 1 the operation failed, 2 usage error."));
}

TEST_F(CliUsageTest, EveryCommandHasItsOwnHelp) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"new", "--help"}, {"import", "--help"}, {"psw", "pack", "--help"}}) {
        const CliResult result = RunBare(args);
        EXPECT_EQ(result.status, 0);
        EXPECT_THAT(result.out, HasSubstr("Usage: tillmate-cli " + args[0])) << args[0];
    }
    EXPECT_THAT(RunBare({"import", "--help"}).out,
                HasSubstr("A value the editing pages would refuse refuses the whole import"));
}

TEST_F(CliUsageTest, AMissingInstallationDirectoryFailsWithOne) {
    // A folder without CfgFile is an operation failure, status 1 rather than a usage error, and
    // the document must not be created.
    const CliResult result =
        RunBare({"--install-dir", File("nowhere"), "new", "ITALY", "-o", File("a.kxn")});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("tillmate-cli: the installation directory " +
                                      File("nowhere") + " holds no CfgFile folder\n"));
    EXPECT_FALSE(fs::exists(File("a.kxn")));
}

}  // namespace
}  // namespace tm_cli_test

namespace tm_cli_test {
namespace {

class InstallDirTest : public CliFixture {};

#ifdef _WIN32
// The installation's Path in the registry for the life of the object; what stood there before
// is put back.
class RegistryPath {
  public:
    // Reads the old Path before writing the new one, so the destructor can restore it.
    explicit RegistryPath(const std::string& path) {
        tm_platform::ScopedPrompt quiet(m_prompt);
        m_settings.InitObject(nullptr, "Tillmate");
        m_old = m_settings.ReadStringRegValue("Path");
        m_settings.WriteStringRegValue("Path", path);
    }
    ~RegistryPath() {
        tm_platform::ScopedPrompt quiet(m_prompt);
        // A read that returned "ERROR" counts as no earlier value, so an empty Path is written
        // back.
        m_settings.WriteStringRegValue("Path", m_old == "ERROR" ? std::string() : m_old);
    }

  private:
    tm_platform::RecordingPrompt m_prompt;
    CRegHnd m_settings;
    std::string m_old;
};
#endif

TEST_F(InstallDirTest, WithoutTheOptionTheSettingsPathIsTheInstallation) {
    // The settings as the installation writes them (organisation Velmar, application Tillmate).
#ifdef _WIN32
    const RegistryPath setting(m_install.string() + "\\");
#else
    // Off Windows the setting lives in XDG_CONFIG_HOME/Velmar/Tillmate.conf, with the space in the
    // group name written as %20, and Path ends with a separator.
    fs::create_directories(m_config / "Velmar");
    WriteText(m_config / "Velmar" / "Tillmate.conf",
              "[App.%20settings]\nPath=" + m_install.string() + "/\n");
#endif
    // RunBare adds no --install-dir, so only the Path setting can lead to the configuration;
    // success with an empty error stream shows it was used.
    const CliResult created = RunBare({"new", "ITALY", "-o", File("a.kxn")});
    EXPECT_EQ(created.status, 0) << created.err;
    EXPECT_EQ(created.err, "");
}

#ifndef _WIN32
TEST_F(InstallDirTest, RunFromTheBuildTreeTheSourcesAreReadButNeverWritten) {
    // No setting and nothing beside the program: the sources' resources folder serves.
    const fs::path sourceLog = fs::path(TILLMATE_RESOURCES_DIR) / "Kx400log.log";
    // The existence, content and time stamp of the source log are taken before the run so it can
    // be shown untouched afterwards.
    const bool existed = fs::exists(sourceLog);
    const std::string before = existed ? ReadText(sourceLog) : std::string();
    const auto stamp = existed ? fs::last_write_time(sourceLog) : fs::file_time_type{};
    // clock get must succeed from the resources folder alone; the log it writes belongs under
    // TILLMATE_DATA_DIR, which the fixture points at m_root/data.
    const CliResult clock = RunBare({"clock", "get"});
    EXPECT_EQ(clock.status, 0) << clock.err;
    EXPECT_EQ(fs::exists(sourceLog), existed);
    if (existed) {
        EXPECT_EQ(ReadText(sourceLog), before);
        EXPECT_EQ(fs::last_write_time(sourceLog), stamp);
    }
    // The log went to the user's data folder.
    EXPECT_TRUE(fs::exists(m_root / "data" / "Kx400log.log"));
}
#endif

}  // namespace
}  // namespace tm_cli_test
