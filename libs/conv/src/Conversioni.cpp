/*
 * Stateless conversion helpers. They pack integers into big-endian byte runs and add bytes or
 * 16-bit words into checksums. They turn integers, floats and fixed-point decimals into text and
 * back, shift and rotate bit buffers, and scramble strings and bytes reversibly. The
 * anonymous-namespace helpers do the decimal reading, the fixed-point layout and the guess between
 * overflow and underflow. A broken precondition goes through MYThrow, which shows an assertion
 * report through the current prompt and then throws CReleaseAssertion, so a caller gets either a
 * result or that exception.
 */
#include "conv/Conversioni.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <system_error>
#include <vector>

#include "platform/Prompt.h"
#include "platform/StringTable.h"

namespace {

// kModule and kClass name the place reported by every assertion raised in this file.
const char kModule[] = "Conversioni";
const char kClass[] = "CConversioni";

// These are the six characters that isspace accepts in the C locale, tested without any locale
// lookup.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
char ToUpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Decimal reading of the C library: blanks, optional sign, digits up to the first other
// character. Out-of-range values saturate instead of wrapping.
int ReadDecimal(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The negative limit is one larger than the positive one, so "-2147483648" reads exactly as
    // INT_MIN, while "2147483648" saturates to INT_MAX.
    const long long limit = negative ? -static_cast<long long>(std::numeric_limits<int>::min())
                                     : std::numeric_limits<int>::max();
    long long magnitude = 0;
    // Example: " +42abc" skips the blank and the sign, reads 4 and then 2, stops at 'a', and
    // returns 42. An empty text or a lone sign returns 0.
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        // The clamp at each step keeps magnitude*10+9 well inside long long, however many digits
        // follow.
        if (magnitude > limit) {
            magnitude = limit;
            // keep consuming digits; the value stays saturated
        }
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

// The decimal digits of an unsigned magnitude.
std::string DecimalDigits(unsigned long long value) {
    // 32 characters hold the 20 digits of the largest unsigned long long.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// digits (no sign) written with numDec decimals; the separator goes in through
// InsertCharInToCString, which raises the assertion when numDec leaves no place for it.
std::string FixedPointText(std::string digits, bool negative, int numDec, int btVirgola) {
    // Pads on the left so at least one digit stands before the separator. Example: "5" with numDec
    // 2 becomes "005", and the separator at 3-2=1 gives "0.05" or "0,05".
    if (numDec >= static_cast<int>(digits.size())) {
        digits.insert(0, static_cast<std::size_t>(numDec) - digits.size() + 1, '0');
    }
    const int length = static_cast<int>(digits.size());
    const long long position = static_cast<long long>(length) - numDec;
    // With a zero or negative numDec the position reaches or passes the end of the digits, and it
    // is clamped to the length.
    const int insertAt = position > length ? length : static_cast<int>(position);
    std::string text = CConversioni::InsertCharInToCString(digits, btVirgola ? ',' : '.', insertAt);
    // The sign goes in after the separator, so padding zeros stand between the sign and the
    // digits: "-0,05".
    if (negative) text.insert(0, 1, '-');
    return text;
}

// Value of one hexadecimal digit; anything outside 0-9, A-E counts as 15.
int HexDigitValue(char c) {
    static const char kDigits[] = "0123456789ABCDE";
    const char* found = std::strchr(kDigits, c);
    // The '\0' test is needed because strchr also finds the terminator. For the other digits, the
    // offset in kDigits is the digit's value.
    return (c != '\0' && found != nullptr) ? static_cast<int>(found - kDigits) : 15;
}

// A text whose from_chars reading is out of range: overflow when its decimal point stands
// after a significant digit or its exponent is positive enough, else underflow.
bool LooksLikeOverflow(const char* first, const char* last) {
    // Estimates the decimal exponent of the first significant digit. intDigits counts the integer
    // digits from the first nonzero one. When there are none, leadingFractionZeros counts the
    // zeros between the point and the first nonzero digit.
    long long intDigits = 0;
    bool significant = false;
    long long leadingFractionZeros = 0;
    const char* p = first;
    for (; p != last && IsDigit(*p); ++p) {
        if (*p != '0') significant = true;
        if (significant) ++intDigits;
    }
    if (p != last && *p == '.') {
        for (++p; p != last && IsDigit(*p); ++p) {
            // Once an integer digit was significant, the fraction cannot change the estimate, so
            // the loop ends and the following while skips the rest.
            if (significant) break;
            if (*p == '0') {
                ++leadingFractionZeros;
            } else {
                significant = true;
            }
        }
        while (p != last && IsDigit(*p)) ++p;
    }
    long long exponent = 0;
    if (p != last && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negative = false;
        if (p != last && (*p == '+' || *p == '-')) negative = *p++ == '-';
        for (; p != last && IsDigit(*p); ++p)
            exponent = std::min(exponent * 10 + (*p - '0'), 100000LL);
        if (negative) exponent = -exponent;
    }
    // Examples: "1e400" gives 1+400 > 0, so overflow. "0.001e-400" gives -400-2 < 0, so underflow.
    const long long magnitude =
        intDigits > 0 ? intDigits + exponent : exponent - leadingFractionZeros;
    return magnitude > 0;
}

}  // namespace

CConversioni::~CConversioni() = default;

// ---------------------------------------------------------------- byte packing

unsigned char* CConversioni::GetIntTo4Byte(unsigned char* source, int* value) {
    // Forwards to the const overload and returns the advanced pointer as a mutable pointer, so
    // reads can be chained through a writable buffer.
    GetIntTo4Byte(static_cast<const unsigned char*>(source), value);
    return source + 4;
}

const unsigned char* CConversioni::GetIntTo4Byte(const unsigned char* source, int* value) {
    // Byte 0 is the most significant. 12 34 56 78 gives 0x12345678, and FF FF FF FE reads as -2
    // under two's complement.
    const std::uint32_t bits = (static_cast<std::uint32_t>(source[0]) << 24) |
                               (static_cast<std::uint32_t>(source[1]) << 16) |
                               (static_cast<std::uint32_t>(source[2]) << 8) | source[3];
    *value = static_cast<int>(bits);
    return source + 4;
}

// The inverse of GetIntTo4Byte: -2 becomes FF FF FF FE. The returned pointer lies just past the
// four bytes written.
unsigned char* CConversioni::Get4ByteToInt(int value, unsigned char* destination) {
    const auto bits = static_cast<std::uint32_t>(value);
    destination[0] = static_cast<unsigned char>(bits >> 24);
    destination[1] = static_cast<unsigned char>(bits >> 16);
    destination[2] = static_cast<unsigned char>(bits >> 8);
    destination[3] = static_cast<unsigned char>(bits);
    return destination + 4;
}

unsigned char* CConversioni::GetUnsignedShortTo2Byte(unsigned char* source, unsigned short* value) {
    GetUnsignedShortTo2Byte(static_cast<const unsigned char*>(source), value);
    return source + 2;
}

// The first byte is the high byte: 01 02 gives 258.
const unsigned char* CConversioni::GetUnsignedShortTo2Byte(const unsigned char* source,
                                                           unsigned short* value) {
    *value = static_cast<unsigned short>((source[0] << 8) | source[1]);
    return source + 2;
}

unsigned char* CConversioni::Get2ByteToUnsignedShort(unsigned short value,
                                                     unsigned char* destination) {
    // 258 is written as 01 02, high byte first.
    destination[0] = static_cast<unsigned char>(value >> 8);
    destination[1] = static_cast<unsigned char>(value);
    return destination + 2;
}

// ---------------------------------------------------------------- checksums

unsigned short CConversioni::GetCheckSum(const unsigned char* data, unsigned int length) {
    // Keeps the low 16 bits of the byte sum: FF FF FF adds to 765, which is 0x02FD. A wrap of the
    // 32-bit sum never changes those 16 bits.
    std::uint32_t sum = 0;
    for (unsigned int i = 0; i < length; ++i) sum += data[i];
    return static_cast<unsigned short>(sum);
}

unsigned short CConversioni::GetWordCheckSum(const unsigned char* data, int length) {
    // Bytes are paired high-first, and an odd last byte is left out. Example: 01 02 03 04 05 gives
    // 0x0102+0x0304 = 0x0406.
    if (length < 2) return 0;
    // The word counter is 16 bits wide: one call sums at most 65,535 words.
    const int words = std::min(length / 2, 0xFFFF);
    std::uint32_t sum = 0;
    for (int i = 0; i < words; ++i) {
        sum += (static_cast<std::uint32_t>(data[2 * i]) << 8) | data[2 * i + 1];
    }
    return static_cast<unsigned short>(sum);
}

// ---------------------------------------------------------------- integer and float texts

std::string CConversioni::IntToCtring(int value, int radix) {
    // A radix outside 2 to 36 gives an empty text. In radix 10, -1 gives "-1"; in radix 16 it
    // gives the bit pattern "ffffffff".
    if (radix < 2 || radix > 36) return std::string();
    char buffer[40];
    std::to_chars_result result;
    if (radix == 10) {
        result = std::to_chars(buffer, buffer + sizeof buffer, value);
    } else {
        // Other radices write the bit pattern, as the C library does.
        result =
            std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint32_t>(value), radix);
    }
    return std::string(buffer, result.ptr);
}

int CConversioni::CtringToInt(const std::string& text) {
    return ReadDecimal(text);
}

std::string CConversioni::FloatToCstring(float value, int decimals) {
    // Written in the "C" notation whatever locale the program runs in. The text buffer of this
    // conversion holds 250 characters; a longer text is cut there, so more decimals than that
    // never show.
    constexpr int kLongest = static_cast<int>(tm_platform::kMessageBufferSize) - 1;
    // A negative decimals count uses 6. The float is widened to double exactly, so 0.1f with 10
    // decimals shows "0.1000000015", the float's true value.
    const int precision = decimals < 0 ? 6 : std::min(decimals, kLongest);
    char buffer[2 * tm_platform::kMessageBufferSize];  // the widest float fits with any precision
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                      std::chars_format::fixed, precision);
    if (result.ec != std::errc()) return std::string();
    // Cuts the text at kLongest characters, however long the fixed notation came out.
    const auto length = std::min<std::ptrdiff_t>(result.ptr - buffer, kLongest);
    return std::string(buffer, static_cast<std::size_t>(length));
}

