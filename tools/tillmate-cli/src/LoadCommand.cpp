/*
 * Reads the register's memory into a document and saves it. Run picks the document: the --keep
 * file, opened, or a new one of the canonical --nationality. LoadFromRegister then runs the job's
 * Load on it. The document is saved to the output path only after a successful load.
 */
#include "LoadCommand.h"

#include "CliDocuments.h"
#include "CliJob.h"
#include "DocumentText.h"

namespace tm_cli {

int LoadFromRegister(CliSession& session, CliDocuments& documents, CTillmateDoc& doc,
                     const TransferOptions& options, bool keep) {
    tm_transfer::SessionInputs inputs;
    inputs.keep = keep;
    CliJob job(session, documents, doc, options.port, options.fast, "Loading", inputs);
    // Ready is checked first, so Load is never called on a job that failed to start. The bool
    // result becomes 1 or 0.
    return job.Ready() && job.Session().Load();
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
    // keep is true exactly when --keep named a file. A new document therefore always takes the
    // register's data as they are.
    if (!LoadFromRegister(session, documents, *doc, m_options, !m_keep.empty()))
        return session.Fail("nothing was loaded");
    if (!documents.Save(*doc, AbsolutePathText(m_output))) return kExitFailed;
    session.Out() << "Loaded " << doc->m_CopiaNvr.GetSize() << " bytes from " << m_options.port
                  << " into " << m_output << " (" << doc->GetNazionalita() << ", version "
                  << doc->GetVersione() << ")\n";
    return kExitOk;
}

}  // namespace tm_cli
