// The dump password kept as a salted SHA-256 record in the settings.

#include <gmock/gmock.h>

#include "CliDocumentSettings.h"
#include "Sha256.h"

namespace tm_cli {
namespace {

std::string Hex(const std::array<std::uint8_t, 32>& digest) {
    static const char* const kDigits = "0123456789abcdef";
    std::string text;
    for (std::uint8_t byte : digest) text += {kDigits[byte >> 4], kDigits[byte & 15]};
    return text;
}

TEST(DumpPasswordTest, Sha256OfTheStandardVectors) {
    EXPECT_EQ(Hex(Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Hex(Sha256("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 56 bytes: the length no longer fits the first block.
    EXPECT_EQ(Hex(Sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(Hex(Sha256(std::string(1000000, 'a'))),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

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
    for (const std::string broken :
         {"sha256$00ff10", "md5$00$da34", "sha256$0g$da3433", "sha256$00ff10$da3433fb07"})
        EXPECT_FALSE(CliDocumentSettings::MatchesRecord("secret", broken)) << broken;
}

TEST(DumpPasswordTest, SettingsWithoutARecordTakeTheDefaultPassword) {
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
