/*
 * Imports a .kxd file by creating a new document whose nationality is fixed to ITALY, running
 * ImportKxd on it, and saving it under the absolute form of the output path. A failed import or
 * save returns kExitFailed and writes nothing further here.
 */
#include "KxdCommand.h"

#include "CliDocuments.h"
#include "DocumentText.h"

namespace tm_cli {

CLI::App* KxdCommand::Setup(CLI::App& parent) {
    CLI::App* command =
        parent.add_subcommand("kxd", "Import a .kxd file into a new ITALY document");
    command->add_option("IN", m_input, "the .kxd file")->required();
    command->add_option("-o,--output", m_output, "the document file to write (.kxn)")->required();
    return command;
}

int KxdCommand::Run(CliSession& session) {
    CliDocuments documents(session);
    CliDocumentQuestions questions(session);
    questions.m_nationality = "ITALY";
    std::unique_ptr<CTillmateDoc> doc = documents.New(questions);
    if (!doc) return session.Fail("the document was not created");
    if (!doc->ImportKxd(m_input)) return kExitFailed;
    if (!documents.Save(*doc, AbsolutePathText(m_output))) return kExitFailed;
    session.Out() << "Imported " << m_input << " into " << m_output << "\n";
    return kExitOk;
}

}  // namespace tm_cli
