// Column titles in the header of a file a person reads, and the names an import finds there.

#include <gmock/gmock.h>

#include "tables/ColumnTitles.h"

namespace tm_tables {
namespace {

// Each heading made from a table and column must give the column back, including a column with no
// title, whose heading is the bare name.
TEST(ColumnTitlesTest, AHeadingGivesTheTitleBesideTheNameAndBack) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plu", "department"},       {"plu", "number"},
        {"societies", "discount"},   {"vat", "rate"},
        {"options", "value"},        {"messages", "maxChars"},
        {"plu", "noSuchColumnHere"},
    };
    for (const auto& [table, column] : cases) {
        const std::string heading = TitledColumnHeading(table, column);
        EXPECT_EQ(ColumnOfHeading(heading), column) << heading;
    }
    EXPECT_EQ(TitledColumnHeading("plu", "department"), "Depart Number (department)");
    EXPECT_EQ(TitledColumnHeading("vat", "rate"), "Rate [%] (rate)");
    EXPECT_EQ(TitledColumnHeading("plu", "noSuchColumnHere"), "noSuchColumnHere");
}

// A heading without a plain name in its last parentheses comes back whole: "in euro" has a space,
// () holds nothing and x) has no opening parenthesis.
TEST(ColumnTitlesTest, OnlyAPlainNameInTheLastParenthesesIsAColumn) {
    EXPECT_EQ(ColumnOfHeading("price"), "price");
    EXPECT_EQ(ColumnOfHeading("Price (price)"), "price");
    EXPECT_EQ(ColumnOfHeading("Price (in euro)"), "Price (in euro)");
    EXPECT_EQ(ColumnOfHeading("()"), "()");
    EXPECT_EQ(ColumnOfHeading("x)"), "x)");
    EXPECT_EQ(ColumnOfHeading(""), "");
}

}  // namespace
}  // namespace tm_tables
