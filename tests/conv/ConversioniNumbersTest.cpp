// Byte packing, checksums, number texts, fixed-point numbers, shifts and scrambling.

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "ConvTestSupport.h"

using Bytes = std::vector<unsigned char>;

namespace {

// Function text that both fixed-point writers, signed and unsigned, are expected to report when
// the decimal count leaves no place for a separator.
const char kIntToCstringCheck[] =
    "2) UintToCstringConVirgola(UINT _strDato, int _numDec, BOOL _btvirgola)";

}  // namespace

using ByteOrder = ConvTest;

// Each case checks both directions: Get4ByteToInt writes the int most significant byte first and
// returns the pointer just past the four bytes, and GetIntTo4Byte reads them back; -2 and INT_MIN
// show that the sign travels in the top bit of the first byte.
TEST_F(ByteOrder, FourByteNumbersAreBigEndianBothWays) {
    const struct {
        int value;
        Bytes bytes;
    } cases[] = {
        {0x12345678, {0x12, 0x34, 0x56, 0x78}},
        {-2, {0xFF, 0xFF, 0xFF, 0xFE}},
        {INT_MIN, {0x80, 0x00, 0x00, 0x00}},
        {255, {0x00, 0x00, 0x00, 0xFF}},
    };
    for (const auto& c : cases) {
        unsigned char written[4] = {};
        // The returned pointer equals written + 4, so a caller can write the next field from it.
        EXPECT_EQ(m_conv.Get4ByteToInt(c.value, written), written + 4);
        EXPECT_EQ(Bytes(written, written + 4), c.bytes) << c.value;

        // Reading back from the expected bytes, not from written, keeps the two directions
        // independent, so an error shared by writer and reader would not cancel out.
        Bytes source = c.bytes;
        int read = 0;
        EXPECT_EQ(m_conv.GetIntTo4Byte(source.data(), &read), source.data() + 4);
        EXPECT_EQ(read, c.value);
    }
}

// Same contract on two bytes: 0xABCD becomes AB CD, and both returned pointers advance by 2.
TEST_F(ByteOrder, TwoByteNumbersAreBigEndianBothWays) {
    const struct {
        unsigned short value;
        Bytes bytes;
    } cases[] = {{0xABCD, {0xAB, 0xCD}}, {1, {0x00, 0x01}}, {0xFF00, {0xFF, 0x00}}};
    for (const auto& c : cases) {
        unsigned char written[2] = {};
        EXPECT_EQ(m_conv.Get2ByteToUnsignedShort(c.value, written), written + 2);
        EXPECT_EQ(Bytes(written, written + 2), c.bytes);

        unsigned short read = 0;
        const Bytes source = c.bytes;  // read-only buffers are read the same way
        EXPECT_EQ(m_conv.GetUnsignedShortTo2Byte(source.data(), &read), source.data() + 2);
        EXPECT_EQ(read, c.value);
    }
}

// The returned pointers let a record be built and parsed field by field: the short fills bytes 0
// and 1, and the int starts at the pointer returned, filling bytes 2 to 5.
TEST_F(ByteOrder, AChainOfCallsWalksARecord) {
    unsigned char record[6] = {};
    unsigned char* p = m_conv.Get2ByteToUnsignedShort(0x0102, record);
    m_conv.Get4ByteToInt(0x03040506, p);
    EXPECT_EQ(Bytes(record, record + 6), (Bytes{1, 2, 3, 4, 5, 6}));

    unsigned short head = 0;
    int tail = 0;
    // The inner call runs first and hands the address of byte 2 to the int reader.
    m_conv.GetIntTo4Byte(m_conv.GetUnsignedShortTo2Byte(record, &head), &tail);
    EXPECT_EQ(head, 0x0102);
    EXPECT_EQ(tail, 0x03040506);
}

using Checksums = ConvTest;

// GetCheckSum adds the bytes as unsigned values and keeps the total modulo 65536: 0x01 + 0x80 +
// 0xFF counts 128 and 255, not negatives, giving 384 = 0x0180; 257 * 255 = 65,535 still fits.
TEST_F(Checksums, ByteSumKeepsTheLowSixteenBits) {
    const struct {
        Bytes data;
        unsigned short sum;
    } cases[] = {
        {{}, 0},
        {Bytes(300, 0xFF), 10964},  // 76,500 - 65,536
        {{0x01, 0x80, 0xFF}, 0x0180},
        {Bytes(257, 0xFF), static_cast<unsigned short>(257 * 255)},
    };
    // With a length of 0 nothing is read and the sum stays 0.
    for (const auto& c : cases) {
        EXPECT_EQ(m_conv.GetCheckSum(c.data.data(), static_cast<unsigned>(c.data.size())), c.sum);
    }
}

