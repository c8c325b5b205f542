/*
 * Builds .qm translation files in memory and checks that QmCatalog::Read loads them and that Find
 * matches on context and source text together. Qm() assembles the bytes from big-endian counts
 * (Uint32, Counted) and UTF-16BE text (Utf16Be). The refusal test truncates or corrupts such bytes
 * and expects Read to fail with an error text and leave the catalog empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/QmCatalog.h"

namespace {

struct Entry {
    std::string context;
    std::string source;
    std::u16string translation;
};

// Writes value as four bytes, most significant first: 0x00000102 becomes 00 00 01 02.
std::string Uint32(std::uint32_t value) {
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
    return out;
}

// Prefixes bytes with their count as a four-byte big-endian length, so Counted("it") is 00 00 00
// 02 followed by "it".
std::string Counted(const std::string& bytes) {
    return Uint32(bytes.size()) + bytes;
}

// Splits each UTF-16 unit into its high byte, then its low byte, so U+20AC gives 20 AC. A
// character outside the BMP such as U+1F600 is already two units in the u16string, so it gives
// four bytes.
std::string Utf16Be(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) {
        out += static_cast<char>(c >> 8);
        out += static_cast<char>(c & 0xFF);
    }
    return out;
}

const std::string kMagic("\x3C\xB8\x64\x18\xCA\xEF\x9C\x95\xCD\x21\x1C\xBF\x60\xA1\xBD\xDD", 16);

// A .qm file laid out as lrelease writes one: a language block, the hash table, the messages
// (translation, comment, source text, context, end).
std::string Qm(const std::vector<Entry>& entries) {
    std::string messages;
    for (const Entry& e : entries)
        messages += '\x03' + Counted(Utf16Be(e.translation)) + '\x08' + Counted("") + '\x06' +
                    Counted(e.source) + '\x07' + Counted(e.context) + '\x01';
    return kMagic + '\xA7' + Counted("it") + '\x42' + Counted(std::string(8, '\0')) + '\x69' +
           Counted(messages);
}

TEST(QmCatalogTest, FindsEachTranslationByContextAndSource) {
    tm_platform::QmCatalog catalog;
    std::string error;
    ASSERT_TRUE(catalog.Read(Qm({{"MainFrame", "&View", u"&Visualizza"},
                                 {"TransferStrings", "Checksum error. Operation abort!",
                                  u"Errore di checksum. Operazione annullata!"},
                                 {"PropOpzioni", "Receipt", u"Ricevuta \u20AC \U0001F600"}}),
                             &error))
        << error;
    EXPECT_EQ(catalog.Size(), 3u);
    EXPECT_EQ(catalog.Find("MainFrame", "&View"), "&Visualizza");
    EXPECT_EQ(catalog.Find("PropOpzioni", "Receipt"), "Ricevuta \u20AC \U0001F600");
    EXPECT_EQ(catalog.Find("PropOpzioni", "&View"), std::nullopt);  // another context
    // Lookup is case-sensitive: "&view" does not match "&View".
    EXPECT_EQ(catalog.Find("MainFrame", "&view"), std::nullopt);
}

TEST(QmCatalogTest, RefusesWhatIsNoTranslationFile) {
    const std::string good = Qm({{"C", "Source", u"Fonte"}});
    const std::string messagesAt = std::string(1, '\x69');
    // The last 0x69 byte of good is the tag before the messages block, since no later byte of this
    // small file has that value. blockStart + 3 keeps the tag and two of its four length bytes.
    const std::size_t blockStart = good.rfind(messagesAt);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"another file", std::string("PK\x03\x04") + std::string(40, 'x')},
        {"cut in the magic", kMagic.substr(0, 10)},
        {"cut in a block's length", good.substr(0, blockStart + 3)},
        {"a block longer than the file", kMagic + '\x69' + Uint32(0x7FFFFFFF) + "abc"},
        {"cut inside the messages", good.substr(0, good.size() - 3)},
        {"a translation of half a character",
         kMagic + '\x69' + Counted('\x03' + Counted("abc") + '\x01')},
        {"a field longer than its message",
         kMagic + '\x69' + Counted('\x06' + Uint32(1000) + "x" + '\x01')},
        {"an unknown field", kMagic + '\x69' + Counted("\x03" + Counted("") + "\x7F\x01")},
        {"a message without its end", kMagic + '\x69' + Counted('\x03' + Counted("\0a"))},
    };
    for (const auto& c : cases) {
        tm_platform::QmCatalog catalog;
        // A good file is read first, so each case also shows that a failed Read drops what the
        // catalog already held.
        ASSERT_TRUE(catalog.Read(good, nullptr));
        std::string error;
        EXPECT_FALSE(catalog.Read(c.bytes, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_EQ(catalog.Size(), 0u) << c.name;  // nothing of a bad file, nor of the last
    }
}

}  // namespace
