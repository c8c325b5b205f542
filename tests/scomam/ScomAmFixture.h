/*
 * Gives each serial test a fresh temporary directory holding the test configuration file, a loaded
 * configuration object, and a simulated port TESTCOM whose opens hand back the scripted device. A
 * manual clock and a recording prompt are installed for the fixture's lifetime, so waits are
 * recorded and boxes captured. Tests call Open, then inspect the port's log with LogText and
 * LogCount.
 */
#pragma once
// A VsComAm on the simulated port "TESTCOM" with a scripted device behind it, the test
// configuration file loaded, the manual clock and a recorder for the boxes.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "ScriptedDevice.h"
#include "conv/LoadCfgPrnFile.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"
#include "platform/SerialDevice.h"
#include "scomam/VsComAm.h"

namespace scomam_test {

// Loads all four sections, as only the library itself can.
class TestCfg : public CLoadCfgPrnFile {
  public:
    using CLoadCfgPrnFile::LoadCfgFileTest;
};

// Opens the operations kept for derived classes, as the program's own port class uses them.
class TestPort : public VsComAm {
  public:
    using VsComAm::Get_CTS_StatusLine;
    using VsComAm::Get_m_dcbSet;
    using VsComAm::Get_m_toutSet;
    using VsComAm::SetBaudRate;
    using VsComAm::SetComPort;
    using VsComAm::SetTimeoutSystem;
};

class ScomAmTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/scomam-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = std::string(pattern) + "/";
        std::filesystem::create_directories(m_dir + "DebugFile");
        std::ofstream(m_dir + "Test.cfg", std::ios::binary) << kTestCfg;
        // Overwrites any existing value; TearDown unsets it so it does not reach other tests.
        setenv("TILLMATE_DATA_DIR", (m_dir + "data").c_str(), 1);
        ASSERT_EQ(m_cfg.InitCCfgFl(&m_owner, m_dir, "Test.cfg"), 1);
        ASSERT_EQ(m_cfg.LoadCfgFileTest(m_dir + "Test.cfg"), 1);
        // The lambda reads m_device at each open, so a test that replaces m_device gets the new
        // device on its next Open; m_opens counts the opens.
        tm_platform::RegisterSimulatedPort("TESTCOM", [this] {
            ++m_opens;
            return m_device;
        });
        m_prompt.Clear();
    }

    void TearDown() override {
        // The port is closed while TESTCOM is still registered and before its log directory is
        // deleted.
        m_port.DeInitializePort();
        tm_platform::UnregisterSimulatedPort("TESTCOM");
        unsetenv("TILLMATE_DATA_DIR");
        std::filesystem::remove_all(m_dir);
    }

    // Prompts raised while opening are cleared, so tests see only boxes from their own calls.
    int Open(unsigned int flowControl = 1) {
        const int opened =
            m_port.InitThisObject(&m_owner, "TESTCOM", flowControl, LogPath(), &m_cfg);
        m_prompt.Clear();
        return opened;
    }

    std::string LogPath() const { return m_dir + "com.log"; }

    std::string LogText() const {
        std::ifstream in(LogPath(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    int LogCount(const std::string& text) const {
        const std::string log = LogText();
        int count = 0;
        // Searching again from at + 1 also counts overlapping occurrences.
        for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++count;
        return count;
    }

    std::chrono::milliseconds Since(tm_platform::Clock::Steady start) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(m_clock.Now() - start);
    }

    tm_platform::ManualClock m_clock;
    tm_platform::ScopedClock m_clockInstalled{m_clock};
    tm_platform::RecordingPrompt m_prompt;
    tm_platform::ScopedPrompt m_promptInstalled{m_prompt};
    int m_owner = 0;
    std::string m_dir;
    TestCfg m_cfg;
    std::shared_ptr<ScriptedDevice> m_device = std::make_shared<ScriptedDevice>();
    int m_opens = 0;
    // Declared last, so it is destroyed first, before the device, configuration, prompt and clock
    // it uses.
    TestPort m_port;
};

}  // namespace scomam_test
