/*
 * Checks conversion between Windows-1252 bytes and UTF-8 in both directions, and that
 * Utf8ToWin1252 turns what it cannot map into '?' and sets its optional ok flag to false.
 */
#include "platform/Windows1252.h"

#include <gtest/gtest.h>

using namespace tm_platform;

TEST(Windows1252, RoundTripsEveryByte) {
    std::string all;
    // Byte 0 is left out, so the string holds the 255 bytes 1 through 255.
    for (int byte = 1; byte < 256; ++byte) all += static_cast<char>(byte);
    bool ok = false;
    EXPECT_EQ(Utf8ToWin1252(Win1252ToUtf8(all), &ok), all);
    EXPECT_TRUE(ok);
}

TEST(Windows1252, ConvertsTheKnownCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"Linied\xEC", "Liniedì"},
        {"\x80 5", "€ 5"},
        {"\x93quoted\x94", "“quoted”"},
        {"plain", "plain"},
    };
    for (const auto& [cp1252, utf8] : cases) {
        EXPECT_EQ(Win1252ToUtf8(cp1252), utf8);
        EXPECT_EQ(Utf8ToWin1252(utf8), cp1252);
    }
}

TEST(Windows1252, UnmappableAndMalformedInputBecomesQuestionMarks) {
    bool ok = true;
    EXPECT_EQ(Utf8ToWin1252("a\xE2\x82", &ok), "a??");  // cut sequence: each stray byte
    EXPECT_FALSE(ok);
    EXPECT_EQ(Utf8ToWin1252("日本", &ok), "??");
    EXPECT_FALSE(ok);
    EXPECT_EQ(Utf8ToWin1252("\xC0\xAF", &ok), "?");  // overlong '/'
    EXPECT_FALSE(ok);
}
