/*
 * Checks the import of the older .kxd layout into a new ITALY document. BuildKxd writes a byte
 * stream through the platform Archive in the order the importer reads it, WriteKxd puts it on
 * disk, and ImportKxd reads it back. Each test starts from a document made by the fixture's NewDoc
 * and compares fields with the file's contents or with the new document's defaults. A successful
 * import makes the document a version 2.2 document that is no longer new, so CanImportKxd turns
 * false. A failed import must leave every table and flag as the new document had them and show
 * exactly one message.
 */
#include <gtest/gtest.h>

#include "DocTestSupport.h"
#include "document/TillmateDoc.h"
#include "platform/Archive.h"

using doctest::DocFixture;
using doctest::FieldText;
using tm_platform::Archive;

namespace {

// The older .kxd layout written field by field as its description lists it.
std::vector<std::uint8_t> BuildKxd(const std::string& version, int clients) {
    // Joins the digits on either side of the dot: "1.2" gives 12, "1.0" gives 10 and "1.4" gives
    // 14. The version gates further down compare against this number.
    const int v = std::stoi(version.substr(0, 1) + version.substr(2));
    Archive ar = Archive::ForStoring();
    // As the offset sum in the broken-file test confirms, each string goes out as one length byte
    // followed by its characters.
    const auto text = [&](const std::string& s) { ar.WriteString(s); };
    const auto n = [](const char* head, int k) { return std::string(head) + std::to_string(k); };
    text(version);
    // Six cover strings: file path, creation date and time, save date and time, then the note.
    for (const char* cover :
         {"C:\\Old\\shop.kxd", "01-02-03", "10:11", "04-05-06", "12:13", "Old note"}) {
        text(cover);
    }
    ar.WriteI32(1), ar.WriteI32(1000), ar.WriteI32(500);  // discarded
    // Five VAT rates, each a description and a rate text; k = 5 writes "VAT 5" and "15".
    for (int k = 1; k <= 5; ++k) text(n("VAT ", k)), text(n("1", k));
    for (int k = 1; k <= 20; ++k) {
        // Twenty departments, each with two descriptions, two prices, a maximum and then three
        // bytes. For k = 20 both k % 5 and k % 2 are 0, which the singleBeat check on department
        // 20 relies on.
        text(n("Dep a", k)), text(n("Dep b", k)), text("1,00"), text("2,00"), text("999");
        ar.WriteU8(static_cast<std::uint8_t>(k % 5)), ar.WriteU8(1), ar.WriteU8(k % 2);
    }
    // 300 PLUs, each a description, a price text and two bytes. PLU 300 gets 300 % 20 = 0 as its
    // first byte, the department value the test expects.
    for (int k = 1; k <= 300; ++k) {
        text(n("Plu ", k)), text(n("0,", k % 100));
        ar.WriteU8(static_cast<std::uint8_t>(k % 20)), ar.WriteU8(k % 2);
    }
    for (int k = 1; k <= 15; ++k) text(n("Op ", k));
    // The cases pair versions 1.0 and 1.2 with 30 client records and 1.3 and 1.4 with 100. Each
    // balance is -k, so client 30 carries -30.
    for (int k = 1; k <= clients; ++k) {
        text(n("Client ", k)), text(n("Street ", k)), text(n("FC", k));
        ar.WriteI32(-k), ar.WriteU8(static_cast<std::uint8_t>(k % 5));
    }
    for (int k = 1; k <= 4; ++k) text(n("Mod ", k)), text(n("", k));
    // Conventions carry only a description, so the value 0 and society 255 checked later are not
    // read from this file.
    for (int k = 1; k <= 30; ++k) text(n("Conv ", k));
    text("pw12");
    // Five 16-bit form sizes, 100 to 104. The test reads the first back as formLength and the last
    // as notchLength.
    for (std::uint16_t size = 100; size <= 104; ++size) ar.WriteU16(size);
    // The two slip sizes exist only from version 1.1 on. For "1.0" they are absent and the
    // document keeps 30 and 120.
    if (v >= 11) ar.WriteU16(105), ar.WriteU16(106);
    // These become the rounding and the machine number.
    ar.WriteU16(10), ar.WriteU16(7);
    // Fifteen option bytes valued 1 to 15. The first shows up as headingMode and the last as
    // protectedMenu.
    for (std::uint8_t b = 1; b <= 15; ++b) ar.WriteU8(b);
    // Version 1.4 and later add two more option bytes, read back as showOnlyChange and
    // departmentStubMode.
    if (v >= 14) ar.WriteU8(1), ar.WriteU8(1);
    for (int k = 1; k <= 15; ++k) text(n("Head ", k));
    return ar.Bytes();
}

class KxdImportTest : public DocFixture {
  protected:
    // Every call writes the same shop.kxd in the install folder, so each case replaces the
    // previous file.
    std::filesystem::path WriteKxd(const std::vector<std::uint8_t>& bytes) {
        const auto path = install.File("shop.kxd");
        doctest::WriteBytes(path, bytes);
        return path;
    }
};

// One import run: the version string to write, how many client records follow, and whether that
// version carries the slip sizes and the two trailing option bytes.
struct KxdCase {
    const char* version;
    int clientsInFile;
    bool formSlip;  // form sizes 6 and 7 in the file
    bool bytes43_44;
};

TEST_F(KxdImportTest, ImportsEveryTableIntoANewItalyDocument) {
    const KxdCase cases[] = {
        {"1.2", 30, true, false},
        {"1.3", 100, true, false},
        {"1.4", 100, true, true},
        {"1.0", 30, false, false},
    };
    for (const KxdCase& c : cases) {
        SCOPED_TRACE(c.version);
        auto doc = NewDoc("ITALY");
        ASSERT_NE(doc, nullptr);
        ASSERT_TRUE(doc->CanImportKxd());
        // A copy of the options taken before the import, used to show that fields missing from the
        // old layout keep their new-document values.
        const RecOpzioni before = doc->m_Opzioni;
        ASSERT_EQ(doc->ImportKxd(WriteKxd(BuildKxd(c.version, c.clientsInFile))), 1);

        // A successful import yields the current data version and nationality code, not the file's
        // 1.x version.
        EXPECT_EQ(doc->m_strVersione, "2.2");
        EXPECT_EQ(doc->m_strNazionalita, "ITALY");
        EXPECT_EQ(doc->m_nCodNazionalita, 10);
        // m_bNuovo drops to 0, and that is why a second import is no longer offered.
        EXPECT_EQ(doc->m_bNuovo, 0);
        EXPECT_FALSE(doc->CanImportKxd());
        EXPECT_TRUE(doc->IsCfgLoaded());
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(doc->m_strCopFile, "C:\\Old\\shop.kxd");
        EXPECT_EQ(doc->m_strDataCreazione, "01-02-03");
        // The save time ends up here, not the creation time "10:11".
        EXPECT_EQ(doc->m_strOraSalvataggio, "12:13");
        EXPECT_EQ(doc->m_strNota, "Old note");
        EXPECT_EQ(doc->m_bNvrPresenteFile, 0);

        EXPECT_EQ(FieldText(doc->m_pAliquoteIva[4].description), "VAT 5");
        EXPECT_EQ(FieldText(doc->m_pReparti[19].description2), "Dep b20");
        EXPECT_EQ(doc->m_pReparti[19].singleBeat, 0);
        ASSERT_EQ(doc->m_pPlu.size(), 300u);
        EXPECT_EQ(FieldText(doc->m_pPlu[299].description), "Plu 300");
        EXPECT_EQ(doc->m_pPlu[299].department, 0);
        EXPECT_EQ(FieldText(doc->m_pOperatori[14].name), "Op 15");

        // The client table keeps all 100 entries, whatever number of clients the file held.
        ASSERT_EQ(doc->m_pClienti.size(), 100u);
        const auto last = static_cast<std::size_t>(c.clientsInFile - 1);
        EXPECT_EQ(FieldText(doc->m_pClienti[last].companyHead),
                  "Client " + std::to_string(c.clientsInFile));
        EXPECT_EQ(doc->m_pClienti[last].balance, -c.clientsInFile);
        // With 30 clients in the file, client 31 onward still hold the generated defaults, such as
        // "Company head 31" and "Address 100" with a zero balance.
        if (c.clientsInFile < 100) {
            EXPECT_EQ(FieldText(doc->m_pClienti[last + 1].companyHead),
                      "Company head " + std::to_string(c.clientsInFile + 1));
            EXPECT_EQ(FieldText(doc->m_pClienti[99].address), "Address 100");
            EXPECT_EQ(doc->m_pClienti[99].balance, 0);
        }

        EXPECT_EQ(FieldText(doc->m_pModificatori[3].description), "Mod 4");
        ASSERT_EQ(doc->m_pConvenzioni.size(), 30u);
        EXPECT_EQ(FieldText(doc->m_pConvenzioni[29].description), "Conv 30");
        EXPECT_EQ(doc->m_pConvenzioni[29].value, 0);
        EXPECT_EQ(doc->m_pConvenzioni[29].society, 255);
        EXPECT_EQ(FieldText(doc->m_Intestazione.lines[14]), "Head 15");

        const RecOpzioni& o = doc->m_Opzioni;
        EXPECT_EQ(FieldText(o.password), "pw12");
        EXPECT_EQ(o.dimModulo.formLength, 100);
        EXPECT_EQ(o.dimModulo.notchLength, 104);
        EXPECT_EQ(o.dimModulo.slipHeaderLength, c.formSlip ? 105 : 30);
        EXPECT_EQ(o.dimModulo.slipBeatLength, c.formSlip ? 106 : 120);
        EXPECT_EQ(o.rounding, 10);
        EXPECT_EQ(o.machineNumber, 7);
        EXPECT_EQ(o.headingMode, 1);
        EXPECT_EQ(o.protectedMenu, 15);
        EXPECT_EQ(o.showOnlyChange, c.bytes43_44 ? 1 : 0);
        EXPECT_EQ(o.departmentStubMode, c.bytes43_44 ? 1 : 0);
        // What the older layout does not hold stays as the new document had it.
        EXPECT_EQ(o.showClientBalance, before.showClientBalance);
        EXPECT_EQ(FieldText(o.scrolledMessage), FieldText(before.scrolledMessage));
        EXPECT_EQ(o.printProgressiveGross, 1);
        EXPECT_TRUE(doc->m_RegFatture.HasBuffer());
    }
    // No case may have shown any message.
    EXPECT_TRUE(Texts().empty());
}

TEST_F(KxdImportTest, AnImportedDocumentSavesAndReopens) {
    auto doc = NewDoc("ITALY");
    ASSERT_NE(doc, nullptr);
    // Both imported rows and untouched default rows must survive a save and an Open into a
    // separate document.
    ASSERT_EQ(doc->ImportKxd(WriteKxd(BuildKxd("1.2", 30))), 1);
    const auto path = install.File("imported.kxn");
    ASSERT_EQ(doc->Save(path), 1);
    CTillmateDoc reopened(Env());
    ASSERT_EQ(reopened.Open(path), 1);
    EXPECT_EQ(FieldText(reopened.m_pClienti[29].companyHead), "Client 30");
    EXPECT_EQ(FieldText(reopened.m_pClienti[30].companyHead), "Company head 31");
}

TEST_F(KxdImportTest, OnlyANewItalyDocumentImports) {
    auto english = NewDoc("ENGLISH");
    ASSERT_NE(english, nullptr);
    // Any nationality other than ITALY is refused both by the check and by the import itself, with
    // one message and the tables unchanged.
    EXPECT_FALSE(english->CanImportKxd());
    EXPECT_EQ(english->ImportKxd(WriteKxd(BuildKxd("1.2", 30))), 0);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0], "A *.kxd file can be imported only into a new ITALY document.");
    EXPECT_EQ(FieldText(english->m_pPlu[0].description), "Description 1");

    auto italy = NewDoc("ITALY");
    ASSERT_NE(italy, nullptr);
    const auto path = install.File("saved.kxn");
    // Once saved and reopened, an ITALY document is no longer new, so the import is off.
    ASSERT_EQ(italy->Save(path), 1);
    CTillmateDoc opened(Env());
    ASSERT_EQ(opened.Open(path), 1);
    EXPECT_FALSE(opened.CanImportKxd());
}

