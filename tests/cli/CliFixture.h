#pragma once
// Runs the command line in-process against string streams, in a folder of its own with an
// installation directory (the shipped configuration files), a data directory and a fixed clock.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/TmCli.h"
#include "platform/Clock.h"

namespace tm_cli_test {

namespace fs = std::filesystem;

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

inline void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

// The input of a terminal: lines the person types, and Ctrl+C pressed in between, which cuts
// the read waiting for it short as the signal cuts a terminal's read.
class ScriptedTerminal : public std::streambuf {
  public:
    static inline const std::string kCtrlC = "\x03";

    explicit ScriptedTerminal(std::vector<std::string> steps) : m_steps(std::move(steps)) {}

  protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        if (m_next >= m_steps.size()) return traits_type::eof();
        const std::string& step = m_steps[m_next++];
        if (step == kCtrlC) {
            std::raise(SIGINT);
            return traits_type::eof();
        }
        m_current = step;
        setg(m_current.data(), m_current.data(), m_current.data() + m_current.size());
        return traits_type::to_int_type(*gptr());
    }

  private:
    std::vector<std::string> m_steps;
    std::size_t m_next = 0;
    std::string m_current;
};

class CliFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::temp_directory_path() /
                 ("tillmate-cli-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(m_root);
        m_install = m_root / "install";
        fs::create_directories(m_install / "DebugFile");
        fs::create_directories(m_install / "UpgradeFile");
        fs::copy(fs::path(TILLMATE_RESOURCES_DIR) / "CfgFile", m_install / "CfgFile",
                 fs::copy_options::recursive);
        fs::create_directories(m_root / "data");
        // Qt reads XDG_CONFIG_HOME once per process: the settings folder stays the same for
        // every test of the process and is emptied before each.
        m_config = fs::temp_directory_path() / ("tillmate-cli-config-" + std::to_string(getpid()));
        fs::remove_all(m_config);
        fs::create_directories(m_config);
        setenv("TILLMATE_DATA_DIR", (m_root / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", m_config.c_str(), 1);
        setenv("TZ", "UTC", 1);
        tzset();
        m_clock.SetWallTime(std::chrono::system_clock::from_time_t(1765707300));  // 14-12-25 10:15
    }

    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
        fs::remove_all(m_config, ignored);
    }

    // Runs the arguments with --install-dir in front; input feeds the input stream.
    CliResult Run(std::vector<std::string> args, const std::string& input = std::string(),
                  bool interactive = false) {
        args.insert(args.begin(), {"--install-dir", m_install.string()});
        return RunBare(args, input, interactive);
    }

    CliResult RunBare(const std::vector<std::string>& args,
                      const std::string& input = std::string(), bool interactive = false) {
        std::istringstream in(input);
        return RunBareWith(in, args, interactive);
    }

    // Run with the input read from in (--install-dir in front).
    CliResult RunWith(std::istream& in, std::vector<std::string> args, bool interactive) {
        args.insert(args.begin(), {"--install-dir", m_install.string()});
        return RunBareWith(in, args, interactive);
    }

    CliResult RunBareWith(std::istream& in, const std::vector<std::string>& args,
                          bool interactive) {
        tm_platform::ScopedClock clock(m_clock);
        std::ostringstream out;
        std::ostringstream err;
        tm_cli::CliIo io{in, out, err, interactive, nullptr, nullptr};
        CliResult result;
        result.status = tm_cli::TmCli(io).Run(args);
        result.out = out.str();
        result.err = err.str();
        return result;
    }

    // A path inside the test's folder.
    std::string File(const std::string& name) const { return (m_root / name).string(); }

    // A new document; fails the test when it could not be made.
    std::string NewDocument(const std::string& nationality, const std::string& name,
                            std::vector<std::string> options = {}) {
        std::vector<std::string> args{"new", nationality, "-o", File(name)};
        args.insert(args.end(), options.begin(), options.end());
        const CliResult result = Run(args);
        EXPECT_EQ(result.status, 0) << result.err;
        return File(name);
    }

    fs::path m_root;
    fs::path m_config;  // the settings folder (XDG_CONFIG_HOME)
    fs::path m_install;
    tm_platform::ManualClock m_clock;
};

}  // namespace tm_cli_test
