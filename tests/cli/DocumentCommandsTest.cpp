// new, info, kxd and diff: documents made, shown, imported and compared from the command line.

#include <nlohmann/json.hpp>

#include "CliFixture.h"
#include "platform/Archive.h"

namespace tm_cli_test {
namespace {

using ::testing::HasSubstr;

class DocumentCommandsTest : public CliFixture {};

// One row of the values info prints for a nationality, with "-" for a table that nationality
// lacks.
struct NationalityCase {
    std::string name;
    int code;
    std::string version;
    std::string amounts;
    std::string plu;
    std::string societies;
    std::string conventions;
};

// Tables common to every nationality carry fixed counts here. The cover dates are the same
// constant in every case, so this text matches only if new writes those exact values.
std::string ExpectedInfo(const NationalityCase& c, const std::string& file) {
    return "Nationality:      " + c.name + " (" + std::to_string(c.code) + ")\n" +
           "Version:          " + c.version + "\n" + "Amounts:          " + c.amounts + "\n" +
           "Tables:\n"
           "  vat             5\n"
           "  departments     20\n"
           "  plu             " +
           c.plu + "\n" +
           "  operators       15\n"
           "  clients         100\n"
           "  societies       " +
           c.societies + "\n" +
           "  modifiers       4\n"
           "  conventions     " +
           c.conventions + "\n" +
           "  heading         15\n"
           "  messages        -\n"
           "Image:            none (not loaded from a register)\n"
           "Cover:\n"
           "  Nationality:    " +
           c.name + "\n" + "  File name:      " + file + "\n" +
           "  Created:        14-12-25 10:15\n"
           "  Last saved:     14-12-25 10:15\n"
           "  Note:           Note..\n";
}

TEST_F(DocumentCommandsTest, NewAndInfoForEveryNationality) {
    // ITALY alone is version 2.2 with integer amounts and societies; ESPANA, PORTUGAL and FRANCE
    // have 600 PLUs and no conventions.
    const std::vector<NationalityCase> cases = {
        {"ITALY", 10, "2.2", "integer", "300", "10", "30"},
        {"ENGLISH", 20, "2.1", "decimal", "300", "-", "30"},
        {"SWEDISH", 30, "2.1", "decimal", "300", "-", "30"},
        {"ESPANA", 40, "2.1", "decimal", "600", "-", "-"},
        {"PORTUGAL", 50, "2.1", "decimal", "600", "-", "-"},
        {"FRANCE", 60, "2.1", "decimal", "600", "-", "-"},
    };
    for (const NationalityCase& c : cases) {
        const std::string file = File(c.name + ".kxn");
        // Names are taken in any case, as the nationality dialog's list compares them.
        std::string typed = c.name;
        // Lowercases only the second letter, so 'T' - 'A' + 'a' gives 't' and "ITALY" is typed as
        // "ItALY". This works because every name is uppercase ASCII, and the output is still
        // expected in uppercase.
        typed[1] = static_cast<char>(typed[1] - 'A' + 'a');
        const CliResult created = Run({"new", typed, "-o", file});
        EXPECT_EQ(created.status, 0) << created.err;
        EXPECT_EQ(created.out, "Created " + file + ": " + c.name + " document, version " +
                                   c.version + ", " + c.amounts + " amounts\n");
        const CliResult info = Run({"info", file});
        EXPECT_EQ(info.status, 0) << info.err;
        EXPECT_EQ(info.out, ExpectedInfo(c, file));
    }
}

TEST_F(DocumentCommandsTest, CurrencyOptionsChooseTheDecimalsAndTheEuroFlag) {
    struct Case {
        std::string nationality;
        std::vector<std::string> options;
        std::string amounts;
        std::string euroFlag;
    };
    // ITALY defaults to integer amounts, --decimal switches to decimal without the euro flag, and
    // --euro gives decimal amounts with euroFlag 1. FRANCE defaults to decimal, and --integer
    // turns that off.
    const std::vector<Case> cases = {
        {"ITALY", {}, "integer", "0"},          {"ITALY", {"--decimal"}, "decimal", "0"},
        {"ITALY", {"--euro"}, "decimal", "1"},  {"FRANCE", {}, "decimal", "0"},
        {"FRANCE", {"--euro"}, "decimal", "1"}, {"FRANCE", {"--integer"}, "integer", "0"},
    };
    for (const Case& c : cases) {
        const std::string file = NewDocument(c.nationality, "currency.kxn", c.options);
        const CliResult info = Run({"info", file, "--json"});
        EXPECT_THAT(info.out, HasSubstr("\"amounts\": \"" + c.amounts + "\"")) << c.nationality;
        const CliResult options = Run({"export", file, "options"});
        // Export rows end in CRLF, so a "\r\n" on each side pins a whole row; "euroFlag,10" would
        // not match, for example.
        EXPECT_THAT(options.out, HasSubstr("\r\neuroFlag," + c.euroFlag + "\r\n"));
        // decimalPrice is 2 for decimal amounts and 0 for integer amounts.
        EXPECT_THAT(options.out, HasSubstr(std::string("\r\ndecimalPrice,") +
                                           (c.amounts == "decimal" ? "2" : "0") + "\r\n"));
    }
}

TEST_F(DocumentCommandsTest, InfoAsJson) {
    const std::string file = NewDocument("ESPANA", "e.kxn");
    // The name as a JSON string: quoted, with the separators of Windows escaped.
    const std::string quotedFile = nlohmann::json(file).dump();
    const CliResult info = Run({"info", file, "--json"});
    EXPECT_EQ(info.status, 0);
    // In JSON, a table the nationality lacks is null, where the text form prints "-".
    EXPECT_EQ(info.out,
              "{\n"
              "  \"file\": " +
                  quotedFile +
                  ",\n"
                  "  \"nationality\": \"ESPANA\",\n"
                  "  \"code\": 40,\n"
                  "  \"version\": \"2.1\",\n"
                  "  \"amounts\": \"decimal\",\n"
                  "  \"tables\": {\n"
                  "    \"vat\": 5,\n"
                  "    \"departments\": 20,\n"
                  "    \"plu\": 600,\n"
                  "    \"operators\": 15,\n"
                  "    \"clients\": 100,\n"
                  "    \"societies\": null,\n"
                  "    \"modifiers\": 4,\n"
                  "    \"conventions\": null,\n"
                  "    \"heading\": 15,\n"
                  "    \"messages\": null\n"
                  "  },\n"
                  "  \"imageSize\": 0,\n"
                  "  \"indexSize\": 0,\n"
                  "  \"indexEntries\": 0,\n"
                  "  \"cover\": {\n"
                  "    \"nationality\": \"ESPANA\",\n"
                  "    \"file\": " +
                  quotedFile +
                  ",\n"
                  "    \"creationDate\": \"14-12-25\",\n"
                  "    \"creationTime\": \"10:15\",\n"
                  "    \"lastSaveDate\": \"14-12-25\",\n"
                  "    \"lastSaveTime\": \"10:15\",\n"
                  "    \"note\": \"Note..\"\n"
                  "  }\n"
                  "}\n");
}

TEST_F(DocumentCommandsTest, UnreadableDocumentsFailWithTheDocumentsMessage) {
    // An unreadable document exits with status 1, prints nothing on stdout, and names the file in
    // the message. A missing file fails the same way.
    WriteText(File("junk.kxn"), "not a document");
    const CliResult junk = Run({"info", File("junk.kxn")});
    EXPECT_EQ(junk.status, 1);
    EXPECT_THAT(junk.err, HasSubstr("Tillmate: "));
    EXPECT_THAT(junk.err, HasSubstr(File("junk.kxn")));
    EXPECT_EQ(junk.out, "");
    const CliResult missing = Run({"export", File("missing.kxn"), "plu"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.err, HasSubstr(File("missing.kxn")));
}

// A .kxd file of version 1.2: 30 clients, no slip sizes, no option bytes 43 and 44.
std::vector<std::uint8_t> BuildKxd() {
    // The fields are written in the order kxd reads them: the version, six cover strings, three
    // zero integers, 5 VAT rates, 20 departments, 300 PLUs, 15 operators, 30 clients, 4 modifiers,
    // 30 conventions, a string, seven 16-bit sizes, rounding, machine number, 15 option bytes and
    // 15 heading lines.
    tm_platform::Archive ar = tm_platform::Archive::ForStoring();
    ar.WriteString("1.2");
    for (const char* cover : {"old.kxd", "01-02-03", "04:05", "06-07-08", "09:10", "Old note"})
        ar.WriteString(cover);
    // The comma operator evaluates left to right, so the three writes happen in order.
    ar.WriteI32(0), ar.WriteI32(0), ar.WriteI32(0);
    for (int k = 1; k <= 5; ++k)
        ar.WriteString("Old VAT " + std::to_string(k)), ar.WriteString("22");
    for (int k = 1; k <= 20; ++k) {
        ar.WriteString("Dep " + std::to_string(k)), ar.WriteString("Second");
        ar.WriteString("100"), ar.WriteString("200"), ar.WriteString("5000");
        ar.WriteU8(1), ar.WriteU8(2), ar.WriteU8(0);
    }
    for (int k = 1; k <= 300; ++k) {
        // Only PLU 7 carries data; every other record is empty strings and zero bytes.
        ar.WriteString(k == 7 ? "Old PLU" : ""), ar.WriteString(k == 7 ? "350" : "");
        ar.WriteU8(k == 7 ? 3 : 0), ar.WriteU8(0);
    }
    for (int k = 1; k <= 15; ++k) ar.WriteString("Cashier " + std::to_string(k));
    for (int k = 1; k <= 30; ++k) {
        ar.WriteString("Client " + std::to_string(k)), ar.WriteString("Street");
        ar.WriteString("12345678903"), ar.WriteI32(k), ar.WriteU8(1);
    }
    for (int k = 1; k <= 4; ++k) ar.WriteString("Mod " + std::to_string(k)), ar.WriteString("10");
    for (int k = 1; k <= 30; ++k) ar.WriteString("Conv " + std::to_string(k));
    ar.WriteString("4321");
    for (std::uint16_t size : {1000, 200, 300, 100, 50, 30, 120}) ar.WriteU16(size);
    ar.WriteU16(10), ar.WriteU16(7);  // rounding, machine number
    for (std::uint8_t b : {1, 1, 3, 1, 1, 0, 2, 0, 1, 0, 0, 2, 0, 0, 0}) ar.WriteU8(b);
    for (int k = 1; k <= 15; ++k) ar.WriteString(k == 1 ? "OLD HEADING" : "");
    return ar.Bytes();
}

TEST_F(DocumentCommandsTest, KxdBecomesANewItalyDocument) {
    const auto bytes = BuildKxd();
    // The string is built from the byte range, so any zero bytes are kept.
    WriteText(File("old.kxd"), std::string(bytes.begin(), bytes.end()));
    const CliResult result = Run({"kxd", File("old.kxd"), "-o", File("old.kxn")});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "Imported " + File("old.kxd") + " into " + File("old.kxn") + "\n");

    const CliResult plu = Run({"export", File("old.kxn"), "plu"});
    // The department byte 3 written for PLU 7 appears as 4 in the export.
    EXPECT_THAT(plu.out, HasSubstr("\r\n7,Old PLU,350,4,0\r\n"));  // department index 3
    const CliResult clients = Run({"export", File("old.kxn"), "clients"});
    // The 30th client row holds its name, street, VAT number, the integer 30 and the byte 1, as
    // written above.
    EXPECT_THAT(clients.out, HasSubstr("\r\n30,Client 30,Street,12345678903,30,1\r\n"));
    // Clients 31 onward are the defaults of a new document.
    EXPECT_THAT(clients.out, HasSubstr("\r\n31,Company head 31,Address 31,P-VAT 31,0,0\r\n"));
    const CliResult info = Run({"info", File("old.kxn")});
    // The imported file is an ITALY version 2.2 document even though the source was version 1.2.
    EXPECT_THAT(info.out, HasSubstr("Nationality:      ITALY (10)\nVersion:          2.2\n"));
    EXPECT_THAT(info.out, HasSubstr("  Note:           Old note\n"));
}

TEST_F(DocumentCommandsTest, ABrokenKxdWritesNoDocument) {
    auto bytes = BuildKxd();
    // Halving cuts the data mid-record, so reading runs out. The check below shows that a failed
    // import leaves no output file.
    bytes.resize(bytes.size() / 2);
    WriteText(File("cut.kxd"), std::string(bytes.begin(), bytes.end()));
    const CliResult result = Run({"kxd", File("cut.kxd"), "-o", File("cut.kxn")});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("Tillmate: "));
    EXPECT_FALSE(fs::exists(File("cut.kxn")));
}

TEST_F(DocumentCommandsTest, DiffShowsTableRecordAndField) {
    const std::string a = NewDocument("ITALY", "a.kxn");
    const std::string b = NewDocument("ITALY", "b.kxn");
    // Two new documents of the same nationality compare equal, since even their cover dates are
    // the same constant.
    EXPECT_EQ(Run({"diff", a, b}).out, "No differences\n");

    // The CSV names only the columns it sets, in its own order, and touches only PLU 2.
    WriteText(File("plu.csv"), "number,price,description\n2,150,Caffe\n");
    ASSERT_EQ(Run({"import", b, "plu", File("plu.csv")}).status, 0);
    WriteText(File("opt.csv"), "field,value\nmachineNumber,7\n");
    ASSERT_EQ(Run({"import", b, "options", File("opt.csv")}).status, 0);
    const CliResult diff = Run({"diff", a, b});
    EXPECT_EQ(diff.status, 0);
    // Each line reads "table record field: old -> new", and options carry no record number.
    // Description is printed before price, although the CSV gave price first.
    EXPECT_EQ(diff.out,
              "plu 2 description: \"Description 2\" -> \"Caffe\"\n"
              "plu 2 price: \"0\" -> \"150\"\n"
              "options machineNumber: \"1\" -> \"7\"\n");

    const std::string e = NewDocument("ESPANA", "e.kxn");
    const CliResult across = Run({"diff", a, e});
    // Across nationalities, the header fields differ, record counts are compared instead of
    // records, and a table or option present on one side only is reported as "only in" with that
    // file's name.
    EXPECT_THAT(across.out, HasSubstr("nationality: \"ITALY\" -> \"ESPANA\"\n"
                                      "version: \"2.2\" -> \"2.1\"\n"));
    EXPECT_THAT(across.out, HasSubstr("plu: 300 records -> 600 records\n"));
    EXPECT_THAT(across.out, HasSubstr("societies: only in " + a + "\n"));
    EXPECT_THAT(across.out, HasSubstr("options ticketDayVat: only in " + a + "\n"));
}

}  // namespace
}  // namespace tm_cli_test
