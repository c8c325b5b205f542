/*
 * Opens a document and replaces records of one table from CSV or JSON text read from a file or
 * standard input. The document is saved only when the import has no refusals. Every refusal is
 * printed and the document is left untouched if there is any. Output goes to FILE itself unless -o
 * names another document.
 */
#include "ImportCommand.h"

#include "CliDocuments.h"
#include "DocumentText.h"
#include "TableCommandText.h"
#include "tables/TableFormat.h"

namespace tm_cli {

using tm_tables::FindTable;
using tm_tables::TableNames;
using tm_tables::ImportSummary;
using tm_tables::Refusal;
using tm_tables::TableIo;

CLI::App* ImportCommand::Setup(CLI::App& parent) {
    CLI::App* command = parent.add_subcommand(
        "import",
        "Replace records of one table from CSV or JSON. Each record names its number; fields "
        "left out keep their values. A value the editing pages would refuse refuses the whole "
        "import, with its line and column.");
    command->add_option("FILE", m_file, "the document file (.kxn)")->required();
    command->add_option("TABLE", m_table, TableNames())->required()->check(TableValidator());
    command->add_option("IN", m_input, "the CSV or JSON file (- for standard input)")->required();
    command->add_option("--format", m_format, "csv or json (default: by IN's extension, else csv)")
        ->check(CLI::IsMember({"csv", "json"}));
    command->add_option("-o,--output", m_output, "the document to write (default: FILE itself)");
    return command;
}

int ImportCommand::Run(CliSession& session) {
    CliDocuments documents(session);
    std::unique_ptr<CTillmateDoc> doc = documents.Open(m_file);
    if (!doc) return kExitFailed;
    const TableIo* table = FindTable(m_table);
    // As in export, the table is known but the document may not hold it.
    if (!table->Present(doc->Data())) return session.Fail(MissingTableText(m_table, *doc));
    // "-" reads standard input; a failed read has already been reported by ReadInput.
    const std::optional<std::string> text = ReadInput(session, m_input);
    if (!text) return kExitFailed;

    std::vector<Refusal> refusals;
    const ImportSummary summary = tm_tables::ImportTableText(
        *table, doc->Data(), *text, tm_tables::ChooseFormat(m_format, m_input), refusals);
    // Any refusal stops the import before saving; each refusal is printed with its place in the
    // input.
    if (!refusals.empty()) {
        const std::string name = m_input == "-" ? "<stdin>" : m_input;
        for (const Refusal& refusal : refusals)
            session.Err() << tm_tables::RefusalText(name, refusal) << "\n";
        // One refusal gives "1 problem", two give "2 problems".
        return session.Fail("nothing imported: " + std::to_string(refusals.size()) +
                            (refusals.size() == 1 ? " problem" : " problems"));
    }
    // FILE is overwritten when -o is not given.
    const std::string output = m_output.empty() ? m_file : m_output;
    // The path is made absolute because the document's cover keeps it that way.
    if (!documents.Save(*doc, AbsolutePathText(output))) return kExitFailed;
    // For example, 1 row changed in a record table prints "Imported 1 record into TABLE (1
    // changed): PATH"; a settings table says "setting" instead.
    session.Out() << "Imported " << summary.rows << (table->IsSettings() ? " setting" : " record")
                  << (summary.rows == 1 ? "" : "s") << " into " << m_table << " ("
                  << summary.changed << " changed): " << output << "\n";
    return kExitOk;
}

}  // namespace tm_cli
