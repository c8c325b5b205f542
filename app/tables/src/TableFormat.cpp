/*
 * Moves a table between the document and CSV or JSON text, in both directions. ExportTable picks
 * CsvText or JsonText: a settings table becomes one JSON object of field: value, any other table
 * becomes an array of objects, and numeric columns holding whole integers become JSON numbers. On
 * import, ImportTableText calls ParseTableInput (ParseCsv or ParseJson), hands the InputRows to
 * the table's Import only when parsing succeeded, and then sorts every refusal by place. Refusals
 * gather in the caller's vector, and a line of 0 means the problem has no place in the text.
 */
#include "tables/TableFormat.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "JsonPlaces.h"
#include "tables/ColumnTitles.h"
#include "tables/Csv.h"

namespace tm_tables {

namespace {

using ordered_json = nlohmann::ordered_json;

// Gives a JSON integer only when the column is numeric and std::stoll consumes the whole text. For
// "12abc", used is 2 and not 5, so the text stays a string. Text with no digits or out of range
// throws, and the catch keeps it as text.
ordered_json JsonValue(const TableIo& table, const std::string& column, const std::string& text) {
    if (table.NumericColumn(column) && !text.empty()) {
        try {
            std::size_t used = 0;
            const long long number = std::stoll(text, &used);
            if (used == text.size()) return number;
        } catch (const std::exception&) {
        }
    }
    return text;
}

std::string CsvText(const TableIo& table, const CTillmateDocData& doc, const CsvStyle& style) {
    // When titles are on, each heading goes through TitledColumnHeading. ParseCsv maps each
    // heading back through ColumnOfHeading.
    std::vector<std::string> header = table.Columns(doc);
    if (style.titles)
        for (std::string& column : header) column = TitledColumnHeading(table.Name(), column);
    std::string text = CsvLine(header, style.separator);
    for (const auto& row : table.Rows(doc)) text += CsvLine(row, style.separator);
    return text;
}

// Why a line has another number of fields than the header: said plainly, with the separators
// when the line seems to use the other one.
std::string FieldCountProblem(const CsvRecord& record, std::size_t headerFields, char separator) {
    std::string why = "the line has " + std::to_string(record.fields.size()) +
                      " fields and the header " + std::to_string(headerFields);
    // The other of the two separators the hint can name: a comma when the file uses semicolons,
    // and the reverse.
    const char other = separator == kCsvComma ? kCsvSemicolon : kCsvComma;
    const bool otherInside = std::any_of(
        record.fields.begin(), record.fields.end(),
        [other](const CsvField& field) { return field.text.find(other) != std::string::npos; });
    // The hint is added only for a line that is too short and has the other separator inside a
    // field. Example: a ';' header of 3 fields and the line "a,b,c" read as one field "a,b,c" give
    // 1 < 3 with a comma inside, so the hint is added.
    if (record.fields.size() < headerFields && otherInside)
        why += "; the header separates its fields with " + CsvSeparatorName(separator) +
               ", this line seems to use " + CsvSeparatorName(other);
    return why;
}

std::string JsonText(const TableIo& table, const CTillmateDocData& doc) {
    const std::vector<std::string> columns = table.Columns(doc);
    ordered_json json;
    if (table.IsSettings()) {
        json = ordered_json::object();
        // Each settings row is taken as name then value. A name that repeats overwrites the
        // earlier member, so the last one wins.
        for (const auto& row : table.Rows(doc)) json[row[0]] = JsonValue(table, row[0], row[1]);
    } else {
        json = ordered_json::array();
        for (const auto& row : table.Rows(doc)) {
            ordered_json record = ordered_json::object();
            // A short row leaves its missing trailing columns out of the record, and cells beyond
            // the header are ignored.
            for (std::size_t k = 0; k < columns.size() && k < row.size(); ++k)
                record[columns[k]] = JsonValue(table, columns[k], row[k]);
            json.push_back(std::move(record));
        }
    }
    // Invalid UTF-8 in a cell is replaced with the replacement character instead of making dump
    // throw. Non-ASCII text is written as it stands rather than escaped.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Stops at the first problem in the CSV syntax or the header. A line with the wrong field count is
// refused and skipped, and the lines after it are still read, so every such line is reported in
// one pass.
bool ParseCsv(const std::string& text, std::vector<InputRow>& rows,
              std::vector<Refusal>& refusals) {
    CsvProblem problem;
    // A file of a spreadsheet that writes decimal commas separates its fields with ';'.
    const char separator = DetectCsvSeparator(text);
    const auto records = ReadCsv(text, &problem, separator);
    if (!records) {
        refusals.push_back({problem.line, problem.column, "", problem.text});
        return false;
    }
    if (records->empty()) {
        refusals.push_back({1, 1, "", "the file is empty; the first line must name the columns"});
        return false;
    }
    const CsvRecord& header = records->front();
    // A header a person reads gives each column's title beside its name.
    std::vector<std::string> columns;
    std::set<std::string> names;
    for (const CsvField& field : header.fields) {
        const std::string name = ColumnOfHeading(field.text);
        // insert returns false in .second when the name is already in the set, which catches two
        // headings that map to one column.
        if (name.empty() || !names.insert(name).second) {
            refusals.push_back(
                {field.line, field.column, field.text,
                 name.empty() ? "a column has no name" : "the column is named twice"});
            return false;
        }
        columns.push_back(name);
    }
    for (std::size_t r = 1; r < records->size(); ++r) {
        const CsvRecord& record = (*records)[r];
        if (record.fields.size() != header.fields.size()) {
            refusals.push_back(
                {record.line, 1, "", FieldCountProblem(record, header.fields.size(), separator)});
            continue;
        }
        InputRow row;
        row.line = record.line;
        // Cells carry their own places, so the row is marked at the line's first column.
        row.column = 1;
        for (std::size_t k = 0; k < record.fields.size(); ++k) {
            const CsvField& field = record.fields[k];
            row.cells[columns[k]] = InputCell{field.text, field.line, field.column};
        }
        rows.push_back(std::move(row));
    }
    // Checks the whole vector, so a refusal that was already there on entry also makes the result
    // false.
    return refusals.empty();
}

// The text of a JSON value as an imported field; false for a value no field can take.
bool CellText(const nlohmann::json& value, std::string* text) {
    // Numbers and booleans become field text; null, arrays and objects are refused. A float goes
    // through dump, so 1.5 gives "1.5", and true gives "1".
    if (value.is_string()) {
        *text = value.get<std::string>();
    } else if (value.is_number_unsigned()) {
        // Above the largest signed number it would come back negative.
        *text = std::to_string(value.get<unsigned long long>());
    } else if (value.is_number_integer()) {
        *text = std::to_string(value.get<long long>());
    } else if (value.is_number()) {
        *text = value.dump();
    } else if (value.is_boolean()) {
        *text = value.get<bool>() ? "1" : "0";
    } else {
        return false;
    }
    return true;
}

// A syntax error ends the import with one refusal. After that, places from FindJsonPlaces attach a
// line and column to each member, and a value that fails is refused while reading goes on.
bool ParseJson(const std::string& text, const TableIo& table, std::vector<InputRow>& rows,
               std::vector<Refusal>& refusals) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& problem) {
        // "[json.exception.parse_error.101] parse error at line 1, column 15: why"
        std::string why = problem.what();
        const auto cut = why.find("] ");
        if (cut != std::string::npos) why = why.substr(cut + 2);
        int line = 0;
        int column = 0;
        const auto at = why.find(" at line ");
        // When sscanf reads both numbers, the text is cut after the following ": ". When it does
        // not, line stays 0 and RefusalText prints no place.
        if (at != std::string::npos &&
            std::sscanf(why.c_str() + at, " at line %d, column %d", &line, &column) == 2) {
            const auto colon = why.find(": ", at);
            if (colon != std::string::npos) why = why.substr(colon + 2);
        }
        refusals.push_back({line, column, "", why});
        return false;
    } catch (const nlohmann::json::exception& problem) {
        // A number too large for any value: "[json.exception.out_of_range.406] number overflow
        // parsing '1e400'", with no place in the text.
        std::string why = problem.what();
        const auto cut = why.find("] ");
        if (cut != std::string::npos) why = why.substr(cut + 2);
        refusals.push_back({0, 0, "", why});
        return false;
    }
    const JsonPlaces places = FindJsonPlaces(text);
    // A key that FindJsonPlaces did not record gets {0, 0}, that is, no place.
    const auto place = [](const std::map<std::string, JsonPlace>& members, const std::string& key) {
        const auto found = members.find(key);
        return found == members.end() ? JsonPlace{0, 0} : found->second;
    };
    // A value CellText rejects leaves no cell for that key, only a refusal at the member's place.
    const auto take = [&](InputRow& row, const std::string& key, const nlohmann::json& value,
                          JsonPlace at) {
        std::string cellText;
        if (!CellText(value, &cellText)) {
            refusals.push_back({at.line, at.column, key, "must be a text or a number"});
            return;
        }
        row.cells[key] = InputCell{cellText, at.line, at.column};
    };

