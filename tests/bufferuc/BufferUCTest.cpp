/*
 * Pins the behaviour of CBufferUC: size rules, bounds-checked byte access, checksums, the join,
 * compare, complement and copy operators, bit shifts, and the file format of FileFlusOut and
 * FileFlusIn. Make and Bytes convert between byte vectors and buffers so expectations read as byte
 * lists. The BufferFile fixture gives each process a temporary folder for the file cases.
 */
#include "bufferuc/BufferUC.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/Archive.h"
#include "platform/Paths.h"

namespace {

// SetByte takes the value first and the index second; an empty vector still gives the 2-byte
// minimum.
CBufferUC Make(std::vector<unsigned char> bytes) {
    CBufferUC buffer(static_cast<unsigned int>(bytes.size()), 0);
    for (std::size_t i = 0; i < bytes.size(); ++i) buffer.SetByte(bytes[i], static_cast<int>(i));
    return buffer;
}

std::vector<unsigned char> Bytes(const CBufferUC& buffer) {
    return {buffer.GetpBuf(), buffer.GetpBuf() + buffer.GetSize()};
}

class BufferFile : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test process: CTest runs the cases side by side.
        m_dir = std::filesystem::temp_directory_path() /
                ("tillmate_bufferuc_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string PathOf(const char* name) const { return (m_dir / name).string(); }
    void WriteRaw(const char* name, const std::vector<unsigned char>& bytes) const {
        std::ofstream(PathOf(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::filesystem::path m_dir;
};

}  // namespace

TEST(CBufferUC, SizesFollowTheSmallestAndDefaultRules) {
    // The default is ten zero bytes; requests of 0 or 1 rise to the 2-byte minimum, as
    // InitANewBufferSize(1, 3) does too.
    EXPECT_EQ(CBufferUC().GetSize(), 10u);
    EXPECT_EQ(Bytes(CBufferUC()), std::vector<unsigned char>(10, 0));
    for (unsigned int requested : {0u, 1u}) EXPECT_EQ(CBufferUC(requested, 7).GetSize(), 2u);
    CBufferUC buffer(5, 0xAA);
    EXPECT_EQ(Bytes(buffer), std::vector<unsigned char>(5, 0xAA));
    EXPECT_EQ(buffer.InitANewBufferSize(1, 3), 1);
    EXPECT_EQ(Bytes(buffer), (std::vector<unsigned char>{3, 3}));
    // Once released, the size is 0 and each call below reports 0 or nullptr.
    buffer.DeInitCBufferUC();
    EXPECT_EQ(buffer.GetSize(), 0u);
    EXPECT_EQ(buffer.Init(0), nullptr);
    unsigned char value = 0;
    EXPECT_EQ(buffer.GetByte(0, value), 0);
    EXPECT_EQ(buffer.SetByte(1, 0), 0);
}

TEST(CBufferUC, ByteAccessOutsideTheBufferIsRefused) {
    CBufferUC buffer(4, 0);
    unsigned char value = 9;
    // Index 4 is one past the end; refused reads leave value at 9.
    EXPECT_EQ(buffer.GetByte(4, value), 0);
    EXPECT_EQ(buffer.GetByte(-1, value), 0);
    EXPECT_EQ(buffer.SetByte(1, 4), 0);
    EXPECT_EQ(value, 9);
}

TEST(CBufferUC, Checksums) {
    // The byte sum wraps to 16 bits: 300 × 255 = 76500, stored as 76500 − 65536 = 10964.
    EXPECT_EQ(CBufferUC(300, 0xFF).GetCheckSum(), static_cast<unsigned short>(300 * 255));
    // Words are big-endian pairs: 0x1234 + 0x5678 = 0x68AC. Below, 0xFFFF + 0x0002 wraps to
    // 0x0001, and the static form with length 3 counts only the first pair.
    EXPECT_EQ(Make({0x12, 0x34, 0x56, 0x78}).GetWordCheckSum(), 0x1234 + 0x5678);
    EXPECT_EQ(Make({0xFF, 0xFF, 0x00, 0x02, 0x99}).GetWordCheckSum(), 0x0001);  // odd byte ignored
    const unsigned char raw[] = {0x01, 0x00, 0x02, 0x00};
    EXPECT_EQ(CBufferUC::GetWordCheckSum(raw, 3), 0x0100);
    EXPECT_EQ(CBufferUC::GetWordCheckSum(nullptr, 10), 0);
}

TEST(CBufferUC, JoiningLeavesTheOperandsAlone) {
    const CBufferUC left = Make({1, 2, 3});
    const CBufferUC right = Make({4, 5});
    // + builds a new buffer and leaves both sides alone, while += grows the left side and returns
    // it.
    EXPECT_EQ(Bytes(left + right), (std::vector<unsigned char>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Bytes(left), (std::vector<unsigned char>{1, 2, 3}));
    EXPECT_EQ(Bytes(right), (std::vector<unsigned char>{4, 5}));

    CBufferUC grown = Make({1, 2, 3});
    const CBufferUC result = (grown += right);
    EXPECT_EQ(Bytes(grown), (std::vector<unsigned char>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Bytes(result), Bytes(grown));

    CBufferUC empty(2, 0);
    empty.DeInitCBufferUC();
    EXPECT_EQ((empty + empty).GetSize(), 2u);  // joined size is at least 2
}

TEST(CBufferUC, ComparisonAndComplement) {
    EXPECT_EQ(Make({1, 2}) == Make({1, 2}), 1);
    EXPECT_EQ(Make({1, 2}) == Make({1, 2, 3}), 0);
    EXPECT_EQ(Make({1, 2}) != Make({1, 3}), 1);
    CBufferUC bits = Make({0x00, 0xFF});
    // ~ inverts its operand in place and returns a copy, so both hold the complement.
    const CBufferUC copy = ~bits;
    EXPECT_EQ(Bytes(bits), (std::vector<unsigned char>{0xFF, 0x00}));
    EXPECT_EQ(Bytes(copy), Bytes(bits));
}

TEST(CBufferUC, AssignmentCopiesTheBytes) {
    CBufferUC target = Make({9});
    const CBufferUC source = Make({1, 2, 3, 4});
    // Assignment takes the source's size and its own copy of the bytes, so writing the target
    // leaves the source at 1.
    target = source;
    EXPECT_EQ(Bytes(target), Bytes(source));
    target.SetByte(7, 0);
    EXPECT_EQ(Bytes(source)[0], 1);
}

TEST(CBufferUC, OneBitShiftsMoveAlongTheBitString) {
    // towardStart means bits move toward byte 0. ShiftRightOneBit shifts each byte up, carrying
    // the next byte's top bit into its low bit and dropping byte 0's top bit. ShiftLeftOneBit is
    // the mirror, so {0x01, 0x80} becomes {0x00, 0xC0}.
    struct Case {
        std::vector<unsigned char> before;
        bool towardStart;
        std::vector<unsigned char> after;
    };
    const Case cases[] = {
        {{0x80, 0x01}, true, {0x00, 0x02}},
        {{0x01, 0x80}, false, {0x00, 0xC0}},
        {{0x00, 0x80}, true, {0x01, 0x00}},
        {{0x01, 0x00}, false, {0x00, 0x80}},
        {{0xFF, 0xFF, 0xFF}, true, {0xFF, 0xFF, 0xFE}},
        {{0xFF, 0xFF, 0xFF}, false, {0x7F, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        CBufferUC buffer = Make(c.before);
        if (c.towardStart) {
            buffer.ShiftRightOneBit();
        } else {
            buffer.ShiftLeftOneBit();
        }
        EXPECT_EQ(Bytes(buffer), c.after);
    }
}

TEST(CBufferUC, ShiftOperatorsRunOnlyForCountsOfAtLeastAnEighthOfTheSize) {
    // 16 bytes: counts below 2 leave the buffer alone.
    CBufferUC sixteen(16, 0);
    sixteen.SetByte(0x01, 15);
    EXPECT_EQ(Bytes(sixteen << 1), Bytes(sixteen));
    EXPECT_EQ(Bytes(sixteen >> 0), Bytes(sixteen));
    // 2 is 16 / 8, so this shift runs and moves the last byte's 0x01 up two bits to 0x04.
    const CBufferUC moved = sixteen >> 2;
    EXPECT_EQ(Bytes(moved)[15], 0x04);
    EXPECT_EQ(Bytes(sixteen)[15], 0x01);  // >> works on a copy

    CBufferUC two = Make({0x01, 0x80});
    // For two bytes a count of 1 already reaches 2 / 8, so <<= matches ShiftLeftOneBit.
    two <<= 1;
    EXPECT_EQ(Bytes(two), (std::vector<unsigned char>{0x00, 0xC0}));
}

TEST_F(BufferFile, WritesTheThirtyEightByteFileAndReadsItBack) {
    const CBufferUC buffer = Make({0x0A, 0x0B});
    CBufferUC writer = buffer;
    // The file is 32 bytes of 0xFF, a 4-byte little-endian size, then the data: 32 + 4 + 2 = 38
    // bytes here.
    ASSERT_EQ(writer.FileFlusOut(PathOf("out.ucb")), 1);
    const auto raw = *tm_platform::ReadWholeFile(PathOf("out.ucb"));
    std::vector<std::uint8_t> expected(32, 0xFF);
    expected.insert(expected.end(), {0x02, 0x00, 0x00, 0x00, 0x0A, 0x0B});
    EXPECT_EQ(raw, expected);

    // The reader's 7 bytes are replaced by the file's size, so it compares equal afterwards.
    CBufferUC reader(7, 0);
    ASSERT_EQ(reader.FileFlusIn(PathOf("out.ucb")), 1);
    EXPECT_EQ(reader == buffer, 1);
}

TEST_F(BufferFile, AReleasedBufferReadsNothing) {
    CBufferUC writer = Make({1, 2, 3});
    ASSERT_EQ(writer.FileFlusOut(PathOf("out.ucb")), 1);
    CBufferUC released(4, 0);
    released.DeInitCBufferUC();
    EXPECT_EQ(released.FileFlusIn(PathOf("out.ucb")), 1);
    EXPECT_EQ(released.GetSize(), 0u);
}

TEST_F(BufferFile, DamagedFilesAreRefusedAndTheBufferKept) {
    std::vector<unsigned char> header(32, 0xFF);
    struct Case {
        const char* name;
        std::vector<unsigned char> tail;
    };
    // Each case breaks one part: a header cut to 20 bytes, a 2-byte size field, a size of
    // 0x7FFFFFFF beyond the file, and a size of 3 with only 2 data bytes. All must fail and keep
    // {7, 7}.
    const Case cases[] = {
        {"short-header.ucb", {}},
        {"short-size.ucb", {0x02, 0x00}},
        {"huge-size.ucb", {0xFF, 0xFF, 0xFF, 0x7F, 0x01}},
        {"one-short.ucb", {0x03, 0x00, 0x00, 0x00, 0x01, 0x02}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> file = header;
        if (std::string(c.name) == "short-header.ucb") file.resize(20);
        file.insert(file.end(), c.tail.begin(), c.tail.end());
        WriteRaw(c.name, file);
        CBufferUC buffer = Make({7, 7});
        EXPECT_EQ(buffer.FileFlusIn(PathOf(c.name)), 0);
        EXPECT_EQ(Bytes(buffer), (std::vector<unsigned char>{7, 7}));
    }
    CBufferUC buffer;
    EXPECT_EQ(buffer.FileFlusIn(PathOf("missing.ucb")), 0);
    EXPECT_EQ(buffer.FileFlusOut((m_dir / "no" / "dir.ucb").string()), 0);
}

TEST_F(BufferFile, AnEmptyPathMeansTheDefaultFileInTheDataDirectory) {
    // An empty path writes FlusOut.ucb into the folder TILLMATE_DATA_DIR names; the variable is
    // removed afterwards so later tests see the default.
    setenv("TILLMATE_DATA_DIR", m_dir.c_str(), 1);
    CBufferUC buffer = Make({5, 6});
    EXPECT_EQ(buffer.FileFlusOut(""), 1);
    EXPECT_TRUE(std::filesystem::exists(m_dir / "FlusOut.ucb"));
    unsetenv("TILLMATE_DATA_DIR");
}
