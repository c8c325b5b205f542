// The settings key in the Windows registry: what an installation writes is read, and what the
// program writes has the types and texts an installation and regedit expect.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/Prompt.h"
#include "reghnd/RegHnd.h"

using namespace tm_platform;
using RegRoot = vlreghnd::RegRoot;

namespace {

// A key of the tests' own, never the program's real settings.
constexpr const char* kApplication = "TillmateRegistryTest";
// Narrow form of the key the object opens for kApplication: raw values written here come back
// through the calls that take no key, and it is passed to the calls that take one.
constexpr const char* kKeyPath = "Software\\Velmar\\TillmateRegistryTest\\App. settings";
constexpr const wchar_t* kWideKeyPath = L"Software\\Velmar\\TillmateRegistryTest\\App. settings";
// Both trees are deleted before and after each test; the second is the root of the key written
// with a path that leaves out "Software\".
constexpr const wchar_t* kTestKeys[] = {L"Software\\Velmar\\TillmateRegistryTest",
                                        L"Software\\TillmateRegistryTestCompany"};

// What the Win32 API itself reports for a value, apart from CRegHnd: found stays false when the
// query fails, text is filled only for the two string types and number only for REG_DWORD.
struct RawValue {
    DWORD type = REG_NONE;
    std::wstring text;
    DWORD number = 0;
    bool found = false;
};

// RRF_RT_ANY accepts every type and RRF_NOEXPAND leaves REG_EXPAND_SZ unexpanded, so the stored
// type and text are checked as written; a value larger than the 2048-byte buffer fails the query
// and reads as not found.
RawValue ReadRaw(const wchar_t* key, const wchar_t* name) {
    RawValue value;
    BYTE data[2048] = {};
    DWORD size = sizeof data;
    if (RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_ANY | RRF_NOEXPAND, &value.type, data,
                     &size) != ERROR_SUCCESS)
        return value;
    value.found = true;
    if (value.type == REG_DWORD) std::memcpy(&value.number, data, sizeof value.number);
    if (value.type == REG_SZ || value.type == REG_EXPAND_SZ)
        value.text = reinterpret_cast<const wchar_t*>(data);
    return value;
}

// Writes a REG_SZ under HKEY_CURRENT_USER as an installation would; RegSetKeyValueW creates a
// missing key, and the size counts the terminator: "1" gives (1 + 1) * 2 = 4 bytes.
void WriteRaw(const wchar_t* key, const wchar_t* name, const std::wstring& text) {
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, key, name, REG_SZ, text.c_str(),
                              static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
}

class RegHndWin32Test : public ::testing::Test {
  protected:
    // Old keys go first, so values left by an interrupted run cannot satisfy a read; only then is
    // the object bound to the test application, with m_owner's address as owner.
    void SetUp() override {
        RemoveTestKeys();
        m_reg.InitObject(&m_owner, kApplication);
    }
    void TearDown() override { RemoveTestKeys(); }

    static void RemoveTestKeys() {
        for (const wchar_t* key : kTestKeys) RegDeleteTreeW(HKEY_CURRENT_USER, key);
    }

    // Requires exactly one recorded box with this text and the library's caption, then clears the
    // record so the next check starts from none.
    void ExpectOneBox(const std::string& text) {
        ASSERT_EQ(m_prompt.Entries().size(), 1u);
        EXPECT_EQ(m_prompt.Last().request.text, text);
        EXPECT_EQ(m_prompt.Last().request.caption, "VlRegHnd.dll");
        m_prompt.Clear();
    }

    int m_owner = 0;
    CRegHnd m_reg;
    RecordingPrompt m_prompt;
    // Declared after m_prompt, so the recorder exists before it is installed and outlives the
    // installation.
    ScopedPrompt m_installedPrompt{m_prompt};
};

// Values created straight through Win32 come back through CRegHnd: UTF-16 text as Windows-1252
// bytes, the REG_DWORD as 42 with found set to 1, and no box.
TEST_F(RegHndWin32Test, ValuesWrittenByAnInstallationAreRead) {
    WriteRaw(kWideKeyPath, L"Path", L"C:\\Program Files\\Tillmate\\");
    WriteRaw(kWideKeyPath, L"Application Name", L"Tillmate \u00E0");
    const DWORD count = 42;
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kWideKeyPath, L"Count", REG_DWORD, &count,
                              sizeof count),
              ERROR_SUCCESS);

    EXPECT_EQ(m_reg.ReadStringRegValue("Path"), "C:\\Program Files\\Tillmate\\");
    EXPECT_EQ(m_reg.ReadStringRegValue("Application Name"), "Tillmate \xE0");  // Windows-1252
    int found = 0;
    EXPECT_EQ(m_reg.ReadDWORDRegValue("Count", &found), 42u);
    EXPECT_EQ(found, 1);
    EXPECT_TRUE(m_prompt.Entries().empty());
}