// GetWordCheckSum pairs bytes high then low: 0x0102 + 0x0304 = 0x0406 and the trailing 0x05 is
// dropped; 0xFFFF + 0x0002 = 0x10001, which keeps 0x0001.
TEST_F(Checksums, WordSumReadsBigEndianWordsAndIgnoresAnOddByte) {
    const struct {
        Bytes data;
        unsigned short sum;
    } cases[] = {
        {{0x01, 0x02, 0x03, 0x04, 0x05}, 0x0406},
        {{0x05}, 0},
        {{}, 0},
        {{0xFF, 0xFF, 0x00, 0x02}, 0x0001},  // wraps modulo 65536
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_conv.GetWordCheckSum(c.data.data(), static_cast<int>(c.data.size())), c.sum);
    }
}

TEST_F(Checksums, WordSumCountsAtMostSixtyFiveThousandFiveHundredThirtyFiveWords) {
    // 65,536 words of value 1: the last one lies beyond the 16-bit word counter.
    Bytes data(2 * 65536, 0);
    // Odd indexes are the low bytes of big-endian words, so each word reads 0x0001 and the full
    // sum would be 65,536.
    for (std::size_t i = 1; i < data.size(); i += 2) data[i] = 1;
    EXPECT_EQ(m_conv.GetWordCheckSum(data.data(), static_cast<int>(data.size())), 65535);
}

using NumberTexts = ConvTest;

// IntToCtring writes negative numbers as two's complement in radix 16 and 2 (-1 gives eight f
// digits or 32 ones) but keeps a minus sign in radix 10, INT_MIN included; letters are lower case,
// up to z for 35 in radix 36.
TEST_F(NumberTexts, IntegersInAnyRadix) {
    const struct {
        int value;
        int radix;
        const char* text;
    } cases[] = {
        {255, 16, "ff"},
        {-1, 16, "ffffffff"},
        {-42, 10, "-42"},
        {5, 2, "101"},
        {35, 36, "z"},
        {0, 10, "0"},
        {INT_MIN, 10, "-2147483648"},
        {-1, 2, "11111111111111111111111111111111"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_conv.IntToCtring(c.value, c.radix), c.text) << c.value << " radix " << c.radix;
    }
}

// Leading white space and one sign are taken, reading stops at the first non-digit, so a comma
// ends it and "- 3" gives 0, and out-of-range texts stop at INT_MAX or INT_MIN.
TEST_F(NumberTexts, DecimalReadingFollowsTheCLibrary) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"  -12abc", -12},
        {"+7", 7},
        {"abc", 0},
        {"", 0},
        {"12,50", 12},
        {"\t\n 42", 42},
        {"- 3", 0},
        {"2147483647", INT_MAX},
        {"99999999999", INT_MAX},  // saturates instead of wrapping
        {"-99999999999", INT_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(m_conv.CtringToInt(c.text), c.value) << c.text;
}

// Rounding follows fixed notation, so 1.5 with no decimals gives 2, and the separator is a point;
// asking for 1000 decimals is cut to the 250-character buffer less its terminator, 249 characters.
TEST_F(NumberTexts, FloatsAreWrittenWithAPointAndTheAskedDecimals) {
    const struct {
        float value;
        int decimals;
        const char* text;
    } cases[] = {
        {12.5f, 2, "12.50"}, {1.5f, 0, "2"},           {-3.25f, 3, "-3.250"},
        {0.0f, 1, "0.0"},    {22.0f, -1, "22.000000"},  // no valid precision: the C library's
                                                        // default
    };
    for (const auto& c : cases) EXPECT_EQ(m_conv.FloatToCstring(c.value, c.decimals), c.text);
    // The text buffer holds 250 characters.
    EXPECT_EQ(m_conv.FloatToCstring(1.0f, 1000).size(), 249u);
}

