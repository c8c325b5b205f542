/*
 * Helpers shared by the upgrade-file tests: deterministic firmware bytes, two ready-made specs and
 * the PswTest fixture. The fixture gives each test its own empty directory, named from the suite,
 * the test and the process id, with a log file inside it. It also installs the recording prompt
 * for the test's lifetime. Tests write built bytes into that directory and then inspect the log
 * and the recorded prompts.
 */
#pragma once
// A temporary folder with a live log file and a recording prompt for upgrade-file tests.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "logfl/LogFile.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "pswfl/PswFileBuilder.h"

namespace pswtest {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Firmware bytes that differ from position to position.
inline Bytes Firmware(std::size_t size, unsigned seed = 7) {
    Bytes bytes(size);
    // Mixes the seed so that different seeds start from different states.
    std::uint32_t state = seed * 2654435761u + 1;
    for (auto& byte : bytes) {
        // A linear congruential step; the cast in the next line keeps bits 16 to 23 of the new
        // state.
        state = state * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(state >> 16);
    }
    return bytes;
}

// A small file: 2 banks of 64 bytes, no logos or fonts, a fixed key.
inline pswfl::PswFileSpec SmallSpec(std::uint8_t key = 0x5B) {
    // These values reappear verbatim in DescribeHeaderPsw's expected text.
    pswfl::PswFileSpec spec;
    spec.printerName = "KX400IT";
    spec.releaseHw = "02";
    spec.releaseSw = "210";
    spec.date = "150325";
    spec.initialBank = 4;
    spec.gsiModel = 0x3C;
    spec.comPortType = 2;
    spec.scrByte = key;
    spec.bankSize = 64;
    return spec;
}

inline pswfl::PswFileSpec SpecWithLogosAndFonts(std::uint8_t key = 0x5B) {
    pswfl::PswFileSpec spec = SmallSpec(key);
    // Logo fields run number, two byte pairs, 3-byte position, colours; font fields run number, 4
    // bytes, position, 6 bytes.
    spec.logos = {{1, {0x01, 0x80}, {0x00, 0x40}, 0x000100, 4},
                  {7, {0x02, 0x00}, {0x00, 0x20}, 0x012345, 2}};
    spec.fonts = {{1, {1, 2, 3, 4}, 0x000200, {5, 6, 7, 8, 9, 10}},
                  {3, {11, 12, 13, 14}, 0xABCDEF, {15, 16, 17, 18, 19, 20}}};
    return spec;
}

class PswTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        m_dir = fs::temp_directory_path() / ("pswfl_" + name + "_" + std::to_string(getpid()));
        // Clears anything left by an earlier run of the same test under the same process id.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        ASSERT_EQ(m_log.CreateLogFile(nullptr, (m_dir / "test.log").string()), 1);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }

    // Truncates any earlier file of that name and returns the path even if writing failed.
    std::string Write(const std::string& name, const Bytes& bytes) const {
        const std::string path = PathOf(name);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // A failed build is a non-fatal failure that carries the builder's message; the caller then
    // gets empty bytes.
    static Bytes Build(const pswfl::PswFileSpec& spec, const Bytes& firmware) {
        std::string error;
        auto file = pswfl::BuildPswFile(spec, firmware, &error);
        EXPECT_TRUE(file) << error;
        return file ? *file : Bytes();
    }

    static Bytes Read(const std::string& path) {
        auto bytes = tm_platform::ReadWholeFile(path);
        return bytes ? *bytes : Bytes();
    }

    std::string LogText() const {
        std::ifstream in(m_dir / "test.log");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::vector<std::string> Texts() const { return m_prompt.Texts(); }

    // Every box shown so far, one line each: "caption: text" for messages,
    // "assertion module/class/function" for release-assertion reports.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const auto& entry : m_prompt.Entries()) {
            if (entry.isAssertionReport)
                shown.push_back("assertion " + entry.report.module + "/" + entry.report.className +
                                "/" + entry.report.function);
            else
                shown.push_back(entry.request.caption + ": " + entry.request.text);
        }
        return shown;
    }

    fs::path m_dir;
    tm_platform::RecordingPrompt m_prompt;
    // Declared after m_prompt, so the prompt exists before it is installed and is uninstalled
    // before it is destroyed.
    tm_platform::ScopedPrompt m_scoped{m_prompt};
    CLogFile m_log;
};

inline const std::string kCaption = "VlPswFl.dll Error";

}  // namespace pswtest
