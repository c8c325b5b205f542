#pragma once
// options: the document's single settings as (field, value) pairs: the option block, the
// form sizes, the euro exchange and the ticket day, each present as the document's version
// and nationality allow, each checked as its settings page checks it.

#include "tables/TableIo.h"

namespace tm_tables {

class OptionsTable : public TableIo {
  public:
    std::string Name() const override { return "options"; }
    bool IsSettings() const override { return true; }
    std::vector<std::string> Columns(const CTillmateDocData& doc) const override;
    bool NumericColumn(const std::string& column) const override;
    std::vector<std::vector<std::string>> Rows(const CTillmateDocData& doc) const override;
    ImportSummary Import(CTillmateDocData& doc, const std::vector<InputRow>& rows,
                         std::vector<Refusal>& refusals) const override;
};

}  // namespace tm_tables
