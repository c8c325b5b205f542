#include "platform/StringTable.h"

#include <gtest/gtest.h>

using namespace tm_platform;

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
