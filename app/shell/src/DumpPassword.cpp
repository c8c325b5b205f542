/*
 * Wraps the register service's password-record functions for the dump password and picks the
 * record in force. A stored program setting is used when it has the sha256 record form, and the
 * built-in default record otherwise.
 */
#include "shell/DumpPassword.h"

#include <QSettings>

#include "reghnd/PasswordRecord.h"

#include "shell/SettingsStore.h"

namespace tm_shell {

namespace {

// The record of the register service's default dump password.
constexpr const char* kDefaultRecord =
    "sha256$5d8a3f0c91e4b7a2$"
    "575a199ef9ce02cb1a80fba3e854755f1ffd0c09a76883101c575eefeacc3f3f";

}  // namespace

std::string DumpPasswordRecord(const std::string& password, const std::string& saltHex) {
    return vlreghnd::PasswordRecord(password, saltHex);
}

std::string NewDumpPasswordRecord(const std::string& password) {
    return vlreghnd::NewPasswordRecord(password);
}

bool MatchesDumpPasswordRecord(const std::string& typed, const std::string& record) {
    return vlreghnd::MatchesPasswordRecord(typed, record);
}

std::string DefaultDumpPasswordRecord() {
    return kDefaultRecord;
}

std::string CurrentDumpPasswordRecord() {
    const QVariant stored = ProgramSettingValue(kDumpPasswordValue);
    // A missing setting, or a stored value in any other form such as plain text or an empty
    // string, falls back to the default record.
    if (stored.isValid() && stored.toString().startsWith(QStringLiteral("sha256$")))
        return stored.toString().toStdString();
    return kDefaultRecord;
}

}  // namespace tm_shell
