#pragma once
// The program's own optional settings, beside the installation values in the same group
// (organisation "Velmar", application "Tillmate", group "App. settings"), and the program's
// profile (the recently-used file list).

#include <QStringList>
#include <QVariant>

namespace tm_shell {

inline constexpr const char* kOrganisation = "Velmar";
inline constexpr const char* kApplication = "Tillmate";
inline constexpr const char* kSettingsGroup = "App. settings";

// A value of the settings group; invalid when it is not there.
QVariant ProgramSettingValue(const QString& name);
void SetProgramSettingValue(const QString& name, const QVariant& value);

// The recently-used files, most recent first.
QStringList LoadRecentFiles(int count);
void SaveRecentFiles(const QStringList& files);

}  // namespace tm_shell
