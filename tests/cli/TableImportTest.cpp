// export and import of every table, in CSV and JSON: round trips, changes, and values refused
// with their line and column as the editing pages refuse them.

#include "CliFixture.h"

namespace tm_cli_test {
namespace {

using ::testing::HasSubstr;

// The tables the round-trip test tries. A document made by new holds no messages, so messages is
// not in the list.
const std::vector<std::string> kTables = {"vat",     "departments", "plu",       "operators",
                                          "clients", "societies",   "modifiers", "conventions",
                                          "heading", "options"};

class TableImportTest : public CliFixture {
  protected:
    // Writes text to a file of that name in the test directory and imports it into doc in place,
    // with no -o. extra carries flags such as --yes.
    CliResult Import(const std::string& doc, const std::string& table, const std::string& name,
                     const std::string& text, std::vector<std::string> extra = {}) {
        WriteText(File(name), text);
        std::vector<std::string> args{"import", doc, table, File(name)};
        args.insert(args.end(), extra.begin(), extra.end());
        return Run(args);
    }
};

TEST_F(TableImportTest, EveryTableRoundTripsUnchangedInBothFormats) {
    // Several nationalities are tried, because a table may be absent from some of them.
    for (const std::string nationality : {"ITALY", "ENGLISH", "FRANCE"}) {
        const std::string doc = NewDocument(nationality, nationality + ".kxn");
        const std::string before = ReadText(doc);
        for (const std::string& table : kTables) {
            for (const std::string format : {"csv", "json"}) {
                const std::string label = nationality + " " + table + " " + format;
                const std::string out = File(table + "." + format);
                const CliResult exported = Run({"export", doc, table, "-o", out});
                if (exported.status != 0) {
                    // Tables a nationality or version does not have say so.
                    EXPECT_THAT(exported.err, HasSubstr("is not in this document")) << label;
                    // Only these two tables may be missing; a failed export of any other table
                    // fails the test.
                    EXPECT_TRUE(table == "societies" || table == "conventions") << label;
                    continue;
                }
                const std::string text = ReadText(out);
                // -o writes the result to copy.kxn, so every pass starts from the unmodified doc,
                // and the check after the loops can compare the doc's bytes.
                const CliResult imported = Run({"import", doc, table, out, "-o", File("copy.kxn")});
                ASSERT_EQ(imported.status, 0) << label << "\n" << imported.err;
                EXPECT_THAT(imported.out, HasSubstr(" changed): " + File("copy.kxn")));
                // Importing exactly what was exported must change nothing.
                EXPECT_THAT(imported.out, HasSubstr("(0 changed)")) << label;
                // The file export took its format from the .csv or .json name. Standard output has
                // no name, so --format supplies it, and the two texts must match byte for byte.
                EXPECT_EQ(Run({"export", File("copy.kxn"), table, "--format", format}).out, text)
                    << label;
            }
        }
        EXPECT_EQ(ReadText(doc), before) << "import -o must leave the source alone";
    }
}

// All cases import into the same document one after another, so each case checks only its own
// record. Fields a file leaves out keep their values: the departments case sets four fields, and
// its third column still holds the text the new document had.
TEST_F(TableImportTest, ChangedValuesArriveInTheDocument) {
    const std::string doc = NewDocument("ITALY", "it.kxn");
    struct Case {
        std::string table;
        std::string file;
        std::string text;
        std::string exported;  // what the table's CSV then holds
        // The count the import reports; the first options case changes three settings at once.
        std::string changed = "(1 changed)";
    };
    const std::vector<Case> cases = {
        {"vat", "v.csv", "number,description,rate\n1,IVA 4%,4\n", "\r\n1,IVA 4%,4\r\n"},
        {"departments", "d.json",
         R"([{"number": 3, "description1": "Bar", "price1": "120", "vat1": 2, "singleBeat": 1}])",
         "\r\n3,Bar,Dep. Descr. 2 3,120,0,100000,2,1,1\r\n"},
        {"plu", "p.csv", "number,description,price,department,singleBeat\n300,Last,99,0,1\n",
         "\r\n300,Last,99,0,1\r\n"},
        {"plu", "p2.csv", "number,department\n1,20\n", "\r\n1,Description 1,0,20,0\r\n"},
        {"operators", "o.csv", "number,name\n15,\"Rossi, Mario\"\n", "\r\n15,\"Rossi, Mario\"\r\n"},
        {"clients", "c.json",
         R"([{"number": 1, "fiscalCode": "12345678903", "balance": "-250", "vatCode": 4}])",
         "\r\n1,Company head 1,Address 1,12345678903,-250,4\r\n"},
        {"societies", "s.csv", "number,discount\n10,12.5\n",
         "\r\n10,Society Head 10,Address 10,P-VAT 10,12.5\r\n"},
        {"modifiers", "m.csv", "number,value\n4,\"-7,25\"\n", "\r\n4,Modifier 4,\"-7,25\"\r\n"},
        {"conventions", "k.csv", "number,value,society\n2,500,9\n", "\r\n2,Convention 2,500,9\r\n"},
        {"heading", "h.json", R"([{"number": 15, "text": "~G~R~A~Z~I~E"}])",
         "\r\n15,~G~R~A~Z~I~E\r\n"},
        {"options", "opt.json",
         R"({"machineNumber": 42, "formLength": "250", "exchange": "0.386"})",
         "\r\nformLength,250.000\r\n", "(3 changed)"},
        // A length of 1000 mm or more exports with eight characters and imports again.
        {"options", "opt2.csv", "field,value\nformLength,8191.875\n",
         "\r\nformLength,8191.875\r\n"},
    };
    // The expected text starts and ends with \r\n, so it matches a whole record and not the tail
    // of a longer one.
    for (const Case& c : cases) {
        const CliResult result = Import(doc, c.table, c.file, c.text);
        ASSERT_EQ(result.status, 0) << c.table << "\n" << result.err;
        EXPECT_THAT(result.out, HasSubstr(c.changed)) << c.table;
        // Export to standard output gives CSV, whatever format the import used.
        EXPECT_THAT(Run({"export", doc, c.table}).out, HasSubstr(c.exported)) << c.table;
    }
    // The options cases check only formLength; the other two settings they changed are checked
    // here, after every case has run.
    const std::string options = Run({"export", doc, "options"}).out;
    EXPECT_THAT(options, HasSubstr("\r\nmachineNumber,42\r\n"));
    EXPECT_THAT(options, HasSubstr("\r\nexchange,0.386\r\n"));
}

TEST_F(TableImportTest, TextsAreUtf8OutsideAndWindows1252Inside) {
    const std::string doc = NewDocument("ITALY", "it.kxn");
    // The heading of a new document holds a Windows-1252 "ì".
    EXPECT_THAT(Run({"export", doc, "heading"}).out,
                HasSubstr("\r\n7,Turno chiuso: Lined\xC3\xAC\r\n"));
    // Unchanged, it comes back as it was, although the register's set has no accents.
    const CliResult same =
        Import(doc, "heading", "h.csv", "number,text\n7,Turno chiuso: Lined\xC3\xAC\n");
    EXPECT_EQ(same.status, 0) << same.err;
    // (0 changed): the UTF-8 text from the file converts back to the same stored character, so
    // nothing differs. A PLU description with such a character is refused in the next test.
    EXPECT_THAT(same.out, HasSubstr("(0 changed)"));
}

// Each case writes a file with several faults and runs import. All its faults must appear on
// standard error, one line each in file order, followed by the count. The exit status must be 1,
// standard output empty and the document's bytes unchanged. integer is an ITALY document, whose
// prices here refuse decimals; decimal is an ENGLISH one, whose prices take up to two.
TEST_F(TableImportTest, RefusedValuesNameLineColumnAndFieldAndWriteNothing) {
    const std::string integer = NewDocument("ITALY", "it.kxn");
    const std::string decimal = NewDocument("ENGLISH", "en.kxn");
    struct Case {
        std::string doc;
        std::string table;
        std::string file;
        // Written as given, so the line endings and quoting are the file's own.
        std::string text;
        // The whole standard error expected, with file names stripped of the test directory.
        std::string err;
    };
    const std::vector<Case> cases = {
        {integer, "plu", "p.csv",
         "number,description,price\n"
         "1,Caff\xC3\xA8,1\n"
         "2,Under_score,2\n"
         "3,Exactly eighteen c,3\n"
         "4,Nineteen characters,4\n"
         "5,Ok,1.5\n"
         "6,Ok,12345678901\n",
         "p.csv:2:2: description: \"Caff\xC3\xA8\": the character '\xC3\xA8' is not in the "
         "register's set\n"
         "p.csv:3:2: description: \"Under_score\": the character '_' is not in the register's set\n"
         "p.csv:5:2: description: \"Nineteen characters\": longer than 18 characters\n"
         "p.csv:6:3: price: \"1.5\": no decimals are allowed here\n"
         "p.csv:7:3: price: \"12345678901\": longer than 10 characters\n"
         "tillmate-cli: nothing imported: 5 problems\n"},
        {decimal, "departments", "d.csv",
         "number,price1,price2,maxAmount,vat1\n"
         "1,1.234,0,10,1\n"
         "2,1.5.0,0,10,1\n"
         "3,12a,0,10,1\n"
         "4,9.50,10.5,10,6\n"
         "21,0,0,0,0\n"
         "4,0,0,0,0\n",
         "d.csv:2:2: price1: \"1.234\": more than 2 decimals\n"
         "d.csv:3:2: price1: \"1.5.0\": more than one decimal separator\n"
         "d.csv:4:2: price1: \"12a\": not a number: 'a' is not allowed\n"
         "d.csv:5:3: price2: the price 10.5 is greater than maxAmount 10\n"
         "d.csv:5:5: vat1: \"6\": out of range (1 to 5)\n"
         "d.csv:6:1: number: out of range (1 to 20)\n"
         "d.csv:7:1: number: record 4 is given twice\n"
         "tillmate-cli: nothing imported: 7 problems\n"},
        {integer, "clients", "c.json",
         "[\n  {\"number\": 1, \"balance\": \"99999999999\"},\n"
         "  {\"number\": 2,\n   \"vatCode\": -1, \"colour\": \"red\"},\n"
         "  {\"number\": 3, \"companyHead\": [1]},\n"
         "  {\"balance\": \"1\"}\n]\n",
         "c.json:2:28: balance: \"99999999999\": longer than 10 characters\n"
         "c.json:4:15: vatCode: \"-1\": not a whole number\n"
         "c.json:4:29: colour: this table has no such field in this document\n"
         "c.json:5:32: companyHead: must be a text or a number\n"
         "c.json:6:3: number: the record number is missing\n"
         "tillmate-cli: nothing imported: 5 problems\n"},
        {integer, "options", "o.csv",
         "field,value\n"
         "password,x\n"
         "rounding,7\n"
         "machineNumber,1000\n"
         "decimalPrice,2\n"
         "serialTwoConfig,1\n"
         "formLength,9000\n"
         "headingMode,3\n"
         "colour,red\n",
         "o.csv:2:2: password: \"x\": shorter than 2 characters\n"
         "o.csv:3:2: rounding: \"7\": must be 1, 5, 10, 50 or 100\n"
         "o.csv:4:2: machineNumber: \"1000\": out of range (1 to 999)\n"
         "o.csv:5:2: decimalPrice: \"2\": chosen when the document was created; it cannot be "
         "changed\n"
         "o.csv:6:2: serialTwoConfig: \"1\": always 2 (the PC communication port)\n"
         "o.csv:7:2: formLength: \"9000\": out of range (0 to 8191.875 mm)\n"
         "o.csv:9:1: colour: there is no such setting in this document\n"
         "tillmate-cli: nothing imported: 7 problems\n"},
        {decimal, "options", "o.json",
         "{\"headingMode\": 3, \"showOnlyChange\": 1,\n \"ticketDayVat\": 1}\n",
         "o.json:2:18: ticketDayVat: there is no such setting in this document\n"
         "tillmate-cli: nothing imported: 1 problem\n"},
        {integer, "options", "o2.csv", "field,value\nnumberOfCopies,1\n",
         "o2.csv:2:2: numberOfCopies: numberOfCopies must be 2 while automaticAlignment is 1\n"
         "tillmate-cli: nothing imported: 1 problem\n"},
        {integer, "heading", "h.csv",
         "number,text\n16,x\n1,\"123456789012345678901234567890123\"\n",
         "h.csv:2:1: number: out of range (1 to 15)\n"
         "h.csv:3:2: text: \"123456789012345678901234567890123\": longer than 32 characters\n"
         "tillmate-cli: nothing imported: 2 problems\n"},
        {integer, "conventions", "k.csv", "number,society\n1,11\n2,255\n",
         "k.csv:2:2: society: \"11\": out of range (0 to 10); 0 is none\n"
         "k.csv:3:2: society: \"255\": out of range (0 to 10); 0 is none\n"
         "tillmate-cli: nothing imported: 2 problems\n"},
        {integer, "modifiers", "m.csv", "number,value\n1,\"1,234\"\n",
         "m.csv:2:2: value: \"1,234\": more than 2 decimals\n"
         "tillmate-cli: nothing imported: 1 problem\n"},
        // Values the register cannot mean: a VAT rate outside 0 to 100 %, a department the
        // document does not have, a price without a description.
        {integer, "vat", "v.csv", "number,rate\n1,150\n2,-5\n3,100\n4,0\n",
         "v.csv:2:2: rate: the VAT rate 150 % is outside 0 to 100 %\n"
         "v.csv:3:2: rate: the VAT rate -5 % is outside 0 to 100 %\n"
         "tillmate-cli: nothing imported: 2 problems\n"},
        {decimal, "vat", "v.json", "[{\"number\": 1, \"rate\": \"100.5\"}]",
         "v.json:1:24: rate: the VAT rate 100.5 % is outside 0 to 100 %\n"
         "tillmate-cli: nothing imported: 1 problem\n"},
        {integer, "plu", "rules.csv",
         "number,description,price,department\n"
         "1,Description 1,0,30\n"
         "11,,5,0\n"
         "2,,0,0\n"
         "12,Bread,5,20\n",
         "rules.csv:2:4: department: \"30\": department 30 is not one of the document's 20 "
         "departments (0 is none)\n"
         "rules.csv:3:3: price: a PLU with a price needs a description\n"
         "tillmate-cli: nothing imported: 2 problems\n"},
        {integer, "departments", "rules.json",
         "[{\"number\": 5, \"description1\": \"\", \"price2\": \"3\"}]",
         "rules.json:1:46: price2: a department with a price needs a description "
         "(description1)\n"
         "tillmate-cli: nothing imported: 1 problem\n"},
        {integer, "plu", "bad.csv", "number,price\n1,\"open\n",
         "bad.csv:2:2: the quoted field is never closed\n"
         "tillmate-cli: nothing imported: 1 problem\n"},
        {integer, "plu", "short.csv", "number,price\n1\n",
         "short.csv:2:1: the line has 1 fields and the header 2\n"
         "tillmate-cli: nothing imported: 1 problem\n"},
        {integer, "plu", "bad.json", "[{\"number\": 1,]",
         "bad.json:1:15: syntax error while parsing object key - unexpected ']'; expected string "
         "literal\n"
         "tillmate-cli: nothing imported: 1 problem\n"},
        {integer, "clients", "big.json", "[{\"number\": 1, \"balance\": 18446744073709551516}]",
         "big.json:1:27: balance: \"18446744073709551516\": longer than 10 characters\n"
         "tillmate-cli: nothing imported: 1 problem\n"},
        {integer, "modifiers", "huge.json", "[{\"number\": 1e400}]",
         "huge.json: number overflow parsing '1e400'\n"
         "tillmate-cli: nothing imported: 1 problem\n"},
    };
    // The count is of problems, not lines: o.csv has eight settings and seven faults, since
    // headingMode 3 is accepted. An unknown name such as colour is placed at column 1, the name's
    // own column. 1e400 overflows while the file is parsed, so its message has no position.
    for (const Case& c : cases) {
        const std::string before = ReadText(c.doc);
        WriteText(File(c.file), c.text);
        const CliResult result = Run({"import", c.doc, c.table, File(c.file)});
        EXPECT_EQ(result.status, 1) << c.file;
        std::string err = result.err;
        // Error lines name files by the full path File gives them; removing every occurrence of
        // File("")'s prefix leaves the bare names the expected texts use.
        for (std::size_t at; (at = err.find(File(""))) != std::string::npos;)
            err.erase(at, File("").size());
        EXPECT_EQ(err, c.err) << c.file;
        EXPECT_EQ(result.out, "") << c.file;
        // A refused import writes nothing: the document is byte for byte what it was.
        EXPECT_EQ(ReadText(c.doc), before) << c.file;
    }
}

TEST_F(TableImportTest, AnInvalidFiscalCodeIsKeptOnlyWhenTheUserSaysSo) {
    const std::string doc = NewDocument("ITALY", "it.kxn");
    const std::string csv = "number,fiscalCode\n1,ABCDEF\n";
    // With no --yes and no terminal, the question is answered No. The invalid code then counts as
    // a problem, so nothing is imported.
    const CliResult refused = Import(doc, "clients", "c.csv", csv);
    EXPECT_EQ(refused.status, 1);
    const std::string question =
        "Attention!: Erro on the CF or PI code inserted.\nThe code is not a valid fiscal code (16 "
        "characters) or VAT number (11 digits).\nYes keeps the code as typed; No keeps the code "
        "the record had. [Yes/No] ";
    EXPECT_EQ(refused.err, question + "No\n" + File("c.csv") +
                               ":2:2: fiscalCode: \"ABCDEF\": not a valid fiscal code or VAT "
                               "number\ntillmate-cli: nothing imported: 1 problem\n");
    // --yes answers Yes and keeps ABCDEF as typed; the question is still printed on standard
    // error.
    const CliResult kept = Import(doc, "clients", "c.csv", csv, {"--yes"});
    EXPECT_EQ(kept.status, 0) << kept.err;
    EXPECT_EQ(kept.err, question + "Yes\n");
    // A valid VAT number needs no question; an unchanged invalid one neither.
    const CliResult valid =
        Import(doc, "clients", "c2.csv", "number,fiscalCode\n1,12345678903\n2,P-VAT 2\n");
    EXPECT_EQ(valid.status, 0) << valid.err;
    // An empty standard error: no question was asked for either row.
    EXPECT_EQ(valid.err, "");
    // A Spanish document checks Spanish numbers, as its client page does.
    const std::string es = NewDocument("ESPANA", "es.kxn");
    const CliResult spanish =
        Import(es, "clients", "c3.csv", "number,fiscalCode\n1,B12345674\n2,X1234567L\n");
    EXPECT_EQ(spanish.status, 0) << spanish.err;
    EXPECT_EQ(spanish.err, "");
    // The Italian VAT number accepted above is refused in the Spanish document, whose message
    // names NIF, NIE and CIF.
    const CliResult italian = Import(es, "clients", "c4.csv", "number,fiscalCode\n1,12345678903\n");
    EXPECT_EQ(italian.status, 1);
    EXPECT_THAT(italian.err, HasSubstr("The code is not a valid Spanish NIF, NIE or CIF."));
}

TEST_F(TableImportTest, ImportReadsStandardInputAndWritesElsewhereOnRequest) {
    const std::string doc = NewDocument("ITALY", "it.kxn");
    // The file name - reads the records from the text Run gives as standard input. With no file
    // extension to go by, --format json says how to read them.
    const CliResult result =
        Run({"import", doc, "operators", "-", "--format", "json", "-o", File("out.kxn")},
            R"([{"number": 1, "name": "Anna"}])");
    ASSERT_EQ(result.status, 0) << result.err;
    // One record is counted in the singular, and the result went to out.kxn.
    EXPECT_EQ(result.out,
              "Imported 1 record into operators (1 changed): " + File("out.kxn") + "\n");
    EXPECT_THAT(Run({"export", File("out.kxn"), "operators"}).out, HasSubstr("\r\n1,Anna\r\n"));
    // The source still has the default operator 1, so -o left it alone.
    EXPECT_THAT(Run({"export", doc, "operators"}).out, HasSubstr("\r\n1,Operator 1\r\n"));
}

TEST_F(TableImportTest, MissingTablesAreNamed) {
    const std::string doc = NewDocument("ESPANA", "es.kxn");
    // Two kinds of refusal: a table the document's nationality and version lack, and messages,
    // which a document made by new does not hold at all.
    const CliResult societies = Run({"export", doc, "societies"});
    EXPECT_EQ(societies.status, 1);
    EXPECT_EQ(societies.err,
              "tillmate-cli: the table societies is not in this document (ESPANA, version 2.1)\n");
    const CliResult messages = Run({"export", doc, "messages"});
    EXPECT_EQ(messages.err,
              "tillmate-cli: the document holds no messages; they come with a load from the "
              "register\n");
}

}  // namespace
}  // namespace tm_cli_test
