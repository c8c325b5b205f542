#pragma once
// Small address indexes and NVRAM images built by hand for the document tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "document/TillmateDocData.h"
#include "platform/Prompt.h"

namespace doctest {

constexpr unsigned kBaseAddress = 0x010000;
constexpr unsigned char kUntouched = 0xEE;  // what the "register" left in every image byte

// A work directory with its DebugFile folder, removed at the end of the test.
class TempWorkDir {
  public:
    explicit TempWorkDir(bool withDebugFolder = true) {
        std::random_device random;
        m_path = std::filesystem::temp_directory_path() /
                 ("tillmate-docmodel-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(m_path);
        if (withDebugFolder) std::filesystem::create_directories(m_path / "DebugFile");
    }
    ~TempWorkDir() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // The work directory as the program passes it: with a trailing separator.
    std::string Dir() const { return m_path.string() + "/"; }
    std::filesystem::path Path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};

// The raw index block: 2 bytes id and 3 bytes address per entry, big-endian.
inline std::vector<unsigned char> RawIndex(
    const std::vector<std::pair<unsigned, unsigned>>& entries) {
    std::vector<unsigned char> raw;
    for (const auto& [id, address] : entries) {
        raw.push_back(static_cast<unsigned char>(id >> 8));
        raw.push_back(static_cast<unsigned char>(id));
        raw.push_back(static_cast<unsigned char>(address >> 16));
        raw.push_back(static_cast<unsigned char>(address >> 8));
        raw.push_back(static_cast<unsigned char>(address));
    }
    return raw;
}

// Areas laid one after the other from image offset 1 (id 0 is offset 0), one untouched byte
// between neighbours so that a converter writing past its area shows.
class NvrLayout {
  public:
    NvrLayout& Add(unsigned short id, std::size_t size) {
        m_entries.emplace_back(id, kBaseAddress + static_cast<unsigned>(m_next));
        m_offsets.emplace(id, m_next);
        m_next += size + 1;
        return *this;
    }
    // An entry placed at a raw address, as a hostile index may hold it.
    NvrLayout& AddAddress(unsigned short id, unsigned address) {
        m_entries.emplace_back(id, address);
        return *this;
    }
    // An entry ahead of every other (after id 0): lookups find it first.
    NvrLayout& Front(unsigned short id, unsigned address) {
        m_front.emplace_back(id, address);
        return *this;
    }
    std::size_t Offset(unsigned short id) const { return m_offsets.at(id); }
    std::size_t ImageSize() const { return m_next; }
    // Id 0 first, the areas, id 0xFFFF last.
    std::vector<unsigned char> Raw() const {
        std::vector<std::pair<unsigned, unsigned>> all{{0, kBaseAddress}};
        all.insert(all.end(), m_front.begin(), m_front.end());
        all.insert(all.end(), m_entries.begin(), m_entries.end());
        all.emplace_back(0xFFFF, kBaseAddress + static_cast<unsigned>(m_next));
        return RawIndex(all);
    }

