// The manual page's commands section, written from the command line's own definition, and
// --version. ManualAndCompletionTest.cpp runs the page through groff and the completion in bash.

#include <sstream>

#include "CliFixture.h"
#include "CommandReference.h"

namespace tm_cli_test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Collects the subcommand names from --help output: it skips to the "Subcommands:" heading, drops
// that heading line, then takes every following line that starts with two spaces, cutting the name
// at the first space after column 2, and stops at the first line that is not indented. For
// example, "  export   Export a table" gives "export". If the heading is absent, find returns npos
// and substr throws std::out_of_range.
std::vector<std::string> Commands(const std::string& help) {
    std::vector<std::string> names;
    std::istringstream lines(help.substr(help.find("Subcommands:")));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line) && line.rfind("  ", 0) == 0)
        names.push_back(line.substr(2, line.find(' ', 2) - 2));
    return names;
}

class CommandReferenceTest : public CliFixture {};

TEST_F(CommandReferenceTest, VersionIsTheProjectsOne) {
    const CliResult result = RunBare({"--version"});
    EXPECT_EQ(result.status, 0);
    // TILLMATE_VERSION is joined to the literals at compile time, so the expected line is fixed by
    // the build.
    EXPECT_EQ(result.out, "tillmate-cli " TILLMATE_VERSION "\n");
}

TEST_F(CommandReferenceTest, TheManualHasASectionForEveryCommandAndOption) {
    const CliResult result = RunBare({"--man-commands"});
    ASSERT_EQ(result.status, 0);
    EXPECT_THAT(result.out, StartsWith("[COMMANDS]\n"));
    const std::vector<std::string> commands = Commands(RunBare({"--help"}).out);
    // With no floor, a parse that found nothing would pass the loop below without checking
    // anything.
    ASSERT_GE(commands.size(), 10u);
    for (const std::string& command : commands)
        EXPECT_THAT(result.out, HasSubstr(".SS \"tillmate\\-cli " + command)) << command;
    // The psw subcommands do not appear in the top-level help list, so they are checked by name.
    for (const char* nested : {"psw info", "psw pack", "psw rekey"})
        EXPECT_THAT(result.out, HasSubstr(".SS \"tillmate\\-cli " + std::string(nested)));
    EXPECT_THAT(result.out, HasSubstr(".SS \"tillmate\\-cli export [OPTIONS] FILE TABLE\""));
    EXPECT_THAT(result.out, HasSubstr("\\fB\\-\\-format\\fR \\fITEXT:{csv,json}\\fR\n"));
    EXPECT_THAT(result.out, HasSubstr("\\fB\\-o\\fR, \\fB\\-\\-output\\fR"));
    EXPECT_THAT(result.out, Not(HasSubstr("man\\-commands")));  // the build's own options
}

TEST_F(CommandReferenceTest, ManualTextCannotTurnIntoTroffRequests) {
    CLI::App app{"top", "tool"};
    CLI::App* sub = app.add_subcommand("run", ".so /etc/passwd\n'br and a \\ back-slash");
    std::string value;
    sub->add_option("-x,--ex-tra", value, ".TH twice")->required();
    std::ostringstream out;
    tm_cli::WriteManCommands(app, out);
    // Lines that begin with "." or "'" get a \& prefix so troff prints them as text, a backslash
    // becomes \e and hyphens become \-. A required option has " (required)" appended to its
    // description, so ".TH twice" becomes "\&.TH twice (required)".
    EXPECT_EQ(out.str(),
              "[COMMANDS]\n"
              ".SS \"tool run [OPTIONS]\"\n"
              "\\&.so /etc/passwd\n"
              "\\&'br and a \\e back\\-slash\n"
              ".TP\n"
              "\\fB\\-x\\fR, \\fB\\-\\-ex\\-tra\\fR \\fITEXT\\fR\n"
              "\\&.TH twice (required)\n");
}

}  // namespace
}  // namespace tm_cli_test
