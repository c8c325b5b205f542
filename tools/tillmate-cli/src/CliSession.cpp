#include "cli/CliSession.h"

#include <system_error>

#include "platform/Paths.h"
#include "platform/Windows1252.h"
#include "reghnd/RegHnd.h"

namespace tm_cli {

namespace fs = std::filesystem;

namespace {

// Answers every box without a word: a missing setting is no error here.
class SilentPrompt : public tm_platform::Prompt {
  public:
    tm_platform::PromptAnswer Show(const tm_platform::PromptRequest& request) override {
        return tm_platform::FirstAnswerOf(request.buttons);
    }
};

fs::path SettingsInstallDir() {
    SilentPrompt silent;
    tm_platform::ScopedPrompt scope(silent);
    CRegHnd settings;
    settings.InitObject(nullptr, "Tillmate");
    const std::string path = settings.ReadStringRegValue("Path");
    if (path.empty() || path == "ERROR") return fs::path();
    return fs::path(path);
}

}  // namespace

bool HoldsConfiguration(const fs::path& dir) {
    std::error_code ignored;
    return !dir.empty() && fs::is_directory(dir / "CfgFile", ignored);
}

fs::path DefaultInstallDir() {
    const fs::path fromSettings = SettingsInstallDir();
    if (HoldsConfiguration(fromSettings)) return fromSettings;
    const fs::path self = tm_platform::ProgramFile();
    if (!self.empty()) {
        for (const fs::path& candidate : {self.parent_path().parent_path(), self.parent_path()})
            if (HoldsConfiguration(candidate)) return candidate;
    }
#ifdef TILLMATE_CLI_SOURCE_RESOURCES
    if (HoldsConfiguration(TILLMATE_CLI_SOURCE_RESOURCES)) return TILLMATE_CLI_SOURCE_RESOURCES;
#endif
    return fs::path();
}

CliSession::CliSession(CliIo& io, AnswerPolicy policy, std::string installDirOption)
    : m_io(io),
      m_policy(policy),
      m_prompt(io, policy),
      m_installDirOption(std::move(installDirOption)) {}

fs::path CliSession::InstallDir(bool report) {
    if (!m_installDirResolved) {
        m_installDirResolved = true;
        if (!m_installDirOption.empty()) {
            std::error_code ignored;
            const fs::path given = fs::absolute(fs::path(m_installDirOption), ignored);
            if (HoldsConfiguration(given))
                m_installDir = given;
            else
                m_installDirProblem =
                    "the installation directory " + m_installDirOption + " holds no CfgFile folder";
        } else {
            m_installDir = DefaultInstallDir();
            if (m_installDir.empty())
                m_installDirProblem =
                    "no installation directory with a CfgFile folder was found; give it with "
                    "--install-dir";
        }
    }
    if (m_installDir.empty() && report) Fail(m_installDirProblem);
    return m_installDir;
}

std::string CliSession::InstallDirText() {
    const fs::path dir = InstallDir();
    if (dir.empty()) return std::string();
    std::string text = tm_platform::PathText(dir);
    if (text.back() != '/') text += '/';
    return text;
}

int CliSession::Fail(const std::string& utf8Text) {
    m_io.err << "tillmate-cli: " << utf8Text << "\n" << std::flush;
    return kExitFailed;
}

int CliSession::UsageError(const std::string& utf8Text) {
    m_io.err << "tillmate-cli: " << utf8Text << "\nRun with --help for more information.\n"
             << std::flush;
    return kExitUsage;
}

}  // namespace tm_cli
