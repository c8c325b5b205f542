#include "CliDocumentSettings.h"

#include "Sha256.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "reghnd/RegHnd.h"

namespace tm_cli {

namespace {

class SilentPrompt : public tm_platform::Prompt {
  public:
    tm_platform::PromptAnswer Show(const tm_platform::PromptRequest& request) override {
        return tm_platform::FirstAnswerOf(request.buttons);
    }
};

// A setting's text, or empty when it is not set (a missing value is no error here).
std::string ReadSetting(CRegHnd& settings, const char* name) {
    const std::string value = settings.ReadStringRegValue(name);
    return value == "ERROR" ? std::string() : value;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool FromHex(const std::string& hex, std::string* bytes) {
    if (hex.size() % 2 != 0) return false;
    bytes->clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexValue(hex[i]);
        const int low = HexValue(hex[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes->push_back(static_cast<char>(high * 16 + low));
    }
    return true;
}

}  // namespace

CliDocumentSettings::CliDocumentSettings() {
    SilentPrompt silent;
    tm_platform::ScopedPrompt scope(silent);
    CRegHnd settings;
    settings.InitObject(nullptr, "Tillmate");
    const std::string password = ReadSetting(settings, "DefaultPassword");
    if (password.size() >= 2 && password.size() <= 9) m_strDefaultPassword = password;
    const std::string message = ReadSetting(settings, "DefaultScrolledMessage");
    if (!message.empty() && message.size() <= 39) m_strScrolledMessage = message;
    const std::string record = ReadSetting(settings, "DumpPassword");
    if (record.rfind("sha256$", 0) == 0) m_strDumpRecord = record;
}

CliDocumentSettings::CliDocumentSettings(std::string defaultPassword, std::string scrolledMessage,
                                         std::string dumpPasswordRecord)
    : m_strDefaultPassword(std::move(defaultPassword)),
      m_strScrolledMessage(std::move(scrolledMessage)),
      m_strDumpRecord(std::move(dumpPasswordRecord)) {}

bool CliDocumentSettings::DumpPasswordMatches(const std::string& typed) const {
    if (m_strDumpRecord.empty()) return typed == PlainDocumentSettings::kDefaultDumpPassword;
    return MatchesRecord(typed, m_strDumpRecord);
}

std::filesystem::path CliDocumentSettings::DumpFilePath() const {
    if (!m_dumpFilePath.empty()) return m_dumpFilePath;
    return tm_platform::UserDataFile(PlainDocumentSettings::kDumpFileName);
}

bool CliDocumentSettings::MatchesRecord(const std::string& typed, const std::string& record) {
    const std::size_t first = record.find('$');
    const std::size_t second = first == std::string::npos ? first : record.find('$', first + 1);
    if (second == std::string::npos || record.substr(0, first) != "sha256") return false;
    std::string salt;
    std::string expected;
    if (!FromHex(record.substr(first + 1, second - first - 1), &salt) ||
        !FromHex(record.substr(second + 1), &expected) || expected.size() != 32)
        return false;
    const auto actual = Sha256(salt + typed);
    unsigned char difference = 0;  // the same time whatever matches
    for (std::size_t i = 0; i < 32; ++i)
        difference |=
            static_cast<unsigned char>(static_cast<unsigned char>(expected[i]) ^ actual[i]);
    return difference == 0;
}

}  // namespace tm_cli