    if (table.IsSettings()) {
        if (!json.is_object()) {
            refusals.push_back({1, 1, "", "the options are one JSON object of field: value"});
            return false;
        }
        // Each member becomes a two-cell row whose field is the key. A row whose value was refused
        // is dropped by the count check below.
        for (const auto& [key, value] : json.items()) {
            const JsonPlace at = place(places.object.members, key);
            InputRow row;
            row.line = at.line;
            row.column = at.column;
            row.cells["field"] = InputCell{key, at.line, at.column};
            take(row, "value", value, at);
            if (row.cells.count("value")) rows.push_back(std::move(row));
        }
        // Returns true even when some values were refused, so Import still checks the others.
        return true;
    }
    if (!json.is_array()) {
        refusals.push_back({1, 1, "", "a table is a JSON array of objects, one per record"});
        return false;
    }
    for (std::size_t i = 0; i < json.size(); ++i) {
        // An element with no recorded places falls back to default places.
        const JsonObjectPlaces elementPlaces =
            i < places.elements.size() ? places.elements[i] : JsonObjectPlaces{};
        // Each element that is not an object is refused on its own, and the rest of the array is
        // still read.
        if (!json[i].is_object()) {
            refusals.push_back({elementPlaces.start.line, elementPlaces.start.column, "",
                                "each record is a JSON object"});
            continue;
        }
        InputRow row;
        row.line = elementPlaces.start.line;
        row.column = elementPlaces.start.column;
        for (const auto& [key, value] : json[i].items())
            take(row, key, value, place(elementPlaces.members, key));
        rows.push_back(std::move(row));
    }
    // The values themselves are checked by the table, so every refusal is told at once.
    return true;
}

}  // namespace

