/*
 * Creates a document from the answers the questions would get and saves it. The answers are the
 * nationality in canonical form and the euro flag; the amount mode is set only when a flag asks
 * for it. The summary line reads nationality, version and amount mode back from the created
 * document, not from the flags.
 */
#include "NewCommand.h"

#include "CliDocuments.h"
#include "DocumentText.h"

namespace tm_cli {

CLI::App* NewCommand::Setup(CLI::App& parent) {
    CLI::App* command = parent.add_subcommand("new", "Create a new document");
    command->add_option("NATIONALITY", m_nationality, NationalityHelp())
        ->required()
        ->check(NationalityValidator());
    command->add_option("-o,--output", m_output, "the document file to write (.kxn)")->required();
    CLI::Option* euro = command->add_flag("--euro", m_euro, "amounts in euro (always decimal)");
    CLI::Option* integer =
        command->add_flag("--integer", m_integer, "integer amounts (the default for ITALY)");
    CLI::Option* decimal = command->add_flag(
        "--decimal", m_decimal, "amounts with two decimals (the default for the others)");
    // --integer cannot go with --decimal or with --euro, but --euro together with --decimal is
    // allowed.
    integer->excludes(decimal);
    euro->excludes(integer);
    return command;
}

int NewCommand::Run(CliSession& session) {
    CliDocuments documents(session);
    CliDocumentQuestions questions(session);
    questions.m_nationality = CanonicalNationality(m_nationality);
    questions.m_bEuro = m_euro;
    // With neither --integer nor --decimal, the questions keep their own m_decimal default.
    if (m_integer) questions.m_decimal = false;
    if (m_decimal) questions.m_decimal = true;
    std::unique_ptr<CTillmateDoc> doc = documents.New(questions);
    if (!doc) return session.Fail("the document was not created");
    if (!documents.Save(*doc, AbsolutePathText(m_output))) return kExitFailed;
    session.Out() << "Created " << m_output << ": " << doc->GetNazionalita()
                  << " document, version " << doc->GetVersione() << ", "
                  << (doc->m_Opzioni.decimalPrice ? "decimal" : "integer") << " amounts\n";
    return kExitOk;
}

}  // namespace tm_cli
