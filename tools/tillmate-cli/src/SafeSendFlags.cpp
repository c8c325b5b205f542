/*
 * Turns the write options of send and restore into SafeSendOptions. Add registers the flags and
 * their exclusions on a command. Options is called once per send; it combines the flags with
 * backup settings read fresh from the program's settings group, where a non-empty --backup-dir
 * replaces the folder.
 */
#include "SafeSendFlags.h"

#include "platform/Prompt.h"
#include "reghnd/RegHnd.h"

namespace tm_cli {

namespace {

// Settings that are not there are no error here: their defaults serve.
class SilentPrompt : public tm_platform::Prompt {
  public:
    // Picks the first button, so any question raised while the settings are read returns at once
    // without waiting for the user.
    tm_platform::PromptAnswer Show(const tm_platform::PromptRequest& request) override {
        return tm_platform::FirstAnswerOf(request.buttons);
    }
};

std::string ReadSetting(CRegHnd& settings, const char* name) {
    const std::string value = settings.ReadStringRegValue(name);
    // A read that returns the text ERROR counts as not set, so FromSettingTexts receives an empty
    // text for it.
    return value == "ERROR" ? std::string() : value;
}

}  // namespace

tm_transfer::BackupSettings ReadBackupSettings() {
    SilentPrompt silent;
    // Silent on this thread only: sessions on other threads keep their questions.
    tm_platform::ThreadPrompt scope(silent);
    CRegHnd settings;
    settings.InitObject(nullptr, "Tillmate");
    return tm_transfer::BackupSettings::FromSettingTexts(ReadSetting(settings, "BackupFolder"),
                                                         ReadSetting(settings, "BackupCount"));
}

void SafeSendFlags::Add(CLI::App& command) {
    // --backup-dir conflicts with --no-backup, --verify with --no-verify, and --verify-all with
    // --no-verify.
    CLI::Option* none = command.add_flag(
        "--no-backup", noBackup,
        "write without reading the register first: no backup and no preview of the changes");
    command
        .add_option("--backup-dir", backupDir,
                    "the folder of the backups (default: the settings' BackupFolder, else "
                    "backups/ in the user's data directory)")
        ->excludes(none);
    CLI::Option* on =
        command.add_flag("--verify", verify,
                         "read the register's memory back and compare it with what was sent "
                         "(the default)");
    CLI::Option* off = command.add_flag("--no-verify", noVerify, "do not verify");
    on->excludes(off);
    command.add_flag("--full", full,
                  "write every block of the image, not only those that differ from the "
                  "register's memory read just before (always so with --no-backup)");
    command
        .add_flag("--verify-all", verifyAll,
                  "read the register's whole memory back, not only the blocks written")
        ->excludes(off);
}

tm_transfer::SafeSendOptions SafeSendFlags::Options(const std::string& port) const {
    tm_transfer::SafeSendOptions options;
    options.port = port;
    options.backup = !noBackup;
    options.backupSettings = ReadBackupSettings();
    if (!backupDir.empty()) options.backupSettings.folder = backupDir;
    // Verification is on unless --no-verify is given; --verify only rules out --no-verify.
    options.verify = !noVerify;
    options.full = full;
    options.verifyAll = verifyAll;
    return options;
}

}  // namespace tm_cli
