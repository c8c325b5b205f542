#pragma once
// The options of the commands that write the register's memory (send, restore): the backup
// before (its folder from --backup-dir, else the settings), the blocks written (those that
// differ from the backup, or all with --full), the verification after (on by default at every
// speed; the blocks written, or the whole memory with --verify-all), and what they make of
// them.

#include <CLI/CLI.hpp>
#include <string>

#include "transfer/SafeSend.h"

namespace tm_cli {

struct SafeSendFlags {
    bool noBackup = false;
    std::string backupDir;
    bool verify = false;
    bool noVerify = false;
    bool full = false;
    bool verifyAll = false;

    void Add(CLI::App& command);
    // The options of one send on port.
    tm_transfer::SafeSendOptions Options(const std::string& port) const;
};

// The backup settings of the program's settings group ("BackupFolder", "BackupCount"), each
// with its default where it is not set or not usable.
tm_transfer::BackupSettings ReadBackupSettings();

}  // namespace tm_cli