// An explicit option wins over the file name. Otherwise only ".json" or ".JSON" give JSON, so
// ".Json", another extension or no extension give CSV.
TableFormat ChooseFormat(const std::string& option, const std::string& fileName) {
    if (option == "json") return TableFormat::Json;
    if (option == "csv") return TableFormat::Csv;
    const std::string extension = std::filesystem::path(fileName).extension().string();
    if (extension == ".json" || extension == ".JSON") return TableFormat::Json;
    return TableFormat::Csv;
}

std::string ExportTable(const TableIo& table, const CTillmateDocData& doc, TableFormat format,
                        const CsvStyle& style) {
    return format == TableFormat::Csv ? CsvText(table, doc, style) : JsonText(table, doc);
}

bool ParseTableInput(const std::string& text, const TableIo& table, TableFormat format,
                     std::vector<InputRow>& rows, std::vector<Refusal>& refusals) {
    if (format == TableFormat::Csv) {
        if (!ParseCsv(text, rows, refusals)) return false;
        if (table.IsSettings()) {
            // A settings file has the columns field and value.
            for (const InputRow& row : rows) {
                for (const auto& [name, cell] : row.cells) {
                    if (name != "field" && name != "value") {
                        refusals.push_back({1, cell.column, name,
                                            "the options file has the columns field and value"});
                        return false;
                    }
                }
            }
        }
        return true;
    }
    return ParseJson(text, table, rows, refusals);
}

ImportSummary ImportTableText(const TableIo& table, CTillmateDocData& doc,
                              const std::string& text, TableFormat format,
                              std::vector<Refusal>& refusals) {
    std::vector<InputRow> rows;
    // When parsing fails, summary stays default-constructed and Import is never called.
    ImportSummary summary;
    // Values the reader itself refused (a JSON array as a field) are left out of the rows; the
    // rest is still checked so that every problem is told at once. Nothing is imported then.
    if (ParseTableInput(text, table, format, rows, refusals))
        summary = table.Import(doc, rows, refusals);
    std::stable_sort(refusals.begin(), refusals.end(), [](const Refusal& a, const Refusal& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    return summary;
}

std::string RefusalText(const std::string& inputName, const Refusal& refusal) {
    std::string text = inputName + ":";
    if (refusal.line > 0)
        text += std::to_string(refusal.line) + ":" + std::to_string(refusal.column) + ":";
    text += " " + (refusal.field.empty() ? std::string() : refusal.field + ": ") + refusal.text;
    return text;
}

}  // namespace tm_tables
