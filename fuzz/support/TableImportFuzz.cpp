/*
 * Fuzzes one table's text import against cached template documents. TemplateFor builds each
 * template once: an even which gives a new document, an odd one a document loaded from the
 * simulator, of nationality which / 2 (which 5 gives the third nationality, loaded). Each template
 * keeps its saved bytes, so CopyOf can make two working copies per template. FuzzTableImport
 * parses and imports into the first copy and checks that a refusal changes nothing. It re-parses
 * the export into the second copy and checks the text is the same, then restores both copies from
 * the template's export.
 */
#include "TableImportFuzz.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "SimulatedLoad.h"
#include "tables/TableIo.h"
#include "document/TillmateDoc.h"
#include "platform/Archive.h"

namespace tm_fuzz {

namespace {

using tm_tables::TableFormat;
using tm_tables::TableIo;

// A document as the import finds it, kept whole, with its file so that a copy can be made.
struct Template {
    std::unique_ptr<CTillmateDoc> doc;
    std::vector<std::uint8_t> file;
};

Template& TemplateFor(int which) {
    static std::map<int, Template> made;
    // operator[] default-constructs an entry, so an empty doc marks a template not yet built.
    Template& entry = made[which];
    if (!entry.doc) {
        entry.doc = NewDocument(Nationalities()[static_cast<std::size_t>(which / 2)]);
        if (which % 2 == 1) LoadFromSimulator(*entry.doc);
        tm_platform::Archive ar = tm_platform::Archive::ForStoring();
        entry.doc->SalvaDocumento(ar, "/fuzz/template.kxn", false);
        entry.file = ar.Bytes();
    }
    return entry;
}

// A fresh copy of a template document.
std::unique_ptr<CTillmateDoc> CopyOf(const Template& from) {
    auto doc = std::make_unique<CTillmateDoc>(Install::Get(false).Environment());
    tm_platform::Archive ar = tm_platform::Archive::ForLoading(from.file);
    std::string reason;
    // Anything but 1 counts as a failed read, with reason filled by the reader.
    if (doc->CaricaDocumento(ar, false, &reason) != 1)
        Fail("a template document does not read back: " + reason);
    return doc;
}

std::string Refusals(const std::vector<tm_tables::Refusal>& refusals) {
    // One line per refusal, as line:column field: text.
    std::string text;
    for (const auto& r : refusals)
        text += std::to_string(r.line) + ":" + std::to_string(r.column) + " " + r.field + ": " +
                r.text + "\n";
    return text;
}

}  // namespace

int FuzzTableImport(const std::uint8_t* data, std::size_t size, TableFormat format) {
    Install::Get(false);
    InputClock clock;
    if (size < 2) return 0;
    const auto& tables = tm_tables::Tables();
    // The first byte picks a table modulo the table count and the second a template among twice
    // the nationality count, even new and odd loaded.
    const TableIo& table = *tables[data[0] % tables.size()];
    const int which = data[1] % (2 * static_cast<int>(Nationalities().size()));
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);

    // The working copies are made once per template and refreshed from it before each input:
    // reading a whole document per input would hide the import behind the reader.
    static std::map<int, std::pair<std::unique_ptr<CTillmateDoc>, std::unique_ptr<CTillmateDoc>>>
        working;
    const Template& original = TemplateFor(which);
    // Tables the template does not hold are skipped before any working copy is made.
    if (!table.Present(original.doc->Data())) return 0;
    auto& [doc, again] = working[which];
    // The messages table is not restored at the end, so its copies are rebuilt from the template
    // bytes for every input.
    if (!doc || table.Name() == "messages") {
        doc = CopyOf(original);
        again = CopyOf(original);
    }
    CTillmateDocData& data1 = doc->Data();
    CTillmateDocData& data2 = again->Data();
    // Exported from the template itself; the working copies must equal it, since every input ends
    // by restoring them to this text.
    const std::string before = tm_tables::ExportTable(table, original.doc->Data(), format);

    std::vector<tm_tables::InputRow> rows;
    std::vector<tm_tables::Refusal> refusals;
    // A parse may fail only with at least one reason given.
    if (!tm_tables::ParseTableInput(text, table, format, rows, refusals)) {
        if (refusals.empty()) Fail("a refused text without a reason");
        return 0;
    }
    // Parse refusals skip the import; the import itself may add refusals, which count the same.
    if (refusals.empty()) table.Import(data1, rows, refusals);
    const std::string after = tm_tables::ExportTable(table, data1, format);
    if (!refusals.empty()) {
        if (after != before) FailDiffer("a refused import changed the table", before, after);
        return 0;
    }

    // What the import took comes back out, and goes back in, unchanged.
    std::vector<tm_tables::InputRow> rows2;
    std::vector<tm_tables::Refusal> refusals2;
    // The accepted export must parse and import cleanly into the untouched second copy and export
    // identically.
    if (!tm_tables::ParseTableInput(after, table, format, rows2, refusals2))
        Fail("an exported table does not parse:\n" + Refusals(refusals2) + after);
    table.Import(data2, rows2, refusals2);
    if (!refusals2.empty()) Fail("an exported table does not import:\n" + Refusals(refusals2) + after);
    const std::string second = tm_tables::ExportTable(table, data2, format);
    if (second != after) FailDiffer("a second export differs from the first", after, second);

    // Both copies go back to the template for the next input.
    if (table.Name() != "messages") {
        rows.clear();
        refusals.clear();
        // Re-importing the template's own export restores both copies; any refusal, or an export
        // that differs, stops the run.
        tm_tables::ParseTableInput(before, table, format, rows, refusals);
        table.Import(data1, rows, refusals);
        table.Import(data2, rows, refusals);
        if (!refusals.empty() || tm_tables::ExportTable(table, data1, format) != before ||
            tm_tables::ExportTable(table, data2, format) != before)
            Fail("a table does not go back to its template:\n" + Refusals(refusals));
    }
    return 0;
}

}  // namespace tm_fuzz
