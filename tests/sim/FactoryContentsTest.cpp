// A first load from a new register shows something real, in the register's own format.

#include <gtest/gtest.h>

#include <string>

#include "sim/FactoryContents.h"
#include "sim/NvrMemory.h"

namespace {

using tm_sim::NvrLayout;
using tm_sim::NvrMemory;
using tm_sim::RegisterModel;

// A text field as the program reads it: up to the first zero, which must lie in the field.
std::string Field(const NvrMemory& memory, std::uint16_t id, std::size_t offset,
                  std::size_t width) {
    // Returns the bytes before the first zero within width bytes from offset. A field without a
    // zero is reported as a non-fatal failure, and its full width is returned. For "ABC\0…" with
    // width 20 the result is "ABC". A zero in the first byte gives "", which the EXPECT_FALSE
    // checks below reject.
    const auto area = memory.Area(id);
    std::string text;
    for (std::size_t i = 0; i < width; ++i) {
        if (area[offset + i] == 0) return text;
        text += static_cast<char>(area[offset + i]);
    }
    ADD_FAILURE() << "field at id " << id << " +" << offset << " has no zero within " << width;
    return text;
}

// Splits the area into runs of non-zero bytes, treating any number of zeros as one separator.
// "AB\0\0C\0" gives {"AB", "C"}. Leading zeros give an empty first run, which is why the test
// checks the front. Trailing zeros add no run.
std::vector<std::string> Messages(const NvrMemory& memory) {
    const auto area = memory.Area(NvrLayout::kIdMessages);
    std::vector<std::string> runs;
    std::size_t at = 0;
    while (at < area.size()) {
        std::string run;
        while (at < area.size() && area[at] != 0) run += static_cast<char>(area[at++]);
        runs.push_back(run);
        while (at < area.size() && area[at] == 0) ++at;
    }
    return runs;
}

// The parameter is the nationality code passed to RegisterModel.
class FactoryContentsTest : public ::testing::TestWithParam<int> {};

TEST_P(FactoryContentsTest, NamedTablesHeadingMessagesAndAStampedChecksum) {
    NvrMemory memory{RegisterModel(GetParam())};
    tm_sim::FillFactoryContents(memory);
    const NvrLayout& layout = memory.Layout();

    EXPECT_FALSE(Field(memory, NvrLayout::kIdPlu, 0, 20).empty());
    EXPECT_FALSE(Field(memory, NvrLayout::kIdPlu, 0 + 20, 12).empty()) << "a price";
    EXPECT_FALSE(Field(memory, NvrLayout::kIdDepartments, 0, 20).empty());
    EXPECT_FALSE(Field(memory, NvrLayout::kIdVat, 0, 20).empty());
    EXPECT_FALSE(Field(memory, NvrLayout::kIdOperators, 0, 20).empty());
    EXPECT_FALSE(Field(memory, NvrLayout::kIdHeading, 0, 33).empty());
    EXPECT_FALSE(Field(memory, NvrLayout::kIdModifiers[0], 0, 20).empty());
    // Every text field of the big tables ends inside its width.
    for (int i = 0; i < layout.PluCount(); ++i) {
        Field(memory, NvrLayout::kIdPlu, i * 42, 20);
        Field(memory, NvrLayout::kIdPlu, i * 42 + 20, 12);
    }
    // 20 department records of 106 bytes each: two 20-byte texts at offsets 0 and 20, then three
    // 12-byte texts at 40, 52 and 64.
    for (int i = 0; i < 20; ++i)
        for (const std::size_t at : {0, 20, 40, 52, 64})
            Field(memory, NvrLayout::kIdDepartments, i * 106 + at, at < 40 ? 20 : 12);
    // 15 heading lines of 33 bytes.
    for (int i = 0; i < 15; ++i) Field(memory, NvrLayout::kIdHeading, i * 33, 33);

    EXPECT_EQ(memory.Area(5060)[0], 2) << "serial two configuration";
    EXPECT_EQ(memory.Area(5100)[0], 2) << "prices with two decimals";

    const auto messages = Messages(memory);
    ASSERT_GE(messages.size(), 20u);
    EXPECT_FALSE(messages.front().empty()) << "the area starts with a message";
    for (const std::string& message : messages) EXPECT_LE(message.size(), 60u);

    // The checksum is valid as filled. PutText does not restamp it, so any edit makes it invalid.
    EXPECT_TRUE(memory.ChecksumValid());
    memory.PutText(NvrLayout::kIdPlu, 0, 20, "CHANGED");
    EXPECT_FALSE(memory.ChecksumValid());
}

INSTANTIATE_TEST_SUITE_P(Nationalities, FactoryContentsTest,
                         ::testing::Values(10, 20, 30, 40, 50, 60));

TEST(FactoryContentsTest, GroupATablesOfTheLatestRelease) {
    // An explicit release string, unlike the parameterized test, which uses the nationality alone.
    NvrMemory memory{RegisterModel(RegisterModel::kItaly, "2.20")};
    tm_sim::FillFactoryContents(memory);
    EXPECT_EQ(Field(memory, NvrLayout::kIdPlu, 0, 20), "CAFFE' ESPRESSO");
    // The coffee is a drink: department 2 (index 1), BEVANDE.
    EXPECT_EQ(memory.Area(NvrLayout::kIdPlu)[32], 1);
    EXPECT_EQ(Field(memory, NvrLayout::kIdDepartments, 106, 20), "BEVANDE");
    EXPECT_EQ(memory.Area(NvrLayout::kIdPlu)[5 * 42 + 32], 0) << "PANINO, department 1";
    EXPECT_EQ(Field(memory, NvrLayout::kIdConventions, 0, 20), "CRAL AZIENDALE");
    // Convention records are 36 bytes long, with the society index at byte 30; 255 means none.
    EXPECT_EQ(memory.Area(NvrLayout::kIdConventions)[30], 0) << "first convention's society";
    EXPECT_EQ(memory.Area(NvrLayout::kIdConventions)[36 + 30], 255) << "no society";
    EXPECT_FALSE(Field(memory, NvrLayout::kIdSocieties, 0, 33).empty());
    EXPECT_EQ(Field(memory, NvrLayout::kIdParcelling, 0, 6), "5");
    const auto scrolled = memory.Area(NvrLayout::kIdScrolledMessage);
    // The scrolled message ends with a zero at byte 39, preceded by space padding.
    EXPECT_EQ(scrolled[39], 0);
    EXPECT_EQ(scrolled[38], ' ');
    // The euro exchange of the lira, packed with two decimals.
    const auto euro = memory.Area(NvrLayout::kIdEuroExchange);
    EXPECT_EQ((std::vector<std::uint8_t>(euro.begin(), euro.end())),
              (std::vector<std::uint8_t>{0x02, 0x02, 0xF4, 0x5B}));
}

}  // namespace