float CConversioni::CStringToFloat(const std::string& text) {
    const char* p = text.data();
    const char* last = text.data() + text.size();
    while (p != last && IsBlank(*p)) ++p;
    bool negative = false;
    if (p != last && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    std::chars_format format = std::chars_format::general;
    // from_chars in hex format takes no "0x" prefix, so the prefix is skipped here. A bare "0x"
    // stays in general format and reads as 0, stopping at 'x'.
    if (last - p > 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X') &&
        (std::isxdigit(static_cast<unsigned char>(p[2])) || p[2] == '.')) {
        format = std::chars_format::hex;
        p += 2;
    }
    // A second sign ("--1"), or nothing after the sign, gives 0; from_chars would otherwise accept
    // the extra '-'.
    if (p == last || *p == '-' || *p == '+') return 0.0f;
    double value = 0.0;
    const auto result = std::from_chars(p, last, value, format);
    if (result.ec == std::errc::invalid_argument) return 0.0f;
    // from_chars leaves value unset when out of range, so a value is chosen here. A hexadecimal
    // text out of range always gives 0.
    if (result.ec == std::errc::result_out_of_range) {
        value = (format == std::chars_format::general && LooksLikeOverflow(p, result.ptr))
                    ? HUGE_VAL
                    : 0.0;
    }
    if (negative) value = -value;
    // A double above the float maximum becomes an infinity of its sign instead of going through
    // the narrowing cast.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
        return value > 0 ? HUGE_VALF : -HUGE_VALF;
    }
    return static_cast<float>(value);
}

