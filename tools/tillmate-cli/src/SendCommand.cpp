#include "SendCommand.h"

#include "CliDocuments.h"
#include "CliJob.h"
#include "LoadCommand.h"
#include "transfer/NvrTransfer.h"
#include "transfer/RegisterRelease.h"

namespace tm_cli {

CLI::App* SendCommand::Setup(CLI::App& parent) {
    CLI::App* command = parent.add_subcommand("send", "Send a document to the register");
    command->add_option("FILE", m_file, "the document file (.kxn)")->required();
    m_options.AddPort(*command);
    m_options.AddFast(*command);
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
    if (!tm_transfer::CheckRegisterRelease(job.Printer(), doc->GetVersione(),
                                           doc->m_nCodNazionalita, nullptr))
        return session.Fail("nothing was sent");
    job.Context().SetTotalSteps([&data] {
        return static_cast<int>(data.m_CopiaNvr.GetSize()) / CNvrTransfer::kBlockSize + 1;
    });
    CNvrTransfer transfer(job.Printer(), data, job.Context());
    if (!transfer.SendDataToKx400()) return session.Fail("the document was not sent whole");
    job.Close();
    session.Out() << "Sent " << m_file << " to " << m_options.port << "\n";
    return kExitOk;
}

}  // namespace tm_cli
