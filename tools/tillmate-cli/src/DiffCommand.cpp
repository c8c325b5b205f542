/*
 * Opens two documents, compares them table by table, and prints one line per difference, labelled
 * with the two file names.
 */
#include "DiffCommand.h"

#include "CliDocuments.h"
#include "tables/DocumentDiff.h"

namespace tm_cli {

CLI::App* DiffCommand::Setup(CLI::App& parent) {
    CLI::App* command = parent.add_subcommand(
        "diff", "Show the differences between two documents, table by table, record and field");
    command->add_option("A", m_first, "the first document (.kxn)")->required();
    command->add_option("B", m_second, "the second document (.kxn)")->required();
    return command;
}

int DiffCommand::Run(CliSession& session) {
    CliDocuments documents(session);
    std::unique_ptr<CTillmateDoc> a = documents.Open(m_first);
    // If either document cannot be opened the command stops there; only B is opened after A
    // succeeds.
    if (!a) return kExitFailed;
    std::unique_ptr<CTillmateDoc> b = documents.Open(m_second);
    if (!b) return kExitFailed;
    const auto differences = tm_tables::CompareDocuments(*a, *b);
    for (const auto& difference : differences)
        session.Out() << tm_tables::DifferenceLine(difference, m_first, m_second) << "\n";
    // Finding differences is not a failure: the exit status is kExitOk either way.
    if (differences.empty()) session.Out() << "No differences\n";
    return kExitOk;
}

}  // namespace tm_cli
