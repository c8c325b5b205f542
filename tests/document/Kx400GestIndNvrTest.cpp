/*
 * Checks the parser of the device's address index. InitCKx400GestIndNvr sizes a raw block,
 * SetIndexByte fills it, CreateStructInd turns it into entries of id and address, and BindPcCopy
 * ties those entries to a PC copy of the image so that ids resolve to pointers, offsets and areas.
 * The entry with id 0 gives the base address and the one with id 0xFFFF the end, so the image size
 * is end minus base. A lookup of an unknown id shows an "Address not found." box; a failed build
 * or bind leaves an assertion report. Parsing and binding each write a debug dump under the
 * DebugFile folder of the work directory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "NvrTestSupport.h"
#include "document/Kx400GestIndNvr.h"

using doctest::kBaseAddress;
using doctest::RawIndex;
using tm_platform::AssertionReport;
using tm_platform::PromptButtons;
using tm_platform::RecordingPrompt;
using tm_platform::ScopedPrompt;

namespace {

// The module and class names expected in every assertion report from the index.
const char* const kModule = "Kx400GestIndNvr";
const char* const kClass = "CKx400GestIndNvr";

class IndexTest : public ::testing::Test {
  protected:
    // Fills the index with raw and parses it; returns CreateStructInd's result.
    int Parse(const std::vector<unsigned char>& raw) {
        // Returns 0 without parsing when Init refuses the size, as it does for an empty block.
        // SetIndexByte takes the value first and the position second.
        if (!index.InitCKx400GestIndNvr(nullptr, work.Dir(), static_cast<int>(raw.size())))
            return 0;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            EXPECT_TRUE(index.SetIndexByte(raw[i], static_cast<int>(i)));
        }
        return index.CreateStructInd();
    }
    // Reads the whole dump file; a missing file gives an empty string, so the find checks then
    // fail.
    std::string ReadDump() const {
        std::ifstream file(work.Path() / "DebugFile" / "DebugCKx400GestIndNvr.dbg");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    RecordingPrompt prompt;
    ScopedPrompt scoped{prompt};
    doctest::TempWorkDir work;
    CKx400GestIndNvr index;
};

// Worked numbers: the end marker lies 32 past the base, so the image is 32 bytes. The first id 10
// lies at +4, so its pointer is image + 4 and its area runs to the end, 28 bytes. The checksum
// length is 20 - 4 = 16.
TEST_F(IndexTest, ParsesEntriesInOrderAndDerivesTheImageGeometry) {
    // Id 10 twice: the first entry wins. 0xFFFF is found like any other id.
    const auto raw = RawIndex({{0, kBaseAddress},
                               {10, kBaseAddress + 4},
                               {10, kBaseAddress + 8},
                               {10000, kBaseAddress + 20},
                               {0xFFFF, kBaseAddress + 32}});
    ASSERT_EQ(Parse(raw), 1);

    // The count keeps the duplicate id and both markers: 5 entries.
    EXPECT_EQ(index.GetEntryCount(), 5);
    EXPECT_EQ(index.GetEntry(2).id, 10);
    EXPECT_EQ(index.GetEntry(2).address, kBaseAddress + 8);
    EXPECT_EQ(index.GetBaseAddress(), static_cast<int>(kBaseAddress));
    EXPECT_EQ(index.GetAddress(0xFFFF), static_cast<int>(kBaseAddress + 32));
    EXPECT_EQ(index.GetImageSize(), 32);
    EXPECT_EQ(index.GetChecksumLength(), 16);  // address(10000) - address(10), first 10
    EXPECT_EQ(index.GetAddress(10), static_cast<int>(kBaseAddress + 4));

    std::vector<unsigned char> image(32);
    ASSERT_EQ(index.BindPcCopy(image.data(), image.size()), 1);
    EXPECT_EQ(index.GetPcPointer(0), image.data());
    EXPECT_EQ(index.GetPcPointer(10), image.data() + 4);
    EXPECT_EQ(index.GetImageOffset(10000), 20);
    EXPECT_EQ(index.GetPcArea(10).size(), 28u);
    // The end marker lies one past the image: an area of no bytes.
    EXPECT_EQ(index.GetPcPointer(0xFFFF), image.data() + 32);
    EXPECT_EQ(index.GetPcArea(0xFFFF).size(), 0u);
    EXPECT_TRUE(prompt.Entries().empty());

    // The raw block stays as it came: documents and the clipboard store it byte for byte.
    for (std::size_t i = 0; i < raw.size(); ++i) {
        unsigned char b = 0;
        ASSERT_TRUE(index.GetIndexByte(static_cast<int>(i), b));
        EXPECT_EQ(b, raw[i]);
    }
}

// The three entries take 15 bytes, so with the 2 extra bytes the raw size is 17; a partial entry
// is not parsed.
TEST_F(IndexTest, TrailingBytesOfTheRawBlockAreIgnored) {
    auto raw = RawIndex({{0, kBaseAddress}, {10, kBaseAddress + 1}, {0xFFFF, kBaseAddress + 2}});
    raw.push_back(0x00);  // two bytes of a fourth entry that never came
    raw.push_back(0x0A);
    ASSERT_EQ(Parse(raw), 1);
    EXPECT_EQ(index.GetRawSize(), 17);
    EXPECT_EQ(index.GetEntryCount(), 3);
    EXPECT_EQ(index.GetEntry(2).id, 0xFFFF);
}

// Before Init there is no block, so both accessors refuse. After Init with 10 bytes, positions 0
// to 9 are accepted, while 10 and -1 are refused without changing the output value.
TEST_F(IndexTest, RawByteAccessStaysInsideTheBlock) {
    unsigned char value = 0x42;
    EXPECT_FALSE(index.GetIndexByte(0, value));  // no block yet
    EXPECT_FALSE(index.SetIndexByte(1, 0));
    ASSERT_TRUE(index.InitCKx400GestIndNvr(nullptr, work.Dir(), 10));
    EXPECT_TRUE(index.SetIndexByte(7, 9));
    EXPECT_FALSE(index.SetIndexByte(7, 10));
    EXPECT_FALSE(index.SetIndexByte(7, -1));
    EXPECT_FALSE(index.GetIndexByte(10, value));
    EXPECT_EQ(value, 0x42);  // unchanged
    EXPECT_TRUE(index.GetIndexByte(9, value));
    EXPECT_EQ(value, 7);
}

// Id 130 is absent. Each of the four lookups shows one OK/Cancel box and returns its empty value:
// 0, null, an empty area and -1.
TEST_F(IndexTest, MissingIdShowsAddressNotFoundAndGivesNothing) {
    ASSERT_EQ(Parse(RawIndex({{0, kBaseAddress},
                              {10, kBaseAddress},
                              {10000, kBaseAddress + 2},
                              {0xFFFF, kBaseAddress + 4}})),
              1);
    std::vector<unsigned char> image(4);
    index.BindPcCopy(image.data(), image.size());
    prompt.Clear();

    EXPECT_EQ(index.GetAddress(130), 0);
    EXPECT_EQ(index.GetPcPointer(130), nullptr);
    EXPECT_EQ(index.GetPcArea(130).data(), nullptr);
    EXPECT_EQ(index.GetImageOffset(130), -1);
    ASSERT_EQ(prompt.Entries().size(), 4u);
    for (const auto& entry : prompt.Entries()) {
        EXPECT_EQ(entry.request.text, "Address not found.");
        EXPECT_EQ(entry.request.caption, "Tillmate");
        EXPECT_EQ(entry.request.buttons, PromptButtons::OkCancel);
    }
}

// Entries are numbered from 1 and give the id in decimal and the device address in uppercase hex.
// Before binding the PC address is 0; after binding it is the image pointer, so id 10 at +2 shows
// image + 2.
TEST_F(IndexTest, DumpListsEveryEntryBeforeAndAfterBinding) {
    ASSERT_EQ(Parse(RawIndex({{0, kBaseAddress},
                              {10, kBaseAddress + 2},
                              {10000, kBaseAddress + 3},
                              {0xFFFF, kBaseAddress + 4}})),
              1);
    const std::string parsed = ReadDump();
    EXPECT_NE(parsed.find("\n1) $ IdIndirizzo: 0 \nInd. NVR KX400:0X10000 \nInd. Ram Pc copia NVR "
                          "KX400: 0X0"),
              std::string::npos);
    EXPECT_NE(parsed.find("\n4) $ IdIndirizzo: 65535 \nInd. NVR KX400:0X10004 "),
              std::string::npos);

    std::vector<unsigned char> image(4);
    ASSERT_EQ(index.BindPcCopy(image.data(), image.size()), 1);
    std::ostringstream pointer;
    pointer << std::uppercase << std::hex << reinterpret_cast<std::uintptr_t>(image.data() + 2);
    EXPECT_NE(ReadDump().find("\n2) $ IdIndirizzo: 10 \nInd. NVR KX400:0X10002 \nInd. Ram Pc copia "
                              "NVR KX400: 0X" +
                              pointer.str()),
              std::string::npos);
}

// Without the DebugFile folder, the parse and the bind each show one warning (two in all) and
// still succeed, and the lookups work as usual.
TEST(IndexDumpTest, MissingDebugFolderWarnsEachTimeAndParsingGoesOn) {
    RecordingPrompt prompt;
    ScopedPrompt scoped(prompt);
    doctest::TempWorkDir work(/*withDebugFolder=*/false);
    CKx400GestIndNvr index;
    const auto raw = RawIndex({{0, kBaseAddress},
                               {10, kBaseAddress},
                               {10000, kBaseAddress + 1},
                               {0xFFFF, kBaseAddress + 2}});
    ASSERT_TRUE(index.InitCKx400GestIndNvr(nullptr, work.Dir(), static_cast<int>(raw.size())));
    for (std::size_t i = 0; i < raw.size(); ++i) index.SetIndexByte(raw[i], static_cast<int>(i));

    ASSERT_EQ(index.CreateStructInd(), 1);
    std::vector<unsigned char> image(2);
    ASSERT_EQ(index.BindPcCopy(image.data(), image.size()), 1);
    EXPECT_EQ(index.GetPcPointer(10000), image.data() + 1);

    const std::string path = (work.Path() / "DebugFile" / "DebugCKx400GestIndNvr.dbg").string();
    ASSERT_EQ(prompt.Entries().size(), 2u);
    for (const auto& entry : prompt.Entries()) {
        EXPECT_EQ(entry.request.text, "Debug file " + path + " not open.");
        EXPECT_EQ(entry.request.caption, "Tillmate");
        EXPECT_EQ(entry.request.icon, tm_platform::PromptIcon::Warning);
    }
}

