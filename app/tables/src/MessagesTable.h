#pragma once
// messages: the register's printable messages, present once the document holds an NVRAM
// image. Each message keeps the capacity of its slot (maxChars); a text is stored padded with
// blanks to it, in the table and in the image.

#include "tables/TableIo.h"

namespace tm_tables {

class MessagesTable : public TableIo {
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
};

}  // namespace tm_tables
