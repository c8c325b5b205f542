#include "SendCommand.h"

#include "CliDocuments.h"
#include "CliJob.h"
#include "CliSendPreview.h"
#include "LoadCommand.h"
#include "platform/Paths.h"
#include "transfer/ImageReadBack.h"
#include "transfer/RegisterRelease.h"

namespace tm_cli {

int SafeSendThroughJob(CliSession& session, CliJob& job, CTillmateDoc& doc,
                       const tm_transfer::SafeSendOptions& options, const std::string& done) {
    if (!tm_transfer::CheckRegisterRelease(job.Printer(), doc.GetVersione(), doc.m_nCodNazionalita,
                                           nullptr))
        return session.Fail("nothing was sent");
    CliSendPreview preview;
    tm_transfer::CSafeSend send(job.Printer(), doc, job.Context(), preview, options);
    const int result = send.Run();
    job.Close();
    if (!send.BackupPath().empty())
        session.Out() << "Backup of the register: " << tm_platform::PathText(send.BackupPath())
                      << "\n";
    if (result && send.NothingDiffered()) {
        session.Out() << "Nothing to write: " << job.PortName()
                      << " already holds the image byte for byte\n";
        return kExitOk;
    }
    if (!send.Wrote()) return session.Fail("nothing was sent; the register was not touched");
    session.Out() << "Blocks written: " << send.Written().size() << " of "
                  << tm_transfer::BlockCount(doc.m_GestIndNvr.GetImageSize()) << " ("
                  << tm_transfer::BlockListText(send.Written()) << ")\n";
    if (!send.Sent()) return session.Fail("the document was not sent whole");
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
        CliJob job(session, documents, *doc, m_options.port, m_options.fast, "Loading");
        if (!job.Open() || !LoadFromRegister(job, *doc, true))
            return session.Fail("nothing was sent");
    }
    CliJob job(session, documents, *doc, m_options.port, m_options.fast, "Sending");
    if (!job.Open()) return session.Fail("nothing was sent");
    return SafeSendThroughJob(session, job, *doc, m_safe.Options(m_options.port),
                              "Sent " + m_file + " to " + m_options.port);
}

}  // namespace tm_cli