// Indexes from a device or a file that the program cannot use: each fails in order with its
// report, and leaves an empty index behind that answers every lookup safely.
struct HostileIndex {
    const char* name;
    std::vector<std::pair<unsigned, unsigned>> entries;
    std::vector<std::string> boxes;  // message boxes before the report
    // The function named in the report, with the number of the failing step in front.
    const char* function;
};

// Makes the test output show only the case name instead of the whole struct.
void PrintTo(const HostileIndex& c, std::ostream* os) {
    *os << c.name;
}

class HostileIndexTest : public IndexTest, public ::testing::WithParamInterface<HostileIndex> {};

// After the failure the index is not created, has no entries and a raw size of 0. Binding it fails
// with its own report, and lookups give null.
TEST_P(HostileIndexTest, FailsWithTheReportAndLeavesAnEmptyIndex) {
    const HostileIndex& c = GetParam();
    EXPECT_EQ(Parse(RawIndex(c.entries)), 0);
    EXPECT_EQ(doctest::BoxTexts(prompt), c.boxes);
    EXPECT_EQ(doctest::Reports(prompt),
              (std::vector<AssertionReport>{{kModule, kClass, c.function}}));

    EXPECT_FALSE(index.IsCreated());
    EXPECT_EQ(index.GetEntryCount(), 0);
    EXPECT_EQ(index.GetRawSize(), 0);
    std::vector<unsigned char> image(64);
    prompt.Clear();
    EXPECT_EQ(index.BindPcCopy(image.data(), image.size()), 0);
    EXPECT_EQ(
        doctest::Reports(prompt),
        (std::vector<AssertionReport>{{kModule, kClass, "BindPcCopy(unsigned char *_pcBase)"}}));
    EXPECT_EQ(index.GetPcPointer(10), nullptr);
}

