/*
 * Checks the conversion between a CTillmateDocData document's record tables and its NVR image,
 * which moves data both ways, for several nationalities and versions. Each Probe names one record
 * field, the id and offset of that field in the image, and the bytes it should hold on each side.
 * The fixtures build a layout that fits the tables and load an index and image from it. The tests
 * then write one side, run ConvertDocToNvr or ConvertNvrToDoc, and compare the other side byte by
 * byte. Further suites cover convention strides, messages, layouts whose areas lie outside the
 * image, version parsing and the euro exchange packing.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "NvrTestSupport.h"
#include "document/NvrCambioEuro.h"
#include "document/NvrConvenzioni.h"
#include "document/TillmateDocData.h"

using doctest::Bytes;
using doctest::Field;
using doctest::kBaseAddress;
using doctest::kUntouched;
using doctest::NvrLayout;
using doctest::Slice;
using tm_platform::AssertionReport;
using tm_platform::RecordingPrompt;
using tm_platform::ScopedPrompt;

namespace {

// When a field lies in the image: by version number and nationality group.
enum class When { Always, V11, V14GroupA, V21, V22GroupA };

// Tells whether a probe's field exists for version number v, where 11 stands for "1.1" and 22 for
// "2.2", and for the group flag; the tests call it with doc.GetVersionNumber() and doc.IsGroupA().
bool Present(When when, int v, bool groupA) {
    switch (when) {
        case When::Always:
            return true;
        case When::V11:
            return v >= 11;
        case When::V14GroupA:
            return v >= 14 && groupA;
        case When::V21:
            return v >= 21;
        case When::V22GroupA:
            return v >= 22 && groupA;
    }
    // Reached only for a value outside the enum, since each named case returns above.
    return false;
}

// One record field and where it lies in the image (offset from its id's position).
struct Probe {
    // Shown in failure messages, so a mismatch names the field.
    const char* name;
    unsigned short id;
    // Byte distance from the start of the id's area to the field, so the entry index times the
    // stride plus the offset inside the entry.
    std::size_t offset;
    std::vector<unsigned char> image;   // the field's bytes in the image
    std::vector<unsigned char> record;  // the same value in the record
    // Gives the raw address of the record field, which the tests fill with memcpy or memset and
    // read back through Slice.
    std::function<unsigned char*(CTillmateDocData&)> field;
    When when = When::Always;
    // Only the V14GroupA option bytes set this, so a load on a version or group without them
    // writes 0 rather than leaving the sentinel.
    bool zeroWhenAbsent = false;  // a load without the field sets it to 0
};

// Turns a lambda that returns a member reference into a byte pointer getter, so that probes of any
// member type share one std::function type.
template <typename Member>
std::function<unsigned char*(CTillmateDocData&)> At(Member member) {
    return [member](CTillmateDocData& d) { return reinterpret_cast<unsigned char*>(&member(d)); };
}

// Text fields hold the same Field(text, width) bytes on both sides, so no conversion is expected
// beyond a copy of the whole width.
Probe Text(const char* name, unsigned short id, std::size_t offset, const std::string& text,
           std::size_t width, std::function<unsigned char*(CTillmateDocData&)> field,
           When when = When::Always) {
    return Probe{name, id, offset, Field(text, width), Field(text, width), std::move(field), when};
}

Probe Byte(const char* name, unsigned short id, std::size_t offset, unsigned char value,
           std::function<unsigned char*(CTillmateDocData&)> field, When when = When::Always,
           bool zeroWhenAbsent = false) {
    return Probe{name, id, offset, {value}, {value}, std::move(field), when, zeroWhenAbsent};
}

// Copies the value's bytes in host order, which is the layout the record keeps for numbers.
template <typename T>
std::vector<unsigned char> Native(T value) {
    std::vector<unsigned char> bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

// The image keeps numbers big-endian while the record keeps them in host order; for -1 both sides
// are 0xFF, so only the 0x12345678 probe shows the byte swap.
Probe Number32(const char* name, unsigned short id, std::size_t offset, std::int32_t value,
               std::vector<unsigned char> bigEndian,
               std::function<unsigned char*(CTillmateDocData&)> field, When when = When::Always) {
    return Probe{name, id, offset, std::move(bigEndian), Native(value), std::move(field), when};
}

Probe Number16(const char* name, unsigned short id, std::size_t offset, std::uint16_t value,
               std::vector<unsigned char> bigEndian,
               std::function<unsigned char*(CTillmateDocData&)> field, When when = When::Always) {
    return Probe{name, id, offset, std::move(bigEndian), Native(value), std::move(field), when};
}

// The lambda returns auto&, so At receives a reference to the member itself and its address points
// into doc.
#define FIELD(expr) At([](CTillmateDocData & d) -> auto& { return d.expr; })

// Every table, with the last entry of the fixed-count tables and the second of the others, so
// that the strides show.
std::vector<Probe> Probes() {
    // Offsets are index times the entry stride plus the field offset, e.g. VAT entry 4 starts at 4
    // * 26 with its rate 20 bytes further on, and department 20 starts at 19 * 106.
    return {
        Text("VatDescription", 130, 4 * 26, "Aliq. 5", 20, FIELD(m_pAliquoteIva[4].description)),
        Text("VatRate", 130, 4 * 26 + 20, "22.00", 6, FIELD(m_pAliquoteIva[4].rate)),
        Text("DeptDescription1", 80, 19 * 106, "Dep 20 a", 20, FIELD(m_pReparti[19].description1)),
        Text("DeptDescription2", 80, 19 * 106 + 20, "Dep 20 b", 20,
             FIELD(m_pReparti[19].description2)),
        Text("DeptPrice1", 80, 19 * 106 + 40, "12,50", 12, FIELD(m_pReparti[19].price1)),
        Text("DeptPrice2", 80, 19 * 106 + 52, "7", 12, FIELD(m_pReparti[19].price2)),
        Text("DeptMaxAmount", 80, 19 * 106 + 64, "100000", 12, FIELD(m_pReparti[19].maxAmount)),
        Byte("DeptVat1", 80, 19 * 106 + 76, 3, FIELD(m_pReparti[19].vat1)),
        Byte("DeptVat2", 80, 19 * 106 + 77, 4, FIELD(m_pReparti[19].vat2)),
        Byte("DeptSingleBeat", 80, 19 * 106 + 78, 1, FIELD(m_pReparti[19].singleBeat)),
        Text("PluDescription", 10, 42, "Espresso", 20, FIELD(m_pPlu[1].description)),
        Text("PluPrice", 10, 42 + 20, "1,10", 12, FIELD(m_pPlu[1].price)),
        Byte("PluDepartment", 10, 42 + 32, 7, FIELD(m_pPlu[1].department)),
        Byte("PluSingleBeat", 10, 42 + 33, 1, FIELD(m_pPlu[1].singleBeat)),
        Text("OperatorName", 30, 54, "Operator 2", 20, FIELD(m_pOperatori[1].name)),
        Text("ClientCompanyHead", 20, 102, "Bar Centrale", 33, FIELD(m_pClienti[1].companyHead)),
        Text("ClientAddress", 20, 102 + 33, "Via Roma 1", 33, FIELD(m_pClienti[1].address)),
        Text("ClientFiscalCode", 20, 102 + 66, "01234567890", 18, FIELD(m_pClienti[1].fiscalCode)),
        Byte("ClientVatCode", 20, 102 + 84, 2, FIELD(m_pClienti[1].vatCode)),
        Number32("ClientBalanceMinusOne", 20, 102 + 94, -1, Bytes({0xFF, 0xFF, 0xFF, 0xFF}),
                 FIELD(m_pClienti[1].balance)),
        Number32("ClientBalanceBigEndian", 20, 94, 0x12345678, Bytes({0x12, 0x34, 0x56, 0x78}),
                 FIELD(m_pClienti[0].balance)),
        Text("SocietyHead", 240, 90, "Soc 2", 33, FIELD(m_pSocieta[1].societyHead),
             When::V22GroupA),
        Text("SocietyAddress", 240, 90 + 33, "Via Po 2", 33, FIELD(m_pSocieta[1].address),
             When::V22GroupA),
        Text("SocietyFiscalCode", 240, 90 + 66, "98765432109", 18, FIELD(m_pSocieta[1].fiscalCode),
             When::V22GroupA),
        Text("SocietyDiscount", 240, 90 + 84, "7,5", 6, FIELD(m_pSocieta[1].discount),
             When::V22GroupA),
        Text("Modifier1Description", 90, 0, "Sconto", 20, FIELD(m_pModificatori[0].description)),
        Text("Modifier1Value", 90, 20, "10", 8, FIELD(m_pModificatori[0].value)),
        Text("Modifier4Description", 120, 0, "Maggior.", 20, FIELD(m_pModificatori[3].description)),
        Text("Modifier4Value", 120, 20, "5,25", 8, FIELD(m_pModificatori[3].value)),
        Text("Heading1", 70, 0, "RISTORANTE ~I~L~ ~S~o~l~e", 33, FIELD(m_Intestazione.lines[0])),
        Text("Heading15", 70, 14 * 33, "Grazie e arrivederci", 33, FIELD(m_Intestazione.lines[14])),
        Number16("FormLength", 150, 0, 1218, Bytes({0x04, 0xC2}),
                 FIELD(m_Opzioni.dimModulo.formLength)),
        Number16("HeaderLength", 160, 0, 256, Bytes({0x01, 0x00}),
                 FIELD(m_Opzioni.dimModulo.headerLength)),
        Number16("BeatLength", 170, 0, 624, Bytes({0x02, 0x70}),
                 FIELD(m_Opzioni.dimModulo.beatLength)),
        Number16("ClientLength", 180, 0, 136, Bytes({0x00, 0x88}),
                 FIELD(m_Opzioni.dimModulo.clientLength)),
        Number16("NotchLength", 190, 0, 284, Bytes({0x01, 0x1C}),
                 FIELD(m_Opzioni.dimModulo.notchLength)),
        Number16("SlipHeaderLength", 191, 0, 30, Bytes({0x00, 0x1E}),
                 FIELD(m_Opzioni.dimModulo.slipHeaderLength), When::V11),
        Number16("SlipBeatLength", 192, 0, 120, Bytes({0x00, 0x78}),
                 FIELD(m_Opzioni.dimModulo.slipBeatLength), When::V11),
        Text("Password", 140, 0, "1234", 10, FIELD(m_Opzioni.password)),
        Number16("Rounding", 200, 0, 50, Bytes({0x00, 0x32}), FIELD(m_Opzioni.rounding)),
        Number16("MachineNumber", 60, 0, 999, Bytes({0x03, 0xE7}), FIELD(m_Opzioni.machineNumber)),
        Byte("HeadingMode", 5000, 0, 3, FIELD(m_Opzioni.headingMode)),
        Byte("PrintDateTime", 5020, 0, 2, FIELD(m_Opzioni.printDateTime)),
        Byte("DecimalPrice", 5100, 0, 2, FIELD(m_Opzioni.decimalPrice)),
        Byte("OptionalTicketPrint", 5140, 0, 1, FIELD(m_Opzioni.optionalTicketPrint)),
        Byte("ProtectedMenu", 5150, 0, 1, FIELD(m_Opzioni.protectedMenu)),
        Byte("ShowOnlyChange", 5170, 0, 1, FIELD(m_Opzioni.showOnlyChange), When::V14GroupA, true),
        Byte("DepartmentStubMode", 5180, 0, 1, FIELD(m_Opzioni.departmentStubMode), When::V14GroupA,
             true),
        Byte("ShowClientBalance", 5200, 0, 1, FIELD(m_Opzioni.showClientBalance), When::V14GroupA,
             true),
        Text("ScrolledMessage", 210, 0, "Benvenuti", 40, FIELD(m_Opzioni.scrolledMessage),
             When::V21),
        Byte("EuroFlag", 5160, 0, 1, FIELD(m_CambioEuro.euroFlag), When::V11),
        Number32("EuroExchange", 2420, 0, 0x0202F45B, Bytes({0x02, 0x02, 0xF4, 0x5B}),
                 FIELD(m_CambioEuro.exchange), When::V11),
        Number16("TicketDayVat", 230, 0, 2, Bytes({0x00, 0x02}), FIELD(m_TiketDay.vat),
                 When::V22GroupA),
        Probe{"TicketDayParcelling", 220, 0, Bytes({'5', ',', '5', 0, 'x', 'y'}),
              Bytes({'5', ',', '5', 0, 'x', 'y'}), FIELD(m_TiketDay.parcelling), When::V22GroupA},
    };
}

// Describes one document setup: a display name, the nationality code passed to SizeTables and the
// version text.
struct DocCase {
    const char* name;
    int nationality;
    const char* version;
};

// gtest calls this to print the parameter in failure output, so only the name is shown.
void PrintTo(const DocCase& c, std::ostream* os) {
    *os << c.name;
}

class ConversionTest : public ::testing::TestWithParam<DocCase> {
  protected:
    // SizeTables runs before FullLayout because the layout is built from the table sizes; the
    // prompt is cleared after loading so that only prompts raised by the test's own calls are
    // counted.
    void SetUp() override {
        doc.m_strDirApp = work.Dir();
        doctest::SizeTables(doc, GetParam().nationality, GetParam().version);
        layout = doctest::FullLayout(doc);
        doctest::LoadIndexAndImage(doc, layout, work.Dir());
        prompt.Clear();
    }
    // Address in the loaded image of the byte at offset from the start of the area of id.
    unsigned char* ImageAt(unsigned short id, std::size_t offset) {
        return doc.m_CopiaNvr.GetpBuf() + layout.Offset(id) + offset;
    }
    bool Has(const Probe& p) const {
        return Present(p.when, doc.GetVersionNumber(), doc.IsGroupA());
    }

    // Declared before doc, so the ScopedPrompt is in place while doc is constructed and is
    // destroyed only after doc.
    RecordingPrompt prompt;
    ScopedPrompt scoped{prompt};
    doctest::TempWorkDir work;
    CTillmateDocData doc;
    NvrLayout layout;
};

// Save direction: every probe's record bytes go into the document, and fields absent for this
// version or group must leave the image bytes at kUntouched.
TEST_P(ConversionTest, RecordsReachTheImageAtTheirOffsets) {
    // Probes() is called again below, so each loop works on fresh Probe objects whose field
    // getters all target the same doc.
    for (const Probe& p : Probes()) std::memcpy(p.field(doc), p.record.data(), p.record.size());

    ASSERT_EQ(doc.ConvertDocToNvr(), 1);

    for (const Probe& p : Probes()) {
        const auto expected =
            Has(p) ? p.image : std::vector<unsigned char>(p.image.size(), kUntouched);
        EXPECT_EQ(Slice(ImageAt(p.id, p.offset), p.image.size()), expected) << p.name;
    }
    // A save that fits the image raises no report and no message box.
    EXPECT_TRUE(prompt.Entries().empty());
}

// Load direction: each record field starts filled with 0x5A so that a field the load skips keeps
// it and shows up in the comparison.
TEST_P(ConversionTest, ImageReachesTheRecords) {
    constexpr unsigned char kSentinel = 0x5A;
    for (const Probe& p : Probes()) {
        std::memset(p.field(doc), kSentinel, p.record.size());
        std::memcpy(ImageAt(p.id, p.offset), p.image.data(), p.image.size());
    }

    ASSERT_EQ(doc.ConvertNvrToDoc(), 1);

    for (const Probe& p : Probes()) {
        std::vector<unsigned char> expected = p.record;
        // Absent fields expect the sentinel, except those marked zeroWhenAbsent, which expect 0.
        if (!Has(p)) expected.assign(p.record.size(), p.zeroWhenAbsent ? 0 : kSentinel);
        EXPECT_EQ(Slice(p.field(doc), p.record.size()), expected) << p.name;
    }
    // Document-only options: the image has none to give.
    EXPECT_EQ(doc.m_Opzioni.printProgressiveGross, 0);
    EXPECT_EQ(doc.m_Opzioni.fiscalCodeCheck, 0);
    EXPECT_TRUE(prompt.Entries().empty());
}

// Whatever serialTwoConfig held before, the save leaves 2 both in the document and at id 5060 in
// the image.
TEST_P(ConversionTest, SaveSetsTheSerialTwoConfigurationToThePcPort) {
    doc.m_Opzioni.serialTwoConfig = 0;
    ASSERT_EQ(doc.ConvertDocToNvr(), 1);
    EXPECT_EQ(doc.m_Opzioni.serialTwoConfig, 2);
    EXPECT_EQ(*ImageAt(5060, 0), 2);
}

// Only ItalyV10 among the document cases has a version number below 11, so it alone expects no
// message offset and no presence flag.
TEST_P(ConversionTest, SaveStoresTheMessagesFromVersionOnePointOne) {
    ASSERT_EQ(doc.ConvertDocToNvr(), 1);
    if (doc.GetVersionNumber() >= 11) {
        EXPECT_EQ(doc.m_offsetMessaggi, static_cast<int>(layout.Offset(20000)));
        EXPECT_EQ(doc.m_bMessaggiPresenti, 1);
    } else {
        EXPECT_EQ(doc.m_offsetMessaggi, 0);
        EXPECT_EQ(doc.m_bMessaggiPresenti, 0);
    }
}

// The lambda uses each DocCase name as the test suffix, so those names must stay unique and be
// valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    Documents, ConversionTest,
    ::testing::Values(DocCase{"ItalyV10", 10, "1.0"}, DocCase{"ItalyV20", 10, "2.0"},
                      DocCase{"SwedishV21", 30, "2.1"}, DocCase{"ItalyV22", 10, "2.2"},
                      DocCase{"EspanaV22", 40, "2.2"}, DocCase{"FranceV21", 60, "2.1"}),
    [](const ::testing::TestParamInfo<DocCase>& info) { return info.param.name; });

// The convention table grows with the version: 26, 30, 36 bytes per entry.
struct ConventionCase {
    // Each case gives a version, the image bytes per convention entry, and whether the 4-byte
    // value at offset 26 and the society byte at offset 30 exist in that version.
    const char* version;
    std::size_t stride;
    bool value;
    bool society;
};

void PrintTo(const ConventionCase& c, std::ostream* os) {
    *os << "version " << c.version;
}

class ConventionTest : public ::testing::TestWithParam<ConventionCase> {
  protected:
    // Unlike the ConversionTest fixture, m_strDirApp is not set and the prompt is not cleared
    // here.
    void SetUp() override {
        doctest::SizeTables(doc, CTillmateDocData::kItaly, GetParam().version);
        layout = doctest::FullLayout(doc);
        doctest::LoadIndexAndImage(doc, layout, work.Dir());
    }
    // Start of convention entry i: the area of id 40 plus i times the stride of the case's
    // version.
    unsigned char* Entry(std::size_t i) {
        return doc.m_CopiaNvr.GetpBuf() + layout.Offset(40) + i * GetParam().stride;
    }

    RecordingPrompt prompt;
    ScopedPrompt scoped{prompt};
    doctest::TempWorkDir work;
    CTillmateDocData doc;
    NvrLayout layout;
};

TEST_P(ConventionTest, SaveWritesTheFieldsOfTheVersionAtItsStride) {
    const ConventionCase& c = GetParam();
    EXPECT_EQ(static_cast<std::size_t>(CNvrConvenzioni::ImageStride(doc.GetVersionNumber())),
              c.stride);
    RecConvenzione& rec = doc.m_pConvenzioni[1];
    std::memcpy(rec.description, "Conv 2", 6);
    rec.value = 0x01020304;
    rec.society = 5;
    ASSERT_EQ(doc.ConvertDocToNvr(), 1);

    EXPECT_EQ(Slice(Entry(1), 20), Field("Conv 2", 20));
    EXPECT_EQ(Slice(Entry(1) + 26, 4),
              c.value ? Bytes({1, 2, 3, 4}) : std::vector<unsigned char>(4, kUntouched));
    EXPECT_EQ(Entry(1)[30], c.society ? 5 : kUntouched);
    // What no field names stays as the register wrote it.
    EXPECT_EQ(Slice(Entry(1) + 20, 6), std::vector<unsigned char>(6, kUntouched));
}

// The record starts at 77 and 9 so a version without those fields shows them kept; FF FF FF FE
// loads as -2, and 255 shows that the society byte is read unsigned.
TEST_P(ConventionTest, LoadTakesTheFieldsOfTheVersionAndLeavesTheOthers) {
    const ConventionCase& c = GetParam();
    doc.m_pConvenzioni[1].value = 77;
    doc.m_pConvenzioni[1].society = 9;
    std::memcpy(Entry(1), Field("Conv 2", 20).data(), 20);
    std::memcpy(Entry(1) + 26, Bytes({0xFF, 0xFF, 0xFF, 0xFE}).data(), 4);
    Entry(1)[30] = 255;
    ASSERT_EQ(doc.ConvertNvrToDoc(), 1);

    EXPECT_EQ(Slice(doc.m_pConvenzioni[1].description, 20), Field("Conv 2", 20));
    EXPECT_EQ(doc.m_pConvenzioni[1].value, c.value ? -2 : 77);
    EXPECT_EQ(doc.m_pConvenzioni[1].society, c.society ? 255 : 9);
}

INSTANTIATE_TEST_SUITE_P(Versions, ConventionTest,
                         ::testing::Values(ConventionCase{"2.0", 26, false, false},
                                           ConventionCase{"2.1", 30, true, false},
                                           ConventionCase{"2.2", 36, true, true}),
                         [](const ::testing::TestParamInfo<ConventionCase>& info) {
                             // Names tests from the parsed version, e.g. "2.1" becomes V21.
                             return "V" + std::to_string(
                                              CTillmateDocData::VersionNumber(info.param.version));
                         });

// With kPortugal at 2.2, a save followed by a load leaves the first two 36-byte convention entries
// at kUntouched and keeps the record's value and description.
TEST(GroupBConventionTest, ConventionAreaIsNeverTouched) {
    RecordingPrompt prompt;
    ScopedPrompt scoped(prompt);
    doctest::TempWorkDir work;
    CTillmateDocData doc;
    doctest::SizeTables(doc, CTillmateDocData::kPortugal, "2.2");
    const NvrLayout layout = doctest::FullLayout(doc);
    doctest::LoadIndexAndImage(doc, layout, work.Dir());
    doc.m_pConvenzioni[0].value = 42;
    std::memcpy(doc.m_pConvenzioni[0].description, "Conv", 4);

    ASSERT_EQ(doc.ConvertDocToNvr(), 1);
    ASSERT_EQ(doc.ConvertNvrToDoc(), 1);
    EXPECT_EQ(Slice(doc.m_CopiaNvr.GetpBuf() + layout.Offset(40), 2 * 36),
              std::vector<unsigned char>(2 * 36, kUntouched));
    EXPECT_EQ(doc.m_pConvenzioni[0].value, 42);
    // Field("Conv", 5) also checks the byte after the four copied characters.
    EXPECT_EQ(Slice(doc.m_pConvenzioni[0].description, 5), Field("Conv", 5));
}

class DocFixture : public ::testing::Test {
  protected:
    // Follows the same order as ConversionTest::SetUp, but lets each test pick the nationality and
    // version.
    void Prepare(int nationality, const char* version) {
        doc.m_strDirApp = work.Dir();
        doctest::SizeTables(doc, nationality, version);
        layout = doctest::FullLayout(doc);
        doctest::LoadIndexAndImage(doc, layout, work.Dir());
        prompt.Clear();
    }
    unsigned char* ImageAt(unsigned short id) {
        return doc.m_CopiaNvr.GetpBuf() + layout.Offset(id);
    }

    RecordingPrompt prompt;
    ScopedPrompt scoped{prompt};
    doctest::TempWorkDir work;
    CTillmateDocData doc;
    NvrLayout layout;
};

// A 20-byte description with no zero byte loads as 19 'W's and a closing 0, so the record text
// always ends in a zero.
TEST_F(DocFixture, ImageTextWithoutZeroKeepsAllButItsLastCharacter) {
    Prepare(CTillmateDocData::kItaly, "2.2");
    std::memset(ImageAt(130), 'W', 20);  // VAT rate 1's description fills its 20 bytes
    ASSERT_EQ(doc.ConvertNvrToDoc(), 1);
    std::vector<unsigned char> expected(20, 'W');
    expected[19] = 0;
    EXPECT_EQ(Slice(doc.m_pAliquoteIva[0].description, 20), expected);
}

// A load posts one refresh with (0, 1); a save posts nothing; after Unsubscribe a load reaches no
// subscriber.
TEST_F(DocFixture, LoadPostsTheViewRefresh) {
    Prepare(CTillmateDocData::kItaly, "2.2");
    std::vector<std::pair<long, long>> posted;
    const auto token =
        doc.m_RefreshView.Subscribe([&](long w, long l) { posted.emplace_back(w, l); });
    ASSERT_EQ(doc.ConvertNvrToDoc(), 1);
    EXPECT_EQ(posted, (std::vector<std::pair<long, long>>{{0, 1}}));
    doc.ConvertDocToNvr();
    EXPECT_EQ(posted.size(), 1u);  // a save changes no record that a view shows
    doc.m_RefreshView.Unsubscribe(token);
    doc.ConvertNvrToDoc();
    EXPECT_EQ(posted.size(), 1u);
}

// Zeroing the whole area first makes the two strings "AB" and "CDE" the only messages, hence a
// count of 2.
TEST_F(DocFixture, MessagesTravelFromTheImageAndBack) {
    Prepare(CTillmateDocData::kItaly, "2.2");
    // The message area runs from id 20000 to the image end.
    std::memset(ImageAt(20000), 0, layout.ImageSize() - layout.Offset(20000));
    std::memcpy(ImageAt(20000), "AB\0\0CDE\0", 8);
    ASSERT_EQ(doc.LoadMessaggiFromNvr(), 1);
    EXPECT_EQ(doc.m_bMessaggiPresenti, 1);
    EXPECT_EQ(doc.m_bMessaggiModificati, 1);
    EXPECT_EQ(doc.m_offsetMessaggi, static_cast<int>(layout.Offset(20000)));
    ASSERT_EQ(doc.m_GestMessaggi.GetCount(), 2);

    doc.m_GestMessaggi.SetMessaggio(1, "X");
    ASSERT_EQ(doc.ConvertDocToNvr(), 1);
    // The new text "X" is padded with spaces to the 3 characters that "CDE" had, so each message
    // keeps its place and width in the image.
    EXPECT_EQ(Slice(ImageAt(20000), 8), Bytes({'A', 'B', 0, 0, 'X', ' ', ' ', 0}));

    // A document file's offset that lies outside the image: the table stays empty.
    EXPECT_EQ(doc.LoadMessaggiFromOffset(static_cast<int>(doc.m_CopiaNvr.GetSize()) + 10), 0);
    EXPECT_EQ(doc.m_bMessaggiPresenti, 0);
    EXPECT_EQ(doc.m_GestMessaggi.GetCount(), 0);
    EXPECT_EQ(doctest::Reports(prompt).size(), 1u);
}

// Without LoadIndexAndImage the document has no image: both conversions return 0 and each raises
// an assertion report naming its own function.
TEST_F(DocFixture, ConversionsNeedABoundImage) {
    doctest::SizeTables(doc, CTillmateDocData::kItaly, "2.2");
    std::vector<std::pair<long, long>> posted;
    doc.m_RefreshView.Subscribe([&](long w, long l) { posted.emplace_back(w, l); });
    EXPECT_EQ(doc.ConvertNvrToDoc(), 0);
    EXPECT_EQ(doc.ConvertDocToNvr(), 0);
    EXPECT_EQ(doctest::Reports(prompt),
              (std::vector<AssertionReport>{
                  {"TillmateDocData", "CTillmateDocData", "ConvertNvrToDoc()"},
                  {"TillmateDocData", "CTillmateDocData", "ConvertDocToNvr()"}}));
    // The single refresh is still posted even though the load failed, while the failed save posts
    // none.
    EXPECT_EQ(posted.size(), 1u);  // the views re-read whatever the records hold
    EXPECT_EQ(doc.LoadMessaggiFromNvr(), 0);
}

// Indexes whose areas do not fit the image: the conversion stops at that table with the
// Part's message or the report and fails; nothing is read or written outside the image.
struct HostileArea {
    // Names the case and the test suffix.
    const char* name;
    unsigned short id;
    long fromEnd;        // the id's address, counted from the image end (negative: before the base)
    // Null marks the cases that fail the id lookup with a message box rather than an assertion
    // report.
    const char* module;  // null: the lookup's "Address not found." instead of a report
    const char* className;
};

// One area together with the direction under test, true for load and false for save.
struct HostileCase {
    HostileArea area;
    bool load;
};

// Prints the area name and the direction so that the paired load and save cases are told apart.
void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.area.name << (c.load ? " load" : " save");
}

// Reuses DocFixture's members but builds the layout itself in each test instead of calling
// Prepare.
class HostileConversionTest : public DocFixture,
                              public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileConversionTest, FailsInOrder) {
    const HostileArea& a = GetParam().area;
    doc.m_strDirApp = work.Dir();
    doctest::SizeTables(doc, CTillmateDocData::kItaly, "2.2");
    NvrLayout probe = doctest::FullLayout(doc);
    // Absolute address just past the image, from a layout sized for the same tables.
    const long end = static_cast<long>(kBaseAddress + probe.ImageSize());
    // Front puts the id's area at the chosen address: fromEnd bytes before the image end, or
    // before kBaseAddress when fromEnd is negative.
    layout = doctest::FullLayout(doc).Front(
        a.id, static_cast<unsigned>(a.fromEnd < 0 ? kBaseAddress + a.fromEnd : end - a.fromEnd));
    doctest::LoadIndexAndImage(doc, layout, work.Dir());
    prompt.Clear();

    // Each conversion must return 0 and raise exactly one kind of complaint: a report from the
    // table's module, or the lookup's box text.
    const int result = GetParam().load ? doc.ConvertNvrToDoc() : doc.ConvertDocToNvr();
    EXPECT_EQ(result, 0);
    if (a.module != nullptr) {
        const char* function = GetParam().load ? "LoadFromNvr()" : "SaveToNvr()";
        EXPECT_EQ(doctest::Reports(prompt),
                  (std::vector<AssertionReport>{{a.module, a.className, function}}));
        EXPECT_TRUE(doctest::BoxTexts(prompt).empty());
    } else {
        EXPECT_TRUE(doctest::Reports(prompt).empty());
        EXPECT_EQ(doctest::BoxTexts(prompt), std::vector<std::string>{"Address not found."});
    }
}

// Each in-image area is one byte short of what the table needs, e.g. client 2's balance takes
// bytes 196 to 199 of the area but only 199 bytes (102 + 97) fit before the end.
const HostileArea kHostileAreas[] = {
    {"PluTablePastTheEnd", 10, 100, "NvrPlu", "CNvrPlu"},
    {"ClientBalancePastTheEnd", 20, 102 + 97, "NvrClienti", "CNvrClienti"},
    {"HeadingPastTheEnd", 70, 32 * 15, "NvrIntestazioni", "CNvrIntestazioni"},
    {"DepartmentsPastTheEnd", 80, 19 * 106 + 78, "NvrReparti", "CNvrReparti"},
    {"VatAtTheEnd", 130, 0, "NvrAliquoteIva", "CNvrAliquoteIva"},
    {"ModifierPastTheEnd", 110, 27, "NvrModificatori", "CNvrModificatori"},
    {"ConventionsPastTheEnd", 40, 36 + 30, "NvrConvenzioni", "CNvrConvenzioni"},
    {"SocietiesPastTheEnd", 240, 90 + 89, "NvrSocieta", "CNvrSocieta"},
    {"FormSizeOnTheLastByte", 192, 1, "NvrDimModulo", "CNvrDimModulo"},
    {"PasswordPastTheEnd", 140, 9, "NvrOpzioni", "CNvrOpzioni"},
    {"ScrolledMessagePastTheEnd", 210, 39, "NvrOpzioni", "CNvrOpzioni"},
    {"EuroExchangePastTheEnd", 2420, 3, "NvrCambioEuro", "CNvrCambioEuro"},
    {"TicketDayParcellingPastTheEnd", 220, 5, "NvrTiketDay", "CNvrTiketDay"},
    {"VatBeforeTheImage", 130, -26, nullptr, nullptr},
    {"OperatorsFarOutside", 30, -0x10000, nullptr, nullptr},
    {"OptionByteJustBeforeTheImage", 5100, -1, nullptr, nullptr},
};

// Adds a load case and then a save case for each area, in table order.
std::vector<HostileCase> HostileCases() {
    std::vector<HostileCase> cases;
    for (const HostileArea& area : kHostileAreas) {
        cases.push_back({area, true});
        cases.push_back({area, false});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Areas, HostileConversionTest, ::testing::ValuesIn(HostileCases()),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                             return std::string(info.param.area.name) +
                                    (info.param.load ? "Load" : "Save");
                         });

// Placing id 20000 at 0xFFFFFF leaves the English 2.1 save without a message area, so it fails
// with the lookup box and leaves the presence flag at 0.
TEST_F(DocFixture, MissingMessageAreaFailsTheSave) {
    doc.m_strDirApp = work.Dir();
    doctest::SizeTables(doc, CTillmateDocData::kEnglish, "2.1");
    layout = doctest::FullLayout(doc).Front(20000, 0xFFFFFF);
    doctest::LoadIndexAndImage(doc, layout, work.Dir());
    prompt.Clear();
    EXPECT_EQ(doc.ConvertDocToNvr(), 0);
    EXPECT_EQ(doctest::BoxTexts(prompt), std::vector<std::string>{"Address not found."});
    EXPECT_EQ(doc.m_bMessaggiPresenti, 0);
}

// Dots are removed and the rest read as a number, so "2.2" is 22 and text that is empty or not a
// number gives 0; both comparisons include the bound, so 1.4 is at least and at most 14.
TEST(VersionTest, NumberIsTheTextWithoutDots) {
    EXPECT_EQ(CTillmateDocData::VersionNumber("1.1"), 11);
    EXPECT_EQ(CTillmateDocData::VersionNumber("2.2"), 22);
    EXPECT_EQ(CTillmateDocData::VersionNumber("Note"), 0);
    EXPECT_EQ(CTillmateDocData::VersionNumber(""), 0);
    CTillmateDocData doc;
    doc.m_strVersione = "1.4";
    EXPECT_TRUE(doc.VersioneAlmeno(14));
    EXPECT_FALSE(doc.VersioneAlmeno(15));
    EXPECT_TRUE(doc.VersioneAlPiu(14));
    EXPECT_FALSE(doc.VersioneAlPiu(13));
}

// Holds the exchange text and the 32-bit value that PackCambio must produce from it.
struct PackCase {
    const char* text;
    std::int32_t packed;
};

void PrintTo(const PackCase& c, std::ostream* os) {
    *os << c.text;
}

class EuroPackingTest : public ::testing::TestWithParam<PackCase> {};

// Starts at -7 so that a call which returned 1 without writing would not pass.
TEST_P(EuroPackingTest, PacksDecimalsAboveTheDigits) {
    std::int32_t packed = -7;
    ASSERT_EQ(CNvrCambioEuro::PackCambio(GetParam().text, &packed), 1);
    EXPECT_EQ(packed, GetParam().packed) << std::hex << packed;
}

// The expected values hold the count of decimals in the top byte and the digits in the 24 bits
// below, e.g. 0x0202F45B is 2 over 193627; comma and dot parse alike, "12," has no decimals, and
// 16777217 keeps only its low 24 bits, 1.
INSTANTIATE_TEST_SUITE_P(Texts, EuroPackingTest,
                         ::testing::Values(PackCase{"1936,27", 0x0202F45B},
                                           PackCase{"1936.27", 0x0202F45B}, PackCase{"8", 8},
                                           PackCase{"0.72", 0x02000048},
                                           PackCase{"6.55957", 0x050A0255},
                                           PackCase{"200.482", 0x03030F22}, PackCase{"12,", 12},
                                           PackCase{"16777217", 1}));

// The argument already holds three implied decimals, so the result is 3 over the argument
// unchanged: 0x1D8B8E is 1936270 and 0x000182 is 386.
TEST(EuroPackingTest, OldExchangeWithThreeImpliedDecimals) {
    EXPECT_EQ(CNvrCambioEuro::PackCambioVecchio(1936270), 0x031D8B8E);
    EXPECT_EQ(CNvrCambioEuro::PackCambioVecchio(386), 0x03000182);
}

// With ten decimals the text is refused: PackCambio returns 0 and leaves the output at 99.
TEST(EuroPackingTest, MoreDecimalsThanTheFieldHoldsAreRefused) {
    std::int32_t packed = 99;
    EXPECT_EQ(CNvrCambioEuro::PackCambio("1.0123456789", &packed), 0);
    EXPECT_EQ(packed, 99);
}

}  // namespace
