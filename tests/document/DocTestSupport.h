/*
 * Gives the document tests a throwaway installation, scripted answers, a recording prompt and a
 * fixed clock, all held by DocFixture. DocFixture's members are built in declaration order, so the
 * install and its environment variables exist before the settings, prompt and clock are set up.
 * KxnWalk reads a saved .kxn buffer by its own description of the layout and records each field's
 * name, offset and size, so a test can find a field by name. Splice, LE32 and ShortText then build
 * the bytes that hostile-input tests put in place of a walked field.
 */
#pragma once
// An installation directory, scripted answers, plain settings and a fixed clock for the tests
// of the whole document, and a walker that lists the fields of a .kxn file by its layout.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/DocumentQuestions.h"
#include "document/PlainDocumentSettings.h"
#include "document/TillmateDoc.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"

namespace doctest {

namespace fs = std::filesystem;

// 2024-03-05 14:07:30 UTC.
inline constexpr std::time_t kNow = 1709647650;

// A fresh installation directory (CfgFile with the shipped configuration files, DebugFile) and
// a data directory, both unique to this process, removed at the end.
class TestInstall {
  public:
    // The process id and a random number together keep parallel test processes, and repeated
    // fixtures in one process, from sharing a root.
    TestInstall() {
        std::random_device random;
        m_root = fs::temp_directory_path() /
                 ("tillmate-doc-" + std::to_string(getpid()) + "-" + std::to_string(random()));
        fs::create_directories(m_root / "app" / "CfgFile");
        fs::create_directories(m_root / "app" / "DebugFile");
        fs::create_directories(m_root / "data");
        // TILLMATE_CFG_DIR must be defined when compiling; copy_file throws if a source file is
        // missing or the target already exists.
        const fs::path cfg = TILLMATE_CFG_DIR;
        for (const char* name : {"Kx400.cfg", "Kx400EspPor.cfg"}) {
            fs::copy_file(cfg / name, m_root / "app" / "CfgFile" / name);
        }
        // setenv with overwrite 1 replaces any earlier value process-wide, so each fixture points
        // the data directory at its own root.
        setenv("TILLMATE_DATA_DIR", (m_root / "data").c_str(), 1);
        // With TZ set to UTC and tzset called, local-time conversions of kNow give the same fields
        // as UTC.
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~TestInstall() {
        // The error_code overload keeps remove_all from throwing out of the destructor when the
        // tree is already gone or cannot be removed.
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }
    // Copying is deleted so that only one object removes the root.
    TestInstall(const TestInstall&) = delete;
    TestInstall& operator=(const TestInstall&) = delete;

    // Ends with a slash because callers append file names directly, as Env does for the log file.
    std::string AppDir() const { return (m_root / "app").string() + "/"; }
    fs::path Root() const { return m_root; }
    fs::path File(const std::string& name) const { return m_root / name; }

  private:
    fs::path m_root;
};

// Answers the document's questions from public fields the test sets, and records how often the
// nationality was asked and which nationality code came with the currency question.
class ScriptedQuestions : public IDocumentQuestions {
  public:
    std::string AskNationality() override {
        ++nationalityAsked;
        return nationality;
    }
    CurrencyChoice AskCurrency(int nCodNazionalita) override {
        askedCurrencyFor = nCodNazionalita;
        return currency;
    }
    std::optional<std::string> AskDumpPassword() override { return password; }

    std::string nationality = "ITALY";
    CurrencyChoice currency;
    std::optional<std::string> password;
    int nationalityAsked = 0;
    int askedCurrencyFor = 0;
};

// The install, the settings, a recording prompt and a fixed clock.
class DocFixture : public ::testing::Test {
  protected:
    // The clock is set in the body, after every member including scopedClock exists, so any
    // document a test builds sees kNow.
    DocFixture() { clock.SetWallTime(std::chrono::system_clock::from_time_t(kNow)); }

