// The manual page's commands section read by groff and the bash completion run in bash: the
// tools of a Linux installation, so these tests stay out of the Windows build.

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "CliFixture.h"

namespace tm_cli_test {
namespace {

// Runs the command through popen and reads its stdout in 4096-byte chunks until fread returns 0.
// The exit status from pclose is discarded, and if popen fails the result is an empty string.
std::string Shell(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char chunk[4096];
        std::size_t got;
        while ((got = fread(chunk, 1, sizeof chunk, pipe)) > 0) out.append(chunk, got);
        pclose(pipe);
    }
    return out;
}

// Same parse as in the command reference test: indented lines after "Subcommands:" up to the first
// line that is not indented.
std::vector<std::string> Commands(const std::string& help) {
    std::vector<std::string> names;
    std::istringstream lines(help.substr(help.find("Subcommands:")));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line) && line.rfind("  ", 0) == 0)
        names.push_back(line.substr(2, line.find(' ', 2) - 2));
    return names;
}

class ManualPageTest : public CliFixture {};

TEST_F(ManualPageTest, GroffReadsTheCommandsSectionWithoutAWarning) {
    const CliResult result = RunBare({"--man-commands"});
    ASSERT_EQ(result.status, 0);
    const fs::path page = File("page.1");
    // Replaces the first line, "[COMMANDS]", with a minimal .TH header and .SH heading so groff
    // reads a whole page.
    WriteText(page, ".TH TEST 1\n.SH COMMANDS\n" + result.out.substr(result.out.find('\n') + 1));
    // -ww turns on all warnings, -z discards the formatted output and 2>&1 captures the warnings,
    // so an empty string means groff gave no warning.
    EXPECT_EQ(Shell("groff -man -Tutf8 -ww -z " + page.string() + " 2>&1"), "");
}

class CompletionTest : public CliFixture {
  protected:
    // The work directory holds exactly two files and one directory, so file and directory
    // completions have a fixed expected set.
    void SetUp() override {
        CliFixture::SetUp();
        const CliResult script = RunBare({"--bash-completion"});
        ASSERT_EQ(script.status, 0);
        m_script = File("tillmate-cli.bash");
        WriteText(m_script, script.out);
        fs::create_directories(File("work"));
        WriteText(File("work/shop.kxn"), "");
        WriteText(File("work/plu.csv"), "");
        fs::create_directories(File("work/setup"));
    }

    // What bash offers for the line, sorted, one word a line.
    std::string Complete(const std::string& line) {
        if (!fs::exists(kBashCompletion)) {
            ADD_FAILURE() << "bash-completion is not installed (scripts/install-deps)";
            return std::string();
        }
        // Simulates bash's completion call: LINE is split into COMP_WORDS, and an empty word is
        // added when the line ends in a space, meaning a new word is being completed. The [[ ]]
        // test ends the && chain, so a line without a trailing space only skips the append, and
        // the steps after ";" still run. COMPREPLY is then printed sorted.
        const std::string script = "cd " + File("work") + " && source " + kBashCompletion +
                                   " && source " + m_script.string() +
                                   " && read -ra COMP_WORDS <<<\"$LINE\""
                                   " && [[ $LINE == *' ' ]] && COMP_WORDS+=('');"
                                   " COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); COMP_LINE=$LINE;"
                                   " COMP_POINT=${#LINE};"
                                   " _tillmate_cli tillmate-cli \"${COMP_WORDS[COMP_CWORD]}\";"
                                   " printf '%s\\n' \"${COMPREPLY[@]}\" | sort";
        WriteText(File("complete.sh"), script);
        // The completion asks the program itself for the ports.
        const std::string path = fs::path(TILLMATE_CLI_PROGRAM).parent_path().string();
        // The program's directory goes first on PATH so the completion can call tillmate-cli. 2>&1
        // puts any script error into the compared text.
        return Shell("PATH=" + path + ":$PATH LINE='" + line + "' bash " + File("complete.sh") +
                     " 2>&1");
    }

    static constexpr const char* kBashCompletion = "/usr/share/bash-completion/bash_completion";
    fs::path m_script;
};

TEST_F(CompletionTest, BashOffersCommandsOptionsAndValues) {
    std::string allCommands;
    std::vector<std::string> commands = Commands(RunBare({"--help"}).out);
    // Sorted because Complete sorts its output.
    std::sort(commands.begin(), commands.end());
    for (const std::string& command : commands) allCommands += command + "\n";
    struct Case {
        const char* line;
        std::string expected;
    };
    // Values depend on position: "new " offers nationalities, "-o " and a file argument offer
    // files and the directory, "--install-dir " offers only directories, and "--port S" offers
    // SIM.
    const std::vector<Case> cases = {
        {"tillmate-cli ", allCommands},
        {"tillmate-cli ex", "export\n"},
        {"tillmate-cli new ", "ENGLISH\nESPANA\nFRANCE\nITALY\nPORTUGAL\nSWEDISH\n"},
        {"tillmate-cli new SW", "SWEDISH\n"},
        {"tillmate-cli new --o", "--output\n"},
        {"tillmate-cli --install-dir /opt/t new F", "FRANCE\n"},
        {"tillmate-cli -y new ITALY -o ", "plu.csv\nsetup\nshop.kxn\n"},
        {"tillmate-cli export shop.kxn pl", "plu\n"},
        {"tillmate-cli export --format ", "csv\njson\n"},
        {"tillmate-cli export ", "plu.csv\nsetup\nshop.kxn\n"},
        {"tillmate-cli --install-dir ", "setup\n"},
        {"tillmate-cli clock get --port S", "SIM\n"},
        {"tillmate-cli psw ", "info\npack\nrekey\n"},
        {"tillmate-cli --ver", "--version\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Complete(c.line), c.expected) << c.line;
}

}  // namespace
}  // namespace tm_cli_test