int CConversioni::CStrExadecByteToInt(const std::string& _exadec) {
    // Exactly two characters are required. "7f" gives 7*16+15 = 127, and "G1" gives 15*16+1 = 241,
    // because G counts as 15.
    MYThrow(_exadec.size() == 2, kModule, kClass, "CStrExadecByteToInt(CString _exadec)");
    return HexDigitValue(ToUpperAscii(_exadec[0])) * 16 + HexDigitValue(ToUpperAscii(_exadec[1]));
}

// ---------------------------------------------------------------- fixed-point numbers

int CConversioni::CtringVirgolaToInt(const std::string& _strDato, int _numDec) {
    // '.' is searched first, so a text holding both separators is read at its '.'.
    std::size_t separatorAt = _strDato.find('.');
    if (separatorAt == std::string::npos) separatorAt = _strDato.find(',');

    if (separatorAt == std::string::npos) {
        // 10^_numDec truncated to an integer; the product is taken modulo 2^32.
        std::uint64_t scale = 0;
        // A negative _numDec leaves scale at 0, so any text without a separator gives 0. With
        // _numDec 2, "12" gives 1200, and "-3" gives -300 through the modular product.
        if (_numDec >= 0) {
            scale = 1;
            for (int i = 0; i < _numDec && i < 20; ++i) scale *= 10;
        }
        const auto product =
            static_cast<std::uint64_t>(static_cast<std::int64_t>(ReadDecimal(_strDato))) * scale;
        return static_cast<int>(static_cast<std::uint32_t>(product));
    }

    const long long decimals = static_cast<long long>(_strDato.size()) - separatorAt - 1;
    // The text may not hold more decimals than _numDec: "1.234" with 2 raises the assertion.
    MYThrow(decimals <= _numDec, kModule, kClass,
            "CtringVirgolaToInt(CString _strDato, int _numDec)");

    std::string text = _strDato;
    // A digit followed by ten zeros already saturates, so more zeros would change nothing.
    const long long zeros = std::min<long long>(_numDec - decimals, 16);
    text.append(static_cast<std::size_t>(zeros), '0');
    const char separator = _strDato[separatorAt];
    text.erase(std::remove(text.begin(), text.end(), separator), text.end());
    return ReadDecimal(text);
}