// A missing base or end marker first shows a lookup box, then reports step 1 or 2. A marker at
// address zero fails the same step without a box. An end not past the base fails step 3. An empty
// block is refused already at Init.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileIndexTest,
    ::testing::Values(
        HostileIndex{"NoBase",
                     {{10, kBaseAddress}, {0xFFFF, kBaseAddress + 8}},
                     {"Address not found."},
                     "1) CreateStructInd()"},
        HostileIndex{
            "BaseAtZero", {{0, 0}, {0xFFFF, kBaseAddress + 8}}, {}, "1) CreateStructInd()"},
        HostileIndex{"NoEnd",
                     {{0, kBaseAddress}, {10, kBaseAddress + 4}},
                     {"Address not found."},
                     "2) CreateStructInd()"},
        HostileIndex{"EndAtZero", {{0, kBaseAddress}, {0xFFFF, 0}}, {}, "2) CreateStructInd()"},
        HostileIndex{"EndBeforeBase",
                     {{0, kBaseAddress}, {0xFFFF, kBaseAddress - 1}},
                     {},
                     "3) CreateStructInd()"},
        HostileIndex{
            "EndAtBase", {{0, kBaseAddress}, {0xFFFF, kBaseAddress}}, {}, "3) CreateStructInd()"},
        HostileIndex{"EmptyBlock",
                     {},
                     {},
                     "InitCKx400GestIndNvr(HWND _HWnd, CString "
                     "_NameWorkDir, int _sizeBufferIndirizzi)"}),
    [](const ::testing::TestParamInfo<HostileIndex>& info) { return info.param.name; });

