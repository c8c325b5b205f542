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
        ReadCase{"one_broken_quote_leaves_the_other_cells_quoted", "\"x\ty\"\t\"bad\n",
                 {{"x\ty", "\"bad"}}},
        // A spreadsheet copies a cell that starts with a quote as it stands: the quoted
        // two-line cell of a later row stays one cell, and every row keeps its place.
        ReadCase{"stray_quote_before_a_quoted_two_line_cell",
                 "1\t\"5\" disk\n2\t\"two\nlines\"\n3\tx\n",
                 {{"1", "\"5\" disk"}, {"2", "two\nlines"}, {"3", "x"}}},
        ReadCase{"unclosed_quote_before_a_quoted_cell", "\"open\tx\n\"a\"\"b\"\ty\n",
                 {{"\"open", "x"}, {"a\"b", "y"}}},
        ReadCase{"empty_quoted", "\"\"\tx", {{"", "x"}}},
        ReadCase{"utf8_kept", "caf\xC3\xA9\t\xE2\x82\xAC\n", {{"caf\xC3\xA9", "\xE2\x82\xAC"}}},
        ReadCase{"nul_kept", std::string("a\0b\tc", 5), {{std::string("a\0b", 3), "c"}}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// Every cell opens a quote that the text never closes: each cell is read a bounded number of
// times, not once more up to the end of the text, which would be quadratic.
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
