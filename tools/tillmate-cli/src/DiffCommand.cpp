#include "DiffCommand.h"

#include "CliDocuments.h"
#include "TableIo.h"
#include "platform/Windows1252.h"

namespace tm_cli {

namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The differences of one table; returns how many lines were written.
int DiffTable(std::ostream& out, const TableIo& table, const CTillmateDocData& a,
              const CTillmateDocData& b, const std::string& nameA, const std::string& nameB) {
    const bool inA = table.Present(a);
    const bool inB = table.Present(b);
    if (!inA && !inB) return 0;
    if (inA != inB) {
        out << table.Name() << ": only in " << (inA ? nameA : nameB) << "\n";
        return 1;
    }
    const std::vector<std::string> columnsA = table.Columns(a);
    const std::vector<std::string> columnsB = table.Columns(b);
    const auto rowsA = table.Rows(a);
    const auto rowsB = table.Rows(b);
    int lines = 0;
    if (!table.IsSettings() && rowsA.size() != rowsB.size()) {
        out << table.Name() << ": " << rowsA.size() << " records -> " << rowsB.size()
            << " records\n";
        ++lines;
    }
    if (table.IsSettings()) {
        // Pairs of (field, value); a field may be in one document only.
        std::map<std::string, std::string> valuesB;
        for (const auto& row : rowsB) valuesB[row[0]] = row[1];
        for (const auto& row : rowsA) {
            const auto other = valuesB.find(row[0]);
            if (other == valuesB.end()) {
                out << table.Name() << " " << row[0] << ": only in " << nameA << "\n";
                ++lines;
            } else if (other->second != row[1]) {
                out << table.Name() << " " << row[0] << ": " << Quoted(row[1]) << " -> "
                    << Quoted(other->second) << "\n";
                ++lines;
            }
            if (other != valuesB.end()) valuesB.erase(other);
        }
        for (const auto& [field, value] : valuesB) {
            out << table.Name() << " " << field << ": only in " << nameB << "\n";
            ++lines;
        }
        return lines;
    }
    const std::size_t common = std::min(rowsA.size(), rowsB.size());
    for (std::size_t r = 0; r < common; ++r) {
        for (std::size_t k = 1; k < columnsA.size(); ++k) {
            const std::string& column = columnsA[k];
            std::size_t kb = 1;
            while (kb < columnsB.size() && columnsB[kb] != column) ++kb;
            if (kb == columnsB.size()) continue;
            if (rowsA[r][k] != rowsB[r][kb]) {
                out << table.Name() << " " << rowsA[r][0] << " " << column << ": "
                    << Quoted(rowsA[r][k]) << " -> " << Quoted(rowsB[r][kb]) << "\n";
                ++lines;
            }
        }
    }
    return lines;
}

}  // namespace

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
    if (!a) return kExitFailed;
    std::unique_ptr<CTillmateDoc> b = documents.Open(m_second);
    if (!b) return kExitFailed;
    std::ostream& out = session.Out();
    int lines = 0;
    const auto compare = [&](const char* what, const std::string& x, const std::string& y) {
        if (x == y) return;
        out << what << ": " << Quoted(tm_platform::Win1252ToUtf8(x)) << " -> "
            << Quoted(tm_platform::Win1252ToUtf8(y)) << "\n";
        ++lines;
    };
    compare("nationality", a->m_strNazionalita, b->m_strNazionalita);
    compare("version", a->m_strVersione, b->m_strVersione);
    compare("note", a->m_strNota, b->m_strNota);
    for (const auto& table : Tables())
        lines += DiffTable(out, *table, a->Data(), b->Data(), m_first, m_second);
    const bool imageA = a->m_bNvrPresente != 0;
    const bool imageB = b->m_bNvrPresente != 0;
    if (imageA != imageB) {
        out << "image: only in " << (imageA ? m_first : m_second) << "\n";
        ++lines;
    }
    if (lines == 0) out << "No differences\n";
    return kExitOk;
}

}  // namespace tm_cli
