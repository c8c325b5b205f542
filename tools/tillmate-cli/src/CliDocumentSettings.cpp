/*
 * Reads the command line's document settings once from the "Tillmate" settings store and keeps
 * each built-in default unless the stored value passes its check. It answers dump-password checks
 * against a stored salted record, or against the default password when no record is kept. The
 * store is read under a prompt that picks every box's first answer, so a problem while reading
 * never waits on a person.
 */
#include "CliDocumentSettings.h"

#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "reghnd/PasswordRecord.h"
#include "reghnd/RegHnd.h"

namespace tm_cli {

namespace {

// Answers any box with the first answer its buttons offer, so nothing during the settings read
// blocks on input.
class SilentPrompt : public tm_platform::Prompt {
  public:
    tm_platform::PromptAnswer Show(const tm_platform::PromptRequest& request) override {
        return tm_platform::FirstAnswerOf(request.buttons);
    }
};

// A setting's text, or empty when it is not set (a missing value is no error here).
std::string ReadSetting(CRegHnd& settings, const char* name) {
    // ReadStringRegValue yields the text "ERROR" for a value it cannot read; that becomes empty,
    // so the caller keeps its default.
    const std::string value = settings.ReadStringRegValue(name);
    return value == "ERROR" ? std::string() : value;
}

}  // namespace

CliDocumentSettings::CliDocumentSettings() {
    SilentPrompt silent;
    // Silent on this thread only: sessions on other threads keep their questions.
    tm_platform::ThreadPrompt scope(silent);
    CRegHnd settings;
    settings.InitObject(nullptr, "Tillmate");
    const std::string password = ReadSetting(settings, "DefaultPassword");
    // Only passwords of 2 to 9 characters replace the default: "1" or "1234567890" leave
    // kDefaultPassword in place.
    if (password.size() >= 2 && password.size() <= 9) m_strDefaultPassword = password;
    const std::string message = ReadSetting(settings, "DefaultScrolledMessage");
    // An empty message, or one over 39 characters, leaves the default scrolled message.
    if (!message.empty() && message.size() <= 39) m_strScrolledMessage = message;
    const std::string record = ReadSetting(settings, "DumpPassword");
    // Only a value starting with "sha256$" is kept as a record; anything else leaves it empty, and
    // then the default dump password applies.
    if (record.rfind("sha256$", 0) == 0) m_strDumpRecord = record;
}

CliDocumentSettings::CliDocumentSettings(std::string defaultPassword, std::string scrolledMessage,
                                         std::string dumpPasswordRecord)
    : m_strDefaultPassword(std::move(defaultPassword)),
      m_strScrolledMessage(std::move(scrolledMessage)),
      m_strDumpRecord(std::move(dumpPasswordRecord)) {}

bool CliDocumentSettings::DumpPasswordMatches(const std::string& typed) const {
    // With no record, the typed text must equal the plain default dump password exactly.
    if (m_strDumpRecord.empty()) return typed == PlainDocumentSettings::kDefaultDumpPassword;
    return MatchesRecord(typed, m_strDumpRecord);
}

std::filesystem::path CliDocumentSettings::DumpFilePath() const {
    // A path given through SetDumpFilePath wins over the file in the user's data directory.
    if (!m_dumpFilePath.empty()) return m_dumpFilePath;
    return tm_platform::UserDataFile(PlainDocumentSettings::kDumpFileName);
}

bool CliDocumentSettings::MatchesRecord(const std::string& typed, const std::string& record) {
    return vlreghnd::MatchesPasswordRecord(typed, record);
}

}  // namespace tm_cli
