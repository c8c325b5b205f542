/*
 * Writes the installation values into the program settings: application name, version,
 * installation path and help file. This happens either from a command-line install step, which
 * reports to the console and returns an exit code, or on first start. The first-start path runs
 * only when none of those values exist yet and the directory holds an installation. Both paths
 * turn the directory into an absolute, normalised path ending in a separator before writing it.
 */
#include "shell/InstallSettings.h"

#include <cstdio>

#include "platform/InstallationPaths.h"
#include "reghnd/RegHnd.h"
#include "shell/DumpPassword.h"
#include "shell/SettingsStore.h"

namespace tm_shell {

namespace {

// These are the names WriteInstallationValues writes. InstallationSettingsAbsent counts the
// settings as absent only when none of them has a value.
const char* const kInstallationValues[] = {"Application Name", "Version", "Path", "HtmlHelpFile"};

bool WriteInstallationValues(const InstallOptions& options, const std::string& path) {
    CRegHnd settings;
    settings.InitObject(nullptr, options.applicationName);
    // The writes run in order and stop at the first that does not return 1, so a failure can leave
    // the earlier values written.
    const bool written =
        settings.WriteStringRegValue("Application Name", options.applicationName) == 1 &&
        settings.WriteStringRegValue("Version", options.version) == 1 &&
        settings.WriteStringRegValue("Path", path) == 1 &&
        settings.WriteStringRegValue("HtmlHelpFile", options.helpFile) == 1;
    if (!written) return false;
    // A dump password record is added only when none exists, so an existing one survives a rewrite
    // of the other values.
    if (!ProgramSettingValue(kDumpPasswordValue).isValid())
        SetProgramSettingValue(kDumpPasswordValue,
                               QString::fromStdString(DefaultDumpPasswordRecord()));
    return true;
}

}  // namespace

std::string InstallationPath(const std::string& directory) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(directory, error);
    // If the absolute path cannot be formed, the directory is used as given.
    if (error) path = directory;
    std::string text = path.lexically_normal().string();
    // Ends in the system's separator: C:\Program Files\Tillmate\ on Windows.
    constexpr char separator = static_cast<char>(std::filesystem::path::preferred_separator);
    // A trailing '/' is accepted as well as the preferred separator. An empty text or one with
    // neither gets the preferred separator, so "/opt/app" becomes "/opt/app/".
    if (text.empty() || (text.back() != '/' && text.back() != separator)) text += separator;
    return text;
}

int InstallSettings(const InstallOptions& options) {
    if (options.directory.empty()) {
        std::fprintf(stderr, "tillmate: --install-settings needs the installation directory\n");
        // Exit codes: 2 for a missing or non-directory argument, 1 when a value could not be
        // written, 0 on success.
        return 2;
    }
    const std::string path = InstallationPath(options.directory);
    if (!std::filesystem::is_directory(path)) {
        std::fprintf(stderr, "tillmate: %s is not a directory\n", path.c_str());
        return 2;
    }
    if (!WriteInstallationValues(options, path)) return 1;
    std::printf("Settings written: Path=%s HtmlHelpFile=%s\n", path.c_str(),
                options.helpFile.c_str());
    return 0;
}

bool InstallationSettingsAbsent() {
    for (const char* name : kInstallationValues)
        if (ProgramSettingValue(QString::fromLatin1(name)).isValid()) return false;
    return true;
}

bool WriteFirstStartSettings(const std::filesystem::path& installDir, const std::string& version) {
    // Nothing is written if any installation value already exists or the directory does not hold
    // an installation. The options not set here keep their InstallOptions defaults.
    if (!InstallationSettingsAbsent() || !tm_platform::HoldsInstallation(installDir)) return false;
    InstallOptions options;
    options.directory = installDir.string();
    options.version = version;
    return WriteInstallationValues(options, InstallationPath(options.directory));
}

}  // namespace tm_shell