TEST_F(KxdImportTest, ABrokenKxdFileLeavesTheDocumentAsItWas) {
    const auto good = BuildKxd("1.3", 100);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    std::vector<Case> cases;
    for (std::size_t cut :
         {std::size_t{0}, std::size_t{3}, std::size_t{60}, good.size() / 2, good.size() - 1}) {
        cases.push_back({"cut",
                         {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut)},
                         "unexpected end of file"});
    }
    auto unknown = good;
    // Byte 0 is the version's length byte, so byte 1 is its first character.
    unknown[1] = '7';  // "7.3"
    cases.push_back({"unknown version", unknown, "the data version \"7.3\" is not known"});
    // The first VAT description claims 25 characters of the bytes that follow it.
    auto longText = good;
    // Length bytes plus characters of every string before the first VAT description: 4 for "1.3",
    // 16 for the path, 9 and 6 for each date and time, 9 for the note. Add 12 for the three
    // discarded 32-bit numbers.
    const std::size_t firstVat = 4 + 16 + 9 + 6 + 9 + 6 + 9 + 12;
    // The length byte of "VAT 1", which has 5 characters.
    ASSERT_EQ(longText[firstVat], 5);
    longText[firstVat] = 25;
    cases.push_back({"text too long", longText, "VAT rate description, 19 characters at most"});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = NewDoc("ITALY");
        ASSERT_NE(doc, nullptr);
        // Clears the messages from creating the document, so that only the import's message is
        // counted.
        prompt.Clear();
        const auto path = WriteKxd(c.bytes);
        EXPECT_EQ(doc->ImportKxd(path), 0);
        ASSERT_EQ(Texts().size(), 1u);
        // The message starts with the file path and ends by saying nothing changed. The reason
        // sits between the two.
        EXPECT_EQ(Texts()[0].rfind("The file " + path.string() + " cannot be imported: ", 0), 0u)
            << Texts()[0];
        EXPECT_NE(Texts()[0].find(c.reason), std::string::npos) << Texts()[0];
        EXPECT_NE(Texts()[0].find(".\nThe document is left as it was."), std::string::npos);
        // Default texts of a new document, showing that no table was partly filled.
        EXPECT_EQ(FieldText(doc->m_pPlu[0].description), "Description 1");
        EXPECT_EQ(FieldText(doc->m_pAliquoteIva[0].description), "Descr. VAT 1");
        EXPECT_EQ(doc->m_strNota, "Note..");
        EXPECT_EQ(doc->m_bNuovo, 1);
        EXPECT_TRUE(doc->CanImportKxd());
    }
}

}  // namespace
