/*
 * Saves filled documents to .kxn files and archive payloads and reads them back. The checks are
 * that every field the version and nationality group allow survives, that excluded fields return
 * as zero, and that the bytes follow KxnWalk's layout to the last byte. Filler writes
 * deterministic pseudo-random values into every table and option. Make creates a document, sets
 * its version and fills it, while GiveImage adds an image and index so the image part is exercised
 * too. ExpectSameDocument and ExpectSameImage compare a saved document with its reopened copy,
 * using BlockRules to zero what the version leaves out.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "DocTestSupport.h"
#include "NvrTestSupport.h"
#include "document/DocumentBlocks.h"
#include "document/TillmateDoc.h"

using doctest::AsBytes;
using doctest::DocFixture;
using doctest::FieldText;
using doctest::KxnWalk;
using tm_document::BlockRules;

namespace {

// Distinct values for every field, texts of every length up to the field's capacity.
class Filler {
  public:
    // The same seed always yields the same sequence, so two Fillers seeded alike produce equal
    // documents.
    explicit Filler(unsigned seed) : m_state(seed) {}

    unsigned char Byte() { return static_cast<unsigned char>(Next() >> 8); }
    template <std::size_t N>
    void Text(unsigned char (&field)[N]) {
        // Zeroing first, with length at most N - 1, leaves at least the last byte as a terminator.
        std::memset(field, 0, N);
        const std::size_t length = Next() % N;  // 0 .. N - 1 characters
        for (std::size_t i = 0; i < length; ++i) {
            // '!' plus 0 to 199 gives bytes 33 to 232, never zero, so the text is exactly length
            // characters long.
            field[i] = static_cast<unsigned char>('!' + Next() % 200);  // Windows-1252 too
        }
    }

    // Values are drawn in this fixed order; reordering the fields changes every later value for a
    // given seed.
    void Fill(CTillmateDoc& doc) {
        for (auto& r : doc.m_pAliquoteIva) Text(r.description), Text(r.rate);
        for (auto& r : doc.m_pReparti) {
            Text(r.description1), Text(r.description2), Text(r.price1), Text(r.price2);
            Text(r.maxAmount);
            r.vat1 = Byte(), r.vat2 = Byte(), r.singleBeat = Byte();
        }
        for (auto& r : doc.m_pPlu) {
            Text(r.description), Text(r.price);
            r.department = Byte(), r.singleBeat = Byte();
        }
        for (auto& r : doc.m_pOperatori) Text(r.name);
        for (auto& r : doc.m_pClienti) {
            Text(r.companyHead), Text(r.address), Text(r.fiscalCode);
            r.vatCode = Byte();
            // Next returns at most 28 bits, and the wrapping multiply reaches the top bits, so
            // balances can come out negative.
            r.balance = static_cast<std::int32_t>(Next() * 2654435761u);
        }
        for (auto& r : doc.m_pSocieta) {
            Text(r.societyHead), Text(r.address), Text(r.fiscalCode), Text(r.discount);
        }
        for (auto& r : doc.m_pModificatori) Text(r.description), Text(r.value);
        for (auto& r : doc.m_pConvenzioni) {
            Text(r.description);
            // Negated so that negative convention values cross the file.
            r.value = -static_cast<std::int32_t>(Next());
            r.society = Byte();
        }
        RecOpzioni& o = doc.m_Opzioni;
        Text(o.password);
        // Each 16-bit form and option field takes the low 16 bits of one Next value.
        for (std::uint16_t* n :
             {&o.dimModulo.formLength, &o.dimModulo.headerLength, &o.dimModulo.beatLength,
              &o.dimModulo.clientLength, &o.dimModulo.notchLength, &o.dimModulo.slipHeaderLength,
              &o.dimModulo.slipBeatLength, &o.rounding, &o.machineNumber}) {
            *n = static_cast<std::uint16_t>(Next());
        }
        // Fills every option byte from headingMode through showClientBalance, relying on their
        // being declared contiguously in that order.
        for (unsigned char* b = &o.headingMode; b <= &o.showClientBalance; ++b) *b = Byte();
        Text(o.scrolledMessage);
        o.printProgressiveGross = Byte();
        o.fiscalCodeCheck = Byte();
        for (auto& line : doc.m_Intestazione.lines) Text(line);
        doc.m_CambioEuro.euroFlag = Byte();
        doc.m_CambioEuro.exchange = static_cast<std::int32_t>(Next() * 40503u);
        doc.m_TiketDay.vat = static_cast<std::uint16_t>(Next());
        Text(doc.m_TiketDay.parcelling);
        // Only documents that already hold a buffer get one filled; a new ITALY document has it
        // from creation.
        if (doc.m_RegFatture.HasBuffer()) {
            for (auto& b : doc.m_RegFatture.GetBuffer()) b = Byte();
            doc.m_RegFatture.SetCounter(static_cast<std::uint16_t>(Next()));
        }
        // A byte above 0x7F checks that the note is stored byte for byte.
        doc.m_strNota = "A note with \xE8 and more";
    }

  private:
    // A linear congruential step wrapping modulo 2^32; the return drops the low 4 bits, the least
    // random ones.
    unsigned Next() {
        m_state = m_state * 1103515245u + 12345u;
        return m_state >> 4;
    }
    unsigned m_state;
};

class DocumentFileTest : public DocFixture {
  protected:
    // A new document of this nationality made to hold version.
    std::unique_ptr<CTillmateDoc> Make(const std::string& nationality, const std::string& version,
                                       unsigned seed = 7) {
        auto doc = NewDoc(nationality);
        if (doc == nullptr) return nullptr;
        // The version is set after creation, so any group can be written in any version's layout,
        // such as ITALY 1.0.
        doc->m_strVersione = version;
        // Fields the version excludes are filled as well, so the comparison must zero them itself.
        Filler(seed).Fill(*doc);
        return doc;
    }
    // Gives the document an image and index of its geometry, with its messages (and, for 2.0
    // and later of group A, the invoice recording area of the image in the buffer).
    void GiveImage(CTillmateDoc& doc) {
        CTillmateDocData& data = doc.Data();
        // Gives data an index and an image built by FullLayout for this document's geometry.
        doctest::LoadIndexAndImage(data, doctest::FullLayout(data, 40), install.AppDir());
        unsigned char* image = data.m_CopiaNvr.GetpBuf();
        for (unsigned i = 0; i < data.m_CopiaNvr.GetSize(); ++i) {
            // Every thirteenth byte is zero and the rest cycle through letters, so texts read from
            // the image end at varied lengths.
            image[i] = static_cast<unsigned char>(i % 13 == 0 ? 0 : 'A' + i % 26);
        }
        // Marks the image present, so Save writes the image part.
        data.m_bNvrPresente = 1;
        // From rule level 11 on, messages are read from the image; each load returns 1 on success.
        if (doc.Rules().v >= 11) {
            ASSERT_EQ(data.LoadMessaggiFromNvr(), 1);
        }
        // Where the rules put the invoice area in the image, the buffer is loaded from it, so the
        // reopened buffer has something to match.
        if (doc.Rules().RegFattureInImage()) {
            ASSERT_EQ(data.LoadRegFattureFromNvr(), 1);
        }
    }
    std::unique_ptr<CTillmateDoc> Reopen(const std::filesystem::path& path) {
        auto doc = std::make_unique<CTillmateDoc>(Env());
        // Any result other than 1 becomes nullptr, so callers can ASSERT on it.
        if (doc->Open(path) != 1) return nullptr;
        return doc;
    }
};

template <typename Rec>
std::vector<std::vector<std::uint8_t>> Records(const std::vector<Rec>& table) {
    std::vector<std::vector<std::uint8_t>> out;
    for (const Rec& rec : table) out.push_back(AsBytes(rec));
    return out;
}

// Every field of the original as a reader gets it back: the fields the version and group
// exclude are not in the file and come back as zero.
void ExpectSameDocument(CTillmateDoc& original, CTillmateDoc& reopened) {
    // The saved document's rules decide which fields were written, and so what the reader can
    // return.
    const BlockRules rules = original.Rules();
    EXPECT_EQ(reopened.m_strNazionalita, original.m_strNazionalita);
    EXPECT_EQ(reopened.m_nCodNazionalita, original.m_nCodNazionalita);
    EXPECT_EQ(reopened.m_strVersione, original.m_strVersione);
    // These strings must come back unchanged, including the save stamps that Save has just set.
    for (auto [a, b] : {std::pair{&original.m_strCopNazionalita, &reopened.m_strCopNazionalita},
                        {&original.m_strCopFile, &reopened.m_strCopFile},
                        {&original.m_strDataCreazione, &reopened.m_strDataCreazione},
                        {&original.m_strOraCreazione, &reopened.m_strOraCreazione},
                        {&original.m_strDataSalvataggio, &reopened.m_strDataSalvataggio},
                        {&original.m_strOraSalvataggio, &reopened.m_strOraSalvataggio},
                        {&original.m_strNota, &reopened.m_strNota}}) {
        EXPECT_EQ(*b, *a);
    }
    EXPECT_EQ(Records(reopened.m_pAliquoteIva), Records(original.m_pAliquoteIva));
    EXPECT_EQ(Records(reopened.m_pReparti), Records(original.m_pReparti));
    EXPECT_EQ(Records(reopened.m_pPlu), Records(original.m_pPlu));
    EXPECT_EQ(Records(reopened.m_pOperatori), Records(original.m_pOperatori));
    EXPECT_EQ(Records(reopened.m_pClienti), Records(original.m_pClienti));
    EXPECT_EQ(Records(reopened.m_pModificatori), Records(original.m_pModificatori));
    EXPECT_EQ(AsBytes(reopened.m_Intestazione), AsBytes(original.m_Intestazione));

    // Convention value and society are written only when the rules allow them; otherwise the
    // reader leaves zero, so the expectation zeroes them too.
    std::vector<RecConvenzione> conventions = original.m_pConvenzioni;
    for (auto& rec : conventions) {
        if (!rules.ConventionValue()) rec.value = 0;
        if (!rules.ConventionSociety()) rec.society = 0;
    }
    EXPECT_EQ(Records(reopened.m_pConvenzioni), Records(conventions));

    // Without societies and ticket day, the society table comes back empty rather than
    // zero-filled.
    if (rules.SocietaTiketDay()) {
        EXPECT_EQ(Records(reopened.m_pSocieta), Records(original.m_pSocieta));
        EXPECT_EQ(AsBytes(reopened.m_TiketDay), AsBytes(original.m_TiketDay));
    } else {
        EXPECT_TRUE(reopened.m_pSocieta.empty());
        EXPECT_EQ(AsBytes(reopened.m_TiketDay), AsBytes(RecTiketDay{}));
    }

    RecOpzioni options = original.m_Opzioni;
    // Save forces serialTwoConfig to 2 in the document itself, so the saved copy already holds 2.
    EXPECT_EQ(options.serialTwoConfig, 2);  // the writer sets it in the document too
    // Each option group the rules exclude is zeroed in the expectation, because the reader returns
    // zero for it.
    if (!rules.FormSlip())
        options.dimModulo.slipHeaderLength = options.dimModulo.slipBeatLength = 0;
    if (!rules.OptionBytes43_44()) options.showOnlyChange = options.departmentStubMode = 0;
    if (!rules.OptionByte45()) options.showClientBalance = 0;
    if (!rules.ScrolledMessage()) std::memset(options.scrolledMessage, 0, 40);
    if (!rules.OptionBytes86_87()) options.printProgressiveGross = options.fiscalCodeCheck = 0;
    EXPECT_EQ(AsBytes(reopened.m_Opzioni), AsBytes(options));

    RecCambioEuro cambio = rules.CambioEuro() ? original.m_CambioEuro : RecCambioEuro{};
    EXPECT_EQ(reopened.m_CambioEuro.euroFlag, cambio.euroFlag);
    EXPECT_EQ(reopened.m_CambioEuro.exchange, cambio.exchange);

    // A buffer comes back when the file has its own invoice block, or when it carries an image and
    // the rules place the invoice area there.
    const bool invoice =
        rules.RegFattureFile() || (original.m_bNvrPresente != 0 && rules.RegFattureInImage());
    ASSERT_EQ(reopened.m_RegFatture.HasBuffer(), invoice);
    if (invoice) {
        EXPECT_EQ(reopened.m_RegFatture.GetCounter(), original.m_RegFatture.GetCounter());
        EXPECT_TRUE(reopened.m_RegFatture.GetBuffer() == original.m_RegFatture.GetBuffer());
    }

    EXPECT_EQ(reopened.m_bNvrPresente, original.m_bNvrPresente);
    // m_bNvrPresenteFile records whether the file carried an image, so it must equal the saved
    // document's flag.
    EXPECT_EQ(reopened.m_bNvrPresenteFile, original.m_bNvrPresente);
    // Opening leaves a document that is loaded, unmodified and not new.
    EXPECT_EQ(reopened.m_bNuovo, 0);
    EXPECT_TRUE(reopened.IsCfgLoaded());
    EXPECT_FALSE(reopened.IsModified());
}

// The image and index came back so that every id gives the same image offset.
void ExpectSameImage(CTillmateDoc& original, CTillmateDoc& reopened) {
    ASSERT_EQ(reopened.m_bNvrPresente, 1);
    // The sizes read from the file must equal the saved image size and the raw index size.
    EXPECT_EQ(reopened.m_nDimNvrFile, static_cast<int>(original.m_CopiaNvr.GetSize()));
    EXPECT_EQ(reopened.m_nDimIndFile, original.m_GestIndNvr.GetRawSize());
    const auto image = [](CTillmateDoc& d) {
        return std::vector<std::uint8_t>(d.m_CopiaNvr.GetpBuf(),
                                         d.m_CopiaNvr.GetpBuf() + d.m_CopiaNvr.GetSize());
    };
    EXPECT_TRUE(image(reopened) == image(original));
    ASSERT_EQ(reopened.m_GestIndNvr.GetEntryCount(), original.m_GestIndNvr.GetEntryCount());
    // Offsets are compared by id, so the reopened index must resolve each id alike, not merely
    // hold the same bytes.
    for (int i = 0; i < original.m_GestIndNvr.GetEntryCount(); ++i) {
        const unsigned short id = original.m_GestIndNvr.GetEntry(i).id;
        EXPECT_EQ(reopened.m_GestIndNvr.GetImageOffset(id),
                  original.m_GestIndNvr.GetImageOffset(id))
            << "id " << id;
    }
    EXPECT_TRUE(reopened.m_GestIndNvr.IsBound());
    // Under MessageOffset rules, messages come back present and marked modified, with the same
    // text and slot each.
    if (original.Rules().MessageOffset()) {
        EXPECT_EQ(reopened.m_offsetMessaggi, original.m_offsetMessaggi);
        EXPECT_EQ(reopened.m_bMessaggiPresenti, 1);
        EXPECT_EQ(reopened.m_bMessaggiModificati, 1);
        ASSERT_EQ(reopened.m_GestMessaggi.GetCount(), original.m_GestMessaggi.GetCount());
        for (int i = 0; i < original.m_GestMessaggi.GetCount(); ++i) {
            EXPECT_EQ(reopened.m_GestMessaggi.GetMessaggio(i)->Text(),
                      original.m_GestMessaggi.GetMessaggio(i)->Text());
            EXPECT_EQ(reopened.m_GestMessaggi.GetMessaggio(i)->slot,
                      original.m_GestMessaggi.GetMessaggio(i)->slot);
        }
    } else {
        EXPECT_EQ(reopened.m_bMessaggiPresenti, 0);
    }
}

struct RoundTripCase {
    const char* nationality;
    const char* version;
    bool image;
};

TEST_F(DocumentFileTest, EveryVersionAndGroupComesBackFieldByField) {
    // Mixes versions across groups, such as ESPANA 2.2 and ITALY 1.0, and includes four cases with
    // an image.
    const RoundTripCase cases[] = {
        {"ITALY", "2.2", false},    {"ENGLISH", "2.1", false}, {"ESPANA", "2.2", false},
        {"ITALY", "1.0", false},    {"ITALY", "1.3", false},   {"SWEDISH", "1.4", false},
        {"PORTUGAL", "1.4", false}, {"FRANCE", "2.0", false},  {"ITALY", "2.2", true},
        {"SWEDISH", "2.0", true},   {"FRANCE", "2.1", true},   {"ENGLISH", "1.0", true},
    };
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.nationality << " " << c.version << (c.image ? " with image" : ""));
        auto doc = Make(c.nationality, c.version);
        ASSERT_NE(doc, nullptr);
        if (c.image) GiveImage(*doc);
        const auto path = install.File(std::string(c.nationality) + c.version + ".kxn");
        // The clock moves one day and one hour past the fixture's time, so the save stamps differ
        // from creation's by exactly that.
        clock.SetWallTime(std::chrono::system_clock::from_time_t(doctest::kNow + 86400 + 3600));
        ASSERT_EQ(doc->Save(path), 1);
        EXPECT_EQ(doc->m_strCopFile, path.string());
        EXPECT_EQ(doc->m_strDataSalvataggio, "06-03-24");
        EXPECT_EQ(doc->m_strOraSalvataggio, "15:07");

        // The file follows the layout to its last byte.
        const auto bytes = doctest::ReadBytes(path);
        // KxnWalk parses item by item; an end equal to the file size means no bytes are left over.
        EXPECT_EQ(KxnWalk(bytes).End(), bytes.size());

        auto reopened = Reopen(path);
        ASSERT_NE(reopened, nullptr);
        ExpectSameDocument(*doc, *reopened);
        if (c.image) ExpectSameImage(*doc, *reopened);
    }
    // Texts().front() is streamed only on failure, when the list is not empty.
    EXPECT_TRUE(Texts().empty()) << Texts().front();
}

struct LayoutCase {
    const char* nationality;
    const char* version;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

TEST_F(DocumentFileTest, TheLayoutHoldsTheFieldsOfItsVersionAndGroup) {
    // Names are KxnWalk item names; each case lists what its version and group must write and must
    // not write.
    const LayoutCase cases[] = {
        // A new ITALY document: the invoice block, no image part.
        {"ITALY",
         "2.2",
         {"societies.count", "ticketDay.vat", "option.byte43", "option.byte45",
          "option.scrolledMessage", "option.byte86", "option.byte87", "euro.flag", "invoice.size"},
         {"index.size", "image.size", "messageOffset"}},
        {"ENGLISH",
         "2.1",
         {"euro.exchange", "option.byte43", "option.byte44", "option.byte45",
          "option.scrolledMessage", "option.form7"},
         {"societies.count", "ticketDay.vat", "invoice.size", "option.byte86", "option.byte87"}},
        // Group B from a 2.2 register.
        {"ESPANA",
         "2.2",
         {"option.byte45", "option.scrolledMessage", "euro.flag"},
         {"societies.count", "ticketDay.vat", "invoice.size", "option.byte43", "option.byte44",
          "option.byte86", "option.byte87"}},
        {"ITALY",
         "1.0",
         {"option.form5"},
         {"option.form6", "option.byte45", "euro.flag", "option.scrolledMessage"}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nationality << " " << c.version);
        auto doc = NewDoc(c.nationality);
        ASSERT_NE(doc, nullptr);
        // Only the version changes; the nationality still decides the group.
        doc->m_strVersione = c.version;
        const auto path = install.File("layout.kxn");
        ASSERT_EQ(doc->Save(path), 1);
        const auto bytes = doctest::ReadBytes(path);
        const KxnWalk walk(bytes);
        EXPECT_EQ(walk.End(), bytes.size());
        for (const std::string& name : c.present) EXPECT_TRUE(walk.Has(name)) << name;
        for (const std::string& name : c.absent) EXPECT_FALSE(walk.Has(name)) << name;
        // In every case, option byte 34 is written as 2.
        EXPECT_EQ(bytes[walk.At("option.byte34").offset], 2);
    }
}

TEST_F(DocumentFileTest, ANewItalyFileEndsWithTheFullInvoiceBlock) {
    auto doc = NewDoc("ITALY");
    ASSERT_NE(doc, nullptr);
    // The counter is written low byte first: 0x34, then 0x12.
    doc->m_RegFatture.SetCounter(0x1234);
    // Marking the last of the 90000 bytes shows that the invoice bytes end the file.
    doc->m_RegFatture.GetBuffer()[89999] = 0x5A;
    const auto path = install.File("new.kxn");
    ASSERT_EQ(doc->Save(path), 1);
    const auto bytes = doctest::ReadBytes(path);
    const KxnWalk walk(bytes);
    // A new document has no image, so the image flag and both sizes are zero.
    EXPECT_EQ(walk.ValueI32("imageFlag"), 0);
    EXPECT_EQ(walk.ValueI32("imageSize"), 0);
    EXPECT_EQ(walk.ValueI32("indexSize"), 0);
    EXPECT_EQ(walk.ValueI32("invoice.size"), 90000);
    const auto& counter = walk.At("invoice.counter");
    EXPECT_EQ(bytes[counter.offset], 0x34);
    EXPECT_EQ(bytes[counter.offset + 1], 0x12);
    EXPECT_EQ(walk.At("invoice.bytes").size, 90000u);
    EXPECT_EQ(walk.Items().back().name, "invoice.bytes");
    EXPECT_EQ(bytes.back(), 0x5A);
    EXPECT_EQ(walk.End(), bytes.size());
}

TEST_F(DocumentFileTest, AFullFieldComesBackOneCharacterShorterAndByte34Becomes2) {
    auto doc = NewDoc("ITALY");
    ASSERT_NE(doc, nullptr);
    std::memset(doc->m_pPlu[0].description, 'A', 20);  // no zero byte in the field
    std::memset(doc->m_Intestazione.lines[3], 'h', 33);
    // Save replaces any value in byte 34 with 2, in the file and in the document.
    doc->m_Opzioni.serialTwoConfig = 7;
    const auto path = install.File("full.kxn");
    ASSERT_EQ(doc->Save(path), 1);
    EXPECT_EQ(doc->m_Opzioni.serialTwoConfig, 2);
    auto reopened = Reopen(path);
    ASSERT_NE(reopened, nullptr);
    // A 20-byte field with no zero comes back as 19 characters plus a zero, and the heading line's
    // 33 characters come back as 32.
    EXPECT_EQ(FieldText(reopened->m_pPlu[0].description), std::string(19, 'A'));
    EXPECT_EQ(reopened->m_pPlu[0].description[19], 0);
    EXPECT_EQ(FieldText(reopened->m_Intestazione.lines[3]), std::string(32, 'h'));
    EXPECT_EQ(reopened->m_Opzioni.serialTwoConfig, 2);
}

TEST_F(DocumentFileTest, TheImageAreaOfTheInvoiceRecordingsFollowsTheBufferAfterTheSave) {
    auto doc = Make("ITALY", "2.2");
    ASSERT_NE(doc, nullptr);
    GiveImage(*doc);
    doc->m_RegFatture.GetBuffer()[0] = 0x77;
    doc->m_RegFatture.SetCounter(0x0102);
    ASSERT_EQ(doc->Save(install.File("inv.kxn")), 1);
    // The buffer is copied into the image on save: the area's first byte becomes 0x77, and the
    // counter lands high byte first (0x01, 0x02), unlike in the file.
    const int area = doc->m_GestIndNvr.GetImageOffset(50);
    const int counter = doc->m_GestIndNvr.GetImageOffset(2410);
    EXPECT_EQ(doc->m_CopiaNvr.GetpBuf()[area], 0x77);
    EXPECT_EQ(doc->m_CopiaNvr.GetpBuf()[counter], 0x01);
    EXPECT_EQ(doc->m_CopiaNvr.GetpBuf()[counter + 1], 0x02);
}

TEST_F(DocumentFileTest, AFileWhoseConfigurationDoesNotLoadStaysOpenAsRead) {
    auto doc = NewDoc("FRANCE");
    ASSERT_NE(doc, nullptr);
    const auto path = install.File("france.kxn");
    ASSERT_EQ(doc->Save(path), 1);
    // Removing the group's configuration after the save lets the file be opened without it.
    std::filesystem::remove(install.Root() / "app" / "CfgFile" / "Kx400EspPor.cfg");

    CTillmateDoc reopened(Env());
    // Open still returns 1, and the document keeps the file's nationality and 600 PLUs while
    // reporting the configuration unloaded.
    EXPECT_EQ(reopened.Open(path), 1);
    EXPECT_FALSE(Texts().empty());  // the configuration's own message
    EXPECT_FALSE(reopened.IsCfgLoaded());
    EXPECT_EQ(reopened.m_strNazionalita, "FRANCE");
    EXPECT_EQ(reopened.m_nCodNazionalita, 60);
    EXPECT_EQ(reopened.m_pPlu.size(), 600u);
    EXPECT_EQ(reopened.m_bNuovo, 0);
}

TEST_F(DocumentFileTest, AFailedSaveTellsThePathAndLeavesTheCoverAsItWas) {
    auto doc = NewDoc("ITALY");
    ASSERT_NE(doc, nullptr);
    doc->SetModifiedFlag();
    // The directory does not exist, so the save fails.
    const auto path = install.Root() / "missing" / "doc.kxn";
    EXPECT_EQ(doc->Save(path), 0);
    ASSERT_EQ(Texts().size(), 1u);
    // rfind from position 0 tests that the message begins with the path prefix.
    EXPECT_EQ(Texts()[0].rfind("The document file " + path.string() + " cannot be saved: ", 0), 0u)
        << Texts()[0];
    EXPECT_NE(Texts()[0].find("\nThe file on disk is left as it was."), std::string::npos);
    // A failed save leaves the file name, the stamps and the modified flag as they were, and
    // creates no file.
    EXPECT_EQ(doc->m_strCopFile, "");
    EXPECT_EQ(doc->m_strDataSalvataggio, "No save");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(DocumentFileTest, ASaveReplacesTheOldFileWhole) {
    const auto path = install.File("replace.kxn");
    // A filled ESPANA file is written first, then a new ENGLISH document over it; the walk ending
    // at the file size shows nothing of the first file remains.
    auto big = Make("ESPANA", "2.1");
    ASSERT_NE(big, nullptr);
    ASSERT_EQ(big->Save(path), 1);
    auto small = NewDoc("ENGLISH");
    ASSERT_NE(small, nullptr);
    ASSERT_EQ(small->Save(path), 1);
    const auto bytes = doctest::ReadBytes(path);
    EXPECT_EQ(KxnWalk(bytes).End(), bytes.size());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(install.Root()),
                            std::filesystem::directory_iterator()),
              3);  // app, data and the file: no temporary left behind
}

TEST_F(DocumentFileTest, AClipboardPayloadCarriesTheInvoiceBlockFromVersion20) {
    auto doc = Make("SWEDISH", "2.0");
    ASSERT_NE(doc, nullptr);
    // A 2.0 document gets no buffer from creation, so Allocate supplies one for the payload to
    // carry.
    ASSERT_TRUE(doc->m_RegFatture.Allocate());
    doc->m_RegFatture.GetBuffer()[5] = 9;
    tm_platform::Archive payload = tm_platform::Archive::ForStoring();
    // Writing to the archive with an empty path leaves m_strCopFile empty.
    doc->SalvaDocumento(payload, "", true);
    EXPECT_EQ(doc->m_strCopFile, "");
    EXPECT_TRUE(KxnWalk(payload.Bytes(), true).Has("invoice.size"));
    EXPECT_EQ(KxnWalk(payload.Bytes(), true).End(), payload.Bytes().size());

    auto other = NewDoc("SWEDISH");
    ASSERT_NE(other, nullptr);
    tm_platform::Archive in = tm_platform::Archive::ForLoading(payload.Bytes());
    std::string reason;
    // Returns 1 on success and fills reason otherwise; the target takes the payload's version 2.0.
    ASSERT_EQ(other->CaricaDocumentoSenzaNvr(in, true, &reason), 1) << reason;
    EXPECT_EQ(other->m_strVersione, "2.0");
    ASSERT_TRUE(other->m_RegFatture.HasBuffer());
    EXPECT_EQ(other->m_RegFatture.GetBuffer()[5], 9);
    EXPECT_EQ(Records(other->m_pPlu), Records(doc->m_pPlu));
}

TEST_F(DocumentFileTest, ReadingWithoutTheImageKeepsTheDocumentsOwnImage) {
    auto source = Make("ITALY", "2.2", 11);
    ASSERT_NE(source, nullptr);
    GiveImage(*source);
    tm_platform::Archive payload = tm_platform::Archive::ForStoring();
    source->SalvaDocumento(payload, "", true);

    auto target = NewDoc("ITALY");
    ASSERT_NE(target, nullptr);
    GiveImage(*target);
    // A marker byte in the target's image shows which read replaces the image.
    target->m_CopiaNvr.GetpBuf()[3] = 0x42;
    tm_platform::Archive in = tm_platform::Archive::ForLoading(payload.Bytes());
    std::string reason;
    // Reading without the image takes the tables but keeps the target's image and its bound index.
    ASSERT_EQ(target->CaricaDocumentoSenzaNvr(in, true, &reason), 1) << reason;
    EXPECT_EQ(target->m_CopiaNvr.GetpBuf()[3], 0x42);
    EXPECT_TRUE(target->m_GestIndNvr.IsBound());
    EXPECT_EQ(Records(target->m_pClienti), Records(source->m_pClienti));

    tm_platform::Archive again = tm_platform::Archive::ForLoading(payload.Bytes());
    // CaricaDocumento reads the image as well, so the marker gives way to the source's byte and
    // the whole image and index match.
    ASSERT_EQ(target->CaricaDocumento(again, true, &reason), 1) << reason;
    EXPECT_EQ(target->m_CopiaNvr.GetpBuf()[3], source->m_CopiaNvr.GetpBuf()[3]);
    ExpectSameImage(*source, *target);
}

}  // namespace
