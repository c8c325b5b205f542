#include "LoadCommand.h"

#include "CliDocuments.h"
#include "CliJob.h"
#include "DocumentText.h"
#include "transfer/NvrTransfer.h"
#include "transfer/ReleaseVersion.h"

namespace tm_cli {

int LoadFromRegister(CliJob& job, CTillmateDoc& doc, bool keep) {
    CTillmateDocData& data = doc.Data();
    const std::string release = job.Printer().GetReleaseSwKx400();
    const std::string version =
        tm_transfer::DataVersionFromRelease(release, doc.m_nCodNazionalita, nullptr);
    if (version == tm_transfer::kVersionError) {
        tm_transfer::ShowReleaseNotManaged(nullptr);
        return 0;
    }
    if (version == tm_transfer::kVersionStopByUser) return 0;
    doc.m_strVersione = version;
    if (!tm_transfer::CheckReleaseCompatibility(version, release, doc.m_nCodNazionalita, nullptr))
        return 0;

    CNvrTransfer transfer(job.Printer(), data, job.Context());
    job.Context().SetTotalSteps(
        [&data] { return data.m_GestIndNvr.GetImageSize() / CNvrTransfer::kBlockSize + 1; });
    if (!transfer.LoadIndexFromKx400()) {
        data.m_bNvrPresente = 0;
        return 0;
    }
    job.Context().StartActivityBar();
    if (!transfer.LoadDataToKx400()) {
        data.m_bNvrPresente = 0;
        return 0;
    }
    job.Close();
    if (keep) {
        if (!data.m_bMessaggiPresenti) data.LoadMessaggiFromNvr();
        if (data.HasRegFatture()) {
            if (data.m_RegFatture.HasBuffer())
                data.SaveRegFattureToNvr();
            else
                data.LoadRegFattureFromNvr();
        }
    } else {
        data.ConvertNvrToDoc();
        data.LoadMessaggiFromNvr();
        if (data.HasRegFatture()) data.LoadRegFattureFromNvr();
    }
    data.m_bNvrPresente = 1;
    return 1;
}

CLI::App* LoadCommand::Setup(CLI::App& parent) {
    CLI::App* command = parent.add_subcommand("load", "Load the register's memory into a document");
    command->add_option("-o,--output", m_output, "the document file to write (.kxn)")->required();
    command->add_option("--keep", m_keep,
                        "a document whose own data stay over the register's memory");
    m_options.AddPort(*command);
    m_options.AddFast(*command);
    m_options.AddNationality(*command, "the register's nationality, without --keep");
    return command;
}

int LoadCommand::Run(CliSession& session) {
    CliDocuments documents(session);
    std::unique_ptr<CTillmateDoc> doc;
    if (!m_keep.empty()) {
        doc = documents.Open(m_keep);
    } else {
        CliDocumentQuestions questions(session);
        questions.m_nationality = CanonicalNationality(m_options.nationality);
        doc = documents.New(questions);
    }
    if (!doc) return kExitFailed;
    {
        CliJob job(session, documents, *doc, m_options.port, m_options.fast, "Loading");
        if (!job.Open() || !LoadFromRegister(job, *doc, !m_keep.empty()))
            return session.Fail("nothing was loaded");
    }
    if (!documents.Save(*doc, AbsolutePathText(m_output))) return kExitFailed;
    session.Out() << "Loaded " << doc->m_CopiaNvr.GetSize() << " bytes from " << m_options.port
                  << " into " << m_output << " (" << doc->GetNazionalita() << ", version "
                  << doc->GetVersione() << ")\n";
    return kExitOk;
}

}  // namespace tm_cli
