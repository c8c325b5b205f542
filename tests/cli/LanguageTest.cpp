// --lang: the register session's messages in another language; the command's own words and
// every message without --lang stay the source texts that scripts read.

#include <fstream>

#include "CliFixture.h"

namespace tm_cli_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class LanguageTest : public CliFixture {};

TEST_F(LanguageTest, MessagesFollowTheLanguageAskedFor) {
    const std::string broken = File("broken.kxn");
    // The temporary stream is flushed and closed at the end of the statement, before Run reads the
    // file.
    std::ofstream(broken) << "not a document";

    const CliResult source = Run({"info", broken});
    EXPECT_EQ(source.status, 1);
    EXPECT_THAT(source.err, HasSubstr("The document file " + broken + " cannot be read: "));
    // The message has two lines: the file and the reason, then the consequence.
    EXPECT_THAT(source.err, HasSubstr("\nThe document is not opened."));

    const CliResult italian = Run({"--lang", "it", "info", broken});
    EXPECT_EQ(italian.status, 1);
    EXPECT_THAT(italian.err,
                HasSubstr("Il file del documento " + broken + " non può essere letto: "));
    EXPECT_THAT(italian.err, HasSubstr("\nIl documento non viene aperto."));
    // The translation replaces the English line rather than adding one beside it.
    EXPECT_THAT(italian.err, Not(HasSubstr("The document is not opened.")));
}

TEST_F(LanguageTest, AnUnknownLanguageIsAUsageError) {
    // "xx" is a well-formed code with no translation. The path-like and uppercase values get the
    // format message instead, so only a lowercase code is accepted.
    const struct {
        const char* language;
        const char* message;
    } cases[] = {
        {"xx", "there is no translation for the language xx"},
        {"../../etc/x", "--lang takes a language code"},
        {"IT", "--lang takes a language code"},
    };
    for (const auto& c : cases) {
        // ports needs no document, so only --lang can cause the usage error, status 2.
        const CliResult result = Run({"--lang", c.language, "ports"});
        EXPECT_EQ(result.status, 2) << c.language;
        EXPECT_THAT(result.err, HasSubstr(c.message)) << c.language;
    }
}

}  // namespace
}  // namespace tm_cli_test
