/*
 * Loads a Qt translation file into a lookup of translated text by context and source text.
 * ReadFile checks the file's size, reads the file whole and passes the bytes to Read. Read checks
 * the leading kMagic bytes, walks the file's blocks with a bounds-checked Cursor and parses only
 * the messages block, field by field. Each message's first translation is converted from UTF-16BE
 * to UTF-8 and stored under its raw context and source bytes, and Find looks up a pair afterwards.
 * A failed Read leaves the lookup empty.
 */
#include "platform/QmCatalog.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "platform/Windows1252.h"

namespace tm_platform {

namespace {

// The file must begin with these 16 bytes; Read compares them before it parses anything else.
constexpr std::array<unsigned char, 16> kMagic{0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                                               0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD};
// The file's blocks and the fields of a message, as Qt's translator writes them.
constexpr unsigned char kBlockMessages = 0x69;
constexpr unsigned char kTagEnd = 1;
constexpr unsigned char kTagSourceText16 = 2;
constexpr unsigned char kTagTranslation = 3;
constexpr unsigned char kTagContext16 = 4;
constexpr unsigned char kTagObsolete1 = 5;
constexpr unsigned char kTagSourceText = 6;
constexpr unsigned char kTagContext = 7;
constexpr unsigned char kTagComment = 8;
// A length of all ones marks a null field rather than a count, so Counted never hands it on to
// Bytes.
constexpr std::uint32_t kNullLength = 0xFFFFFFFF;
// A file far larger than any translation of the program is refused before it is read.
constexpr std::uintmax_t kMaxFileBytes = 16u * 1024 * 1024;

// Reads big-endian numbers and counted fields, never past the end.
class Cursor {
  public:
    explicit Cursor(std::string_view bytes) : m_bytes(bytes) {}
    bool AtEnd() const { return m_at == m_bytes.size(); }
    bool Byte(unsigned char& value) {
        if (m_at >= m_bytes.size()) return false;
        value = static_cast<unsigned char>(m_bytes[m_at++]);
        return true;
    }
    bool Uint32(std::uint32_t& value) {
        // Comparing the bytes left, instead of adding 4 to m_at, cannot wrap, because m_at never
        // passes the size. Bytes 00 00 01 02 read as 258.
        if (m_bytes.size() - m_at < 4) return false;
        value = 0;
        for (int k = 0; k < 4; ++k)
            value = (value << 8) | static_cast<unsigned char>(m_bytes[m_at++]);
        return true;
    }
    bool Bytes(std::size_t count, std::string_view& out) {
        // A failed read leaves both m_at and out unchanged, so no partial field is seen.
        if (m_bytes.size() - m_at < count) return false;
        out = m_bytes.substr(m_at, count);
        m_at += count;
        return true;
    }
    // A field of a length and as many bytes; a null field (length 0xFFFFFFFF) is empty.
    bool Counted(std::string_view& out) {
        std::uint32_t length = 0;
        if (!Uint32(length)) return false;
        if (length == kNullLength) {
            out = {};
            return true;
        }
        return Bytes(length, out);
    }

  private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

// UTF-16 big-endian to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16BeToUtf8(std::string_view bytes) {
    std::string out;
    // An odd last byte would be dropped, but Read refuses odd translations before they reach this
    // function.
    const std::size_t units = bytes.size() / 2;
    auto unit = [&](std::size_t k) {
        return static_cast<char16_t>((static_cast<unsigned char>(bytes[2 * k]) << 8) |
                                     static_cast<unsigned char>(bytes[2 * k + 1]));
    };
    for (std::size_t k = 0; k < units; ++k) {
        const char16_t high = unit(k);
        // A high surrogate pairs only with a low surrogate that follows it: D83D DE00 gives
        // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (high >= 0xD800 && high < 0xDC00 && k + 1 < units) {
            const char16_t low = unit(k + 1);
            if (low >= 0xDC00 && low < 0xE000) {
                AppendUtf8(out, 0x10000 + ((char32_t(high) - 0xD800) << 10) + (low - 0xDC00));
                ++k;
                continue;
            }
        }
        // An unpaired surrogate becomes U+FFFD, whether it is a high one at the end or a low one
        // on its own; every other unit is a code point as it stands.
        AppendUtf8(out, (high >= 0xD800 && high < 0xE000) ? char32_t(0xFFFD) : char32_t(high));
    }
    return out;
}

}  // namespace