    // Built fresh on each call; hWndMain and pSettings point at fixture members, so the
    // environment is valid only while the fixture lives.
    DocumentEnvironment Env() {
        DocumentEnvironment env;
        env.strDirApp = install.AppDir();
        env.strLogFile = install.AppDir() + "Kx400log.log";
        env.hWndMain = &owner;
        env.pSettings = &settings;
        return env;
    }
    // The nationality answer must be in place before New runs, since New is handed the questions
    // object.
    std::unique_ptr<CTillmateDoc> NewDoc(const std::string& nationality) {
        questions.nationality = nationality;
        return CTillmateDoc::New(Env(), questions);
    }
    // Keeps the text of ordinary prompts only, skipping assertion reports, in the order they were
    // shown.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& entry : prompt.Entries()) {
            if (!entry.isAssertionReport) texts.push_back(entry.request.text);
        }
        return texts;
    }

    // Declared first, so its constructor sets the data directory and time zone before the other
    // members are built, and its destructor removes the root after they are gone.
    TestInstall install;
    int owner = 0;  // stands for the main window
    PlainDocumentSettings settings;
    ScriptedQuestions questions;
    tm_platform::RecordingPrompt prompt;
    // ScopedPrompt and ScopedClock come after what they refer to, so they are built after it and
    // destroyed before it.
    tm_platform::ScopedPrompt scopedPrompt{prompt};
    tm_platform::ManualClock clock;
    tm_platform::ScopedClock scopedClock{clock};
};

inline std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
}

inline void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    // trunc drops any earlier contents, so a shorter patched file leaves no old tail behind.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// Copies the object representation, sizeof value bytes with any padding, in the machine's byte
// order.
template <typename T>
std::vector<std::uint8_t> AsBytes(const T& value) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
    return std::vector<std::uint8_t>(p, p + sizeof value);
}

// Stops at the first zero byte, or takes all N bytes when the field has none, so a full field
// without a terminator is still read.
template <std::size_t N>
std::string FieldText(const unsigned char (&field)[N]) {
    return std::string(reinterpret_cast<const char*>(field),
                       strnlen(reinterpret_cast<const char*>(field), N));
}

// ---- The .kxn layout, walked field by field as its description lists it, independently of
// the program's reader: every field with its name, offset and size.
struct Item {
    std::string name;
    std::size_t offset = 0;
    std::size_t size = 0;
};