// Hexadecimal "0x10" gives 16, an underflowing "1e-50" gives 0, a leading comma gives 0, and
// "3,75" stops at the comma.
TEST_F(NumberTexts, FloatReadingFollowsTheCLibrary) {
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"12.5", 12.5f}, {"  -1e2x", -100.0f}, {"abc", 0.0f},   {",5", 0.0f},
        {"+.25", 0.25f}, {"0x10", 16.0f},      {"1e-50", 0.0f}, {"3,75", 3.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(m_conv.CStringToFloat(c.text), c.value) << c.text;
    // Exact equality for the overflow results, which are infinite; "-1e400" is out of range even
    // for double and still comes back negative.
    EXPECT_EQ(m_conv.CStringToFloat("1e40"), HUGE_VALF);
    EXPECT_EQ(m_conv.CStringToFloat("-1e400"), -HUGE_VALF);
}

// CStrExadecByteToInt reads exactly two characters as a hexadecimal byte in either case; a
// character that is not a hex digit counts as 15, so "1G" equals "1F" and "zz" gives 255.
TEST_F(NumberTexts, HexadecimalByteTexts) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"1f", 31},  {"1F", 31},  {"1G", 31},  {"00", 0},
        {"FF", 255}, {"EE", 238}, {"zz", 255}, {"a0", 160},
    };
    for (const auto& c : cases) EXPECT_EQ(m_conv.CStrExadecByteToInt(c.text), c.value) << c.text;
    // None of the valid texts may open a box before the bad ones are tried.
    ExpectNoBox();

    // Any length other than two raises the assertion, the empty text included.
    for (const char* bad : {"", "1", "123"}) {
        ExpectAssertion([&] { m_conv.CStrExadecByteToInt(bad); },
                        "CStrExadecByteToInt(CString _exadec)");
    }
}

using FixedPoint = ConvTest;

// A comma or a point is taken as separator and missing decimals are padded with zeros: "12,5" with
// 2 decimals is 1250, "7" with 3 is 7000, ",5" is 50; a result too large for an int stops at
// INT_MAX.
TEST_F(FixedPoint, TextsWithADecimalSeparatorBecomeScaledIntegers) {
    const struct {
        const char* text;
        int numDec;
        int value;
    } cases[] = {
        {"12,5", 2, 1250}, {"12.50", 2, 1250}, {"12", 2, 1200},      {"0,05", 2, 5},
        {"-3,5", 2, -350}, {"12,", 0, 12},     {"7", 3, 7000},       {",5", 2, 50},
        {"", 2, 0},        {"1,234", 3, 1234}, {"0,5", 30, INT_MAX},  // saturates like the C
                                                                      // library
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_conv.CtringVirgolaToInt(c.text, c.numDec), c.value) << c.text;
    }
    // Saturating and empty texts open no box.
    ExpectNoBox();
}

// More decimals than numDec raise the assertion: three digits after the comma for 2, a second
// separator as in "1.2,5", and any decimal when numDec is 0.
TEST_F(FixedPoint, TooManyDecimalsRaiseTheAssertion) {
    const struct {
        const char* text;
        int numDec;
    } cases[] = {{"12,505", 2}, {"1.2,5", 2}, {"1,5", 0}};
    for (const auto& c : cases) {
        ExpectAssertion([&] { m_conv.CtringVirgolaToInt(c.text, c.numDec); },
                        "CtringVirgolaToInt(CString _strDato, int _numDec)");
    }
}

// IntToCstringConVirgola writes numDec digits after a comma when the flag is 1 and a point when 0,
// padding with leading zeros so 5 with 2 decimals reads 0,05; the sign stays in front and INT_MIN
// keeps its full magnitude, -21474836,48.
TEST_F(FixedPoint, IntegersAreWrittenWithTheirDecimals) {
    const struct {
        int value;
        int numDec;
        int comma;
        const char* text;
    } cases[] = {
        {1250, 2, 1, "12,50"},   {5, 2, 1, "0,05"},
        {5, 3, 0, "0.005"},      {123456, 3, 1, "123,456"},
        {0, 2, 1, "0,00"},       {7, 3, 1, "0,007"},
        {100, 2, 0, "1.00"},     {-5, 2, 1, "-0,05"},
        {-1250, 2, 1, "-12,50"}, {INT_MIN, 2, 1, "-21474836,48"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_conv.IntToCstringConVirgola(c.value, c.numDec, c.comma), c.text) << c.value;
    }
    // The unsigned writer also takes values above INT_MAX: 4294967295 with 2 decimals is
    // 42949672,95.
    EXPECT_EQ(m_conv.UintToCstringConVirgola(7, 3, 1), "0,007");
    EXPECT_EQ(m_conv.UintToCstringConVirgola(4294967295u, 2, 1), "42949672,95");
    ExpectNoBox();
}

