// The CSV table import (see TableImportFuzz.h), and the CSV reader and writer under it:
// records read, written and read again keep every field, with commas and with semicolons.

#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "TableImportFuzz.h"
#include "tables/Csv.h"

namespace {

// Keeps only the text of each field, record by record, so two readings are compared by their field
// texts alone.
std::vector<std::vector<std::string>> Fields(const std::vector<tm_tables::CsvRecord>& records) {
    std::vector<std::vector<std::string>> fields;
    for (const auto& record : records) {
        fields.emplace_back();
        for (const auto& field : record.fields) fields.back().push_back(field.text);
    }
    return fields;
}

// Appends one CsvLine per record in order and adds nothing between them, so any line ending comes
// from CsvLine itself.
std::string Written(const std::vector<std::vector<std::string>>& fields, char separator) {
    std::string text;
    for (const auto& record : fields) text += tm_tables::CsvLine(record, separator);
    return text;
}

// Reads, writes and reads again, then writes with the other separator and reads once more. A
// refused input ends the check and passes, as long as the reader gave a reason for the refusal.
void CheckCsvRoundTrip(std::string_view text, char separator) {
    tm_tables::CsvProblem problem;
    const auto records = tm_tables::ReadCsv(text, &problem, separator);
    if (!records) {
        if (problem.text.empty()) tm_fuzz::Fail("a refused CSV text without a reason");
        return;
    }
    const auto fields = Fields(*records);
    const std::string first = Written(fields, separator);
    // The same problem object is reused: the writer's own text must always read back, and a
    // refusal reports the reader's reason.
    const auto again = tm_tables::ReadCsv(first, &problem, separator);
    if (!again) tm_fuzz::Fail("the CSV reader refuses what its writer wrote: " + problem.text);
    // On a mismatch, both written texts are shown side by side: the first writing and the writing
    // of what came back.
    if (Fields(*again) != fields)
        tm_fuzz::FailDiffer("CSV fields changed on a round trip", first,
                            Written(Fields(*again), separator));
    // Written with the other separator, every field comes back too.
    {
        // A comma separator switches to a semicolon; any other separator switches to a comma.
        const char other =
            separator == tm_tables::kCsvComma ? tm_tables::kCsvSemicolon : tm_tables::kCsvComma;
        const std::string rewritten = Written(fields, other);
        const auto back = tm_tables::ReadCsv(rewritten, &problem, other);
        if (!back || Fields(*back) != fields)
            tm_fuzz::Fail("CSV fields changed on a round trip with the other separator");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first two bytes are kept out of the CSV text, and the separator is detected from the
    // text that remains. A 3-byte input gives a 1-byte text, while the whole input, those two
    // bytes included, still goes to the table import.
    if (size > 2) {
        const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
        CheckCsvRoundTrip(text, tm_tables::DetectCsvSeparator(text));
    }
    return tm_fuzz::FuzzTableImport(data, size, tm_tables::TableFormat::Csv);
}