// The walk runs entirely in the constructor; afterwards Items lists every field in file order and
// End gives the offset just past the last one. The bytes are held by reference and must outlive
// the walk. A field that would run past the end throws runtime_error out of the constructor.
class KxnWalk {
  public:
    KxnWalk(const std::vector<std::uint8_t>& bytes, bool clipboard = false) : m_bytes(bytes) {
        // These first fields steer the rest: the nationality decides group A, the image flag
        // whether index and image follow, and the version gives v.
        const std::string nationality = Text("nationality");
        const bool groupA =
            nationality == "ITALY" || nationality == "ENGLISH" || nationality == "SWEDISH";
        const int flag = I32("imageFlag");
        std::string version = Text("version");
        // Dots are dropped before atoi, so "1.5" gives 15 and "2.2" gives 22; every later check
        // compares v with such two-digit numbers.
        std::string digits;
        for (char c : version) {
            if (c != '.') digits += c;
        }
        const int v = std::atoi(digits.c_str());
        for (const char* name : {"coverNationality", "coverFile", "creationDate", "creationTime",
                                 "saveDate", "saveTime", "note"}) {
            Text(name);
        }
        I32("imageFlagCopy");
        I32("imageSize");
        I32("indexSize");
        Table("VAT", [&](const std::string& r) {
            Text(r + ".description");
            Text(r + ".rate");
        });
        Table("departments", [&](const std::string& r) {
            for (const char* f :
                 {".description1", ".description2", ".price1", ".price2", ".maxAmount"}) {
                Text(r + f);
            }
            U8(r + ".vat1");
            U8(r + ".vat2");
            U8(r + ".singleBeat");
        });
        Table("PLU", [&](const std::string& r) {
            Text(r + ".description");
            Text(r + ".price");
            U8(r + ".department");
            U8(r + ".singleBeat");
        });
        Table("operators", [&](const std::string& r) { Text(r + ".name"); });
        Table("clients", [&](const std::string& r) {
            Text(r + ".companyHead");
            Text(r + ".address");
            Text(r + ".fiscalCode");
            I32(r + ".balance");
            U8(r + ".vatCode");
        });
        // Societies and the ticket-day fields exist only from 2.2 and only for the group A
        // nationalities; an ENGLISH 1.5 file has none of them.
        if (v >= 22 && groupA) {
            Table("societies", [&](const std::string& r) {
                for (const char* f : {".societyHead", ".address", ".fiscalCode", ".discount"}) {
                    Text(r + f);
                }
            });
            I16("ticketDay.vat");
            Text("ticketDay.parcelling");
        }
        Table("modifiers", [&](const std::string& r) {
            Text(r + ".description");
            Text(r + ".value");
        });
        Table("conventions", [&](const std::string& r) {
            Text(r + ".description");
            // Convention records grow with the version: a value from 21, a society from 22.
            if (v >= 21) I32(r + ".value");
            if (v >= 22) U8(r + ".society");
        });
        Text("option.password");
        for (int i = 1; i <= 5; ++i) I16("option.form" + std::to_string(i));
        if (v >= 11) {
            I16("option.form6");
            I16("option.form7");
        }
        I16("option.rounding");
        I16("option.machineNumber");
        for (int b = 28; b <= 42; ++b) U8("option.byte" + std::to_string(b));
        if (v >= 14 && groupA) {
            U8("option.byte43");
            U8("option.byte44");
        }
        if (v >= 14) U8("option.byte45");
        if (v >= 21) Text("option.scrolledMessage");
        if (v >= 22 && groupA) {
            U8("option.byte86");
            U8("option.byte87");
        }
        for (int i = 0; i < 15; ++i) Text("heading" + std::to_string(i));
        if (v >= 11) {
            U8("euro.flag");
            I32("euro.exchange");
        }
        // For the clipboard the invoice block starts at version 2.0, for a file at 2.2; its size
        // comes first and gives the length of the raw bytes after the counter.
        if ((clipboard ? v >= 20 : v >= 22) && groupA) {
            const int size = I32("invoice.size");
            I16("invoice.counter");
            Raw("invoice.bytes", static_cast<std::size_t>(size));
        }
        // With the image flag zero the layout ends after the euro fields; otherwise index and
        // image follow, each size read before Raw uses it.
        if (flag != 0) {
            Raw("index.bytes", static_cast<std::size_t>(I32("index.size")));
            Raw("image.bytes", static_cast<std::size_t>(I32("image.size")));
            if (v >= 11) I32("messageOffset");
        }
    }

