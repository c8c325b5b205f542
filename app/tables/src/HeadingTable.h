#pragma once
// heading: the 15 receipt heading lines, each at most 32 characters of the register's set;
// '~' before a character is the register's double-width mark and counts as a character.

#include "tables/TableIo.h"

namespace tm_tables {

class HeadingTable : public TableIo {
  public:
    std::string Name() const override { return "heading"; }
    std::vector<std::string> Columns(const CTillmateDocData& doc) const override;
    bool NumericColumn(const std::string& column) const override { return column == "number"; }
    std::vector<std::vector<std::string>> Rows(const CTillmateDocData& doc) const override;
    ImportSummary Import(CTillmateDocData& doc, const std::vector<InputRow>& rows,
                         std::vector<Refusal>& refusals) const override;
};

}  // namespace tm_tables
