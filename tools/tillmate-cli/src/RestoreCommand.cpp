/*
 * Sends a backup document's image back to the register through the same safe-send path as send,
 * with the restore option set. The backup, write and verify flags apply just as they do for a
 * send.
 */
#include "RestoreCommand.h"

#include <filesystem>

#include "CliDocuments.h"
#include "CliJob.h"
#include "SendCommand.h"
#include "platform/StringTable.h"
#include "platform/Windows1252.h"
#include "transfer/SafeSendStrings.h"

namespace tm_cli {

CLI::App* RestoreCommand::Setup(CLI::App& parent) {
    CLI::App* command =
        parent.add_subcommand("restore", "Restore the register's memory from a backup");
    command->add_option("FILE", m_file, "the backup (.kxn) a send made, or any loaded document")
        ->required();
    m_options.AddPort(*command);
    m_options.AddFast(*command);
    m_safe.Add(*command);
    return command;
}

int RestoreCommand::Run(CliSession& session) {
    CliDocuments documents(session);
    std::unique_ptr<CTillmateDoc> doc = documents.Open(m_file);
    if (!doc) return kExitFailed;
    // A document with no image, or whose index is not bound, cannot be restored. The string-table
    // message is formatted with the file name in Windows-1252, then converted back to UTF-8 for
    // the error.
    if (!doc->m_bNvrPresente || !doc->m_GestIndNvr.IsBound())
        return session.Fail(tm_platform::Win1252ToUtf8(tm_platform::FormatTableText(
            tm_transfer::SafeSendString(tm_transfer::kStrRestoreNoImage),
            tm_platform::Utf8ToWin1252(m_file).c_str())));
    tm_transfer::SessionInputs inputs;
    tm_transfer::SafeSendOptions& options = inputs.safeSend;
    options = m_safe.Options(m_options.port);
    options.restore = true;
    // restoreFile keeps the name as typed, in Windows-1252. restorePath is its absolute form, and
    // any error from absolute is ignored.
    options.restoreFile = tm_platform::Utf8ToWin1252(m_file);
    std::error_code ignored;
    options.restorePath = std::filesystem::absolute(std::filesystem::path(m_file), ignored);
    CliJob job(session, documents, *doc, m_options.port, m_options.fast, "Restoring", inputs);
    return SafeSendThroughJob(session, job, "Restored " + m_options.port + " from " + m_file);
}

}  // namespace tm_cli