    const std::vector<Item>& Items() const { return m_items; }
    // One past the last walked byte; equal to the buffer size when the layout covers the whole
    // file.
    std::size_t End() const { return m_pos; }
    bool Has(const std::string& name) const { return Find(name) != nullptr; }
    const Item& At(const std::string& name) const {
        const Item* item = Find(name);
        // Naming the field lets a test that asks for an absent field fail with that name instead
        // of dereferencing null.
        if (item == nullptr) throw std::runtime_error("no field " + name);
        return *item;
    }
    std::int32_t ValueI32(const std::string& name) const {
        const Item& item = At(name);
        std::uint32_t value = 0;
        // Reads the four stored bytes little-endian: 01 02 00 00 gives 513 and FF FF FF FF gives
        // -1; at() checks the range.
        for (int i = 3; i >= 0; --i) value = value << 8 | m_bytes.at(item.offset + i);
        return static_cast<std::int32_t>(value);
    }
    // Names that begin with prefix, in file order.
    std::vector<std::string> NamesStarting(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const Item& item : m_items) {
            // rfind starting at 0 can only match at the start, so this is a prefix test.
            if (item.name.rfind(prefix, 0) == 0) names.push_back(item.name);
        }
        return names;
    }

  private:
    // Linear search for the first match; table records carry their index in the name, so names do
    // not repeat.
    const Item* Find(const std::string& name) const {
        for (const Item& item : m_items) {
            if (item.name == name) return &item;
        }
        return nullptr;
    }
    std::uint64_t Number(const std::string& name, std::size_t size) {
        Need(size);
        std::uint64_t value = 0;
        // Little-endian over size bytes, highest first: 34 12 with size 2 gives 0x1234. The field
        // is recorded at its start before m_pos moves on.
        for (std::size_t i = size; i-- > 0;) value = value << 8 | m_bytes[m_pos + i];
        m_items.push_back({name, m_pos, size});
        m_pos += size;
        return value;
    }
    void Need(std::size_t size) const {
        // Checked before any byte is touched, so a cut file raises runtime_error rather than
        // reading past the buffer.
        if (m_pos + size > m_bytes.size()) throw std::runtime_error("layout runs past the end");
    }
    // I32 is sign-extended through int32_t; I16 and U8 give unsigned values, 0 to 65535 and 0 to
    // 255.
    int I32(const std::string& name) { return static_cast<std::int32_t>(Number(name, 4)); }
    int I16(const std::string& name) { return static_cast<int>(Number(name, 2)); }
    int U8(const std::string& name) { return static_cast<int>(Number(name, 1)); }
    void Raw(const std::string& name, std::size_t size) {
        Need(size);
        m_items.push_back({name, m_pos, size});
        m_pos += size;
    }
    // A text is a length byte and that many characters; a length byte 0xFF means the real length
    // follows in two little-endian bytes. Example: 05 then "Hello" is an item of 6 bytes; FF 2C 01
    // then 300 characters is an item of 303. The item spans the prefix too, so Splice replaces the
    // whole text.
    std::string Text(const std::string& name) {
        const std::size_t start = m_pos;
        Need(1);
        std::size_t length = m_bytes[m_pos++];
        if (length == 0xFF) {
            Need(2);
            length = m_bytes[m_pos] | m_bytes[m_pos + 1] << 8;
            m_pos += 2;
        }
        Need(length);
        std::string text(reinterpret_cast<const char*>(m_bytes.data() + m_pos), length);
        m_pos += length;
        m_items.push_back({name, start, m_pos - start});
        return text;
    }
    template <typename Record>
    void Table(const std::string& name, Record record) {
        // A count of zero or less reads no records; a count too large for the data ends in Need's
        // exception.
        const int count = I32(name + ".count");
        for (int i = 0; i < count; ++i) record(name + "[" + std::to_string(i) + "]");
    }

    const std::vector<std::uint8_t>& m_bytes;
    std::size_t m_pos = 0;
    std::vector<Item> m_items;
};

// The bytes with the field replaced by replacement.
inline std::vector<std::uint8_t> Splice(const std::vector<std::uint8_t>& bytes, const Item& item,
                                        const std::vector<std::uint8_t>& replacement) {
    std::vector<std::uint8_t> out(bytes.begin(),
                                  bytes.begin() + static_cast<std::ptrdiff_t>(item.offset));
    out.insert(out.end(), replacement.begin(), replacement.end());
    out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(item.offset + item.size),
               bytes.end());
    return out;
}

inline std::vector<std::uint8_t> LE32(std::int32_t value) {
    // Two's complement, little-endian: -1 gives FF FF FF FF, 513 gives 01 02 00 00.
    const auto v = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
}

inline std::vector<std::uint8_t> ShortText(const std::string& text) {
    // The length is cast to one byte, so only texts of at most 254 characters come out right; 255
    // would read as the long-length mark.
    std::vector<std::uint8_t> out{static_cast<std::uint8_t>(text.size())};
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

}  // namespace doctest
