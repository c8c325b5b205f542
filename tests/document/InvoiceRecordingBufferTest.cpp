/*
 * Checks how the document's invoice recording buffer moves between the device image and
 * m_RegFatture: LoadRegFattureFromNvr copies the area of id 50 and the two-byte counter of id 2410
 * into the buffer, and SaveRegFattureToNvr writes them back. Each fixture test first calls
 * Prepare, which sizes the tables and loads an index and image built from an NvrLayout, so ImageAt
 * addresses the same bytes the document uses. Failures are seen through the recording prompt as
 * message boxes or assertion reports. The Serialize tests check the archive form on its own: a
 * four-byte size, the counter, then the data.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "NvrTestSupport.h"
#include "document/InvoiceRecordingBuffer.h"
#include "platform/Archive.h"

using doctest::Bytes;
using doctest::kBaseAddress;
using doctest::NvrLayout;
using doctest::Slice;
using tm_platform::AssertionReport;
using tm_platform::RecordingPrompt;
using tm_platform::ScopedPrompt;

namespace {

class InvoiceTest : public ::testing::Test {
  protected:
    // Must run before ImageAt, which needs the layout. It clears the prompt, so only messages from
    // the test's own steps remain.
    void Prepare(NvrLayout withLayout) {
        doc.m_strDirApp = work.Dir();
        doctest::SizeTables(doc, CTillmateDocData::kItaly, "2.2");
        layout = std::move(withLayout);
        doctest::LoadIndexAndImage(doc, layout, work.Dir());
        prompt.Clear();
    }
    unsigned char* ImageAt(unsigned short id) {
        return doc.m_CopiaNvr.GetpBuf() + layout.Offset(id);
    }

    RecordingPrompt prompt;
    ScopedPrompt scoped{prompt};
    doctest::TempWorkDir work;
    CTillmateDocData doc;
    NvrLayout layout;
};

TEST_F(InvoiceTest, AreaAndCounterTravelBetweenImageAndBuffer) {
    Prepare(NvrLayout().Add(50, 90000).Add(2410, 2));
    unsigned char* area = ImageAt(50);
    // Each byte gets i * 7 truncated to a byte, a known value at every position, so the later
    // comparison catches shifted or partial copies.
    for (int i = 0; i < CInvoiceRecordingBuffer::kSize; ++i)
        area[i] = static_cast<unsigned char>(i * 7);
    // The image holds the counter high byte first: 0x12, 0x34 reads as 0x1234.
    std::memcpy(ImageAt(2410), "\x12\x34", 2);

    ASSERT_EQ(doc.LoadRegFattureFromNvr(), 1);
    CInvoiceRecordingBuffer& buffer = doc.m_RegFatture;
    EXPECT_TRUE(buffer.IsValid());
    EXPECT_EQ(buffer.GetCounter(), 0x1234);
    EXPECT_TRUE(std::equal(buffer.GetBuffer().begin(), buffer.GetBuffer().end(), area));

    // Changes the first and last byte of the 90000 so the save must cover the whole area; 0xFEDC
    // must land as 0xFE, 0xDC.
    buffer.GetBuffer()[0] = 0xAB;
    buffer.GetBuffer()[89999] = 0xCD;
    buffer.SetCounter(0xFEDC);
    ASSERT_EQ(doc.SaveRegFattureToNvr(), 1);
    EXPECT_EQ(area[0], 0xAB);
    EXPECT_EQ(area[89999], 0xCD);
    EXPECT_EQ(Slice(ImageAt(2410), 2), Bytes({0xFE, 0xDC}));
    EXPECT_EQ(area[90000], doctest::kUntouched);  // the gap after the area
    EXPECT_TRUE(prompt.Entries().empty());
}

TEST_F(InvoiceTest, SaveWithoutABufferReportsAndLeavesTheImage) {
    Prepare(NvrLayout().Add(50, 90000).Add(2410, 2));
    // With the buffer released, the save shows one box, returns 0 and writes neither the area nor
    // the counter.
    doc.m_RegFatture.Release();
    EXPECT_EQ(doc.SaveRegFattureToNvr(), 0);
    EXPECT_EQ(doctest::BoxTexts(prompt),
              std::vector<std::string>{"Invoice recording buffer is corrupted. This buffer is not "
                                       "copied into nvr of your Kx400."});
    EXPECT_EQ(prompt.Last().request.caption, "Tillmate");
    EXPECT_EQ(ImageAt(50)[0], doctest::kUntouched);
    EXPECT_EQ(ImageAt(2410)[0], doctest::kUntouched);
}

TEST_F(InvoiceTest, AreaShorterThanTheRecordingIsReportedAndNothingStandsInForIt) {
    // The area's id lies 1000 bytes before the image end.
    NvrLayout hostile = NvrLayout().Add(2410, 2).Add(20000, 2000);
    // The 90000-byte recording cannot fit in the 1000 bytes left after id 50, so the load must
    // refuse it with a report instead of copying a shorter part.
    hostile.Front(50, kBaseAddress + static_cast<unsigned>(hostile.ImageSize()) - 1000);
    Prepare(hostile);
    EXPECT_EQ(doc.LoadRegFattureFromNvr(), 0);
    EXPECT_EQ(doctest::Reports(prompt),
              (std::vector<AssertionReport>{
                  {"InvoiceRecordingBuffer", "CInvoiceRecordingBuffer", "LoadFromNvr()"}}));
    EXPECT_FALSE(doc.m_RegFatture.HasBuffer());
    EXPECT_FALSE(doc.m_RegFatture.IsValid());

    // Nor is a short area written.
    ASSERT_TRUE(doc.m_RegFatture.Allocate());
    prompt.Clear();
    EXPECT_EQ(doc.SaveRegFattureToNvr(), 0);
    EXPECT_EQ(doctest::Reports(prompt).size(), 1u);
}

TEST(InvoiceSerializeTest, StoresAndLoadsTheDocumentBlock) {
    CInvoiceRecordingBuffer stored;
    ASSERT_TRUE(stored.Allocate());
    std::iota(stored.GetBuffer().begin(), stored.GetBuffer().end(), 0);
    stored.SetCounter(513);
    auto out = tm_platform::Archive::ForStoring();
    stored.Serialize(out);
    ASSERT_EQ(out.Bytes().size(), 4u + 2u + 90000u);
    // After the four-byte size comes the counter 513 low byte first (0x01, 0x02), the opposite
    // order to the image.
    EXPECT_EQ(Slice(out.Bytes().data(), 6), Bytes({0x90, 0x5F, 0x01, 0x00, 0x01, 0x02}));

    auto in = tm_platform::Archive::ForLoading(out.Bytes());
    CInvoiceRecordingBuffer loaded;
    loaded.Serialize(in);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(loaded.GetCounter(), 513);
    EXPECT_EQ(loaded.GetBuffer(), stored.GetBuffer());
}

// An archive with size zero, when loaded, drops the buffer that was allocated beforehand but still
// takes the counter.
TEST(InvoiceSerializeTest, WithoutABufferStoresSizeZeroAndTheCounter) {
    CInvoiceRecordingBuffer empty;
    empty.SetCounter(7);
    auto out = tm_platform::Archive::ForStoring();
    empty.Serialize(out);
    EXPECT_EQ(out.Bytes(), Bytes({0, 0, 0, 0, 7, 0}));

    CInvoiceRecordingBuffer loaded;
    ASSERT_TRUE(loaded.Allocate());
    auto in = tm_platform::Archive::ForLoading(out.Bytes());
    loaded.Serialize(in);
    EXPECT_FALSE(loaded.HasBuffer());
    EXPECT_EQ(loaded.GetCounter(), 7);
}

// Each archive makes Serialize throw, and in each case the object is left with no buffer.
TEST(InvoiceSerializeTest, HostileSizesEndTheRead) {
    for (const auto& bytes : {Bytes({5, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5}),        // unknown size
                              Bytes({0x90, 0x5F, 0x01, 0x00, 0, 0, 1, 2, 3}),  // cut short
                              Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0, 0})}) {        // negative
        auto in = tm_platform::Archive::ForLoading(bytes);
        CInvoiceRecordingBuffer loaded;
        EXPECT_THROW(loaded.Serialize(in), tm_platform::ArchiveException);
        EXPECT_FALSE(loaded.HasBuffer());
    }
}

}  // namespace
