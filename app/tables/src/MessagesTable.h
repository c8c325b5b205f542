#pragma once
// messages: the register's printable messages, present once the document holds an NVRAM
// image. Each message keeps the capacity of its slot (maxChars); a text is stored padded with
// blanks to it, in the table and in the image. A grid shows one message a row.

#include "tables/RecordTableIo.h"

namespace tm_tables {

class MessagesTable : public RecordTableIo {
  public:
    std::string Name() const override { return "messages"; }
    bool Present(const CTillmateDocData& doc) const override;
    std::vector<std::string> Columns(const CTillmateDocData& doc) const override;
    bool NumericColumn(const std::string& column) const override {
        return column == "number" || column == "maxChars";
    }
    std::vector<std::vector<std::string>> Rows(const CTillmateDocData& doc) const override;
    ImportSummary Import(CTillmateDocData& doc, const std::vector<InputRow>& rows,
                         std::vector<Refusal>& refusals) const override;

    int RecordCount(const CTillmateDocData& doc) const override;
    std::string Cell(const CTillmateDocData& doc, int record, int column) const override;
    // The capacity is the slot's and cannot change: it shows as a number, like the record's.
    ColumnInfo Column(const CTillmateDocData& doc, int column) const override;
    ColumnInfo CellColumn(const CTillmateDocData& doc, int record, int column) const override;
    std::string RecordBytes(const CTillmateDocData& doc, int record) const override;
    bool SetRecordBytes(CTillmateDocData& doc, int record, const std::string& bytes) const override;
};

}  // namespace tm_tables
