/*
 * Opens a document and writes its NVRAM image as a hexadecimal listing through the document's own
 * dump command, which asks for the dump password. Without --password, the password must be typed
 * on the terminal.
 */
#include "DumpCommand.h"

#include "CliDocuments.h"

namespace tm_cli {

CLI::App* DumpCommand::Setup(CLI::App& parent) {
    CLI::App* command = parent.add_subcommand(
        "dump", "Write the NVRAM image of a document as a hexadecimal listing");
    command->add_option("FILE", m_file, "the document file (.kxn), holding an image")->required();
    command->add_option("-o,--output", m_output,
                        "the listing to write (default: NNvrKx400.txt in the user's data "
                        "directory)");
    command->add_option("--password", m_password,
                        "the dump password (default: typed on the terminal)");
    return command;
}

int DumpCommand::Run(CliSession& session) {
    // Checked before the document is opened: without --password and with no terminal to type it
    // on, this is a usage error.
    if (!m_password && !session.Io().interactive)
        return session.UsageError("the dump asks for its password: give --password");
    CliDocuments documents(session);
    std::unique_ptr<CTillmateDoc> doc = documents.Open(m_file);
    if (!doc) return kExitFailed;
    if (!doc->CanDumpNvram())
        return session.Fail(m_file + " holds no NVRAM image; load one from the register first");
    // The listing path is handed over through the settings, where the document's dump reads it;
    // without -o the setting is left as it is.
    if (!m_output.empty()) documents.Settings().SetDumpFilePath(m_output);
    CliDocumentQuestions questions(session);
    // An empty optional leaves the password to be asked through the questions object.
    questions.m_password = m_password;
    return doc->OnCommandDumpNvram(questions, nullptr) ? kExitOk : kExitFailed;
}

}  // namespace tm_cli
