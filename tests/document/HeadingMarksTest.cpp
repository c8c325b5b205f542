// The double-width marks of a heading line: counting, setting and clearing them on a part of
// the line, and the line as the register prints it.

#include <gtest/gtest.h>

#include "document/HeadingMarks.h"

using namespace tm_document;

namespace {

TEST(HeadingMarksTest, CountsTheCharactersAPartTouches) {
    struct Case {
        const char* line;
        std::size_t from, to;
        int characters, marked;
    };
    const Case cases[] = {
        {"", 0, 0, 0, 0},
        {"BAR", 0, 0, 3, 0},
        {"~B~A~R", 0, 0, 3, 3},
        {"RISTORANTE ~I~L", 0, 0, 13, 2},
        {"RISTORANTE ~I~L", 12, 13, 1, 1},  // the I without its mark: the same character
        {"RISTORANTE ~I~L", 9, 12, 3, 1},   // E, the blank and the mark of I
        {"~~A", 0, 0, 2, 1},                // a wide '~', then A
        {"AB~", 0, 0, 3, 0},                // a mark at the end stands as a character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << " " << c.from << ".." << c.to);
        const DoubleWidthCount count = CountDoubleWidth(c.line, c.from, c.to);
        EXPECT_EQ(count.characters, c.characters);
        EXPECT_EQ(count.marked, c.marked);
    }
}

TEST(HeadingMarksTest, SetsAndClearsTheMarksOfAPart) {
    struct Case {
        const char* line;
        std::size_t from, to;
        bool on;
        const char* result;
        std::size_t spanFrom, spanTo;
    };
    const Case cases[] = {
        {"BAR SOLE", 0, 0, true, "~B~A~R~ ~S~O~L~E", 0, 16},
        {"BAR SOLE", 4, 8, true, "BAR ~S~O~L~E", 4, 12},
        {"~B~A~R SOLE", 0, 0, false, "BAR SOLE", 0, 8},
        {"~B~A~R SOLE", 3, 4, false, "~BA~R SOLE", 2, 3},  // inside ~A: A alone
        {"~B~A~R", 0, 0, true, "~B~A~R", 0, 6},            // already wide: unchanged
        {"", 0, 0, true, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << " " << c.from << ".." << c.to);
        std::size_t from = c.from;
        std::size_t to = c.to;
        EXPECT_EQ(SetDoubleWidth(c.line, &from, &to, c.on), c.result);
        EXPECT_EQ(from, c.spanFrom);
        EXPECT_EQ(to, c.spanTo);
    }
}

TEST(HeadingMarksTest, ThePrintedLineHasNoMarks) {
    EXPECT_EQ(WithoutDoubleWidthMarks("RISTORANTE ~I~L~ ~S~o~l~e"), "RISTORANTE IL Sole");
    EXPECT_EQ(WithoutDoubleWidthMarks("~~A~"), "~A~");
}

}  // namespace
