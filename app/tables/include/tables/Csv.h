#pragma once
// A small RFC 4180 reader and writer: comma-separated fields, fields quoted with '"' when they
// hold a comma, a quote, a line break or edge blanks, quotes doubled inside. The reader takes
// CRLF or LF line ends and a leading UTF-8 byte-order mark, and keeps where every field began.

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

// The records of text; a wholly empty line is no record. Null with the problem when the text
// is not well-formed CSV (an unterminated or stray quote).
std::optional<std::vector<CsvRecord>> ReadCsv(std::string_view text, CsvProblem* problem);

// One record as a line ending in CRLF.
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace tm_tables
