#pragma once
// A small RFC 4180 reader and writer: comma-separated fields, fields quoted with '"' when they
// hold the separator, a quote, a line break or edge blanks, quotes doubled inside. The reader
// takes CRLF or LF line ends and a leading UTF-8 byte-order mark, and keeps where every field
// began. Where the decimal separator is a comma, spreadsheets write ';' between fields instead:
// both read and write that too.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tm_tables {

struct CsvField {
    std::string text;
    int line = 0;    // 1-based line of the field's first character
    int column = 0;  // 1-based field number within its record
};

struct CsvRecord {
    int line = 0;  // 1-based line where the record begins
    std::vector<CsvField> fields;
};

struct CsvProblem {
    int line = 0;
    int column = 0;
    std::string text;
};

inline constexpr char kCsvComma = ',';
inline constexpr char kCsvSemicolon = ';';

// The records of text, fields separated by separator; a wholly empty line is no record. Null
// with the problem when the text is not well-formed CSV (an unterminated or stray quote).
std::optional<std::vector<CsvRecord>> ReadCsv(std::string_view text, CsvProblem* problem,
                                              char separator = kCsvComma);

// One record as a line ending in CRLF.
std::string CsvLine(const std::vector<std::string>& fields, char separator = kCsvComma);

// The separator of text's first line: ';' when, outside quotes, it holds more semicolons than
// commas, else ','.
char DetectCsvSeparator(std::string_view text);

// "',' (comma)", "';' (semicolon)".
std::string CsvSeparatorName(char separator);

}  // namespace tm_tables
