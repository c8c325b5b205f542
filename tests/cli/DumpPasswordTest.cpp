// The dump password kept as a salted SHA-256 record in the settings.

#include <gmock/gmock.h>

#include "CliDocumentSettings.h"

namespace tm_cli {
namespace {

// A record is "sha256$salt$digest" in hex. Matching is case-sensitive, and an empty password does
// not match.
TEST(DumpPasswordTest, RecordsMatchOnlyTheirPassword) {
    // The record of the installation's default password, as the settings hold it.
    const std::string defaultRecord =
        "sha256$5d8a3f0c91e4b7a2$575a199ef9ce02cb1a80fba3e854755f1ffd0c09a76883101c575eefeacc3f3f";
    EXPECT_TRUE(CliDocumentSettings::MatchesRecord("pemirokanvu", defaultRecord));
    EXPECT_FALSE(CliDocumentSettings::MatchesRecord("Pemirokanvu", defaultRecord));
    const std::string record =
        "sha256$00ff10$da3433fb07bb14670299cb4ce08737250a08350cdbac3af9dca86ba6c98ead87";
    EXPECT_TRUE(CliDocumentSettings::MatchesRecord("secret", record));
    EXPECT_FALSE(CliDocumentSettings::MatchesRecord("", record));
    // These are a record without a digest, another algorithm, a non-hex salt and a shortened
    // digest; each must be rejected, never matched.
    for (const std::string broken :
         {"sha256$00ff10", "md5$00$da34", "sha256$0g$da3433", "sha256$00ff10$da3433fb07"})
        EXPECT_FALSE(CliDocumentSettings::MatchesRecord("secret", broken)) << broken;
}

TEST(DumpPasswordTest, SettingsWithoutARecordTakeTheDefaultPassword) {
    // An empty third argument means no record, so the default password applies. Once a record is
    // set, the default no longer matches.
    const CliDocumentSettings defaults("1234", "Hello", "");
    EXPECT_TRUE(defaults.DumpPasswordMatches("pemirokanvu"));
    EXPECT_FALSE(defaults.DumpPasswordMatches("secret"));
    const CliDocumentSettings changed(
        "1234", "Hello",
        "sha256$00ff10$da3433fb07bb14670299cb4ce08737250a08350cdbac3af9dca86ba6c98ead87");
    EXPECT_TRUE(changed.DumpPasswordMatches("secret"));
    EXPECT_FALSE(changed.DumpPasswordMatches("pemirokanvu"));
}

}  // namespace
}  // namespace tm_cli
