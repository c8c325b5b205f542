/*
 * Finds the installation and reports failures for a command-line run: InstallDir resolves the
 * directory once, from --install-dir or else the default search, and keeps both the result and the
 * reason it failed. Fail and UsageError print to the error stream and return the exit code for the
 * caller to return.
 */
#include "cli/CliSession.h"

#include <system_error>

#include "platform/InstallationPaths.h"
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
        // The first button, so the settings reader's question about a missing setting goes through
        // without stopping.
        return tm_platform::FirstAnswerOf(request.buttons);
    }
};

fs::path SettingsInstallDir() {
    SilentPrompt silent;
    // Silent on this thread only: sessions on other threads keep their questions.
    tm_platform::ThreadPrompt scope(silent);
    CRegHnd settings;
    settings.InitObject(nullptr, "Tillmate");
    const std::string path = settings.ReadStringRegValue("Path");
    // No value and the reader's "ERROR" result both mean no directory.
    if (path.empty() || path == "ERROR") return fs::path();
    return fs::path(path);
}

}  // namespace

bool HoldsConfiguration(const fs::path& dir) {
    return tm_platform::HoldsInstallation(dir);
}

fs::path DefaultInstallDir() {
    const fs::path fromSettings = SettingsInstallDir();
    // The settings' path counts only if it holds a configuration; the folder beside the program is
    // taken whenever one is found.
    if (HoldsConfiguration(fromSettings)) return fromSettings;
    const fs::path beside = tm_platform::InstallationBesideProgram();
    if (!beside.empty()) return beside;
#ifdef TILLMATE_CLI_SOURCE_RESOURCES
    // Run from the build tree: the configuration comes from the sources, and what the program
    // writes (its log, the debug files) goes to the user's data folder, never into them.
    if (HoldsConfiguration(TILLMATE_CLI_SOURCE_RESOURCES)) {
        tm_platform::KeepInstallationReadOnly(TILLMATE_CLI_SOURCE_RESOURCES);
        return TILLMATE_CLI_SOURCE_RESOURCES;
    }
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
        // Resolved once: later calls reuse the directory or the problem, and report only chooses
        // whether to print the problem again.
        m_installDirResolved = true;
        if (!m_installDirOption.empty()) {
            std::error_code ignored;
            const fs::path given = fs::absolute(fs::path(m_installDirOption), ignored);
            // A given directory without a configuration is an error; the default search is not
            // tried in that case.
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
    // Always ends with a slash, so callers can append a file name.
    if (text.back() != '/') text += '/';
    return text;
}

int CliSession::Fail(const std::string& utf8Text) {
    m_io.err << "tillmate-cli: " << utf8Text << "\n" << std::flush;
    // Returning the exit code lets a command end with return session.Fail(...).
    return kExitFailed;
}

int CliSession::UsageError(const std::string& utf8Text) {
    m_io.err << "tillmate-cli: " << utf8Text << "\nRun with --help for more information.\n"
             << std::flush;
    return kExitUsage;
}

}  // namespace tm_cli
