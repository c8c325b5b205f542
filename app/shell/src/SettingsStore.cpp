/*
 * Reads and writes the program's settings with QSettings in the user's native store, under one
 * settings group, and keeps the recent file list in a group of its own. Every call opens a fresh
 * QSettings, so nothing is held here between calls. Typed accessors turn stored values into flags,
 * port names, address lists, a CSV style and backup settings, and give defaults where nothing is
 * stored.
 */
#include "shell/SettingsStore.h"

#include <QLocale>
#include <QSettings>

#include "dialog/SysText.h"

namespace tm_shell {

namespace {

// Returns a new store on each call. Its values are written out when the caller's copy is
// destroyed.
QSettings Store() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication);
}

const QString kRecentGroup = QStringLiteral("Recent File List");
const QString kDoNotShowInitDevice = QStringLiteral("DoNotShowInitDevice");
const QString kLastComPort = QStringLiteral("LastComPort");
const QString kRecentNetworkPorts = QStringLiteral("RecentNetworkPorts");

}  // namespace

// An unset name gives an invalid QVariant, which callers either test or convert to 0 or an empty
// value.
QVariant ProgramSettingValue(const QString& name) {
    QSettings store = Store();
    store.beginGroup(kSettingsGroup);
    return store.value(name);
}

void SetProgramSettingValue(const QString& name, const QVariant& value) {
    QSettings store = Store();
    store.beginGroup(kSettingsGroup);
    store.setValue(name, value);
}

tm_transfer::BackupSettings ProgramBackupSettings() {
    const QVariant folder = ProgramSettingValue(QStringLiteral("BackupFolder"));
    const QVariant keep = ProgramSettingValue(QStringLiteral("BackupCount"));
    return tm_transfer::BackupSettings::FromSettingTexts(folder.toString().toStdString(),
                                                         keep.toString().toStdString());
}

bool DoNotShowInitDeviceSetting() {
    // An unset value converts to 0 and reads as false.
    return ProgramSettingValue(kDoNotShowInitDevice).toInt() != 0;
}

void SetDoNotShowInitDeviceSetting(bool doNotShow) {
    SetProgramSettingValue(kDoNotShowInitDevice, doNotShow ? 1 : 0);
}

std::string LastComPortSetting() {
    return tm_dialog::ToSys(ProgramSettingValue(kLastComPort).toString());
}

void SetLastComPortSetting(const std::string& port) {
    SetProgramSettingValue(kLastComPort, tm_dialog::FromSys(port));
}

QStringList RecentNetworkPortsSetting() {
    QStringList addresses = ProgramSettingValue(kRecentNetworkPorts).toStringList();
    // Empty entries and repeats are dropped, keeping the first of each.
    addresses.removeAll(QString());
    addresses.removeDuplicates();
    return addresses;
}

void SetRecentNetworkPortsSetting(const QStringList& addresses) {
    SetProgramSettingValue(kRecentNetworkPorts, addresses);
}

tm_tables::CsvStyle CsvStyleSetting() {
    tm_tables::CsvStyle style;
    const QString separator = ProgramSettingValue(QStringLiteral("CsvSeparator")).toString();
    // With no stored separator, the locale decides: where the decimal point is a comma, ';' is
    // used so numbers stay in one field. Any stored value other than ";" gives ','.
    if (separator.isEmpty())
        style.separator = QLocale::system().decimalPoint() == QStringLiteral(",") ? ';' : ',';
    else
        style.separator = separator == QStringLiteral(";") ? ';' : ',';
    style.titles = ProgramSettingValue(QStringLiteral("CsvTitles")).toInt() != 0;
    return style;
}

void SetCsvStyleSetting(const tm_tables::CsvStyle& style) {
    SetProgramSettingValue(QStringLiteral("CsvSeparator"),
                           QString(QChar::fromLatin1(style.separator)));
    SetProgramSettingValue(QStringLiteral("CsvTitles"), style.titles ? 1 : 0);
}

QStringList LoadRecentFiles(int count) {
    QSettings store = Store();
    store.beginGroup(kRecentGroup);
    QStringList files;
    // Reads keys File1 through File<count> and skips blanks and repeats, so the list may hold
    // fewer than count entries.
    for (int i = 1; i <= count; ++i) {
        const QString file = store.value(QStringLiteral("File%1").arg(i)).toString();
        if (!file.isEmpty() && !files.contains(file)) files << file;
    }
    return files;
}

void SaveRecentFiles(const QStringList& files) {
    QSettings store = Store();
    // The group is cleared first, so entries past the new list's length do not survive. Keys are
    // numbered from File1.
    store.remove(kRecentGroup);
    store.beginGroup(kRecentGroup);
    for (int i = 0; i < files.size(); ++i)
        store.setValue(QStringLiteral("File%1").arg(i + 1), files[i]);
}

}  // namespace tm_shell
