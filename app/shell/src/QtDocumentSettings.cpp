/*
 * Supplies the document's settings from the program's stored settings, falling back to
 * PlainDocumentSettings' built-in values where nothing is stored. ProgramDocumentSettings hands
 * out one shared instance, created on first use.
 */
#include "shell/QtDocumentSettings.h"

#include "dialog/SysText.h"
#include "document/PlainDocumentSettings.h"
#include "platform/Paths.h"
#include "shell/DumpPassword.h"
#include "shell/SettingsStore.h"

namespace tm_shell {

namespace {

std::string TextSetting(const char* name, const char* fallback) {
    const QVariant value = ProgramSettingValue(QString::fromLatin1(name));
    // Only a missing setting takes the fallback. A stored empty text stays empty.
    if (!value.isValid()) return fallback;
    return tm_dialog::ToSys(value.toString());
}

}  // namespace

std::string QtDocumentSettings::DefaultPassword() const {
    return TextSetting("DefaultPassword", PlainDocumentSettings::kDefaultPassword);
}

std::string QtDocumentSettings::DefaultScrolledMessage() const {
    return TextSetting("DefaultScrolledMessage", PlainDocumentSettings::kDefaultScrolledMessage);
}

bool QtDocumentSettings::DumpPasswordMatches(const std::string& typed) const {
    // The typed password is checked against the dump password record currently stored.
    return MatchesDumpPasswordRecord(typed, CurrentDumpPasswordRecord());
}

// The dump file sits in the user's data folder under a fixed name.
std::filesystem::path QtDocumentSettings::DumpFilePath() const {
    return tm_platform::UserDataFile(PlainDocumentSettings::kDumpFileName);
}

const QtDocumentSettings& ProgramDocumentSettings() {
    static const QtDocumentSettings settings;
    return settings;
}

}  // namespace tm_shell