std::string CConversioni::IntToCstringConVirgola(int value, int _numDec, int _btvirgola) {
    // The sign stands in front of the whole number: -5 with 2 decimals is -0,05.
    const long long wide = value;
    const bool negative = wide < 0;
    return FixedPointText(DecimalDigits(static_cast<unsigned long long>(negative ? -wide : wide)),
                          negative, _numDec, _btvirgola);
}

std::string CConversioni::UintToCstringConVirgola(unsigned int value, int _numDec, int _btvirgola) {
    // The same layout without a sign: 5 with 2 decimals and _btvirgola 0 gives "0.05".
    return FixedPointText(DecimalDigits(value), false, _numDec, _btvirgola);
}

// ---------------------------------------------------------------- bit operations

unsigned char* CConversioni::ReversBytes(unsigned char* buffer, int length) {
    if (length > 1) std::reverse(buffer, buffer + length);
    return buffer;
}

// Treats the buffer as one number with byte 0 most significant. Each byte takes the top bit of the
// next, and the last byte gets 0: 01 80 becomes 03 00. Going upward reads buffer[i+1] before it is
// changed.
int CConversioni::ShiftBufferLeft(unsigned char* buffer, int length) {
    if (length <= 0) return 1;
    for (int i = 0; i < length; ++i) {
        const bool carry = i + 1 < length && (buffer[i + 1] & 0x80) != 0;
        buffer[i] = static_cast<unsigned char>((buffer[i] << 1) | (carry ? 1 : 0));
    }
    return 1;
}

