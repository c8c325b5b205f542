// The command line's CSV table import (see TableImportFuzz.h), and the CSV reader and writer
// under it: records read, written and read again keep every field.

#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "TableImportFuzz.h"
#include "tables/Csv.h"

namespace {

std::vector<std::vector<std::string>> Fields(const std::vector<tm_tables::CsvRecord>& records) {
    std::vector<std::vector<std::string>> fields;
    for (const auto& record : records) {
        fields.emplace_back();
        for (const auto& field : record.fields) fields.back().push_back(field.text);
    }
    return fields;
}

std::string Written(const std::vector<std::vector<std::string>>& fields) {
    std::string text;
    for (const auto& record : fields) text += tm_tables::CsvLine(record);
    return text;
}

void CheckCsvRoundTrip(std::string_view text) {
    tm_tables::CsvProblem problem;
    const auto records = tm_tables::ReadCsv(text, &problem);
    if (!records) {
        if (problem.text.empty()) tm_fuzz::Fail("a refused CSV text without a reason");
        return;
    }
    const auto fields = Fields(*records);
    const std::string first = Written(fields);
    const auto again = tm_tables::ReadCsv(first, &problem);
    if (!again) tm_fuzz::Fail("the CSV reader refuses what its writer wrote: " + problem.text);
    if (Fields(*again) != fields) tm_fuzz::FailDiffer("CSV fields changed on a round trip", first, Written(Fields(*again)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 2)
        CheckCsvRoundTrip(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
    return tm_fuzz::FuzzTableImport(data, size, tm_tables::TableFormat::Csv);
}
