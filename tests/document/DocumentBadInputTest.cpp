/*
 * Feeds truncated and tampered .kxn files to CTillmateDoc's reader and to Open, and checks that
 * each is refused with a reason while the document stays as it was. The files are real documents
 * saved through SalvaDocumento into an in-memory Archive, located field by field with KxnWalk and
 * altered with Patch. ExpectUntouched gives what a never-loaded document holds; one test also
 * compares a loaded document before and after a refused read. The last test applies the same rule
 * to the separate block readers on every proper prefix of a written archive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "DocTestSupport.h"
#include "NvrTestSupport.h"
#include "document/DocumentBlocks.h"
#include "document/TillmateDoc.h"

using doctest::DocFixture;
using doctest::FieldText;
using doctest::Item;
using doctest::KxnWalk;
using doctest::LE32;
using doctest::ShortText;
using tm_platform::Archive;

namespace {

class BadInputTest : public DocFixture {
  protected:
    // A small ENGLISH 1.5 document with an image of 26 bytes: every part of the layout but the
    // version 2 blocks, in a file of a few hundred bytes.
    std::vector<std::uint8_t> SmallFileWithImage() {
        auto doc = NewDoc("ENGLISH");
        EXPECT_NE(doc, nullptr);
        // KxnWalk reads a 1.5 file with no societies, ticket day or invoice fields, so the saved
        // file is expected to lack them.
        doc->m_strVersione = "1.5";
        Shrink(*doc);
        doctest::NvrLayout layout;
        layout.Add(10, 8).Add(10000, 2).Add(20000, 12);
        doctest::LoadIndexAndImage(doc->Data(), layout, install.AppDir());
        // Twelve bytes, two zero-terminated words, go at the image offset the layout gives 20000;
        // the image is filled and marked present before LoadMessaggiFromNvr is called.
        std::memcpy(doc->m_CopiaNvr.GetpBuf() + layout.Offset(20000), "Hello\0World", 12);
        doc->m_bNvrPresente = 1;
        EXPECT_EQ(doc->Data().LoadMessaggiFromNvr(), 1);
        Archive ar = Archive::ForStoring();
        doc->SalvaDocumento(ar, "small.kxn", false);
        return ar.Bytes();
    }
    // A new ITALY 2.2 document with small tables (the invoice block makes it 90 KB).
    std::vector<std::uint8_t> Italy22File() {
        auto doc = NewDoc("ITALY");
        EXPECT_NE(doc, nullptr);
        Shrink(*doc);
        Archive ar = Archive::ForStoring();
        doc->SalvaDocumento(ar, "italy.kxn", false);
        return ar.Bytes();
    }
    static void Shrink(CTillmateDoc& doc) {
        // Two records per table keep the files small; societies are only cut by min, never grown.
        doc.m_pPlu.resize(2);
        doc.m_pClienti.resize(2);
        doc.m_pConvenzioni.resize(2);
        doc.m_pOperatori.resize(2);
        doc.m_pSocieta.resize(std::min<std::size_t>(doc.m_pSocieta.size(), 2));
    }
    // Reads bytes into doc; the reason when refused.
    std::string Refusal(CTillmateDoc& doc, const std::vector<std::uint8_t>& bytes) {
        // "(read)" marks success so one string carries both outcomes; a refusal is expected to
        // come with a non-empty reason.
        Archive ar = Archive::ForLoading(bytes);
        std::string reason;
        if (doc.CaricaDocumento(ar, false, &reason) == 1) return "(read)";
        return reason;
    }
};

// A document that nothing was read into.
void ExpectUntouched(const CTillmateDoc& doc) {
    EXPECT_EQ(doc.m_strNazionalita, "");
    EXPECT_EQ(doc.m_strVersione, "");
    EXPECT_EQ(doc.m_nCodNazionalita, 0);
    EXPECT_TRUE(doc.m_pPlu.empty());
    EXPECT_TRUE(doc.m_pAliquoteIva.empty());
    EXPECT_EQ(doc.m_bNvrPresente, 0);
    EXPECT_FALSE(doc.m_GestIndNvr.IsCreated());
    EXPECT_EQ(doc.m_GestMessaggi.GetCount(), 0);
    EXPECT_FALSE(doc.m_RegFatture.HasBuffer());
    EXPECT_EQ(doc.m_strCopFile, "");
}

// The bytes with several fields replaced, the later ones first so the offsets stay right.
std::vector<std::uint8_t> Patch(std::vector<std::uint8_t> bytes,
                                std::vector<std::pair<Item, std::vector<std::uint8_t>>> patches) {
    // Descending offsets: a splice at offset 100 that changes length does not move a field at
    // offset 40, so patching 100 first keeps 40 valid.
    std::sort(patches.begin(), patches.end(),
              [](const auto& a, const auto& b) { return a.first.offset > b.first.offset; });
    for (const auto& [item, replacement] : patches)
        bytes = doctest::Splice(bytes, item, replacement);
    return bytes;
}

TEST_F(BadInputTest, AFileCutAnywhereIsRefusedAndReadsNothing) {
    const auto small = SmallFileWithImage();
    const auto italy = Italy22File();
    const KxnWalk walk(italy);
    // Where the invoice raw area starts; it holds nearly all of the 90 KB.
    const std::size_t bulk = walk.At("invoice.bytes").offset;

    // Every prefix of the small file, every prefix of the ITALY file up to 16 bytes into its
    // invoice area, then one cut every 9973 bytes through the bulk, and the file one byte short.
    std::vector<std::pair<const std::vector<std::uint8_t>*, std::size_t>> cuts;
    for (std::size_t n = 0; n < small.size(); ++n) cuts.emplace_back(&small, n);
    for (std::size_t n = 0; n < bulk + 16; ++n) cuts.emplace_back(&italy, n);
    for (std::size_t n = bulk + 16; n < italy.size(); n += 9973) cuts.emplace_back(&italy, n);
    cuts.emplace_back(&italy, italy.size() - 1);

    // Cleared after both files are built, so only prompts from the refused reads count.
    prompt.Clear();
    for (const auto& [file, n] : cuts) {
        // A new document per cut, so earlier state cannot hide a partial read.
        CTillmateDoc doc(Env());
        const std::vector<std::uint8_t> cut(file->begin(),
                                            file->begin() + static_cast<std::ptrdiff_t>(n));
        const std::string reason = Refusal(doc, cut);
        ASSERT_NE(reason, "(read)") << "cut at " << n << " of " << file->size();
        ASSERT_FALSE(reason.empty());
        ExpectUntouched(doc);
    }
    // The index of a cut file is never parsed: no box but the ones the reader gives back.
    EXPECT_TRUE(prompt.Entries().empty());

    // Whole, both files read.
    CTillmateDoc whole(Env());
    // Reading the small file and then the ITALY file into one document checks that whole files
    // load and that a loaded document can take another.
    EXPECT_EQ(Refusal(whole, small), "(read)");
    EXPECT_EQ(Refusal(whole, italy), "(read)");
}

TEST_F(BadInputTest, AnOpenThatFailsNamesTheFileAndTheReason) {
    const auto bytes = SmallFileWithImage();
    const auto path = install.File("cut.kxn");
    // Forty bytes stop inside the cover, which the reason names as the place.
    doctest::WriteBytes(path, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 40));
    CTillmateDoc doc(Env());
    prompt.Clear();
    EXPECT_EQ(doc.Open(path), 0);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0],
              "The document file " + path.string() +
                  " cannot be read: unexpected end of file while reading a text (in the "
                  "cover).\nThe document is not opened.");
    EXPECT_EQ(prompt.Last().request.caption, "Tillmate");
    EXPECT_EQ(prompt.Last().request.icon, tm_platform::PromptIcon::Error);
    EXPECT_EQ(prompt.Last().request.owner, &owner);
    ExpectUntouched(doc);
    EXPECT_FALSE(doc.IsCfgLoaded());

    const auto missing = install.File("missing.kxn");
    prompt.Clear();
    EXPECT_EQ(doc.Open(missing), 0);
    ASSERT_EQ(Texts().size(), 1u);
    // For a missing file only the start of the message is fixed, since the rest comes from the
    // failed open.
    EXPECT_EQ(Texts()[0].rfind("The document file " + missing.string() + " cannot be read: ", 0),
              0u);
}

// make gets the whole small file and its walk and returns altered bytes; reason need only appear
// somewhere in the refusal text.
struct HostileCase {
    const char* name;
    std::function<std::vector<std::uint8_t>(const std::vector<std::uint8_t>&, const KxnWalk&)> make;
    const char* reason;  // a part of the reason
};

TEST_F(BadInputTest, HostileFieldsAreRefusedWithTheirReason) {
    using Bytes = std::vector<std::uint8_t>;
    const HostileCase cases[] = {
        {"negative count",
         [](const Bytes& b, const KxnWalk& w) {
             return Patch(b, {{w.At("PLU.count"), LE32(-1)}});
         },
         "the PLU table has a negative count (-1)"},
        {"huge count",
         [](const Bytes& b, const KxnWalk& w) {
             return Patch(b, {{w.At("clients.count"), LE32(0x7FFFFFFF)}});
         },
         "the client table declares 2147483647 records, more than the rest of the file can hold"},
        {"count a little too large",
         [](const Bytes& b, const KxnWalk& w) {
             // The count is the file's own size: every operator record holds at least a one-byte
             // name length, so that many cannot fit in what follows.
             return Patch(b, {{w.At("operators.count"), LE32(static_cast<int>(b.size()))}});
         },
         "more than the rest of the file can hold"},
        {"text longer than its field",
         [](const Bytes& b, const KxnWalk& w) {
             // Twenty characters against a 19-character field: the length check refuses it, not
             // the end of file.
             return Patch(b, {{w.At("PLU[1].description"), ShortText(std::string(20, 'x'))}});
         },
         "a text of 20 characters is longer than its field (PLU description, 19 characters at "
         "most)"},
        {"long password",
         [](const Bytes& b, const KxnWalk& w) {
             return Patch(b, {{w.At("option.password"), ShortText("0123456789")}});
         },
         "(password, 9 characters at most)"},
        {"unknown nationality",
         [](const Bytes& b, const KxnWalk& w) {
             return Patch(b, {{w.At("nationality"), ShortText("KLINGON")}});
         },
         "the nationality \"KLINGON\" is not known"},
        {"nationality with a zero inside",
         [](const Bytes& b, const KxnWalk& w) {
             // The zero byte inside the name shows as '?' in the reason, and the name still does
             // not match ITALY.
             return Patch(b, {{w.At("nationality"), ShortText(std::string("ITALY\0X", 7))}});
         },
         "the nationality \"ITALY?X\" is not known"},
        {"unknown version",
         [](const Bytes& b, const KxnWalk& w) {
             return Patch(b, {{w.At("version"), ShortText("3.0")}});
         },
         "the data version \"3.0\" is not known"},
        {"image flag 2",
         [](const Bytes& b, const KxnWalk& w) {
             return Patch(b, {{w.At("imageFlag"), LE32(2)}});
         },
         "the image flag holds 2"},
        {"image flags disagree",
         [](const Bytes& b, const KxnWalk& w) {
             return Patch(b, {{w.At("imageFlagCopy"), LE32(0)}});
         },
         "the two image flags of the file disagree"},
        {"negative index size",
         [](const Bytes& b, const KxnWalk& w) {
             return Patch(b, {{w.At("indexSize"), LE32(-5)}});
         },
         "the index size is negative (-5)"},
        {"index size unlike the header's",
         [](const Bytes& b, const KxnWalk& w) {
             // Only the header copy changes, so it differs by 5 from the size stored before the
             // index.
             return Patch(b, {{w.At("indexSize"), LE32(w.ValueI32("index.size") + 5)}});
         },
         "where the file's header says"},
        {"index size of no whole entries",
         [](const Bytes& b, const KxnWalk& w) {
             const int odd = w.ValueI32("index.size") - 1;
             // Both sizes change alike, so they agree and only the whole-entries check can fail.
             return Patch(b, {{w.At("indexSize"), LE32(odd)}, {w.At("index.size"), LE32(odd)}});
         },
         "is not a valid index size"},
        {"index without its end",
         [](const Bytes& b, const KxnWalk& w) {
             const Item& raw = w.At("index.bytes");
             Bytes out = b;
             out[raw.offset + raw.size - 5] = 0x12;  // id 0xFFFF becomes 0x12FF
             return out;
         },
         "the address index has no valid start and end of the image"},
        {"image shorter than its index",
         [](const Bytes& b, const KxnWalk& w) {
             const int n = w.ValueI32("image.size") - 1;
             const Item& bytes = w.At("image.bytes");
             // Both image sizes shrink by one and one image byte is dropped, so the file stays
             // consistent in length and only the index, which still needs the full image, fails.
             return Patch(b, {{w.At("imageSize"), LE32(n)},
                              {w.At("image.size"), LE32(n)},
                              {Item{"", bytes.offset, 1}, {}}});
         },
         "bytes where its address index needs"},
        {"image size unlike the header's",
         [](const Bytes& b, const KxnWalk& w) {
             return Patch(b, {{w.At("imageSize"), LE32(w.ValueI32("image.size") + 8)}});
         },
         "where the file's header says"},
        {"message offset past the image",
         [](const Bytes& b, const KxnWalk& w) {
             // An offset equal to the image size is one past its last byte.
             return Patch(b, {{w.At("messageOffset"), LE32(w.ValueI32("image.size"))}});
         },
         "does not lie in the image"},
        {"negative message offset",
         [](const Bytes& b, const KxnWalk& w) {
             return Patch(b, {{w.At("messageOffset"), LE32(-1)}});
         },
         "the message offset is negative (-1)"},
        {"text that claims 256 MB",
         [](const Bytes& b, const KxnWalk& w) {
             // The length this note claims reaches past the end of the file, so the cover read
             // stops as for a cut file.
             return Patch(b, {{w.At("note"), {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x10}}});
         },
         "unexpected end of file while reading a text (in the cover)"},
    };
    const auto small = SmallFileWithImage();
    // One walk of the unaltered file serves every case, since Patch works on copies.
    const KxnWalk walk(small);
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        CTillmateDoc doc(Env());
        const std::string reason = Refusal(doc, c.make(small, walk));
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        ExpectUntouched(doc);
    }
}

TEST_F(BadInputTest, AnInvoiceBlockOfAnotherSizeIsRefused) {
    const auto italy = Italy22File();
    const KxnWalk walk(italy);
    CTillmateDoc doc(Env());
    // Only the size field changes and the invoice bytes keep their real length, so the refusal
    // comes from the unknown size, not from running out of data.
    const auto bytes = Patch(italy, {{walk.At("invoice.size"), LE32(12345)}});
    EXPECT_NE(Refusal(doc, bytes)
                  .find("invoice recording area of an unknown size (in the invoice "
                        "recording block)"),
              std::string::npos);
    ExpectUntouched(doc);
}

TEST_F(BadInputTest, ARefusedReadLeavesALoadedDocumentAsItWas) {
    const auto small = SmallFileWithImage();
    CTillmateDoc doc(Env());
    ASSERT_EQ(Refusal(doc, small), "(read)");
    // Snapshot of the image, a PLU text and the message count after a good read, compared after
    // the refused one.
    const std::vector<std::uint8_t> image(doc.m_CopiaNvr.GetpBuf(),
                                          doc.m_CopiaNvr.GetpBuf() + doc.m_CopiaNvr.GetSize());
    const std::string plu = FieldText(doc.m_pPlu[0].description);
    const int messages = doc.m_GestMessaggi.GetCount();

    // Everything but the last field is good: the tables and the image were read aside.
    const KxnWalk walk(small);
    // The PLU change lies before the bad message offset and is parsed, yet the refused read must
    // not keep it.
    const auto bad = Patch(small, {{walk.At("messageOffset"), LE32(999)},
                                   {walk.At("PLU[0].description"), ShortText("Other")}});
    EXPECT_NE(Refusal(doc, bad).find("does not lie in the image"), std::string::npos);
    EXPECT_EQ(FieldText(doc.m_pPlu[0].description), plu);
    EXPECT_EQ(doc.m_strNazionalita, "ENGLISH");
    ASSERT_EQ(doc.m_CopiaNvr.GetSize(), image.size());
    EXPECT_TRUE(std::equal(image.begin(), image.end(), doc.m_CopiaNvr.GetpBuf()));
    EXPECT_TRUE(doc.m_GestIndNvr.IsBound());
    // The offset the first read gave 20000 must survive the refused read along with the bound
    // index.
    EXPECT_EQ(doc.m_GestIndNvr.GetImageOffset(20000), 13);
    EXPECT_EQ(doc.m_GestMessaggi.GetCount(), messages);
}

TEST_F(BadInputTest, AnIndexThatFailsItsCheckShowsTheReportAndIsRefused) {
    const auto small = SmallFileWithImage();
    const KxnWalk walk(small);
    const Item& raw = walk.At("index.bytes");
    auto bytes = small;
    // The same index change as the hostile case; here the index check's report through the prompt
    // is checked.
    bytes[raw.offset + raw.size - 5] = 0x12;
    CTillmateDoc doc(Env());
    prompt.Clear();
    EXPECT_NE(Refusal(doc, bytes), "(read)");
    const auto reports = doctest::Reports(prompt);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().className, "CKx400GestIndNvr");
}

}  // namespace

namespace {

// The sheet readers the clipboard uses: a broken payload leaves the table as it was.
TEST(BlockReaderTest, ABrokenBlockLeavesItsTargetAsItWas) {
    using namespace tm_document;
    const BlockRules rules{22, true};
    // The targets differ in size from the written blocks, 3 against 5 PLU and 2 against 4
    // conventions, so a finished block read shows as a new size.
    std::vector<RecPlu> plu(3);
    std::memcpy(plu[0].description, "Keep", 5);
    std::vector<RecConvenzione> conventions(2);
    conventions[1].society = 7;
    RecOpzioni options{};
    options.rounding = 5;

    Archive ar = Archive::ForStoring();
    WritePlu(ar, std::vector<RecPlu>(5), rules);
    WriteConvenzioni(ar, std::vector<RecConvenzione>(4), rules);
    WriteOpzioni(ar, options, rules);
    const auto whole = ar.Bytes();
    // Every cut is shorter than the archive, so the options block, written last, is never complete
    // and each cut must throw.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        Archive in = Archive::ForLoading({whole.begin(), whole.begin() + static_cast<long>(cut)});
        RecOpzioni readOptions = options;
        readOptions.rounding = 99;
        EXPECT_THROW(
            {
                ReadPlu(in, plu, rules);
                ReadConvenzioni(in, conventions, rules);
                ReadOpzioni(in, readOptions, rules);
            },
            tm_platform::ArchiveException)
            << "cut at " << cut;
        // A size of 3 means the PLU block was not finished, and only then must its first text
        // still read "Keep".
        if (plu.size() == 3) {
            EXPECT_EQ(FieldText(plu[0].description), "Keep");
        }
        if (conventions.size() == 2) {
            EXPECT_EQ(conventions[1].society, 7);
        }
        // The options are read last and never completely, so rounding keeps 99 rather than the 5
        // that was written.
        EXPECT_EQ(readOptions.rounding, 99);
        // Put back what a whole block read in, so the next cut starts alike.
        plu.assign(3, RecPlu{});
        std::memcpy(plu[0].description, "Keep", 5);
        conventions.assign(2, RecConvenzione{});
        conventions[1].society = 7;
    }
}

}  // namespace
