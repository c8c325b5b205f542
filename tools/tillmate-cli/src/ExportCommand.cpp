/*
 * Opens a document and writes one of its tables as CSV or JSON. The output goes to a file or to
 * standard output, with the separator and header style chosen by the options.
 */
#include "ExportCommand.h"

#include "CliDocuments.h"
#include "DocumentText.h"
#include "TableCommandText.h"
#include "tables/TableFormat.h"

namespace tm_cli {

using tm_tables::ChooseFormat;
using tm_tables::FindTable;
using tm_tables::TableIo;
using tm_tables::TableNames;

CLI::App* ExportCommand::Setup(CLI::App& parent) {
    CLI::App* command = parent.add_subcommand("export", "Write one table as CSV or JSON (UTF-8)");
    command->add_option("FILE", m_file, "the document file (.kxn)")->required();
    // The help text is the list of table names, and TableValidator refuses any other name at parse
    // time.
    command->add_option("TABLE", m_table, TableNames())->required()->check(TableValidator());
    command->add_option("--format", m_format, "csv or json (default: by OUT's extension, else csv)")
        ->check(CLI::IsMember({"csv", "json"}));
    command->add_option("-o,--output", m_output, "where to write (default: standard output)");
    command
        ->add_option("--separator", m_separator,
                     "between CSV fields: ',' (default) or ';' as Italian, Spanish and French "
                     "spreadsheets write it")
        ->check(CLI::IsMember({",", ";", "comma", "semicolon"}));
    command->add_flag("--titles", m_titles,
                      "a CSV header a person reads: each column's title beside its name, "
                      "\"Depart Number (department)\" (import reads it too)");
    return command;
}

int ExportCommand::Run(CliSession& session) {
    CliDocuments documents(session);
    std::unique_ptr<CTillmateDoc> doc = documents.Open(m_file);
    if (!doc) return kExitFailed;
    // Never null here, because TableValidator already accepted m_table.
    const TableIo* table = FindTable(m_table);
    // The table name is known but the document may not hold that table.
    if (!table->Present(doc->Data())) return session.Fail(MissingTableText(m_table, *doc));
    tm_tables::CsvStyle style;
    // ";" or "semicolon" gives ';'; "," and "comma", the only other accepted values, give ','.
    style.separator = m_separator == ";" || m_separator == "semicolon" ? ';' : ',';
    style.titles = m_titles;
    const std::string text =
        ExportTable(*table, doc->Data(), ChooseFormat(m_format, m_output), style);
    return WriteOutput(session, m_output, text) ? kExitOk : kExitFailed;
}

}  // namespace tm_cli