// Each byte takes bit 0 of the previous byte, and the first byte gets 0: 01 80 becomes 00 C0.
// Going downward reads buffer[i-1] before it is changed.
int CConversioni::ShiftBufferRight(unsigned char* buffer, int length) {
    if (length <= 0) return 1;
    for (int i = length - 1; i >= 0; --i) {
        const bool carry = i > 0 && (buffer[i - 1] & 0x01) != 0;
        buffer[i] = static_cast<unsigned char>((buffer[i] >> 1) | (carry ? 0x80 : 0));
    }
    return 1;
}

namespace {

// Shifts a copy of the buffer by count bits and writes it back; the buffer stays as it was
// when the copy cannot be made.
template <typename Shift>
int ShiftThroughCopy(unsigned char* buffer, int numByte, int count, const char* function,
                     Shift shift) {
    // A zero or negative size or count leaves the buffer untouched.
    if (numByte <= 0 || count <= 0) return 1;
    std::vector<unsigned char> copy;
    try {
        copy.assign(buffer, buffer + numByte);
    } catch (const std::bad_alloc&) {
        // The assertion throws, so a failed copy never reaches the write-back and the buffer keeps
        // its bytes.
        CConversioni::ReleaseAssertionFailed(kModule, kClass, function);
    }
    // Past the buffer's width every bit has left it; further shifts change nothing.
    const long long width = static_cast<long long>(numByte) * 8;
    const long long shifts = std::min<long long>(count, width);
    // Example: 2 bytes shifted by 12 split into 1 whole byte and 4 bits. A count of 16 or more on
    // that buffer clears it.
    const int bytes = static_cast<int>(shifts / 8);
    const int bits = static_cast<int>(shifts % 8);
    shift(copy.data(), numByte, bytes, bits);
    std::copy(copy.begin(), copy.end(), buffer);
    return 1;
}

}  // namespace

int CConversioni::NShiftBufferLeft(unsigned char* pBuffer, int numByte, int numShiftLeft) {
    return ShiftThroughCopy(
        pBuffer, numByte, numShiftLeft,
        "NShiftBufferLeft(unsigned char* pBuffer, int numByte, int numShiftLeft)",
        [](unsigned char* data, int size, int bytes, int bits) {
            for (int i = 0; i < size; ++i) {
                // Each output byte is byte i+bytes shifted up, filled with the top bits of the
                // byte after it; positions past the end read 0. Example: 12 34 shifted left by 4
                // gives 23 40.
                const int from = i + bytes;
                const unsigned high = from < size ? data[from] : 0;
                const unsigned low = from + 1 < size ? data[from + 1] : 0;
                data[i] = static_cast<unsigned char>(
                    bits == 0 ? high : (high << bits) | (low >> (8 - bits)));
            }
        });
}

int CConversioni::NShiftBufferRight(unsigned char* pBuffer, int numByte, int numShiftRight) {
    return ShiftThroughCopy(
        pBuffer, numByte, numShiftRight,
        "NShiftBufferRight(unsigned char* pBuffer, int numByte, int numShiftRight)",
        [](unsigned char* data, int size, int bytes, int bits) {
            for (int i = size - 1; i >= 0; --i) {
                // The mirror of the left shift, walked downward so only unwritten positions are
                // read. Example: 12 34 shifted right by 4 gives 01 23.
                const int from = i - bytes;
                const unsigned low = from >= 0 ? data[from] : 0;
                const unsigned high = from - 1 >= 0 ? data[from - 1] : 0;
                data[i] = static_cast<unsigned char>(
                    bits == 0 ? low : (low >> bits) | (high << (8 - bits)));
            }
        });
}

