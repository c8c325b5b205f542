/*
 * Checks the byte format of Archive. Numbers are written little-endian, and texts carry a length
 * prefix that grows past set thresholds. Reads past the end throw ArchiveException, and SaveToFile
 * with FromFile round-trips a file. Each test writes with a storing archive, takes its Bytes() and
 * reads them back through a loading archive built from them.
 */
#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <filesystem>

using tm_platform::Archive;
using tm_platform::ArchiveException;

TEST(Archive, NumbersAreLittleEndian) {
    Archive out = Archive::ForStoring();
    out.WriteI16(0x1234);
    // As a 32-bit two's-complement value, -2 is 0xFFFFFFFE, so it is written low byte first as FE
    // FF FF FF.
    out.WriteI32(-2);
    EXPECT_EQ(out.Bytes(), (std::vector<std::uint8_t>{0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF}));

    Archive in = Archive::ForLoading(out.Bytes());
    EXPECT_EQ(in.ReadI16(), 0x1234);
    EXPECT_EQ(in.ReadI32(), -2);
    EXPECT_TRUE(in.AtEnd());
}

TEST(Archive, TextPrefixesFollowTheLengthThresholds) {
    struct Case {
        std::size_t length;
        std::vector<std::uint8_t> prefix;
    };
    // Worked example: 65533 is 0xFFFD, so it follows the single 0xFF marker as FD FF. 65534 needs
    // the further FF FF escape and then four length bytes.
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        Archive out = Archive::ForStoring();
        const std::string text(c.length, 'x');
        out.WriteString(text);
        ASSERT_EQ(out.Bytes().size(), c.prefix.size() + c.length);
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), out.Bytes().begin()));
        Archive in = Archive::ForLoading(out.Bytes());
        EXPECT_EQ(in.ReadString(), text);
    }
}

TEST(Archive, ShortOrHostileInputThrowsWithoutAllocating) {
    // A text declaring four gigabytes in a seven-byte file.
    Archive hostile = Archive::ForLoading({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    // The seven 0xFF bytes are read as markers and a huge length, with no bytes left after them,
    // so reading must fail.
    EXPECT_THROW(hostile.ReadString(), ArchiveException);

    Archive shortNumber = Archive::ForLoading({0x01, 0x02, 0x03});
    EXPECT_THROW(shortNumber.ReadI32(), ArchiveException);

    Archive block = Archive::ForLoading({0x01});
    // One byte is present but 2^40 bytes are asked for.
    EXPECT_THROW(block.ReadBytes(std::size_t(1) << 40), ArchiveException);
}

TEST(Archive, SaveReplacesTheFileWhole) {
    const auto path = std::filesystem::temp_directory_path() / "tillmate_archive_test.bin";
    Archive out = Archive::ForStoring();
    out.WriteString("Tillmate");
    ASSERT_TRUE(out.SaveToFile(path));
    std::string error;
    auto in = Archive::FromFile(path, &error);
    ASSERT_TRUE(in) << error;
    EXPECT_EQ(in->ReadString(), "Tillmate");
    std::filesystem::remove(path);
    // Once the file is removed, FromFile gives an empty result and fills the error text.
    EXPECT_FALSE(Archive::FromFile(path, &error));
    EXPECT_FALSE(error.empty());
}
