/*
 * Checks the message table kept for the device image. LoadMessaggiCpNvrToDoc splits an area of the
 * image into runs separated by zero bytes and records for each message its text, its character
 * count and its slot, the image offset where the run starts. SetMessaggio edits a text within that
 * count, and SaveMessaggiToNvr or SaveMessaggioToNvr write texts back into their slots only,
 * leaving separators alone. InitMessaggi comes first in every test, since it gives the work
 * directory where the load writes its debug dump. Bad areas, and slots outside the image given for
 * a save, are refused with an assertion report.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "NvrTestSupport.h"
#include "document/Kx400GestMessaggi.h"

using doctest::Bytes;
using tm_platform::AssertionReport;
using tm_platform::RecordingPrompt;
using tm_platform::ScopedPrompt;

namespace {

// Mirrors an entry's Text(), intNumChar and slot so whole tables can be compared with the
// defaulted ==.
struct Message {
    std::string text;
    int capacity;
    std::size_t slot;
    bool operator==(const Message&) const = default;
};

void PrintTo(const Message& m, std::ostream* os) {
    *os << "{\"" << m.text << "\", " << m.capacity << ", " << m.slot << "}";
}

class MessagesTest : public ::testing::Test {
  protected:
    void SetUp() override { table.InitMessaggi(nullptr, work.Dir()); }

    // Copies every entry in table order, so the tests see the order the load produced.
    std::vector<Message> Listed() const {
        std::vector<Message> listed;
        for (int i = 0; i < table.GetCount(); ++i) {
            const MessaggioEntry* entry = table.GetMessaggio(i);
            listed.push_back({entry->Text(), entry->intNumChar, entry->slot});
        }
        return listed;
    }

    RecordingPrompt prompt;
    ScopedPrompt scoped{prompt};
    doctest::TempWorkDir work;
    CKx400GestMessaggi table;
};

struct AreaCase {
    const char* name;
    std::vector<unsigned char> area;
    std::vector<Message> expected;
};

void PrintTo(const AreaCase& c, std::ostream* os) {
    *os << c.name;
}

class MessageAreaTest : public MessagesTest, public ::testing::WithParamInterface<AreaCase> {};

// Worked case TwoRuns: the area starts at offset 3, so "AB" takes slot 3. The two zeros are
// skipped together without an empty entry, and "CDE" takes slot 3 + 4 = 7. A zero at the area's
// start gives one empty entry of count 0, and a final run needs no closing zero.
TEST_P(MessageAreaTest, SplitsTheAreaIntoRunsThatKeepTheirSlots) {
    // The area starts at image offset 3 of a larger image; slots are image offsets.
    std::vector<unsigned char> image(3, 'Z');
    image.insert(image.end(), GetParam().area.begin(), GetParam().area.end());
    image.push_back('Q');  // past the area's end: never read
    // The end excludes the last byte, so the 'Q' lies outside the area.
    ASSERT_EQ(table.LoadMessaggiCpNvrToDoc(image, 3, image.size() - 1, true), 1);
    EXPECT_EQ(Listed(), GetParam().expected);
    EXPECT_EQ(table.GetAreaOffset(), 3u);
    EXPECT_TRUE(table.IsFilled());
    EXPECT_TRUE(prompt.Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageAreaTest,
    ::testing::Values(
        AreaCase{
            "TwoRuns", Bytes({'A', 'B', 0, 0, 'C', 'D', 'E', 0}), {{"AB", 2, 3}, {"CDE", 3, 7}}},
        AreaCase{"LeadingZeros", Bytes({0, 0, 'H', 'I', 0}), {{"", 0, 3}, {"HI", 2, 5}}},
        AreaCase{"RunUpToTheEnd", Bytes({'O', 'K', 0, 'X', 'Y'}), {{"OK", 2, 3}, {"XY", 2, 6}}},
        AreaCase{"OnlyZeros", Bytes({0, 0, 0}), {{"", 0, 3}}}),
    [](const ::testing::TestParamInfo<AreaCase>& info) { return info.param.name; });

TEST_F(MessagesTest, EditingKeepsTheSlotAndSavingWritesOnlyTheSlots) {
    std::vector<unsigned char> image = Bytes({'A', 'B', 0, 0, 'C', 'D', 'E', 0});
    ASSERT_EQ(table.LoadMessaggiCpNvrToDoc(image, 0, image.size(), true), 1);

    // "X" is padded with blanks to the slot's 3 characters. A text longer than its slot, or an
    // index with no message, returns 0 and changes nothing.
    EXPECT_EQ(table.SetMessaggio(1, "X"), 1);
    EXPECT_EQ(table.GetMessaggio(1)->Text(), "X  ");
    EXPECT_EQ(table.GetMessaggio(1)->intNumChar, 3);
    // Longer than the slot, or no such message: nothing changes.
    EXPECT_EQ(table.SetMessaggio(0, "ABC"), 0);
    EXPECT_EQ(table.SetMessaggio(2, "A"), 0);
    EXPECT_EQ(table.GetMessaggio(0)->Text(), "AB");

    // Separators that the register wrote stay as they are, even when they are not zero now.
    image[2] = 0x77;
    image[3] = 0x78;
    ASSERT_EQ(table.SaveMessaggiToNvr(image, 0), 1);
    EXPECT_EQ(image, Bytes({'A', 'B', 0x77, 0x78, 'X', ' ', ' ', 0}));
}

TEST_F(MessagesTest, SetItWritesOneMessageIntoItsSlot) {
    std::vector<unsigned char> image = Bytes({'A', 'B', 0, 'C', 'D', 'E', 0});
    ASSERT_EQ(table.LoadMessaggiCpNvrToDoc(image, 0, image.size(), true), 1);
    table.SetMessaggio(0, "Y");
    ASSERT_EQ(table.SaveMessaggioToNvr(0, image), 1);
    EXPECT_EQ(image, Bytes({'Y', ' ', 0, 'C', 'D', 'E', 0}));
    std::vector<unsigned char> smaller(4);
    // Message 1 occupies offsets 3 to 5, which a 4-byte image cannot hold, so the save returns 0;
    // index 5 has no message at all.
    EXPECT_EQ(table.SaveMessaggioToNvr(1, smaller), 0);  // slot 3..5 is not in it
    EXPECT_EQ(table.SaveMessaggioToNvr(5, image), 0);
}

// A 70-byte run is cut to a 60-character message, and the next run starts at 71 after the zero.
// The save writes only those 60 bytes, so the last 10 bytes of the run, ending in 'T', stay as
// they were.
TEST_F(MessagesTest, RunLongerThanAMessageKeepsItsTailUntouched) {
    std::vector<unsigned char> image(70, 'M');
    image[69] = 'T';
    image.push_back(0);
    image.push_back('N');
    ASSERT_EQ(table.LoadMessaggiCpNvrToDoc(image, 0, image.size(), true), 1);
    ASSERT_EQ(table.GetCount(), 2);
    EXPECT_EQ(table.GetMessaggio(0)->intNumChar, 60);
    EXPECT_EQ(table.GetMessaggio(0)->Text(), std::string(60, 'M'));
    EXPECT_EQ(table.GetMessaggio(1)->slot, 71u);

    table.SetMessaggio(0, "new");
    const std::vector<unsigned char> before = image;
    ASSERT_EQ(table.SaveMessaggiToNvr(image, 0), 1);
    EXPECT_EQ(std::string(image.begin(), image.begin() + 60), "new" + std::string(57, ' '));
    EXPECT_TRUE(std::equal(image.begin() + 60, image.end(), before.begin() + 60));
}

TEST_F(MessagesTest, ReloadWithoutCopyingAppendsEmptyEntries) {
    std::vector<unsigned char> image = Bytes({'A', 'B', 0, 'C', 0});
    ASSERT_EQ(table.LoadMessaggiCpNvrToDoc(image, 0, image.size(), true), 1);
    // With false the texts are not copied: the appended entries have empty texts but keep the
    // counts and slots, and the earlier entries stay.
    ASSERT_EQ(table.LoadMessaggiCpNvrToDoc(image, 0, image.size(), false), 1);
    EXPECT_EQ(Listed(), (std::vector<Message>{{"AB", 2, 0}, {"C", 1, 3}, {"", 2, 0}, {"", 1, 3}}));
    table.SvuotaMessaggi();
    EXPECT_EQ(table.GetCount(), 0);
    EXPECT_FALSE(table.IsFilled());
}

// Areas that a hostile index or document file can give: the report, an empty table, 0.
struct BadArea {
    const char* name;
    // When false, the load gets an empty span instead of the image.
    bool withImage;
    std::size_t start;
    std::size_t end;
};

void PrintTo(const BadArea& c, std::ostream* os) {
    *os << c.name;
}

class BadMessageAreaTest : public MessagesTest, public ::testing::WithParamInterface<BadArea> {};

TEST_P(BadMessageAreaTest, FailsWithTheReportAndEmptiesTheTable) {
    std::vector<unsigned char> image = Bytes({'A', 0, 'B', 0});
    // A successful load first, so the test shows that the failed load empties a filled table.
    ASSERT_EQ(table.LoadMessaggiCpNvrToDoc(image, 0, image.size(), true), 1);
    const BadArea& c = GetParam();
    std::span<const unsigned char> given =
        c.withImage ? std::span<const unsigned char>(image) : std::span<const unsigned char>();
    EXPECT_EQ(table.LoadMessaggiCpNvrToDoc(given, c.start, c.end, true), 0);
    EXPECT_EQ(
        doctest::Reports(prompt),
        (std::vector<AssertionReport>{{"Kx400GestMessaggi", "CKx400GestMessaggi",
                                       "LoadMessaggiCpNvrToDoc(BOOL _btFlagLoadMessToCpyNvr)"}}));
    EXPECT_EQ(table.GetCount(), 0);
    EXPECT_FALSE(table.IsFilled());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadMessageAreaTest,
    ::testing::Values(BadArea{"NoImage", false, 0, 4}, BadArea{"EmptyArea", true, 4, 4},
                      BadArea{"StartPastEnd", true, 3, 1}, BadArea{"EndPastImage", true, 0, 5},
                      BadArea{"StartFarOutside", true, 1u << 30, (1u << 30) + 8}),
    [](const ::testing::TestParamInfo<BadArea>& info) { return info.param.name; });

// Every slot is checked before any byte is written: "AB" fits the 5 bytes, but "CDE" at 3 to 5
// does not, so the save returns 0 with one report and leaves the image as it was.
TEST_F(MessagesTest, SlotsOutsideASmallerImageAreRefusedBeforeAnyWrite) {
    std::vector<unsigned char> image = Bytes({'A', 'B', 0, 'C', 'D', 'E', 0});
    ASSERT_EQ(table.LoadMessaggiCpNvrToDoc(image, 0, image.size(), true), 1);
    std::vector<unsigned char> smaller = Bytes({1, 2, 3, 4, 5});  // holds AB, not CDE
    EXPECT_EQ(table.SaveMessaggiToNvr(smaller, 0), 0);
    EXPECT_EQ(smaller, Bytes({1, 2, 3, 4, 5}));
    EXPECT_EQ(doctest::Reports(prompt).size(), 1u);
    EXPECT_EQ(doctest::Reports(prompt)[0].function, "SaveMessaggiToNvr(unsigned char *pNvrCopy)");
}

// Entries are numbered from 1 and give the text, the character count and the slot's address in the
// image in uppercase hex.
TEST_F(MessagesTest, DumpListsEveryMessage) {
    std::vector<unsigned char> image = Bytes({'A', 'B', 0, 'C', 'D', 'E', 0});
    ASSERT_EQ(table.LoadMessaggiCpNvrToDoc(image, 0, image.size(), true), 1);
    std::ifstream file(work.Path() / "DebugFile" / "DebugCKx400GestMessaggi.dbg");
    std::stringstream text;
    text << file.rdbuf();
    std::ostringstream slot;
    slot << std::uppercase << std::hex << reinterpret_cast<std::uintptr_t>(image.data() + 3);
    EXPECT_NE(text.str().find("\n2) $ Messaggio: CDE \nNumero caratteri: 3 \nInd. Ram Pc copia NVR "
                              "KX400: 0X" +
                              slot.str()),
              std::string::npos);
}

// Without the DebugFile folder the load shows one warning and still fills the table.
TEST(MessagesDumpTest, MissingDebugFolderWarnsAndTheLoadGoesOn) {
    RecordingPrompt prompt;
    ScopedPrompt scoped(prompt);
    doctest::TempWorkDir work(/*withDebugFolder=*/false);
    CKx400GestMessaggi table;
    table.InitMessaggi(nullptr, work.Dir());
    std::vector<unsigned char> image = Bytes({'A', 0});
    EXPECT_EQ(table.LoadMessaggiCpNvrToDoc(image, 0, image.size(), true), 1);
    EXPECT_EQ(table.GetCount(), 1);
    const std::string path = (work.Path() / "DebugFile" / "DebugCKx400GestMessaggi.dbg").string();
    EXPECT_EQ(doctest::BoxTexts(prompt),
              std::vector<std::string>{"Debug file " + path + " not open."});
}

}  // namespace