unsigned char CConversioni::ByteRotateSx(unsigned char byte, int count) {
    if (count <= 0) return byte;
    // Only count modulo 8 matters: rotating 0x81 left by 1 or by 9 gives 0x03.
    const int n = count % 8;
    if (n == 0) return byte;
    return static_cast<unsigned char>((byte << n) | (byte >> (8 - n)));
}

unsigned char CConversioni::ByteRotateDx(unsigned char byte, int count) {
    if (count <= 0) return byte;
    // Rotating 0x81 right by 1 gives 0xC0; a count of 8 or 0 returns the byte unchanged.
    const int n = count % 8;
    if (n == 0) return byte;
    return static_cast<unsigned char>((byte >> n) | (byte << (8 - n)));
}

// ---------------------------------------------------------------- buffer preparation

int CConversioni::InitVector(unsigned char* buffer, unsigned int length) {
    if (length == 0) return 1;
    // Fills with the character '0' and ends with a terminator: length 4 gives "000" followed by a
    // 0 byte.
    std::memset(buffer, '0', length - 1);
    buffer[length - 1] = 0;
    return 1;
}

int CConversioni::InitNullVector(unsigned char* buffer, unsigned int length) {
    if (length > 0) std::memset(buffer, 0, length);
    return 1;
}

// ---------------------------------------------------------------- scrambling

std::string CConversioni::CodeCString(const std::string& text) {
    std::string result = text;
    // Each byte is complemented, then rotated left by its position modulo 8. Example: 'A' (0x41)
    // at position 1 becomes 0xBE and then 0x7D. The result may hold any byte, including 0.
    for (std::size_t i = 0; i < result.size(); ++i) {
        const auto complemented =
            static_cast<unsigned char>(~static_cast<unsigned char>(result[i]));
        result[i] = static_cast<char>(ByteRotateSx(complemented, static_cast<int>(i % 8)));
    }
    return result;
}

std::string CConversioni::DeCodeCString(const std::string& text) {
    std::string result = text;
    // Undoes CodeCString step by step in reverse order: 0x7D at position 1 rotates right to 0xBE,
    // and the complement gives back 0x41.
    for (std::size_t i = 0; i < result.size(); ++i) {
        const unsigned char rotated =
            ByteRotateDx(static_cast<unsigned char>(result[i]), static_cast<int>(i % 8));
        result[i] = static_cast<char>(static_cast<unsigned char>(~rotated));
    }
    return result;
}

// A key of 0 leaves the byte as it is; the function is its own inverse.
unsigned char CConversioni::CrittoGSIByte(unsigned char byte, unsigned char key) {
    if (key == 0) return byte;
    // XORs with the complement of the key: key 0xF0 flips the low nibble, so 0x12 becomes 0x1D,
    // and a second pass restores 0x12.
    return static_cast<unsigned char>(byte ^ static_cast<unsigned char>(~key));
}

unsigned char CConversioni::DeCrittoGSIByte(unsigned char byte, unsigned char key) {
    return CConversioni::CrittoGSIByte(byte, key);
}

// ---------------------------------------------------------------- release assertion

int CConversioni::MYThrow(int condition, const std::string& module, const std::string& className,
                          const std::string& function) {
    // Returns 1 when the condition holds. Otherwise ReleaseAssertionFailed throws, so control
    // never comes back here.
    if (condition) return 1;
    ReleaseAssertionFailed(module, className, function);
}

void CConversioni::ReleaseAssertionFailed(const std::string& module, const std::string& className,
                                          const std::string& function) {
    tm_platform::AssertionReport report;
    report.module = module;
    report.className = className;
    report.function = function;
    // The report is shown before the throw, so it appears whatever the catching boundary does with
    // the exception.
    tm_platform::CurrentPrompt().ShowAssertionReport(report);
    throw CReleaseAssertion(module, className, function);
}
