/*
 * Converts between Windows-1252 bytes and UTF-8. Bytes below 0x80 and from 0xA0 to 0xFF equal
 * their code points, and 0x80 to 0x9F go through a table. The reverse direction decodes one UTF-8
 * sequence at a time. It writes '?' for a malformed sequence or a code point with no byte, and
 * clears the optional ok flag.
 */
#include "platform/Windows1252.h"

#include <array>
#include <cstdint>

namespace tm_platform {

namespace {

// Code points of 0x80..0x9F; the five holes map to the C1 controls of the same value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Decodes one UTF-8 sequence at text[pos]; returns false (and consumes one byte) when malformed.
bool DecodeUtf8(std::string_view text, std::size_t& pos, char32_t& code) {
    // The caller guarantees that pos is below text.size().
    const auto lead = static_cast<unsigned char>(text[pos]);
    int length = 0;
    if (lead < 0x80) {
        code = lead;
        length = 1;
    } else if ((lead & 0xE0) == 0xC0) {
        code = lead & 0x1F;
        length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        code = lead & 0x0F;
        length = 3;
    } else if ((lead & 0xF8) == 0xF0) {
        code = lead & 0x07;
        length = 4;
    } else {
        ++pos;
        return false;
    }
    // A sequence cut off at the end of the text is malformed.
    if (pos + length > text.size()) {
        ++pos;
        return false;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead byte is consumed here. The stray continuation byte then fails on its
            // own, so each bad byte yields one '?'.
            ++pos;
            return false;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // The table is indexed by length to reject overlong forms: C0 80 decodes to 0, which is below
    // 0x80. Here pos has already moved past the whole sequence, so it becomes a single '?'.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    pos += length;
    return code >= kSmallest[length] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
}

}  // namespace

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        // U+20AC encodes as E2 82 AC.
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string Win1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else if (byte < 0xA0) {
            AppendUtf8(out, kHighControls[byte - 0x80]);
        } else {
            // Byte 0xE9 equals U+00E9 and becomes C3 A9.
            AppendUtf8(out, byte);
        }
    }
    return out;
}

std::string Utf8ToWin1252(std::string_view text, bool* ok) {
    std::string out;
    out.reserve(text.size());
    bool allConverted = true;
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t code = 0;
        if (!DecodeUtf8(text, pos, code)) {
            out += '?';
            allConverted = false;
            continue;
        }
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            out += static_cast<char>(code);
            continue;
        }
        bool found = false;
        // A linear search over 32 entries. The five holes hold their own values, so U+0081 maps
        // back to 0x81, while U+0080 is not in the table and becomes '?'.
        for (std::size_t i = 0; i < kHighControls.size(); ++i) {
            if (kHighControls[i] == code) {
                out += static_cast<char>(0x80 + i);
                found = true;
                break;
            }
        }
        if (!found) {
            out += '?';
            allConverted = false;
        }
    }
    // ok may be null when the caller does not need the flag.
    if (ok) *ok = allConverted;
    return out;
}

}  // namespace tm_platform
