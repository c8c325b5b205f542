// The snapshots of what a user edits, for undo: a difference taken between two of them and
// applied back and forth gives exactly the document it was taken from, messages and their
// slots in the image included; a snapshot that no longer fits the document changes nothing.

#include <gtest/gtest.h>

#include <cstring>

#include "NvrTestSupport.h"
#include "document/EditSnapshot.h"
#include "document/TillmateDocData.h"

using tm_document::ApplyEdits;
using tm_document::CaptureEdits;
using tm_document::DiffEdits;
using tm_document::RestoreEdits;

namespace {

// Zero-fills all 20 bytes before copying, so a shorter text such as "CARNE" written over "VERDURA"
// leaves no trailing letters; the text's own terminator is not copied.
void Put(unsigned char (&field)[20], const char* text) {
    std::memset(field, 0, sizeof field);
    std::memcpy(field, text, std::strlen(text));
}
// Reads up to the first zero byte but never past the 20 bytes, so a completely filled field still
// gives a 20-character string.
std::string Get(const unsigned char (&field)[20]) {
    return std::string(reinterpret_cast<const char*>(field),
                       strnlen(reinterpret_cast<const char*>(field), sizeof field));
}

class EditSnapshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        data.m_pReparti.resize(20);
        data.m_pPlu.resize(50);
        data.m_pAliquoteIva.resize(4);
        Put(data.m_pReparti[2].description1, "FRUTTA");
        // An image whose message area holds "AB", "CDE" after a zero.
        data.m_CopiaNvr.InitANewBufferSize(16, 0);
        // Copied to the start of the 16-byte image: two filler bytes, then the message area from
        // offset 2 to 9.
        const unsigned char area[] = {'x', 'x', 'A', 'B', 0, 'C', 'D', 'E', 0};
        std::memcpy(data.m_CopiaNvr.GetpBuf(), area, sizeof area);
        data.m_bNvrPresente = 1;
        data.m_GestMessaggi.InitMessaggi(nullptr, work.Dir());
        // Loading offsets 2 to 9 gives message 0 "AB" in slot 2 and message 1 "CDE" in slot 5,
        // which is the slot the tests later overwrite and restore.
        ASSERT_EQ(data.m_GestMessaggi.LoadMessaggiCpNvrToDoc(Image(), 2, 9, true), 1);
    }
    std::span<const unsigned char> Image() const {
        return {data.m_CopiaNvr.GetpBuf(), data.m_CopiaNvr.GetSize()};
    }
    // Compares only the first 9 bytes, the filler plus the whole message area with its separators;
    // the other 7 bytes of the image are not checked.
    std::string ImageText() const {
        return std::string(reinterpret_cast<const char*>(data.m_CopiaNvr.GetpBuf()), 9);
    }

    tm_platform::RecordingPrompt prompt;
    tm_platform::ScopedPrompt scoped{prompt};
    doctest::TempWorkDir work;
    CTillmateDocData data;
    // CaptureEdits and RestoreEdits carry the note along with the tables, so changing its length
    // makes the two snapshots differ in size.
    std::string note = "Note";
};

