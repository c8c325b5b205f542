/*
 * Sends a document to the register with backup, partial write and verification as the flags set
 * them, then reports the outcome. Run first fills in an image from the register when the document
 * has none, then builds the job. SafeSendThroughJob runs Send or Restore and turns the SendOutcome
 * into messages and an exit status.
 */
#include "SendCommand.h"

#include "CliDocuments.h"
#include "CliJob.h"
#include "LoadCommand.h"
#include "platform/Paths.h"
#include "transfer/ImageReadBack.h"

namespace tm_cli {

int SafeSendThroughJob(CliSession& session, CliJob& job, const std::string& done) {
    if (!job.Ready()) return session.Fail("nothing was sent");
    tm_transfer::RegisterSession& conversation = job.Session();
    const tm_transfer::SafeSendOptions& options = conversation.Inputs().safeSend;
    // Restore and Send are both followed by the same LastSend outcome. started, wrote and sent are
    // checked in that order, so the message names the earliest step that did not happen.
    const int result = options.restore ? conversation.Restore() : conversation.Send();
    const tm_transfer::SendOutcome& send = conversation.LastSend();
    if (!send.started) return session.Fail("nothing was sent");
    // The backup path is printed whenever one is set, before any later failure is reported.
    if (!send.backupPath.empty())
        session.Out() << "Backup of the register: " << tm_platform::PathText(send.backupPath)
                      << "\n";
    // When result holds and no block differed, nothing was written, and the run still succeeds.
    if (result && send.nothingDiffered) {
        session.Out() << "Nothing to write: " << job.PortName()
                      << " already holds the image byte for byte\n";
        return kExitOk;
    }
    if (!send.wrote) return session.Fail("nothing was sent; the register was not touched");
    session.Out() << "Blocks written: " << send.written.size() << " of "
                  << tm_transfer::BlockCount(job.Document().m_GestIndNvr.GetImageSize()) << " ("
                  << tm_transfer::BlockListText(send.written) << ")\n";
    if (!send.sent) return session.Fail("the document was not sent whole");
    // The image was written whole but result is false, which is reported as a failed verification.
    if (!result) return session.Fail("the send was not verified");
    session.Out() << done << (options.verify ? " (verified)" : "") << "\n";
    return kExitOk;
}

CLI::App* SendCommand::Setup(CLI::App& parent) {
    CLI::App* command = parent.add_subcommand("send", "Send a document to the register");
    command->add_option("FILE", m_file, "the document file (.kxn)")->required();
    m_options.AddPort(*command);
    m_options.AddFast(*command);
    m_safe.Add(*command);
    return command;
}

int SendCommand::Run(CliSession& session) {
    CliDocuments documents(session);
    std::unique_ptr<CTillmateDoc> doc = documents.Open(m_file);
    if (!doc) return kExitFailed;
    CTillmateDocData& data = doc->Data();
    if (!data.m_bNvrPresente) {
        session.Err() << "tillmate-cli: " << m_file
                      << " holds no NVRAM image; the register's memory is read first and the "
                         "document's data are kept over it\n";
        // The load keeps the document's own data over the register's memory. Only the in-memory
        // document changes; it is not saved.
        if (!LoadFromRegister(session, documents, *doc, m_options, true))
            return session.Fail("nothing was sent");
    }
    tm_transfer::SessionInputs inputs;
    inputs.safeSend = m_safe.Options(m_options.port);
    CliJob job(session, documents, *doc, m_options.port, m_options.fast, "Sending", inputs);
    return SafeSendThroughJob(session, job, "Sent " + m_file + " to " + m_options.port);
}

}  // namespace tm_cli
