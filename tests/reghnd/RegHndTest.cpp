/*
 * Tests CRegHnd, which keeps registry-style keys and values in QSettings files. A global
 * environment points the QSettings user and system paths at a temporary directory, made once per
 * run. The fixture empties that directory before each test and then initialises CRegHnd with an
 * owner and an application name. Failures show up as error boxes in a recording prompt, and
 * ExpectOneBox checks and clears them one at a time. The tests cover the key path, values written
 * by QSettings itself, missing or mistyped values that read as "ERROR", the stored format,
 * truncation, the last-use stamp under a manual clock, and writes that fail.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QSettings>
#include <QString>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Clock.h"
#include "platform/Prompt.h"
#include "reghnd/RegHnd.h"

namespace fs = std::filesystem;
using namespace tm_platform;
using RegRoot = vlreghnd::RegRoot;

namespace {

// Every settings file of this program goes to a fresh directory, never the user's own.
class SettingsInTemporaryDirectory : public ::testing::Environment {
  public:
    void SetUp() override {
        // mkdtemp replaces the X's in place with a unique name and returns null when it fails.
        char pattern[] = "/tmp/reghnd-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        s_root = pattern;
        const QString user = QString::fromStdString((s_root / "user").string());
        const QString system = QString::fromStdString((s_root / "system").string());
        // Both formats are redirected, so no settings file lands in the user's real directory
        // whichever format is used.
        for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, user);
            QSettings::setPath(format, QSettings::SystemScope, system);
        }
    }
    void TearDown() override { fs::remove_all(s_root); }

    static fs::path s_root;
};
fs::path SettingsInTemporaryDirectory::s_root;

// Registered during static initialisation, before any test runs; gtest owns the environment, and
// the pointer exists only to make the call happen.
const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new SettingsInTemporaryDirectory);

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The prefix plus the application name given to InitObject, followed by the group "App. settings".
constexpr const char* kKeyPath = "Software\\Velmar\\Tillmate\\App. settings";

class RegHndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The environment's SetUp has already run, so each test starts with no settings files at
        // all.
        fs::remove_all(SettingsInTemporaryDirectory::s_root / "user");
        fs::remove_all(SettingsInTemporaryDirectory::s_root / "system");
        m_reg.InitObject(&m_owner, "Tillmate");
    }

    // The file where QSettings keeps a UserScope organisation and application pair under the
    // redirected path.
    fs::path UserFile(const std::string& organization, const std::string& application) {
        return SettingsInTemporaryDirectory::s_root / "user" / organization /
               (application + ".conf");
    }

    // Exactly one box must have been shown, and clearing the prompt lets the next check count from
    // zero again.
    void ExpectOneBox(const std::string& text) {
        ASSERT_EQ(m_prompt.Entries().size(), 1u);
        const PromptRequest& box = m_prompt.Last().request;
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.caption, "VlRegHnd.dll");
        EXPECT_EQ(box.icon, PromptIcon::Error);
        EXPECT_EQ(box.owner, &m_owner);
        m_prompt.Clear();
    }

    int m_owner = 0;
    CRegHnd m_reg;
    RecordingPrompt m_prompt;
    ScopedPrompt m_installedPrompt{m_prompt};
};

TEST_F(RegHndTest, TheKeyPathIsCompletedOnce) {
    CRegHnd fresh;
    // Without InitObject the path holds only the prefix.
    EXPECT_EQ(fresh.Get_m_strKeyPath(), "Software\\Velmar\\");
    EXPECT_EQ(m_reg.Get_m_strKeyPath(), kKeyPath);
    EXPECT_EQ(m_reg.Get_m_strApplicationName(), "Tillmate");
}

TEST_F(RegHndTest, SettingsWrittenByTheInstallationAreRead) {
    {
        // The scope closes QSettings, whose destructor writes its pending values to disk before
        // CRegHnd reads them.
        QSettings installation(QSettings::UserScope, "Velmar", "Tillmate");
        installation.setValue("App. settings/Path", "/opt/tillmate/");
        installation.setValue("App. settings/Version", "2.2");
    }
    EXPECT_EQ(m_reg.ReadStringRegValue("Path"), "/opt/tillmate/");
    EXPECT_EQ(m_reg.ReadStringRegValue("Version"), "2.2");
    EXPECT_TRUE(m_prompt.Entries().empty());
}

TEST_F(RegHndTest, AMissingValueReadsAsErrorAndNamesTheKeyPathAndTheValue) {
    EXPECT_EQ(m_reg.ReadStringRegValue("Path"), "ERROR");
    ExpectOneBox(
        "The sub registry key:..\\Software\\Velmar\\Tillmate\\App. settings\\Path is not "
        "present.\nVeryfy the registry configuration integrity.");

    // found starts non-zero to show that a missing value resets it to 0.
    int found = 7;
    EXPECT_EQ(m_reg.ReadDWORDRegValue("Counter", &found), 0u);
    EXPECT_EQ(found, 0);
    ExpectOneBox(
        "The sub registry key:..\\Software\\Velmar\\Tillmate\\App. settings\\Counter is not "
        "present.\nVeryfy the registry configuration integrity.");

    EXPECT_EQ(m_reg.ReadStringRegValue(RegRoot::CurrentUser, "Software\\Other\\Prog\\A\\B", "X"),
              "ERROR");
    ExpectOneBox(
        "The sub registry key:..\\Software\\Other\\Prog\\A\\B\\X is not present.\nVeryfy the "
        "registry configuration integrity.");
}

TEST_F(RegHndTest, ValuesOfTheWrongTypeReadAsMissing) {
    const unsigned char path[] = "%HOME%/tillmate/";
    // WriteKeytoRegistry returns 0 on success; sizeof - 1 leaves out the terminating zero.
    ASSERT_EQ(m_reg.WriteKeytoRegistry(RegRoot::CurrentUser, kKeyPath, "Expandable", path,
                                       sizeof path - 1, CRegHnd::kRegExpandSz),
              0u);
    EXPECT_EQ(m_reg.ReadStringRegValue("Expandable"), "ERROR");
    ExpectOneBox(
        "The sub registry key:..\\Software\\Velmar\\Tillmate\\App. settings\\Expandable is not "
        "present.\nVeryfy the registry configuration integrity.");

    // A string holding digits is not read as a number.
    ASSERT_EQ(m_reg.WriteStringRegValue("Text", "12"), 1);
    int found = 1;
    EXPECT_EQ(m_reg.ReadDWORDRegValue("Text", &found), 0u);
    EXPECT_EQ(found, 0);
    m_prompt.Clear();

    ASSERT_EQ(m_reg.WriteDWORDRegValue("Number", 12), 1);
    EXPECT_EQ(m_reg.ReadStringRegValue("Number"), "ERROR");
}

TEST_F(RegHndTest, AStringIsStoredAsItsCharactersWithTheStringType) {
    ASSERT_EQ(m_reg.WriteStringRegValue("Short", "abc"), 1);
    unsigned char buffer[8];
    // 0xEE marks every byte the read did not write.
    std::memset(buffer, 0xEE, sizeof buffer);
    EXPECT_EQ(m_reg.ReadValuetoRegistry(RegRoot::CurrentUser, kKeyPath, "Short", nullptr, buffer,
                                        sizeof buffer),
              CRegHnd::kRegSz);
    EXPECT_EQ(std::memcmp(buffer, "abc", 3), 0);
    EXPECT_EQ(buffer[3], 0xEE);  // three bytes, no terminating zero

    // Windows-1252 texts keep their bytes; the file holds them as readable text.
    ASSERT_EQ(m_reg.WriteStringRegValue("Company", "Velmar Societ\xE0"), 1);
    EXPECT_EQ(m_reg.ReadStringRegValue("Company"), "Velmar Societ\xE0");
    EXPECT_NE(ReadText(UserFile("Velmar", "Tillmate")).find("Velmar Societ\xC3\xA0"),
              std::string::npos);
    EXPECT_TRUE(m_prompt.Entries().empty());
}

TEST_F(RegHndTest, DwordsAreLittleEndianFourByteValues) {
    const unsigned char bytes[] = {0x78, 0x56, 0x34, 0x12};
    ASSERT_EQ(m_reg.WriteKeytoRegistry(RegRoot::CurrentUser, kKeyPath, "Raw", bytes, 4,
                                       CRegHnd::kRegDword),
              0u);
    int found = 0;
    EXPECT_EQ(m_reg.ReadDWORDRegValue("Raw", &found), 0x12345678u);
    EXPECT_EQ(found, 1);

    // Another key under the same prefix goes to another application's file; the largest unsigned
    // value must round-trip.
    ASSERT_EQ(m_reg.WriteDWORDRegValue(RegRoot::CurrentUser, "Software\\Velmar\\Other", "Max",
                                       0xFFFFFFFFu),
              1);
    EXPECT_EQ(
        m_reg.ReadDWORDRegValue(RegRoot::CurrentUser, "Software\\Velmar\\Other", "Max", &found),
        0xFFFFFFFFu);
    EXPECT_EQ(found, 1);
    EXPECT_TRUE(m_prompt.Entries().empty());
}

TEST_F(RegHndTest, KeysMapToTheFileOfTheirOrganisationAndApplication) {
    ASSERT_EQ(m_reg.WriteStringRegValue("Path", "/opt/tillmate/"), 1);
    const std::string own = ReadText(UserFile("Velmar", "Tillmate"));
    // QSettings writes the space in the group name as %20.
    EXPECT_NE(own.find("[App.%20settings]"), std::string::npos) << own;
    EXPECT_NE(own.find("Path=/opt/tillmate/"), std::string::npos) << own;

    ASSERT_EQ(
        m_reg.WriteStringRegValue(RegRoot::CurrentUser, "Software\\Acme\\Tool\\A\\B", "V", "1"), 1);
    EXPECT_TRUE(fs::exists(UserFile("Acme", "Tool")));
    EXPECT_EQ(m_reg.ReadStringRegValue(RegRoot::CurrentUser, "Software\\Acme\\Tool\\A\\B", "V"),
              "1");
    // The same value name under another key is another value.
    EXPECT_EQ(m_reg.ReadStringRegValue(RegRoot::CurrentUser, "Software\\Acme\\Tool\\A", "V"),
              "ERROR");
    m_prompt.Clear();

    // A value of the organisation's own file does not stand in for a missing one.
    {
        // By default QSettings falls back to the organisation-wide file; this shows that CRegHnd
        // does not read from it.
        QSettings organisation(QSettings::UserScope, "Velmar");
        organisation.setValue("App. settings/HtmlHelpFile", "elsewhere.html");
    }
    EXPECT_EQ(m_reg.ReadStringRegValue("HtmlHelpFile"), "ERROR");
}

TEST_F(RegHndTest, ADefaultIsCopiedOnlyUpToItsEnd) {
    unsigned char buffer[16];
    std::memset(buffer, 0xEE, sizeof buffer);
    const unsigned char fallback[] = "NO";
    // A missing value returns type 0 and copies the default's 3 bytes, terminator included, and
    // nothing beyond them.
    EXPECT_EQ(m_reg.ReadValuetoRegistry(RegRoot::CurrentUser, kKeyPath, "Missing", fallback, buffer,
                                        sizeof buffer),
              0u);
    EXPECT_EQ(std::memcmp(buffer, "NO", 3), 0);
    EXPECT_EQ(buffer[3], 0xEE);
    // A buffer of one byte with an empty key path still shows no box.
    EXPECT_EQ(m_reg.ReadValuetoRegistry(RegRoot::CurrentUser, "", "Missing", fallback, buffer, 1),
              0u);
    EXPECT_TRUE(m_prompt.Entries().empty());
}

TEST_F(RegHndTest, ALongStringReadsAsItsFirst249Characters) {
    const std::string longText(300, 'p');
    ASSERT_EQ(m_reg.WriteStringRegValue("Long", longText), 1);
    // 300 stored characters read back as 249.
    EXPECT_EQ(m_reg.ReadStringRegValue("Long"), std::string(249, 'p'));
    unsigned char small[4] = {};
    // A 4-byte buffer gets exactly 4 bytes, with no terminator, and the type is still reported.
    EXPECT_EQ(m_reg.ReadValuetoRegistry(RegRoot::CurrentUser, kKeyPath, "Long", nullptr, small, 4),
              CRegHnd::kRegSz);
    EXPECT_EQ(std::memcmp(small, "pppp", 4), 0);
}

TEST_F(RegHndTest, LastUseIsTheLocalTime) {
    ManualClock clock;
    ScopedClock installed(clock);
    std::tm local{};
    local.tm_year = 126;
    local.tm_mon = 11;
    local.tm_mday = 3;
    local.tm_hour = 14;
    local.tm_min = 5;
    local.tm_sec = 9;
    // -1 lets mktime decide on daylight saving, so the local fields come back unchanged; the text
    // shows tm_mon + 1 and tm_year + 1900.
    local.tm_isdst = -1;
    clock.SetWallTime(std::chrono::system_clock::from_time_t(std::mktime(&local)));
    EXPECT_EQ(m_reg.Aggiorna_Last_Use_VelmarRegistryKey(), 1);
    EXPECT_EQ(m_reg.ReadStringRegValue("Last use"), "14:05:09:03-12-2026");
}

TEST_F(RegHndTest, WritesThatCannotBeStoredAreReported) {
    // The settings file's name is taken by a directory: nothing can be stored there.
    fs::create_directories(UserFile("Velmar", "Tillmate"));

    EXPECT_EQ(m_reg.WriteStringRegValue("Path", "/opt/"), 0);
    ExpectOneBox(
        "It is not possible to write the:..Software\\Velmar\\Tillmate\\App. settings\\Path sub "
        "key.\nVerify the registry integrity.");
    EXPECT_EQ(m_reg.WriteDWORDRegValue("Count", 1), 0);
    ExpectOneBox(
        "It is not possible to write the:..Software\\Velmar\\Tillmate\\App. settings\\Count sub "
        "key.\nVerify the registry integrity.");
    // The last-use update reports failure with its own wording.
    EXPECT_EQ(m_reg.Aggiorna_Last_Use_VelmarRegistryKey(), 0);
    ExpectOneBox(
        "Error, not write the the subkey Software\\Velmar\\Tillmate\\App. settings..Last use into "
        "registry.");

    // Names that cannot be a value of the key are refused the same way.
    EXPECT_EQ(m_reg.WriteStringRegValue(RegRoot::CurrentUser, "Software\\Acme\\Tool", "a/b", "x"),
              0);
    ExpectOneBox(
        "It is not possible to write the:..Software\\Acme\\Tool\\a/b sub key.\nVerify the registry "
        "integrity.");
}

}  // namespace