  private:
    std::vector<std::pair<unsigned, unsigned>> m_entries;
    std::vector<std::pair<unsigned, unsigned>> m_front;
    std::map<unsigned short, std::size_t> m_offsets;
    std::size_t m_next = 1;
};

// Every area the document converts, sized for the document's counts and its version.
inline NvrLayout FullLayout(const CTillmateDocData& doc, std::size_t messageArea = 16) {
    const int v = doc.GetVersionNumber();
    const std::size_t conventionStride = v <= 20 ? 26 : v == 21 ? 30 : 36;
    NvrLayout layout;
    layout.Add(10, doc.m_pPlu.size() * 42)
        .Add(20, doc.m_pClienti.size() * 102)
        .Add(30, doc.m_pOperatori.size() * 54)
        .Add(40, doc.m_pConvenzioni.size() * conventionStride)
        .Add(50, 90000)
        .Add(60, 2)
        .Add(70, 15 * 33)
        .Add(80, 20 * 106)
        .Add(90, 28)
        .Add(100, 28)
        .Add(110, 28)
        .Add(120, 28)
        .Add(130, 5 * 26)
        .Add(140, 10);
    for (unsigned short id : {150, 160, 170, 180, 190, 191, 192, 200}) layout.Add(id, 2);
    layout.Add(210, 40).Add(220, 6).Add(230, 2).Add(
        240, std::max<std::size_t>(doc.m_pSocieta.size(), 2) * 90);
    layout.Add(2410, 2).Add(2420, 4);
    for (unsigned short id : {5000, 5010, 5020, 5030, 5040, 5050, 5060, 5070, 5080, 5090, 5100,
                              5110, 5120, 5140, 5150, 5160, 5170, 5180, 5200}) {
        layout.Add(id, 1);
    }
    layout.Add(10000, 2).Add(12000, 2).Add(12010, 2).Add(20000, messageArea);
    return layout;
}

// Gives the document an index from layout and an image of untouched bytes, bound.
inline void LoadIndexAndImage(CTillmateDocData& doc, const NvrLayout& layout,
                              const std::string& workDir) {
    const std::vector<unsigned char> raw = layout.Raw();
    ASSERT_TRUE(
        doc.m_GestIndNvr.InitCKx400GestIndNvr(nullptr, workDir, static_cast<int>(raw.size())));
    for (std::size_t i = 0; i < raw.size(); ++i) {
        ASSERT_TRUE(doc.m_GestIndNvr.SetIndexByte(raw[i], static_cast<int>(i)));
    }
    ASSERT_EQ(doc.m_GestIndNvr.CreateStructInd(), 1);
    ASSERT_EQ(
        doc.m_CopiaNvr.InitANewBufferSize(static_cast<unsigned>(layout.ImageSize()), kUntouched),
        1);
    ASSERT_EQ(doc.BindNvr(), 1);
}

// A document with small tables (the fixed-count ones at their fixed counts).
inline void SizeTables(CTillmateDocData& doc, int nationality, const std::string& version) {
    doc.m_nCodNazionalita = nationality;
    doc.m_strVersione = version;
    doc.m_pAliquoteIva.resize(5);
    doc.m_pReparti.resize(20);
    doc.m_pModificatori.resize(4);
    doc.m_pPlu.resize(3);
    doc.m_pOperatori.resize(2);
    doc.m_pClienti.resize(2);
    doc.m_pConvenzioni.resize(2);
    doc.m_pSocieta.resize(2);  // group B never converts them, whatever their count
}

inline std::vector<unsigned char> Bytes(std::initializer_list<int> values) {
    std::vector<unsigned char> bytes;
    for (int v : values) bytes.push_back(static_cast<unsigned char>(v));
    return bytes;
}

// A text field of width bytes: the text, then zeros.
inline std::vector<unsigned char> Field(const std::string& text, std::size_t width) {
    std::vector<unsigned char> bytes(width, 0);
    std::memcpy(bytes.data(), text.data(), std::min(text.size(), width));
    return bytes;
}

inline std::vector<unsigned char> Slice(const unsigned char* data, std::size_t size) {
    return std::vector<unsigned char>(data, data + size);
}

inline std::vector<tm_platform::AssertionReport> Reports(
    const tm_platform::RecordingPrompt& prompt) {
    std::vector<tm_platform::AssertionReport> reports;
    for (const auto& entry : prompt.Entries()) {
        if (entry.isAssertionReport) reports.push_back(entry.report);
    }
    return reports;
}

inline std::vector<std::string> BoxTexts(const tm_platform::RecordingPrompt& prompt) {
    std::vector<std::string> texts;
    for (const auto& entry : prompt.Entries()) {
        if (!entry.isAssertionReport) texts.push_back(entry.request.text);
    }
    return texts;
}

}  // namespace doctest

namespace tm_platform {
inline bool operator==(const AssertionReport& a, const AssertionReport& b) {
    return a.module == b.module && a.className == b.className && a.function == b.function;
}
inline void PrintTo(const AssertionReport& r, std::ostream* os) {
    *os << "{" << r.module << ", " << r.className << ", " << r.function << "}";
}
}  // namespace tm_platform
