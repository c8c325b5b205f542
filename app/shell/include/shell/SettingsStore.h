#pragma once
// The program's own optional settings, beside the installation values in the same group
// (organisation "Velmar", application "Tillmate", group "App. settings"), and the program's
// profile (the recently-used file list).

#include <QStringList>
#include <QVariant>
#include <string>

#include "tables/TableFormat.h"
#include "transfer/SendBackup.h"

namespace tm_shell {

inline constexpr const char* kOrganisation = "Velmar";
inline constexpr const char* kApplication = "Tillmate";
inline constexpr const char* kSettingsGroup = "App. settings";

// A value of the settings group; invalid when it is not there.
QVariant ProgramSettingValue(const QString& name);
void SetProgramSettingValue(const QString& name, const QVariant& value);

// Where the backups before a send go and how many stay ("BackupFolder", "BackupCount"), each
// with its default where it is not set or not usable.
tm_transfer::BackupSettings ProgramBackupSettings();

// The user's answers that outlive a document and the program: the reminder before talking to
// the register was asked away ("DoNotShowInitDevice"), and the port last chosen for a
// conversation with the register ("LastComPort", empty when none was chosen yet).
bool DoNotShowInitDeviceSetting();
void SetDoNotShowInitDeviceSetting(bool doNotShow);
std::string LastComPortSetting();
void SetLastComPortSetting(const std::string& port);
// The network addresses of serial servers used lately, most recent first
// ("RecentNetworkPorts").
QStringList RecentNetworkPortsSetting();
// How File > Export table writes CSV ("CsvSeparator", "CsvTitles"); at first ';' where the
// system writes decimal commas.
tm_tables::CsvStyle CsvStyleSetting();
void SetCsvStyleSetting(const tm_tables::CsvStyle& style);
void SetRecentNetworkPortsSetting(const QStringList& addresses);

// The recently-used files, most recent first.
QStringList LoadRecentFiles(int count);
void SaveRecentFiles(const QStringList& files);

}  // namespace tm_shell