// A decimal count of 0 or below raises the assertion in both writers, whatever the separator flag.
TEST_F(FixedPoint, NoDecimalsLeaveNoPlaceForTheSeparator) {
    for (int numDec : {0, -1}) {
        ExpectAssertion([&] { m_conv.UintToCstringConVirgola(7, numDec, 1); }, kIntToCstringCheck);
        ExpectAssertion([&] { m_conv.IntToCstringConVirgola(1250, numDec, 0); },
                        kIntToCstringCheck);
    }
}

// Round trip over both separators and 1 to 3 decimals; INT_MAX checks that the largest value comes
// back without saturating.
TEST_F(FixedPoint, WritingThenReadingGivesTheValueBack) {
    for (int value : {0, 1, 5, 99, 100, 1250, 123456, -7, -1250, INT_MAX}) {
        for (int numDec : {1, 2, 3}) {
            for (int comma : {0, 1}) {
                const std::string text = m_conv.IntToCstringConVirgola(value, numDec, comma);
                EXPECT_EQ(m_conv.CtringVirgolaToInt(text, numDec), value) << text;
            }
        }
        // The unsigned writer is fed only values that are non-negative as ints.
        if (value >= 0) {
            const std::string text = m_conv.UintToCstringConVirgola(value, 2, 1);
            EXPECT_EQ(m_conv.CtringVirgolaToInt(text, 2), value) << text;
        }
    }
}

using BitOperations = ConvTest;

// The buffer is one big-endian bit string: shifting left moves the top bit of byte i+1 into the
// bottom of byte i and drops the top of byte 0, so 01 80 becomes 03 00; shifting right does the
// reverse, with a zero entering at the top.
TEST_F(BitOperations, SingleShiftsCarryBitsAcrossBytes) {
    const struct {
        Bytes input;
        Bytes left;
        Bytes right;
    } cases[] = {
        {{0x80, 0x01}, {0x00, 0x02}, {0x40, 0x00}},
        {{0x01, 0x80}, {0x03, 0x00}, {0x00, 0xC0}},
        {{0xFF}, {0xFE}, {0x7F}},
        {{0x55, 0xAA, 0x81}, {0xAB, 0x55, 0x02}, {0x2A, 0xD5, 0x40}},
    };
    for (const auto& c : cases) {
        Bytes left = c.input;
        m_conv.ShiftBufferLeft(left.data(), static_cast<int>(left.size()));
        EXPECT_EQ(left, c.left);
        Bytes right = c.input;
        m_conv.ShiftBufferRight(right.data(), static_cast<int>(right.size()));
        EXPECT_EQ(right, c.right);
    }
}

// N-shifts must match that many single shifts: 40 or more clears the 40-bit buffer, and a negative
// count, like 0, leaves it unchanged because the reference loop runs no times.
TEST_F(BitOperations, RepeatedShiftsEqualThatManySingleShifts) {
    const Bytes input = {0xDE, 0xAD, 0xBE, 0xEF, 0x01};
    const int size = static_cast<int>(input.size());
    for (int count : {-3, 0, 1, 7, 8, 9, 17, 39, 40, 41, 1000}) {
        Bytes expectedLeft = input;
        Bytes expectedRight = input;
        for (int i = 0; i < count; ++i) {
            m_conv.ShiftBufferLeft(expectedLeft.data(), size);
            m_conv.ShiftBufferRight(expectedRight.data(), size);
        }
        Bytes left = input;
        m_conv.NShiftBufferLeft(left.data(), size, count);
        EXPECT_EQ(left, expectedLeft) << count;
        Bytes right = input;
        m_conv.NShiftBufferRight(right.data(), size, count);
        EXPECT_EQ(right, expectedRight) << count;
    }
    ExpectNoBox();
}

