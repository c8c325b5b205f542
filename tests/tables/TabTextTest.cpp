// Tab-separated text as spreadsheets copy it, and what comes from elsewhere on the clipboard.

#include <gtest/gtest.h>

#include "tables/TabText.h"

namespace {

using tm_tables::ReadTabText;
using tm_tables::TabRows;
using tm_tables::WriteTabText;

struct ReadCase {
    const char* name;
    std::string text;
    TabRows rows;
};

class TabTextRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TabTextRead, Rows) {
    EXPECT_EQ(ReadTabText(GetParam().text), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TabTextRead,
    ::testing::Values(
        ReadCase{"calc_block", "a\tb\nc\td\n", {{"a", "b"}, {"c", "d"}}},
        ReadCase{"excel_crlf", "a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
        ReadCase{"no_final_line_end", "a\tb\nc", {{"a", "b"}, {"c"}}},
        ReadCase{"one_value", "42", {{"42"}}},
        ReadCase{"empty", "", {}},
        ReadCase{"empty_cells", "\t\n\tx\n", {{"", ""}, {"", "x"}}},
        ReadCase{"tab_at_the_end", "a\t", {{"a", ""}}},
        ReadCase{"blank_line_is_an_empty_cell", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        ReadCase{"lone_cr", "a\rb\r", {{"a"}, {"b"}}},
        ReadCase{"quoted_tab_line_end_and_quote",
                 "\"x\ty\"\t\"two\nlines\"\t\"say \"\"hi\"\"\"\n",
                 {{"x\ty", "two\nlines", "say \"hi\""}}},
        ReadCase{"quote_inside_a_plain_cell", "5\" disk\tx\n", {{"5\" disk", "x"}}},
        ReadCase{"quote_never_closed", "\"open\tx\ny\n", {{"\"open", "x"}, {"y"}}},
        ReadCase{"text_after_closing_quote", "\"a\"b\tc\n", {{"\"a\"b", "c"}}},
        ReadCase{"one_broken_quote_takes_every_quote_as_written", "\"x\ty\"\t\"bad\n",
                 {{"\"x", "y\"", "\"bad"}}},
        ReadCase{"empty_quoted", "\"\"\tx", {{"", "x"}}},
        ReadCase{"utf8_kept", "caf\xC3\xA9\t\xE2\x82\xAC\n", {{"caf\xC3\xA9", "\xE2\x82\xAC"}}},
        ReadCase{"nul_kept", std::string("a\0b\tc", 5), {{std::string("a\0b", 3), "c"}}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// Every cell opens a quote that the text never closes: the text is read twice at most, not
// once more for every cell, which would be quadratic.
TEST(TabTextRead, ManyOpenQuotesTakeLinearTime) {
    const std::string cell = "\"" + std::string(2000, '"') + "x";
    std::string text;
    for (int k = 0; k < 2000; ++k) text += (k ? "\t" : "") + cell;
    const TabRows rows = ReadTabText(text);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].size(), 2000u);
    EXPECT_EQ(rows[0][1999], cell);
}

TEST(TabTextWrite, QuotesOnlyWhatNeedsIt) {
    const TabRows rows{{"plain", "x\ty", "two\nlines", "5\" disk", ""}, {"a"}};
    EXPECT_EQ(WriteTabText(rows),
              "plain\t\"x\ty\"\t\"two\nlines\"\t\"5\"\" disk\"\t\na\n");
}

TEST(TabTextWrite, ReadsBackWhatItWrote) {
    const TabRows rows{{"a\tb", "\"", "", "\r\n"}, {"", ""}, {"last"}};
    EXPECT_EQ(ReadTabText(WriteTabText(rows)), rows);
}

}  // namespace
