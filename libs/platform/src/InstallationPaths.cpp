#include "platform/InstallationPaths.h"

#include <system_error>

#include "platform/Paths.h"

namespace tm_platform {

namespace fs = std::filesystem;

namespace {

bool UnderUsr(const fs::path& dir) {
    std::error_code ignored;
    fs::path real = fs::weakly_canonical(fs::absolute(dir, ignored), ignored);
    if (real.empty()) real = dir;
    auto part = real.begin();
    if (part == real.end() || *part != "/") return false;
    ++part;
    return part != real.end() && *part == "usr";
}

}  // namespace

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
    for (const fs::path& candidate : {prefix / "share" / "tillmate", prefix, programDir})
        if (HoldsInstallation(candidate)) return candidate.lexically_normal();
    return fs::path();
}

fs::path InstallationBesideProgram() {
    return InstallationBesideProgram(ProgramDir());
}

bool InstallationWritable(const fs::path& installDir) {
    if (installDir.empty()) return true;
    if (UnderUsr(installDir)) return false;
    std::error_code ignored;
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
