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
    command->add_option("TABLE", m_table, TableNames())->required()->check(TableValidator());
    command->add_option("--format", m_format, "csv or json (default: by OUT's extension, else csv)")
        ->check(CLI::IsMember({"csv", "json"}));
    command->add_option("-o,--output", m_output, "where to write (default: standard output)");
    return command;
}

int ExportCommand::Run(CliSession& session) {
    CliDocuments documents(session);
    std::unique_ptr<CTillmateDoc> doc = documents.Open(m_file);
    if (!doc) return kExitFailed;
    const TableIo* table = FindTable(m_table);
    if (!table->Present(doc->Data())) return session.Fail(MissingTableText(m_table, *doc));
    const std::string text = ExportTable(*table, doc->Data(), ChooseFormat(m_format, m_output));
    return WriteOutput(session, m_output, text) ? kExitOk : kExitFailed;
}

}  // namespace tm_cli