// Checks the raw stored types: text is REG_SZ with the byte 0xE0 stored as U+00E0, and 0xFFFFFFFE
// shows the full unsigned 32-bit range is kept.
TEST_F(RegHndWin32Test, WrittenValuesHaveTheRegistryTypesAnInstallationUses) {
    ASSERT_EQ(m_reg.WriteStringRegValue("Version", "Societ\xE0 2.2"), 1);
    ASSERT_EQ(m_reg.WriteDWORDRegValue("Max", 0xFFFFFFFEu), 1);

    const RawValue text = ReadRaw(kWideKeyPath, L"Version");
    ASSERT_TRUE(text.found);
    EXPECT_EQ(text.type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(text.text, L"Societ\u00E0 2.2");
    const RawValue number = ReadRaw(kWideKeyPath, L"Max");
    ASSERT_TRUE(number.found);
    EXPECT_EQ(number.type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(number.number, 0xFFFFFFFEu);

    // A key path without "Software\" stands under Software all the same, as QSettings puts it.
    ASSERT_EQ(m_reg.WriteStringRegValue(RegRoot::CurrentUser,
                                        "TillmateRegistryTestCompany\\Tool\\Group", "V", "1"),
              1);
    EXPECT_EQ(ReadRaw(L"Software\\TillmateRegistryTestCompany\\Tool\\Group", L"V").text, L"1");
    // Reading back with the prefix and forward slashes reaches the same key, so both separators
    // are accepted.
    EXPECT_EQ(m_reg.ReadStringRegValue(RegRoot::CurrentUser,
                                       "Software/TillmateRegistryTestCompany/Tool/Group", "V"),
              "1");
    EXPECT_TRUE(m_prompt.Entries().empty());
}

// A value that is missing, or stored with another type than asked for, reads as "ERROR" or 0; only
// the missing-value box is checked word for word.
TEST_F(RegHndWin32Test, MissingValuesAndValuesOfAnotherTypeReadAsMissing) {
    EXPECT_EQ(m_reg.ReadStringRegValue("Path"), "ERROR");
    ExpectOneBox(
        "The sub registry key:..\\Software\\Velmar\\TillmateRegistryTest\\App. settings\\Path is "
        "not present.\nVeryfy the registry configuration integrity.");

    ASSERT_EQ(m_reg.WriteDWORDRegValue("Number", 12), 1);
    EXPECT_EQ(m_reg.ReadStringRegValue("Number"), "ERROR");
    m_prompt.Clear();
    ASSERT_EQ(m_reg.WriteStringRegValue("Text", "12"), 1);
    // Starts at 1 so the test proves the read clears it.
    int found = 1;
    EXPECT_EQ(m_reg.ReadDWORDRegValue("Text", &found), 0u);
    EXPECT_EQ(found, 0);
    m_prompt.Clear();

    // The size leaves out the terminator; this call reports success as 0, while the Write*RegValue
    // calls return 1.
    const unsigned char expandable[] = "%APPDATA%\\Tillmate\\";
    ASSERT_EQ(m_reg.WriteKeytoRegistry(RegRoot::CurrentUser, kKeyPath, "Expandable", expandable,
                                       sizeof expandable - 1, CRegHnd::kRegExpandSz),
              0u);
    EXPECT_EQ(ReadRaw(kWideKeyPath, L"Expandable").type, static_cast<DWORD>(REG_EXPAND_SZ));
    // Only REG_SZ is taken as text: REG_EXPAND_SZ reads as missing.
    EXPECT_EQ(m_reg.ReadStringRegValue("Expandable"), "ERROR");
    m_prompt.Clear();
}

// A 300-character value comes back cut to 249 characters.
TEST_F(RegHndWin32Test, ReadsAreBoundedByTheCallersBuffer) {
    ASSERT_EQ(m_reg.WriteStringRegValue("Long", std::string(300, 'p')), 1);
    EXPECT_EQ(m_reg.ReadStringRegValue("Long"), std::string(249, 'p'));

    unsigned char buffer[8];
    std::memset(buffer, 0xEE, sizeof buffer);
    ASSERT_EQ(m_reg.WriteStringRegValue("Short", "abc"), 1);
    // Returns the stored type and copies just the three characters; the 0xEE fill shows nothing
    // follows them.
    EXPECT_EQ(m_reg.ReadValuetoRegistry(RegRoot::CurrentUser, kKeyPath, "Short", nullptr, buffer,
                                        sizeof buffer),
              CRegHnd::kRegSz);
    EXPECT_EQ(std::memcmp(buffer, "abc", 3), 0);
    EXPECT_EQ(buffer[3], 0xEE);  // the characters only, as the QSettings store gives them

    const unsigned char fallback[] = "NO";
    std::memset(buffer, 0xEE, sizeof buffer);
    // A missing value returns 0 and copies the fallback; comparing three bytes shows its
    // terminator is copied too, and nothing after it.
    EXPECT_EQ(m_reg.ReadValuetoRegistry(RegRoot::CurrentUser, kKeyPath, "Missing", fallback,
                                        buffer, sizeof buffer),
              0u);
    EXPECT_EQ(std::memcmp(buffer, "NO", 3), 0);
    EXPECT_EQ(buffer[3], 0xEE);
}

// A slash in the value name makes the write return 0, and one box names the full path.
TEST_F(RegHndWin32Test, NamesThatCannotBeAValueAreRefusedAndReported) {
    EXPECT_EQ(m_reg.WriteStringRegValue(RegRoot::CurrentUser, "Software\\Velmar\\" +
                                                                  std::string(kApplication),
                                        "a/b", "x"),
              0);
    ExpectOneBox(
        "It is not possible to write the:..Software\\Velmar\\TillmateRegistryTest\\a/b sub "
        "key.\nVerify the registry integrity.");
    // Nothing but "Software": no organisation, so no key of anyone's is written.
    EXPECT_EQ(m_reg.WriteStringRegValue(RegRoot::CurrentUser, "Software", "V", "x"), 0);
    m_prompt.Clear();
    EXPECT_FALSE(ReadRaw(L"Software", L"V").found);
}

}  // namespace
