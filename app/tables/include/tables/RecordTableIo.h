#pragma once
// RecordTableIo: a record table (PLU, departments, clients ...) seen one record and one field
// at a time, as the program's grid shows and edits it. The texts are those of export and
// import; changes go through Import, so that they pass the same checks.

#include <string>
#include <utility>
#include <vector>

#include "tables/TableIo.h"

namespace tm_tables {

// What a column holds, for the editor of one of its cells.
struct ColumnInfo {
    enum class Kind {
        Number,   // the record number: read-only
        Text,     // at most maxChars characters of the register's set
        Decimal,  // a number with at most `decimals` decimals and maxChars characters
        Flag,     // 0 or 1
        Choice,   // one of `choices`
    };
    Kind kind = Kind::Text;
    int maxChars = 0;
    int decimals = 0;
    // Choice: each value as written, with what it stands for ("2", "IVA 10%").
    std::vector<std::pair<std::string, std::string>> choices;
};

class RecordTableIo : public TableIo {
  public:
    virtual int RecordCount(const CTillmateDocData& doc) const = 0;
    // The text of one field of record (0-based); column counts as Columns does (0: number).
    virtual std::string Cell(const CTillmateDocData& doc, int record, int column) const = 0;
    virtual ColumnInfo Column(const CTillmateDocData& doc, int column) const = 0;
    // The column's rules for one record's cell, where they differ from record to record (a
    // message's length is its own slot's).
    virtual ColumnInfo CellColumn(const CTillmateDocData& doc, int /*record*/, int column) const {
        return Column(doc, column);
    }
    // A record as stored, and back: what an undo needs. SetRecordBytes refuses a record
    // outside the table or bytes of another size.
    virtual std::string RecordBytes(const CTillmateDocData& doc, int record) const = 0;
    virtual bool SetRecordBytes(CTillmateDocData& doc, int record,
                                const std::string& bytes) const = 0;
};

// The record table of that name; null for the settings, heading and message tables.
const RecordTableIo* FindRecordTable(const std::string& name);

}  // namespace tm_tables