// Rotations take the count modulo 8, so 9 acts as 1 and 8 as 0, while a negative count leaves the
// byte unchanged; 0x81 rotated left by 1 wraps its top bit to give 0x03.
TEST_F(BitOperations, ByteRotations) {
    const struct {
        unsigned char byte;
        int count;
        unsigned char left;
        unsigned char right;
    } cases[] = {
        {0x81, 1, 0x03, 0xC0}, {0x81, 0, 0x81, 0x81}, {0x81, -2, 0x81, 0x81},
        {0x81, 8, 0x81, 0x81}, {0x81, 3, 0x0C, 0x30}, {0x81, 9, 0x03, 0xC0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_conv.ByteRotateSx(c.byte, c.count), c.left) << c.count;
        EXPECT_EQ(m_conv.ByteRotateDx(c.byte, c.count), c.right) << c.count;
    }
}

// Only the first n bytes are reversed, in place, and the start of the buffer is returned; the
// fifth byte is untouched.
TEST_F(BitOperations, ReversingBytesInPlace) {
    Bytes data = {1, 2, 3, 4, 5};
    EXPECT_EQ(m_conv.ReversBytes(data.data(), 4), data.data());
    EXPECT_EQ(data, (Bytes{4, 3, 2, 1, 5}));
}

// InitVector writes n - 1 '0' characters then a zero byte, InitNullVector zeros n bytes; both
// return 1 and leave the byte after untouched.
TEST_F(BitOperations, PreparedVectors) {
    Bytes data(5, 0xAA);
    EXPECT_EQ(m_conv.InitVector(data.data(), 4), 1);
    EXPECT_EQ(data, (Bytes{'0', '0', '0', 0, 0xAA}));
    EXPECT_EQ(m_conv.InitNullVector(data.data(), 3), 1);
    EXPECT_EQ(data, (Bytes{0, 0, 0, 0, 0xAA}));
}

using Scrambling = ConvTest;

TEST_F(Scrambling, TextsComplementThenRotateByTheirPosition) {
    // 'A' 0x41 -> BE at index 0; 'B' 0x42 -> BD rotated left by 1 -> 7B.
    EXPECT_EQ(m_conv.CodeCString("AB"), "\xBE\x7B");
    EXPECT_EQ(m_conv.DeCodeCString("\xBE\x7B"), "AB");

    // All 256 byte values, embedded zeros included, must survive the round trip at the same
    // length.
    std::string every;
    for (int i = 0; i < 256; ++i) every += static_cast<char>(i);
    every += every.substr(3, 11);  // positions past 255 rotate by index modulo 8 too
    const std::string coded = m_conv.CodeCString(every);
    EXPECT_EQ(coded.size(), every.size());
    // At least one byte changes, so coding is not the identity.
    EXPECT_NE(coded, every);
    EXPECT_EQ(m_conv.DeCodeCString(coded), every);
}

namespace {

// Reaches the protected byte scrambling as the upgrade-file classes do.
class GsiScrambler : public CConversioni {
  public:
    unsigned char Critto(unsigned char byte, unsigned char key) { return CrittoGSIByte(byte, key); }
    unsigned char DeCritto(unsigned char byte, unsigned char key) {
        return DeCrittoGSIByte(byte, key);
    }
};

}  // namespace

// Critto XORs the byte with the complement of the key, 0x55 ^ 0xF0 = 0xA5, a key of 0 leaves the
// byte as is, and DeCritto inverts Critto for every key over the sampled bytes.
TEST(GsiByteScrambling, XorWithTheComplementOfANonZeroKey) {
    GsiScrambler scrambler;
    EXPECT_EQ(scrambler.Critto(0x55, 0x0F), 0xA5);
    EXPECT_EQ(scrambler.Critto(0x37, 0x00), 0x37);  // a key of 0 changes nothing
    EXPECT_EQ(scrambler.DeCritto(0x37, 0x00), 0x37);
    for (int key = 0; key < 256; ++key) {
        // Steps of 17 sample 16 byte values from 0 to 255 for each key.
        for (int byte = 0; byte < 256; byte += 17) {
            const auto k = static_cast<unsigned char>(key);
            const auto b = static_cast<unsigned char>(byte);
            EXPECT_EQ(scrambler.DeCritto(scrambler.Critto(b, k), k), b);
        }
    }
}
