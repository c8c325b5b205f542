/*
 * Checks the string table lookup and the two ways of making message text from table formats:
 * printf-style formatting, which is cut to kMessageBufferSize - 1 characters, and filling, which
 * puts each value in whole and never reads a value as a format.
 */
#include <gtest/gtest.h>

#include "platform/StringTable.h"

using namespace tm_platform;

// An id missing from the table reads as an empty string, not as a failure.
TEST(StringTable, LooksUpByIdAndGivesEmptyForUnknownIds) {
    const StringTable table{{62152, "Max %d characters"}, {62153, "Character not valid"}};
    EXPECT_EQ(table.Get(62152), "Max %d characters");
    EXPECT_TRUE(table.Has(62153));
    EXPECT_EQ(table.Get(1), "");
}

TEST(StringTable, FormattingIsBoundedToTheMessageBuffer) {
    const std::string longArgument(1000, 'a');
    const std::string text = FormatBounded("File %s not open.", longArgument.c_str());
    EXPECT_EQ(text.size(), kMessageBufferSize - 1);
    EXPECT_EQ(text.substr(0, 5), "File ");
    EXPECT_EQ(FormatTableText(std::string("Max %d characters"), 12), "Max 12 characters");
    EXPECT_EQ(FormatTableText(std::string(400, 'b')).size(), kMessageBufferSize - 1);
}

TEST(StringTable, FillingKeepsValuesWholeAndNeverReadsThemAsFormats) {
    const struct {
        const char* format;
        std::vector<std::string> values;
        const char* filled;
    } cases[] = {
        {"line %d: %s", {"7", "the row has more fields"}, "line 7: the row has more fields"},
        {"100%% of %s", {"x"}, "100% of x"},
        {"%s holds '%s'", {"a%sb", "%"}, "a%sb holds '%'"},  // a value is never read again
        {"no values", {}, "no values"},
        {"a %s too few", {}, "a %s too few"},
        {"out of range (%lld to %zu)", {"0", "4"}, "out of range (0 to 4)"},
        {"100%", {"x"}, "100%"},
    };
    for (const auto& c : cases) EXPECT_EQ(FillText(c.format, c.values), c.filled) << c.format;
    // The filled result is "Port " plus the 405-character path plus ", 3 tries", longer than the
    // 400 'b' text that FormatTableText cut to kMessageBufferSize - 1, so filling is not held to
    // that bound.
    const std::string path = "/dev/" + std::string(400, 'p');
    EXPECT_EQ(FillTableText(std::string("Port %s, %d tries"), path, 3),
              "Port " + path + ", 3 tries");
}