TEST_F(EditSnapshotTest, UndoAndRedoOfAnEditGiveBackEachSideExactly) {
    const std::string before = CaptureEdits(data, note);
    Put(data.m_pReparti[2].description1, "VERDURA");
    data.m_pPlu[49].department = 7;
    ASSERT_EQ(data.m_GestMessaggi.SetMessaggio(1, "X"), 1);
    // The write goes through a 16-byte view of the image; "X" is padded to the slot's 3
    // characters, so the snapshot taken next also differs in image bytes.
    data.m_GestMessaggi.SaveMessaggioToNvr(1, {data.m_CopiaNvr.GetpBuf(), 16});
    note = "A longer note than before";
    const std::string after = CaptureEdits(data, note);

    const auto diff = DiffEdits(before, after);
    ASSERT_FALSE(diff.Empty());

    // With false the difference is applied backwards, turning "after" into "before". The string
    // must match byte for byte before RestoreEdits writes it into the document.
    const std::string undone = ApplyEdits(after, diff, false);
    ASSERT_EQ(undone, before);
    ASSERT_TRUE(RestoreEdits(data, note, undone));
    EXPECT_EQ(Get(data.m_pReparti[2].description1), "FRUTTA");
    EXPECT_EQ(data.m_pPlu[49].department, 0);
    EXPECT_EQ(data.m_GestMessaggi.GetMessaggio(1)->Text(), "CDE");
    EXPECT_EQ(ImageText(), std::string("xxAB\0CDE", 8) + '\0');
    EXPECT_EQ(note, "Note");

    // With true the same difference is applied forwards again, so one difference serves both undo
    // and redo.
    const std::string redone = ApplyEdits(undone, diff, true);
    ASSERT_EQ(redone, after);
    ASSERT_TRUE(RestoreEdits(data, note, redone));
    EXPECT_EQ(Get(data.m_pReparti[2].description1), "VERDURA");
    EXPECT_EQ(data.m_GestMessaggi.GetMessaggio(1)->Text(), "X  ");
    // The slot keeps its length and the separators stay.
    EXPECT_EQ(ImageText(), std::string("xxAB\0X  ", 8) + '\0');
    EXPECT_EQ(note, "A longer note than before");
}

// "FRUTTA" and "FRUTTO" differ only in their last byte, so each side of the difference holds just
// that byte.
TEST_F(EditSnapshotTest, ADifferenceKeepsOnlyTheChangedRun) {
    const std::string before = CaptureEdits(data, note);
    // Two captures of an unchanged document give an empty difference.
    EXPECT_TRUE(DiffEdits(before, CaptureEdits(data, note)).Empty());
    Put(data.m_pReparti[2].description1, "FRUTTO");
    const auto diff = DiffEdits(before, CaptureEdits(data, note));
    EXPECT_EQ(diff.before, "A");
    EXPECT_EQ(diff.after, "O");
}

// The difference records the "VERDURA" bytes as its after side. Once "CARNE" replaces them, undo
// finds other bytes there and returns an empty string instead of a snapshot.
TEST_F(EditSnapshotTest, AStepIsNotAppliedOverBytesItDidNotLeave) {
    const std::string before = CaptureEdits(data, note);
    Put(data.m_pReparti[2].description1, "VERDURA");
    const auto diff = DiffEdits(before, CaptureEdits(data, note));
    Put(data.m_pReparti[2].description1, "CARNE");
    EXPECT_TRUE(ApplyEdits(CaptureEdits(data, note), diff, false).empty());
}

// Each case builds a document whose tables differ in shape from the snapshot, then checks that
// RestoreEdits returns false and that neither the description nor the note was touched.
TEST_F(EditSnapshotTest, ASnapshotOfOtherTablesChangesNothing) {
    const std::string snapshot = CaptureEdits(data, note);
    struct Case {
        const char* what;
        void (*change)(CTillmateDocData&);
    };
    const Case cases[] = {
        {"more PLU", [](CTillmateDocData& d) { d.m_pPlu.resize(60); }},
        {"fewer messages", [](CTillmateDocData& d) { d.m_GestMessaggi.SvuotaMessaggi(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTillmateDocData other;
        other.m_pReparti = data.m_pReparti;
        other.m_pPlu = data.m_pPlu;
        other.m_pAliquoteIva = data.m_pAliquoteIva;
        other.m_GestMessaggi.InitMessaggi(nullptr, work.Dir());
        ASSERT_EQ(other.m_GestMessaggi.LoadMessaggiCpNvrToDoc(Image(), 2, 9, true), 1);
        c.change(other);
        // Set after the change, so a restore that wrote even part of the snapshot would show here.
        Put(other.m_pReparti[2].description1, "KEPT");
        std::string otherNote = "kept";
        EXPECT_FALSE(RestoreEdits(other, otherNote, snapshot));
        EXPECT_EQ(Get(other.m_pReparti[2].description1), "KEPT");
        EXPECT_EQ(otherNote, "kept");
    }
    // Cut short or with bytes after its end.
    EXPECT_FALSE(
        RestoreEdits(data, note, std::string_view(snapshot).substr(0, snapshot.size() - 1)));
    EXPECT_FALSE(RestoreEdits(data, note, snapshot + "x"));
}

}  // namespace
