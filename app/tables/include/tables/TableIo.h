#pragma once
// TableIo: one table of a document as rows of named text fields, for export, import and
// comparison. Texts are UTF-8 here; the document's Windows-1252 is converted at this edge.
// An import applies only when every value is accepted; otherwise the document is unchanged
// and every refusal names the row, the field and where it stood in the input.

#include <map>
#include <memory>
#include <string>
#include <vector>

class CTillmateDocData;

namespace tm_tables {

// One imported value and where it began (line and column of the input).
struct InputCell {
    std::string text;  // UTF-8
    int line = 0;
    int column = 0;
};

// One imported record (or, for a settings table, one field).
struct InputRow {
    int line = 0;
    int column = 0;
    std::map<std::string, InputCell> cells;
};

struct Refusal {
    int line = 0;
    int column = 0;
    std::string field;
    std::string text;
    // The string id of the editing page's own message for this refusal; 0 when it has none.
    unsigned pageMessage = 0;
};

struct ImportSummary {
    int rows = 0;     // records (or settings) read
    int changed = 0;  // of them, how many changed something
};

class TableIo {
  public:
    virtual ~TableIo() = default;

    virtual std::string Name() const = 0;
    // Settings tables (options) are a list of (field, value) pairs, in JSON one object.
    virtual bool IsSettings() const { return false; }
    // Whether the document has this table at all (by version and nationality).
    virtual bool Present(const CTillmateDocData& /*doc*/) const { return true; }
    virtual std::vector<std::string> Columns(const CTillmateDocData& doc) const = 0;
    // Columns written as JSON numbers rather than strings.
    virtual bool NumericColumn(const std::string& column) const = 0;
    virtual std::vector<std::vector<std::string>> Rows(const CTillmateDocData& doc) const = 0;
    // Validates rows against the document and applies them when refusals holds nothing
    // afterwards: a refusal found before (by the reader of the input) keeps the document as
    // it is too.
    virtual ImportSummary Import(CTillmateDocData& doc, const std::vector<InputRow>& rows,
                                 std::vector<Refusal>& refusals) const = 0;
};

// The tables by name, in the order of the help text.
const std::vector<std::unique_ptr<TableIo>>& Tables();
const TableIo* FindTable(const std::string& name);
std::string TableNames();  // "vat, departments, ..."

}  // namespace tm_tables
