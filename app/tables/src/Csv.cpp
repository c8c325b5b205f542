/*
 * Reads and writes delimited text in which a double-quoted field may hold the separator, line
 * breaks and doubled quotes. ReadCsv turns a whole text into records of fields, tagging each with
 * the line and field position where it began so errors can be reported. CsvLine writes one record
 * back, quoting only the fields that need it. DetectCsvSeparator chooses comma or semicolon from
 * the first line, and CsvSeparatorName gives a separator's display text. A leading byte order mark
 * is skipped both when reading and when detecting.
 */
#include "tables/Csv.h"

namespace tm_tables {

namespace {

// A field needs quotes for a leading or trailing space, a leading byte order mark, or any
// separator, quote, CR or LF; an empty field is always written bare.
bool NeedsQuotes(const std::string& field, char separator) {
    if (field.empty()) return false;
    if (field.front() == ' ' || field.back() == ' ') return true;
    // A text that begins with U+FEFF would read as the file's byte order mark at its start.
    if (field.rfind("\xEF\xBB\xBF", 0) == 0) return true;
    return field.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string::npos;
}

}  // namespace

std::optional<std::vector<CsvRecord>> ReadCsv(std::string_view text, CsvProblem* problem,
                                              char separator) {
    std::vector<CsvRecord> records;
    std::size_t i = 0;
    // Skipping the byte order mark keeps it out of the first field.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
    int line = 1;
    // Stores the position and reason in *problem when one was given and yields nullopt, so every
    // error path both reports the problem and aborts the whole read.
    const auto fail = [&](int atLine, int column, std::string why) {
        if (problem) *problem = CsvProblem{atLine, column, std::move(why)};
        return std::nullopt;
    };

    while (i < text.size()) {
        CsvRecord record;
        record.line = line;
        bool endOfRecord = false;
        while (!endOfRecord) {
            CsvField field;
            field.line = line;
            // The column is the 1-based field index within the record, not a character offset.
            field.column = static_cast<int>(record.fields.size()) + 1;
            if (i < text.size() && text[i] == '"') {
                ++i;
                bool closed = false;
                while (i < text.size()) {
                    const char c = text[i++];
                    if (c == '"') {
                        if (i < text.size() && text[i] == '"') {
                            field.text += '"';
                            ++i;
                        } else {
                            closed = true;
                            break;
                        }
                    } else {
                        // Line breaks inside quotes advance line, so later fields report their
                        // real line, while field.line keeps the line where this field started.
                        if (c == '\n') ++line;
                        field.text += c;
                    }
                }
                if (!closed)
                    return fail(field.line, field.column, "the quoted field is never closed");
                // After the closing quote, only a separator, a line end or the end of the text may
                // follow, so "ab"c is refused.
                if (i < text.size() && text[i] != separator && text[i] != '\n' && text[i] != '\r')
                    return fail(line, field.column, "characters after the closing quote");
            } else {
                // Unquoted fields keep their spaces exactly and end at the separator or at either
                // line-break byte.
                while (i < text.size() && text[i] != separator && text[i] != '\n' &&
                       text[i] != '\r') {
                    if (text[i] == '"')
                        return fail(line, field.column,
                                    "a quote inside a field that does not begin with one");
                    field.text += text[i++];
                }
            }
            record.fields.push_back(std::move(field));
            if (i >= text.size()) {
                endOfRecord = true;
            } else if (text[i] == separator) {
                ++i;
            } else {
                // CRLF, a lone CR and a lone LF each end one record and advance line by one.
                if (text[i] == '\r') ++i;
                if (i < text.size() && text[i] == '\n') ++i;
                ++line;
                endOfRecord = true;
            }
        }
        // A line with nothing on it parses as one empty field and is dropped, so a final line
        // break adds no empty record. A line of only separators, such as ",,", is kept as empty
        // fields.
        const bool blank = record.fields.size() == 1 && record.fields[0].text.empty();
        if (!blank) records.push_back(std::move(record));
    }
    // An empty text returns an empty vector, not nullopt.
    return records;
}

std::string CsvLine(const std::vector<std::string>& fields, char separator) {
    std::string line;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k) line += separator;
        const std::string& field = fields[k];
        if (!NeedsQuotes(field, separator)) {
            line += field;
            continue;
        }
        line += '"';
        // Each quote inside the field is doubled, so b"c is written as "b""c".
        for (char c : field) {
            if (c == '"') line += '"';
            line += c;
        }
        line += '"';
    }
    // Every line ends in CRLF, which ReadCsv reads as a single line end.
    line += "\r\n";
    return line;
}

char DetectCsvSeparator(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    bool quoted = false;
    // Only the first line outside quotes is counted. For a;b;c,d that gives 2 semicolons against 1
    // comma, so ';' wins; a tie, including none of either, gives comma.
    for (char c : text) {
        if (c == '"') quoted = !quoted;  // a doubled quote leaves it as it was
        if (quoted) continue;
        if (c == '\n' || c == '\r') break;
        if (c == kCsvComma) ++commas;
        if (c == kCsvSemicolon) ++semicolons;
    }
    return semicolons > commas ? kCsvSemicolon : kCsvComma;
}

std::string CsvSeparatorName(char separator) {
    switch (separator) {
        case kCsvComma:
            return "',' (comma)";
        case kCsvSemicolon:
            return "';' (semicolon)";
        default:
            // Any other separator is shown in quotes alone, with no name.
            return std::string("'") + separator + "'";
    }
}

}  // namespace tm_tables
