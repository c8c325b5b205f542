#pragma once
// The installation step: writes the program's settings (application name, version,
// installation path and help file) for an installation directory, by hand (--install-settings)
// or on the first start of an installed program.

#include <filesystem>
#include <string>

namespace tm_shell {

struct InstallOptions {
    std::string directory;                   // the installation directory
    std::string helpFile = "Tillmate.html";  // relative to the directory
    std::string applicationName = "Tillmate";
    std::string version;
};

// Writes the four values (and the dump password's record when there is none yet); 0 on
// success, otherwise a nonzero exit code after a message on standard error.
int InstallSettings(const InstallOptions& options);

// The installation path as the settings hold it: absolute, ending in the system's separator.
std::string InstallationPath(const std::string& directory);

// Whether none of the four installation values is in the settings yet.
bool InstallationSettingsAbsent();

// The first start of an installed program: when no installation value is in the settings and
// installDir holds an installation, writes what the installation step writes for it. True
// when it wrote them; the settings are left alone otherwise.
bool WriteFirstStartSettings(const std::filesystem::path& installDir, const std::string& version);

}  // namespace tm_shell
