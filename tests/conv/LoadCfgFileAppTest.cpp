/*
 * Tests CLoadCfgFileApp, which reads "$name = value" pairs between #BeginAppCfg and #EndAppCfg
 * lines of a file in a work directory, stores them in file order, answers lookups by name in any
 * case, and reports problems in boxes. After storing the pairs, the load calls the
 * LoadImportantInfo hook. PortSettings overrides that hook to copy Port and LogDir into the
 * object, or to fail on demand. Each test runs in a fresh temporary directory holding DebugFile,
 * where the load writes a dump. Every box goes to a RecordingPrompt that is installed for the
 * fixture's lifetime.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "conv/LoadCfgFileApp.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"

namespace fs = std::filesystem;
using tm_platform::PromptButtons;
using tm_platform::PromptIcon;
using tm_platform::RecordingPrompt;

namespace {

// A program that keeps its port and log directory in the file.
class PortSettings : public CLoadCfgFileApp {
  public:
    using CLoadCfgFileApp::CLoadCfgFileApp;
    // When set, the hook returns 0 before reading any name.
    bool m_bRefuse = false;

  protected:
    // Runs inside LoadFileAppCfgInfo once the pairs are stored; a missing Port gives 0 and fails
    // the load, while LogDir is optional.
    int LoadImportantInfo() override {
        std::string port;
        if (m_bRefuse || !GetCfgFileApp("Port", &port)) return 0;
        Set_m_ComPort(port);
        std::string logDir;
        if (GetCfgFileApp("LogDir", &logDir)) Set_m_DirLogFile(logDir);
        return 1;
    }
};

// All the characters of a literal, 0 bytes included.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
    // N counts the closing 0, so N - 1 keeps every byte, embedded 0 bytes included, which a const
    // char* constructor would cut off.
    return std::string(literal, N - 1);
}

// Binary mode keeps the dump's bytes, tabs and newlines exactly as written.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LoadCfgFileAppTest : public ::testing::Test {
  protected:
    // mkdtemp replaces XXXXXX in place, so pattern becomes the new directory's name. m_workDir
    // adds a trailing separator because the library receives the work directory and a bare file
    // name separately.
    void SetUp() override {
        std::string pattern =
            tm_platform::PathText(fs::temp_directory_path() / "loadcfgapp-test-XXXXXX");
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        m_workDir = pattern + static_cast<char>(fs::path::preferred_separator);
        // The load writes its dump here; the warning test removes this directory to see that the
        // load goes on without it.
        fs::create_directories(m_dir / "DebugFile");
        m_path = In("App.cfg");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // A file of the work directory as the library names it, with the system's separators.
    std::string In(const std::string& name) const {
        // make_preferred gives the system's separators, so the text equals the paths in the
        // library's messages.
        return tm_platform::PathText((m_dir / name).make_preferred());
    }

    // The temporary stream is flushed and closed when the statement ends, before any load opens
    // the file.
    void Write(const std::string& text) { std::ofstream(m_path, std::ios::binary) << text; }

    // The text of the first box for a section keyword that was not found, naming the full path.
    std::string BadData(const char* keyword) const {
        return "\nDati errati in file di configurazione: " + m_path +
               ". Non trovato parola chiave " + keyword +
               ". Impossibile caricare dati di configurazione stampante.";
    }

    // Only its address is used: it is passed to the constructor as the owner and compared against
    // the first box's owner.
    int m_owner = 0;
    fs::path m_dir;
    std::string m_workDir;
    std::string m_path;
    RecordingPrompt m_prompt;
    // Declared after m_prompt, so it is built after the recorder and destroyed before it.
    tm_platform::ScopedPrompt m_installed{m_prompt};
};

// The blanks around '=' are dropped, but a trailing tab stays in the value. The '# settings' and
// '; note' lines are skipped, and "port" finds "Port". Get_m_NomeFileAvi stays empty because no
// hook sets it. The dump writes each pair as "$name = value" after a newline.
TEST_F(LoadCfgFileAppTest, PairsWithBlanksAroundTheEqualsSignAreFoundByAnyCase) {
    Write("# settings\n#BeginAppCfg\n$Port = COM2\n$LogDir=/var/log/tm\t\n; note\n#EndAppCfg\n");
    PortSettings settings(&m_owner, m_workDir, "App.cfg");
    ASSERT_EQ(settings.LoadFileAppCfgInfo(), 1);
    EXPECT_TRUE(m_prompt.Entries().empty());
    std::string value;
    EXPECT_EQ(settings.GetCfgFileApp("port", &value), 1);
    EXPECT_EQ(value, "COM2");
    EXPECT_EQ(settings.Get_m_ComPort(), "COM2");
    EXPECT_EQ(settings.Get_m_DirLogFile(), "/var/log/tm\t");  // values keep their tabs
    EXPECT_EQ(settings.Get_m_NomeFileAvi(), "");
    ASSERT_EQ(settings.Getp_m_ptrCfgFilesApp().size(), 2u);
    EXPECT_EQ(ReadText(In("DebugFile/DebugAppCfgFileApp.dbg")),
              "\n$Port = COM2\n$LogDir = /var/log/tm\t");
}

// A missing name returns 0, empties the output that held "kept", and raises one OK/Cancel box that
// names the bare file name rather than the path.
TEST_F(LoadCfgFileAppTest, AMissingNameIsReportedWithTheFileName) {
    Write("#BeginAppCfg\n$Port=COM2\n#EndAppCfg\n");
    CLoadCfgFileApp settings(&m_owner, m_workDir, "App.cfg");
    ASSERT_EQ(settings.LoadFileAppCfgInfo(), 1);
    std::string value = "kept";
    EXPECT_EQ(settings.GetCfgFileApp("Speed", &value), 0);
    EXPECT_EQ(value, "");
    ASSERT_EQ(m_prompt.Entries().size(), 1u);
    const auto& box = m_prompt.Last().request;
    EXPECT_EQ(box.text,
              "\nImposibile trovare parola chiave:Speed verificare integrit\xE0 file di "
              "configurazione: App.cfg");
    EXPECT_EQ(box.caption, "GetCfgFileApp()");
    EXPECT_EQ(box.icon, PromptIcon::None);
    EXPECT_EQ(box.buttons, PromptButtons::OkCancel);
}

// Each broken text gives exactly two boxes, in order: the data error owned by m_owner, then the
// path in a load-failed box with no owner. 251 pairs are reported as a missing EndAppCfg, and
// bytes ahead of the keyword on its line hide BeginAppCfg.
TEST_F(LoadCfgFileAppTest, BrokenFilesFailWithTheirMessages) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    std::string tooMany = "#BeginAppCfg\n";
    // N0 to N250, which makes 251 pairs.
    for (int i = 0; i < 251; ++i)
        tooMany += "$N" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    const Case cases[] = {
        {"no end line", "#BeginAppCfg\n$Port = COM2\n", BadData("EndAppCfg")},
        {"no begin line", "$Port = COM2\n#EndAppCfg\n", BadData("BeginAppCfg")},
        {"251 pairs", tooMany + "#EndAppCfg\n", BadData("EndAppCfg")},
        {"garbage", Bytes("\0\xFF$=#BeginAppCfg\n"), BadData("BeginAppCfg")},
        {"garbage in the section", Bytes("#BeginAppCfg\n\0\xFF$=^#\n$x\0y=1\n"),
         BadData("EndAppCfg")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(c.text);
        // Cleared before each load, so the count of two covers this load only.
        m_prompt.Clear();
        PortSettings settings(&m_owner, m_workDir, "App.cfg");
        EXPECT_EQ(settings.LoadFileAppCfgInfo(), 0);
        ASSERT_EQ(m_prompt.Entries().size(), 2u);
        const auto& data = m_prompt.Entries()[0].request;
        EXPECT_EQ(data.text, c.message);
        EXPECT_EQ(data.caption, "Errore dati in file di configurazione");
        EXPECT_EQ(data.icon, PromptIcon::Error);
        EXPECT_EQ(data.owner, &m_owner);
        const auto& load = m_prompt.Entries()[1].request;
        EXPECT_EQ(load.text, m_path);
        EXPECT_EQ(load.caption, "LoadFileAppCfgInfo su File:");
        EXPECT_EQ(load.icon, PromptIcon::Error);
        EXPECT_EQ(load.owner, nullptr);
    }

    m_prompt.Clear();
    // A file that does not exist also fails; only its first box is checked, and it carries the
    // full path.
    PortSettings missing(&m_owner, m_workDir, "Missing.cfg");
    EXPECT_EQ(missing.LoadFileAppCfgInfo(), 0);
    ASSERT_FALSE(m_prompt.Entries().empty());
    EXPECT_EQ(m_prompt.Entries()[0].request.text,
              "\nFile di configurazione: " + In("Missing.cfg") +
                  " non aperto. Impossibile caricare dati di configurazione stampante.");

    // 250 pairs are the most a section holds.
    Write(tooMany.substr(0, tooMany.rfind("$N250")) + "#EndAppCfg\n");
    CLoadCfgFileApp full(&m_owner, m_workDir, "App.cfg");
    m_prompt.Clear();
    EXPECT_EQ(full.LoadFileAppCfgInfo(), 1);
    EXPECT_EQ(full.Getp_m_ptrCfgFilesApp().size(), 250u);
}

// The pair is stored before the hook runs, so the size is 1 even though the load returns 0 with a
// single "Error!" box.
TEST_F(LoadCfgFileAppTest, AHookThatRefusesFailsTheLoadAfterTheFileWasRead) {
    Write("#BeginAppCfg\n$Port = COM2\n#EndAppCfg\n");
    PortSettings settings(&m_owner, m_workDir, "App.cfg");
    settings.m_bRefuse = true;
    EXPECT_EQ(settings.LoadFileAppCfgInfo(), 0);
    EXPECT_EQ(settings.Getp_m_ptrCfgFilesApp().size(), 1u);
    ASSERT_EQ(m_prompt.Entries().size(), 1u);
    EXPECT_EQ(m_prompt.Last().request.text, "Error!");
    EXPECT_EQ(m_prompt.Last().request.caption, "LoadImportantInfo");
    EXPECT_EQ(m_prompt.Last().request.icon, PromptIcon::Error);
}

// Loading a named path adds its pairs to those already stored (1 + 2 = 3), and a lookup returns
// the first stored pair of a name. The load with no argument clears them and reads App.cfg alone
// again.
TEST_F(LoadCfgFileAppTest, LoadingAPathAddsWhileTheFullLoadStartsAfresh) {
    Write("#BeginAppCfg\n$Port = COM2\n#EndAppCfg\n");
    const std::string second = In("More.cfg");
    std::ofstream(second) << "#BeginAppCfg\n$Port = COM9\n$Avi = run.avi\n#EndAppCfg\n";
    PortSettings settings(&m_owner, m_workDir, "App.cfg");
    ASSERT_EQ(settings.LoadFileAppCfgInfo(), 1);
    ASSERT_EQ(settings.LoadFileAppCfgInfo(second), 1);
    EXPECT_EQ(settings.Getp_m_ptrCfgFilesApp().size(), 3u);
    std::string port;
    EXPECT_EQ(settings.GetCfgFileApp("PORT", &port), 1);
    EXPECT_EQ(port, "COM2");  // the first pair of a name answers
    ASSERT_EQ(settings.LoadFileAppCfgInfo(), 1);
    EXPECT_EQ(settings.Getp_m_ptrCfgFilesApp().size(), 1u);
}

// Without DebugFile, the load shows one warning with the dump's path and still returns 1, and the
// hook has set the port.
TEST_F(LoadCfgFileAppTest, AMissingDumpDirectoryIsAWarningOnly) {
    fs::remove_all(In("DebugFile"));
    Write("#BeginAppCfg\n$Port = COM2\n$LogDir = /tmp\n#EndAppCfg\n");
    PortSettings settings(&m_owner, m_workDir, "App.cfg");
    EXPECT_EQ(settings.LoadFileAppCfgInfo(), 1);
    ASSERT_EQ(m_prompt.Entries().size(), 1u);
    const auto& box = m_prompt.Last().request;
    EXPECT_EQ(box.text,
              "\nFile di debug per CfgFilesApp: " + In("DebugFile/DebugAppCfgFileApp.dbg") +
                  " non aperto. Impossibile caricare dati "
                  "di configurazione stampante.");
    EXPECT_EQ(box.caption, "Errore apertura file di debug");
    EXPECT_EQ(box.icon, PromptIcon::Warning);
    EXPECT_EQ(settings.Get_m_ComPort(), "COM2");
}

}  // namespace
