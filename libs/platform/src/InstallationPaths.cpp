/*
 * Finds the installation directory next to the program and decides whether output may be written
 * inside it or must be redirected to the user's data directory. An installation is a directory
 * holding a CfgFile subdirectory. A directory counts as read-only when its resolved path lies
 * under /usr or when it was registered through KeepInstallationReadOnly. That function keeps
 * normalised paths in a mutex-guarded list, so later comparisons match whatever spelling of the
 * path was used.
 */
#include "platform/InstallationPaths.h"

#include <mutex>
#include <system_error>
#include <vector>

#include "platform/Paths.h"

namespace tm_platform {

namespace fs = std::filesystem;

namespace {

bool UnderUsr(const fs::path& dir) {
    std::error_code ignored;
    // Resolves symlinks in the existing part of the path. If that fails, the path is taken as
    // given, and a relative one then fails the leading '/' check. /usr/share/x gives true;
    // /opt/usr gives false.
    fs::path real = fs::weakly_canonical(fs::absolute(dir, ignored), ignored);
    if (real.empty()) real = dir;
    auto part = real.begin();
    if (part == real.end() || *part != "/") return false;
    ++part;
    return part != real.end() && *part == "usr";
}

fs::path Normalised(const fs::path& dir) {
    std::error_code ignored;
    fs::path real = fs::weakly_canonical(fs::absolute(dir, ignored), ignored);
    return real.empty() ? dir.lexically_normal() : real;
}

std::mutex g_readOnlyLock;
std::vector<fs::path>& ReadOnlyInstallations() {
    static std::vector<fs::path> dirs;
    return dirs;
}

bool KeptReadOnly(const fs::path& dir) {
    const fs::path real = Normalised(dir);
    std::lock_guard lock(g_readOnlyLock);
    for (const fs::path& kept : ReadOnlyInstallations())
        if (kept == real) return true;
    return false;
}

}  // namespace

void KeepInstallationReadOnly(const fs::path& dir) {
    if (dir.empty()) return;
    const fs::path real = Normalised(dir);
    std::lock_guard lock(g_readOnlyLock);
    ReadOnlyInstallations().push_back(real);
}

fs::path ProgramDir() {
    const fs::path self = ProgramFile();
    return self.empty() ? fs::path() : self.parent_path();
}

bool HoldsInstallation(const fs::path& dir) {
    std::error_code ignored;
    return !dir.empty() && fs::is_directory(dir / "CfgFile", ignored);
}

fs::path InstallationBesideProgram(const fs::path& programDir) {
    if (programDir.empty()) return fs::path();
    const fs::path prefix = programDir.parent_path();
    // For /opt/tm/bin the candidates are tried in this order: /opt/tm/share/tillmate, then
    // /opt/tm, then /opt/tm/bin itself.
    for (const fs::path& candidate : {prefix / "share" / "tillmate", prefix, programDir})
        if (HoldsInstallation(candidate)) return candidate.lexically_normal();
    return fs::path();
}

fs::path InstallationBesideProgram() {
    return InstallationBesideProgram(ProgramDir());
}

bool InstallationWritable(const fs::path& installDir) {
    if (installDir.empty()) return true;
    if (UnderUsr(installDir) || KeptReadOnly(installDir)) return false;
    std::error_code ignored;
    // A missing directory counts as writable; only an existing one is probed with CanWriteIn.
    if (!fs::exists(installDir, ignored)) return true;
    return CanWriteIn(installDir);
}

fs::path InstallationOutputFile(const std::string& installDir, std::string_view relative) {
    if (InstallationWritable(installDir)) return JoinRelative(installDir, relative);
    const fs::path redirected = JoinRelative(UserDataDir(), relative);
    std::error_code ignored;
    fs::create_directories(redirected.parent_path(), ignored);
    return redirected;
}

}  // namespace tm_platform