// Sizes above kMaxRawSize or below zero are refused, each with a report, and leave no block;
// exactly kMaxRawSize is accepted.
TEST_F(IndexTest, RawBlockLargerThanAnyRegisterCanSendIsRefused) {
    EXPECT_FALSE(
        index.InitCKx400GestIndNvr(nullptr, work.Dir(), CKx400GestIndNvr::kMaxRawSize + 1));
    EXPECT_FALSE(index.InitCKx400GestIndNvr(nullptr, work.Dir(), -5));
    EXPECT_EQ(doctest::Reports(prompt).size(), 2u);
    EXPECT_EQ(index.GetRawBlock(), nullptr);
    EXPECT_TRUE(index.InitCKx400GestIndNvr(nullptr, work.Dir(), CKx400GestIndNvr::kMaxRawSize));
}

// The parse keeps entries outside base..end, but they get no position. Each of the two lookups per
// id shows a box: 3 ids × 2 = 6 boxes. The area of id 10 runs from offset 2 to 8, 6 bytes.
TEST_F(IndexTest, AddressesOutsideTheImageHaveNoPosition) {
    ASSERT_EQ(Parse(RawIndex({{0, kBaseAddress},
                              {10, kBaseAddress + 2},
                              {10000, kBaseAddress + 3},
                              {130, kBaseAddress - 1},  // below the image
                              {140, kBaseAddress + 9},  // past its end
                              {150, 0xFFFFFF},          // far past it
                              {0xFFFF, kBaseAddress + 8}})),
              1);
    std::vector<unsigned char> image(8);
    ASSERT_EQ(index.BindPcCopy(image.data(), image.size()), 1);
    prompt.Clear();
    for (unsigned short id : {130, 140, 150}) {
        EXPECT_EQ(index.GetPcPointer(id), nullptr) << id;
        EXPECT_EQ(index.GetPcArea(id).data(), nullptr) << id;
    }
    EXPECT_EQ(doctest::BoxTexts(prompt), std::vector<std::string>(6, "Address not found."));
    EXPECT_EQ(index.GetPcArea(10).size(), 6u);
}

// The index describes 100 bytes, so a 99-byte image is refused with a report and stays unbound. A
// 120-byte image binds, and the area of id 10 runs from offset 0 to 100, leaving the extra 20
// bytes out.
TEST_F(IndexTest, ImageShorterThanTheIndexSaysIsNotBound) {
    ASSERT_EQ(Parse(RawIndex({{0, kBaseAddress},
                              {10, kBaseAddress},
                              {10000, kBaseAddress + 1},
                              {0xFFFF, kBaseAddress + 100}})),
              1);
    std::vector<unsigned char> image(99);
    prompt.Clear();
    EXPECT_EQ(index.BindPcCopy(image.data(), image.size()), 0);
    EXPECT_EQ(
        doctest::Reports(prompt),
        (std::vector<AssertionReport>{{kModule, kClass, "BindPcCopy(unsigned char *_pcBase)"}}));
    EXPECT_FALSE(index.IsBound());
    EXPECT_EQ(index.GetPcArea(10).data(), nullptr);

    // A larger image binds to the part the index describes.
    std::vector<unsigned char> larger(120);
    EXPECT_EQ(index.BindPcCopy(larger.data(), larger.size()), 1);
    EXPECT_EQ(index.GetPcArea(10).size(), 100u);
}

}  // namespace
