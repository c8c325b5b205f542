#pragma once
// The differences between two documents, table by table, record by record and field by
// field: what `diff` prints and what a send shows before it writes (the register's records
// against the document's). Texts are UTF-8.

#include <string>
#include <vector>

class CTillmateDoc;
class CTillmateDocData;

namespace tm_tables {

struct Difference {
    enum class Kind {
        Value,         // from -> to
        RecordCount,   // the table has from records in the first document, to in the second
        OnlyInFirst,   // the table (or settings field) is in the first document only
        OnlyInSecond,  // ... in the second only
    };
    Kind kind = Kind::Value;
    // The table ("plu", "options"), or a field of the document itself ("nationality",
    // "version", "note") or "image".
    std::string table;
    // The record number of a record table; empty for a settings table and whole tables.
    std::string record;
    // The field (a column, or a settings table's field); empty for whole tables.
    std::string field;
    std::string from;
    std::string to;

    bool operator==(const Difference&) const = default;
};

// The tables of the two record sets (the programming), in the order of the table list.
std::vector<Difference> CompareTables(const CTillmateDocData& first,
                                      const CTillmateDocData& second);

// The whole documents: nationality, version and note, the tables, and which holds an image.
std::vector<Difference> CompareDocuments(const CTillmateDoc& first, const CTillmateDoc& second);

// One line of text: `plu 2 price: "0" -> "150"`, `plu: 300 records -> 600 records`,
// `societies: only in NAME` (firstName or secondName).
std::string DifferenceLine(const Difference& difference, const std::string& firstName,
                           const std::string& secondName);

// The tables named by a list of differences, each once, in order of appearance.
std::vector<std::string> TablesOf(const std::vector<Difference>& differences);

}  // namespace tm_tables
