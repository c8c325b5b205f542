#pragma once
// Where the installation directory lies when nothing names it, and where the files that belong
// under it (the log, DebugFile\...) are written when it is a read-only, shared installation.

#include <filesystem>
#include <string>
#include <string_view>

namespace tm_platform {

// The directory of the running program; empty when the system does not say.
std::filesystem::path ProgramDir();

// Whether dir holds an installation (its CfgFile folder).
bool HoldsInstallation(const std::filesystem::path& dir);

// The installation that lies beside a program in <prefix>/bin: <prefix>/share/tillmate (a
// package or `cmake --install`), else <prefix> itself, else the program's own directory. The
// first of them that holds an installation; empty when none does.
std::filesystem::path InstallationBesideProgram(const std::filesystem::path& programDir);
std::filesystem::path InstallationBesideProgram();

// Whether the program writes beside its installation directory: it exists, the user may write
// it, and it does not lie under /usr, which packages install read-only for everyone (root too).
// A directory that does not exist counts as writable, so that a broken installation fails where
// the settings point instead of quietly writing elsewhere.
bool InstallationWritable(const std::filesystem::path& installDir);

// Makes InstallationWritable false for dir from now on in this process: an installation the
// program reads but never writes (the sources' resources folder of a program run from its
// build tree).
void KeepInstallationReadOnly(const std::filesystem::path& dir);

// Where a file named relative to the installation directory ("Kx400log.log",
// "DebugFile\DebugCKx400GestIndNvr.dbg") is written: there while InstallationWritable, else at
// the same relative name under the user's data directory, whose folders are then created.
std::filesystem::path InstallationOutputFile(const std::string& installDir,
                                             std::string_view relative);

}  // namespace tm_platform
