/*
 * Prints a document's header fields, per-table row counts, image and index sizes and cover texts,
 * either as aligned text or, with --json, as one JSON object. Counts builds the table list once,
 * and both outputs walk it in the same order. ImageSize and IndexSize give 0 whenever the document
 * holds no image, so the JSON always has numbers there. Every stored text passes through U, which
 * converts it from Windows-1252 to UTF-8 before it reaches the output.
 */
#include "InfoCommand.h"

#include <iomanip>
#include <nlohmann/json.hpp>

#include "CliDocuments.h"
#include "platform/Windows1252.h"
#include "tables/TableIo.h"

namespace tm_cli {

using tm_tables::Tables;

namespace {

// One row of the table listing. count stays 0 when present is false, and the outputs show that row
// as null or "-".
struct TableCount {
    std::string name;
    bool present = false;
    int count = 0;
};

// Settings tables are left out entirely, so neither output lists them. Rows are counted only for
// present tables.
std::vector<TableCount> Counts(const CTillmateDoc& doc) {
    const CTillmateDocData& data = doc.Data();
    std::vector<TableCount> counts;
    for (const auto& table : Tables()) {
        TableCount count{table->Name(), table->Present(data), 0};
        if (count.present && !table->IsSettings())
            count.count = static_cast<int>(table->Rows(data).size());
        if (!table->IsSettings()) counts.push_back(count);
    }
    return counts;
}

// Both sizes are 0 when no image is loaded, so callers can print them without checking
// m_bNvrPresente first.
int ImageSize(const CTillmateDoc& doc) {
    return doc.m_bNvrPresente ? static_cast<int>(doc.m_CopiaNvr.GetSize()) : 0;
}

int IndexSize(const CTillmateDoc& doc) {
    return doc.m_bNvrPresente ? doc.m_GestIndNvr.GetRawSize() : 0;
}

// Stored texts are Windows-1252, while both outputs are written as UTF-8.
std::string U(const std::string& text) {
    return tm_platform::Win1252ToUtf8(text);
}

}  // namespace

CLI::App* InfoCommand::Setup(CLI::App& parent) {
    CLI::App* command = parent.add_subcommand(
        "info", "Show a document: nationality, version, table counts, image and cover texts");
    command->add_option("FILE", m_file, "the document file (.kxn)")->required();
    command->add_flag("--json", m_json, "write JSON");
    return command;
}

int InfoCommand::Run(CliSession& session) {
    CliDocuments documents(session);
    // A null result means the document could not be opened; the exit is kExitFailed with no
    // further message here.
    std::unique_ptr<CTillmateDoc> doc = documents.Open(m_file);
    if (!doc) return kExitFailed;
    const std::vector<TableCount> counts = Counts(*doc);
    std::ostream& out = session.Out();
    if (m_json) {
        nlohmann::ordered_json json;
        json["file"] = m_file;
        json["nationality"] = U(doc->m_strNazionalita);
        json["code"] = doc->m_nCodNazionalita;
        json["version"] = U(doc->m_strVersione);
        json["amounts"] = doc->m_Opzioni.decimalPrice ? "decimal" : "integer";
        // Starts as an explicit empty object, so "tables" serializes as {} rather than null when
        // no table is listed.
        nlohmann::ordered_json tables = nlohmann::ordered_json::object();
        for (const TableCount& count : counts)
            tables[count.name] = count.present ? nlohmann::ordered_json(count.count) : nullptr;
        json["tables"] = tables;
        json["imageSize"] = ImageSize(*doc);
        json["indexSize"] = IndexSize(*doc);
        json["indexEntries"] = doc->m_bNvrPresente ? doc->m_GestIndNvr.GetEntryCount() : 0;
        nlohmann::ordered_json cover;
        cover["nationality"] = U(doc->m_strCopNazionalita);
        cover["file"] = U(doc->m_strCopFile);
        cover["creationDate"] = U(doc->m_strDataCreazione);
        cover["creationTime"] = U(doc->m_strOraCreazione);
        cover["lastSaveDate"] = U(doc->m_strDataSalvataggio);
        cover["lastSaveTime"] = U(doc->m_strOraSalvataggio);
        cover["note"] = U(doc->m_strNota);
        json["cover"] = cover;
        // The replace handler turns bytes that are not valid UTF-8 into replacement characters
        // instead of letting dump throw.
        out << json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        return kExitOk;
    }
    // Labels are padded to 18 columns with the colon included: "Version:" is 8 characters, so 10
    // spaces follow before the value.
    const auto line = [&out](const std::string& label, const std::string& value) {
        out << std::left << std::setw(18) << (label + ":") << value << "\n";
    };
    line("Nationality",
         U(doc->m_strNazionalita) + " (" + std::to_string(doc->m_nCodNazionalita) + ")");
    line("Version", U(doc->m_strVersione));
    line("Amounts", doc->m_Opzioni.decimalPrice ? "decimal" : "integer");
    out << "Tables:\n";
    for (const TableCount& count : counts) {
        // Names are indented by 2 and padded to 16, so counts start at column 18, like the values
        // written by line.
        out << "  " << std::left << std::setw(16) << count.name;
        if (count.present)
            out << count.count << "\n";
        else
            out << "-\n";
    }
    // Sizes and the entry count are printed only when an image is present; otherwise one fixed
    // text stands in their place.
    if (doc->m_bNvrPresente)
        line("Image", std::to_string(ImageSize(*doc)) + " bytes, index " +
                          std::to_string(IndexSize(*doc)) + " bytes (" +
                          std::to_string(doc->m_GestIndNvr.GetEntryCount()) + " entries)");
    else
        line("Image", "none (not loaded from a register)");
    out << "Cover:\n";
    line("  Nationality", U(doc->m_strCopNazionalita));
    line("  File name", U(doc->m_strCopFile));
    line("  Created", U(doc->m_strDataCreazione) + " " + U(doc->m_strOraCreazione));
    line("  Last saved", U(doc->m_strDataSalvataggio) + " " + U(doc->m_strOraSalvataggio));
    line("  Note", U(doc->m_strNota));
    return kExitOk;
}

}  // namespace tm_cli
