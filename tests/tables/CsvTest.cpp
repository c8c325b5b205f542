// The RFC 4180 reader and writer.

#include <gmock/gmock.h>

#include "tables/Csv.h"

namespace tm_tables {
namespace {

std::vector<std::vector<std::string>> Texts(const std::vector<CsvRecord>& records) {
    std::vector<std::vector<std::string>> texts;
    for (const auto& record : records) {
        texts.emplace_back();
        for (const auto& field : record.fields) texts.back().push_back(field.text);
    }
    return texts;
}

TEST(CsvTest, WriterQuotesOnlyWhatNeedsIt) {
    EXPECT_EQ(CsvLine({"1", "plain", ""}), "1,plain,\r\n");
    EXPECT_EQ(CsvLine({"a,b", "say \"hi\"", "two\nlines", " edge", "edge "}),
              "\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\" edge\",\"edge \"\r\n");
}

TEST(CsvTest, ReaderTakesWhatTheWriterWrites) {
    const std::vector<std::vector<std::vector<std::string>>> tables = {
        {{"number", "text"}, {"1", "a,b"}, {"2", "say \"hi\""}, {"3", "two\r\nlines"}, {"4", ""}},
        // A first field that begins with U+FEFF is text, not the byte order mark.
        {{"\xEF\xBB\xBF"
          "15",
          "20"},
         {"18", "124"}},
    };
    for (const auto& rows : tables) {
        std::string text;
        for (const auto& row : rows) text += CsvLine(row);
        CsvProblem problem;
        const auto records = ReadCsv(text, &problem);
        ASSERT_TRUE(records) << problem.text;
        EXPECT_EQ(Texts(*records), rows);
    }
}

TEST(CsvTest, ReaderKeepsTheLineAndColumnOfEveryField) {
    const std::string text = "\xEF\xBB\xBFh1,h2\n\n1,\"multi\nline\"\n2,x\n";
    CsvProblem problem;
    const auto records = ReadCsv(text, &problem);
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 3u);                 // the empty line is no record
    EXPECT_EQ((*records)[0].fields[0].text, "h1");  // the byte-order mark is not part of it
    EXPECT_EQ((*records)[1].line, 3);
    EXPECT_EQ((*records)[1].fields[1].line, 3);
    EXPECT_EQ((*records)[1].fields[1].column, 2);
    EXPECT_EQ((*records)[2].line, 5);
    EXPECT_EQ((*records)[2].fields[1].column, 2);
}

TEST(CsvTest, MalformedQuotesAreRefusedWithTheirPlace) {
    struct Case {
        std::string text;
        int line;
        int column;
        std::string why;
    };
    const std::vector<Case> cases = {
        {"a,b\n1,\"open\n", 2, 2, "the quoted field is never closed"},
        {"a,b\n1,x\"y\n", 2, 2, "a quote inside a field that does not begin with one"},
        {"a,b\n\"q\"x,1\n", 2, 1, "characters after the closing quote"},
        // Semicolons: a quoted field ends at ';', not at ','.
        {"a;b\n\"1\",2;3\n", 2, 1, "characters after the closing quote"},
        {"a;b\n1;\"x;\n", 2, 2, "the quoted field is never closed"},
        {"a;b\n1;2\"\n", 2, 2, "a quote inside a field that does not begin with one"},
    };
    for (const Case& c : cases) {
        CsvProblem problem;
        EXPECT_FALSE(ReadCsv(c.text, &problem, DetectCsvSeparator(c.text))) << c.text;
        EXPECT_EQ(problem.line, c.line) << c.text;
        EXPECT_EQ(problem.column, c.column) << c.text;
        EXPECT_EQ(problem.text, c.why);
    }
}

TEST(CsvTest, SemicolonsSeparateFieldsWhereCommasAreDecimals) {
    // Quoted only for ';', quotes and line breaks: a decimal comma stays as a spreadsheet
    // writes it.
    EXPECT_EQ(CsvLine({"1", "1000,50", "a;b", "Rossi, Mario"}, ';'),
              "1;1000,50;\"a;b\";Rossi, Mario\r\n");
    const std::vector<std::vector<std::string>> rows = {
        {"number", "price"}, {"1", "1000,50"}, {"2", "a;b"}, {"3", "say \"hi\", twice"}};
    std::string text;
    for (const auto& row : rows) text += CsvLine(row, ';');
    EXPECT_EQ(DetectCsvSeparator(text), ';');
    CsvProblem problem;
    const auto records = ReadCsv(text, &problem, ';');
    ASSERT_TRUE(records) << problem.text;
    EXPECT_EQ(Texts(*records), rows);
}

TEST(CsvTest, TheSeparatorIsTheFirstLinesOwn) {
    const std::vector<std::pair<std::string, char>> cases = {
        {"number,price\n1;2\n", ','},
        {"number;price\n1,5;2\n", ';'},
        {"\xEF\xBB\xBFnumber;price\n", ';'},
        {"\"a,b,c\";d\n", ';'},    // what quotes hold does not count
        {"number\n1;2;3\n", ','},  // one column: the first line decides, commas by default
        {"a;b,c\n", ','},          // as many of each: RFC 4180
        {"", ','},
    };
    for (const auto& [text, separator] : cases)
        EXPECT_EQ(DetectCsvSeparator(text), separator) << text;
}

}  // namespace
}  // namespace tm_tables