// Replaces the lookup with the messages in bytes. On any error it empties the lookup, sets *error
// when error is non-null and returns false.
bool QmCatalog::Read(std::string_view bytes, std::string* error) {
    auto fail = [&](const char* reason) {
        m_texts.clear();
        if (error) *error = reason;
        return false;
    };
    // Cleared first, so the texts of an earlier file never mix with this one.
    m_texts.clear();
    if (bytes.size() < kMagic.size() ||
        !std::equal(kMagic.begin(), kMagic.end(), bytes.begin(),
                    [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); }))
        return fail("not a translation file");
    // After the magic comes a run of blocks, each a tag byte and a counted body; a block other
    // than the messages block is skipped whole.
    Cursor file(bytes.substr(kMagic.size()));
    while (!file.AtEnd()) {
        unsigned char block = 0;
        std::string_view data;
        if (!file.Byte(block) || !file.Counted(data)) return fail("a block runs past the end");
        if (block != kBlockMessages) continue;
        Cursor messages(data);
        std::string_view translation, source, context;
        // Fields build up one message until kTagEnd stores it; a message without a translation is
        // dropped when it ends.
        bool hasTranslation = false;
        while (!messages.AtEnd()) {
            unsigned char tag = 0;
            std::string_view field;
            if (!messages.Byte(tag)) return fail("a message runs past the end");
            switch (tag) {
                case kTagEnd:
                    // Only the first of a message's plural forms is kept.
                    if (hasTranslation)
                        m_texts.emplace(std::make_pair(std::string(context), std::string(source)),
                                        Utf16BeToUtf8(translation));
                    // Reset so that the next message does not inherit this one's context or
                    // source.
                    translation = source = context = {};
                    hasTranslation = false;
                    continue;
                case kTagTranslation:
                    if (!messages.Counted(field)) return fail("a translation runs past the end");
                    // UTF-16 needs whole two-byte units, so an odd length is refused here rather
                    // than trimmed later.
                    if (field.size() % 2 != 0) return fail("a translation has half a character");
                    if (!hasTranslation) translation = field;
                    hasTranslation = true;
                    continue;
                case kTagObsolete1: {
                    // This field is a bare four-byte number, not a counted field, so it is read as
                    // one to keep the cursor aligned.
                    std::uint32_t ignored = 0;
                    if (!messages.Uint32(ignored)) return fail("a message runs past the end");
                    continue;
                }
                case kTagSourceText16:
                case kTagContext16:
                case kTagComment:
                    // These fields are read and thrown away; only the plain source text and the
                    // context form the key.
                    if (!messages.Counted(field)) return fail("a message runs past the end");
                    continue;
                case kTagSourceText:
                    if (!messages.Counted(source)) return fail("a source text runs past the end");
                    continue;
                case kTagContext:
                    if (!messages.Counted(context)) return fail("a context runs past the end");
                    continue;
                // A field with an unknown tag cannot be skipped, because its length is not known.
                default:
                    return fail("a message has an unknown field");
            }
        }
        // A translation seen after the last kTagEnd means the block was cut short; a trailing
        // message without a translation is dropped without error.
        if (hasTranslation) return fail("the last message has no end");
    }
    return true;
}

bool QmCatalog::ReadFile(const std::filesystem::path& path, std::string* error) {
    std::error_code problem;
    // The size is checked before reading, so an oversized file is never loaded; a missing path
    // fails here with the system's message.
    const std::uintmax_t size = std::filesystem::file_size(path, problem);
    if (problem) {
        if (error) *error = problem.message();
        return false;
    }
    if (size > kMaxFileBytes) {
        if (error) *error = "too large for a translation file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A stream that failed, for example because the file could not be opened, reports an error
    // here; reaching the end alone does not.
    if (!in.good() && !in.eof()) {
        if (error) *error = "cannot be read";
        return false;
    }
    return Read(bytes, error);
}

std::optional<std::string> QmCatalog::Find(const std::string& context,
                                           const std::string& source) const {
    // Both strings must match the stored raw bytes exactly; a hit returns a copy of the
    // translation.
    const auto found = m_texts.find({context, source});
    if (found == m_texts.end()) return std::nullopt;
    return found->second;
}

}  // namespace tm_platform
