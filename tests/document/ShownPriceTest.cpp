// A stored price as the pages and the print show it in a document with decimals.

#include <gtest/gtest.h>

#include "document/ShownPrice.h"

namespace {

struct PriceCase {
    const char* stored;
    int decimals;
    const char* shown;
};

TEST(ShownPriceTest, EveryPriceWithTheDocumentsDecimals) {
    const PriceCase cases[] = {
        {"0", 2, "0,00"},
        {"1000", 2, "1000,00"},
        {"12,5", 2, "12,50"},
        {"7.25", 2, "7,25"},
        {"-3", 2, "-3,00"},
        {"12,", 2, "12,00"},
        {"100", 0, "100"},
        {"1,234", 2, "1,234"},
        {"", 2, ""},
        {"abc", 2, "abc"},
        {"1,2x", 2, "1,2x"},
        {",5", 2, ",5"},
        {"12345678", 2, "12345678"},  // would grow past the field
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(tm_document::ShownPrice(c.stored, c.decimals, 10), c.shown);
    }
}

}  // namespace
