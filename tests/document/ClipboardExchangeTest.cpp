// The clipboard exchange of whole documents and single sheets, on an in-memory clipboard and a
// sheet that records what the exchange asked of its pages.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "DocTestSupport.h"
#include "NvrTestSupport.h"
#include "conv/Conversioni.h"
#include "document/ClipboardExchange.h"
#include "document/ClipboardPayload.h"
#include "document/DocumentBlocks.h"
#include "document/TillmateDoc.h"

using doctest::AsBytes;
using doctest::DocFixture;
using doctest::FieldText;
using tm_document::BlockRules;
using tm_document::ClipboardExchange;
using tm_document::ClipboardState;
using tm_document::SheetPage;
using tm_platform::Archive;
using tm_platform::PromptIcon;

namespace {

// The texts below are compared whole against the boxes TakeBoxes returns, so any change to the
// exchange's wording fails the tests that use them; kPayloadPrefix alone is matched only as the
// start of a message, followed by the reason.
constexpr const char* kDestinationNotValid =
    "Data destination no valid. Copy operation not possible.";
constexpr const char* kNationality =
    "Past operation is possible only between document with same nationality!\nOperation not "
    "possible!";
constexpr const char* kVersionNewer =
    "It is not possible to copy data from a document version most recently to a document "
    "version minus recently.";
constexpr const char* kNvrWithInvoice =
    "The Nvr stored into origin document is not compatible with the Nvr of destination "
    "document.\nIt will not transfert.\nIf you have a recording invoice option enable, the "
    "recording invoice buffer will be save.";
constexpr const char* kNvr =
    "The Nvr stored into origin document is not compatible with the Nvr of destination "
    "document.\nIt will not transfert.";
constexpr const char* kVerifyEuro = "Verify if the change euro value is correctly pasted.";
constexpr const char* kSourceNotValid = "Source data type not valid for this operation.";
constexpr const char* kPayloadPrefix = "The data on the clipboard cannot be pasted: ";
constexpr const char* kPasteDocument =
    "Paste the whole document from the clipboard into this document?\nIt replaces every table, "
    "the options, the receipt heading and the Nvr image of this document; its cover stays as it "
    "is.\nYes pastes, No leaves the document as it is.";
constexpr const char* kPluOnAnotherPage =
    "The clipboard holds the table of the \"Plu\" page, and another page is on show.\nPaste it "
    "into the \"Plu\" page of this document?";
constexpr const char* kNoSocietyPage =
    "The clipboard holds the table of the \"Society\" page, which this document does not "
    "have.\nNothing was pasted.";
constexpr const char* kConventionVersion =
    "Conventions can be pasted only between documents of the same version!\nOperation not "
    "possible!";

// The system clipboard, in memory; it can refuse to open, to empty or to take data.
class MemoryClipboard : public tm_document::ClipboardPort {
  public:
    // Only successful opens are counted, so ExpectClipboardClosed's opened == closed check
    // requires exactly one Close per open that succeeded, and none for an open that was refused.
    bool Open() override {
        if (failOpen) return false;
        ++opened;
        return true;
    }
    // Clearing every stored format means the map holds only what the latest successful copy wrote;
    // ASheetCopyPastesThatTableOnly relies on this when it expects a single entry after a sheet
    // copy.
    bool Empty() override {
        if (failEmpty) return false;
        data.clear();
        return true;
    }
    // Returns nullptr when refuseData is set, and the copy tests then expect the state's handle to
    // be null; otherwise it returns the address of the stored bytes, which stays valid until that
    // entry is erased or the map is cleared, because std::map does not move its nodes.
    void* SetData(const char* format, std::vector<std::uint8_t> bytes) override {
        if (refuseData) return nullptr;
        auto& stored = data[format];
        stored = std::move(bytes);
        return &stored;
    }
    // Hands back a copy of the stored bytes, so the exchange reading them cannot alter what a test
    // inspects later; a format that is absent gives nullopt, which the "missing" cases produce by
    // clearing the whole map.
    std::optional<std::vector<std::uint8_t>> GetData(const char* format) override {
        auto it = data.find(format);
        if (it == data.end()) return std::nullopt;
        return it->second;
    }
    // Close only counts; every test expects it after a failed Empty or SetData just as after a
    // success, since closes are compared with successful opens.
    void Close() override { ++closed; }

    // Keyed by format name, for example "Total Doc" or "Plu"; tests spoil a payload by editing its
    // vector in place between the copy and the paste.
    std::map<std::string, std::vector<std::uint8_t>> data;
    // Each flag makes one step of a copy fail: failOpen refuses Open, failEmpty refuses Empty, and
    // refuseData makes SetData return nullptr; ACopyTheClipboardDoesNotTakeIsNoCopy sets one at a
    // time.
    bool failOpen = false;
    bool failEmpty = false;
    bool refuseData = false;
    int opened = 0;
    int closed = 0;
};

// The document's sheet: the active page, and what was asked of it.
class RecordingSheet : public tm_document::ClipboardSheet {
  public:
    // Reports whatever the test last assigned to page, or the page ShowPage last moved to.
    SheetPage ActivePage() const override { return page; }
    // Each save runs pendingEdit once, if set; the whole-copy test expects the edit it makes to
    // reach the payload, which only holds if the exchange saves the page before it writes the
    // document.
    void SaveActivePage() override {
        ++saves;
        if (pendingEdit) pendingEdit();
    }
    // Tests expect one view after a paste that changed the document and none after one that was
    // refused or declined.
    void ViewActivePage() override { ++views; }
    // Only Plu and Societa get titles of their own, the two that kPluOnAnotherPage and
    // kNoSocietyPage name; every other page reads "Other".
    std::string PageTitle(SheetPage p) const override {
        return p == SheetPage::Plu ? "Plu" : p == SheetPage::Societa ? "Society" : "Other";
    }
    // A page exists unless the test listed it in missing, so by default the sheet has every page.
    bool HasPage(SheetPage p) const override { return missing.count(p) == 0; }
    // When refusesToLeave is set the page stays as it was and false is returned; the paste into
    // another page's table must then give up without pasting.
    bool ShowPage(SheetPage p) override {
        if (refusesToLeave) return false;
        page = p;
        return true;
    }

    // Reparti is the page on show unless a test sets another, so a sheet copy with no page chosen
    // copies the departments.
    SheetPage page = SheetPage::Reparti;
    std::function<void()> pendingEdit;  // what the page's controls hold and the document not
    int saves = 0;
    int views = 0;
    std::set<SheetPage> missing;  // the pages the document's sheet does not show
    bool refusesToLeave = false;  // the page on show holds a value it cannot take
};

template <std::size_t N>
void SetText(unsigned char (&field)[N], const std::string& text) {
    // N is the size of the field's array, passed to CstrCpy as its limit.
    CConversioni::CstrCpy(field, text, static_cast<int>(N));
}

// Every table, the cover texts, the options and the blocks marked with tag, so that two
// documents made alike differ everywhere.
void Mark(CTillmateDoc& doc, const std::string& tag) {
    // One counter runs across every table, so each text in the document is distinct: with tag
    // "Src" the VAT rows read "Src1", "Src2", and the department rows carry on from where the VAT
    // rows stopped.
    int n = 0;
    const auto text = [&tag, &n] { return tag + std::to_string(++n); };
    for (auto& r : doc.m_pAliquoteIva) SetText(r.description, text());
    // The comma operator runs both assignments for each record; vat2 and department are fixed
    // values, the same in every marked document, so only the descriptions tell source from
    // destination there.
    for (auto& r : doc.m_pReparti) SetText(r.description1, text()), r.vat2 = 3;
    for (auto& r : doc.m_pPlu) SetText(r.description, text()), r.department = 7;
    for (auto& r : doc.m_pOperatori) SetText(r.name, text());
    // Evaluated left to right, text() first raises n, so the balance is the negated number in the
    // name just given: a client named "Src12" gets balance -12.
    for (auto& r : doc.m_pClienti) SetText(r.companyHead, text()), r.balance = -n;
    for (auto& r : doc.m_pSocieta) SetText(r.societyHead, text());
    for (auto& r : doc.m_pModificatori) SetText(r.description, text());
    // A value of at least 1 and a society of 1 are set so that the older-copy test can see them
    // turned into 0 and 255 when the source's layout lacks those fields.
    for (auto& r : doc.m_pConvenzioni) {
        SetText(r.description, text());
        r.value = n;
        r.society = 1;
    }
    // At most five characters are kept: "Destination" becomes "Desti" while "Src" stays whole,
    // which is the "Src" the older-copy test reads back as the password.
    SetText(doc.m_Opzioni.password, tag.substr(0, 5));
    // These two depend only on the tag's length: "Src" gives 33 and 3, "Destination" gives 121 and
    // 11, so the older-copy test can tell which document a value came from.
    doc.m_Opzioni.dimModulo.slipBeatLength = static_cast<std::uint16_t>(tag.size() * 11);
    doc.m_Opzioni.printProgressiveGross = static_cast<unsigned char>(tag.size());
    SetText(doc.m_Opzioni.scrolledMessage, tag + " scrolls");
    for (auto& line : doc.m_Intestazione.lines) SetText(line, text());
    // The low bits grow with the tag's length while the top byte is 2: for "Src", 2 << 24 | 1003
    // gives 33555435.
    doc.m_CambioEuro.exchange = static_cast<std::int32_t>(2 << 24 | (1000 + tag.size()));
    SetText(doc.m_TiketDay.parcelling, tag.substr(0, 5));
    // Only a document whose register has a buffer is marked: 64 bytes of the tag's first letter
    // and a counter equal to that letter's code, 83 for 'S'.
    if (doc.m_RegFatture.HasBuffer()) {
        std::memset(doc.m_RegFatture.GetBuffer().data(), tag[0], 64);
        doc.m_RegFatture.SetCounter(static_cast<std::uint16_t>(tag[0]));
    }
    // The note and the creation date are cover fields; marking them with the tag lets tests see
    // that a paste left the destination's cover as it was.
    doc.m_strNota = tag + " note";
    doc.m_strDataCreazione = tag + " created";
}

// The cover of a document: who it is, which no copy or paste changes.
std::vector<std::string> CoverOf(const CTillmateDoc& doc) {
    // Tests compare this whole vector, so a field added here is checked by every cover assertion
    // at once.
    return {doc.m_strCopNazionalita,
            doc.m_strCopFile,
            doc.m_strDataCreazione,
            doc.m_strOraCreazione,
            doc.m_strDataSalvataggio,
            doc.m_strOraSalvataggio,
            doc.m_strNota};
}

// Everything a paste may change, as bytes, written without touching the document; with the
// cover unless told.
std::vector<std::uint8_t> Snapshot(CTillmateDoc& doc, bool withCover = true) {
    // Writes into a fresh storing archive rather than through the document's save, so taking a
    // snapshot stamps no save time and leaves the modified flag alone.
    Archive ar = Archive::ForStoring();
    // One fixed rule set is used for every document, so snapshots of documents of different
    // versions are written alike and can be compared byte for byte.
    const BlockRules every{22, true};
    ar.WriteString(doc.m_strNazionalita);
    ar.WriteString(doc.m_strVersione);
    // Whole-paste tests pass false, since the destination's cover must differ from the source's
    // while everything else matches.
    if (withCover) {
        for (const std::string& text : CoverOf(doc)) ar.WriteString(text);
    }
    ar.WriteI32(doc.m_nCodNazionalita);
    ar.WriteI32(doc.m_bNvrPresente);
    tm_document::WriteAliquoteIva(ar, doc.m_pAliquoteIva, every);
    tm_document::WriteReparti(ar, doc.m_pReparti, every);
    tm_document::WritePlu(ar, doc.m_pPlu, every);
    tm_document::WriteOperatori(ar, doc.m_pOperatori, every);
    tm_document::WriteClienti(ar, doc.m_pClienti, every);
    tm_document::WriteSocieta(ar, doc.m_pSocieta, every);
    tm_document::WriteModificatori(ar, doc.m_pModificatori, every);
    tm_document::WriteConvenzioni(ar, doc.m_pConvenzioni, every);
    // Writes a raw byte vector; the option, heading and TiketDay structs go in whole as their
    // object bytes through AsBytes.
    const auto bytes = [&ar](const std::vector<std::uint8_t>& b) {
        ar.WriteBytes(b.data(), b.size());
    };
    bytes(AsBytes(doc.m_Opzioni));
    bytes(AsBytes(doc.m_Intestazione));
    bytes(AsBytes(doc.m_TiketDay));
    ar.WriteU8(doc.m_CambioEuro.euroFlag);
    ar.WriteI32(doc.m_CambioEuro.exchange);
    // The register's counter and buffer are part of the snapshot, so a paste that keeps or
    // replaces the invoice recordings shows in the comparison.
    ar.WriteU16(doc.m_RegFatture.GetCounter());
    bytes(doc.m_RegFatture.GetBuffer());
    // The image's bytes and the index's raw size close the snapshot, so a paste that drops or
    // brings an Nvr image changes it.
    ar.WriteBytes(doc.m_CopiaNvr.GetpBuf(), doc.m_CopiaNvr.GetSize());
    ar.WriteI32(doc.m_GestIndNvr.GetRawSize());
    return ar.Bytes();
}

template <typename Rec>
std::vector<std::vector<std::uint8_t>> Records(const std::vector<Rec>& table) {
    std::vector<std::vector<std::uint8_t>> out;
    for (const Rec& rec : table) out.push_back(AsBytes(rec));
    return out;
}

// Every Side made in one test shares the fixture's state and clipboard, so a copy made through one
// document's exchange is what another document's exchange pastes.
class ClipboardExchangeTest : public DocFixture {
  protected:
    // One document with its sheet and its exchange.
    struct Side {
        std::unique_ptr<CTillmateDoc> doc;
        RecordingSheet sheet;
        std::unique_ptr<ClipboardExchange> exchange;
        // Lets a test write (*side)->CopiaDocumento() to reach the exchange.
        ClipboardExchange* operator->() { return exchange.get(); }
    };

    std::unique_ptr<Side> Make(const std::string& nationality, const std::string& version,
                               const std::string& tag) {
        auto side = std::make_unique<Side>();
        // NewDoc can return null; Make then returns null too, and every test asserts its sides
        // before using them.
        side->doc = NewDoc(nationality);
        if (side->doc == nullptr) return nullptr;
        // The version is overwritten after the document is made and before Mark; the older-copy
        // test reads the source's Rules() afterwards to decide what the paste may bring.
        side->doc->m_strVersione = version;
        Mark(*side->doc, tag);
        // The exchange gets the shared state and clipboard, this side's own sheet, and the address
        // of view, which TakeBoxes expects as the owner of every box.
        side->exchange =
            std::make_unique<ClipboardExchange>(*side->doc, state, clipboard, side->sheet, &view);
        return side;
    }

    // An image and index of the document's geometry, filled with tag's letter.
    void GiveImage(CTillmateDoc& doc, char fill) {
        CTillmateDocData& data = doc.Data();
        // Builds the index and an image sized to the document's layout before the buffer below is
        // filled.
        doctest::LoadIndexAndImage(data, doctest::FullLayout(data, 40), install.AppDir());
        unsigned char* image = data.m_CopiaNvr.GetpBuf();
        // Bytes 0, 13, 26 and every 13th after them are 0 and the rest hold the fill letter, for
        // example byte 1 is 'S' in the source; the images of two documents thus differ at every
        // other byte.
        for (unsigned i = 0; i < data.m_CopiaNvr.GetSize(); ++i) {
            image[i] = static_cast<unsigned char>(i % 13 == 0 ? 0 : fill);
        }
        // The image is marked present before the messages are loaded from it, and each load is
        // required to return 1.
        data.m_bNvrPresente = 1;
        ASSERT_EQ(data.LoadMessaggiFromNvr(), 1);
        // The register's recordings are those of its image.
        if (doc.Rules().RegFattureInImage()) {
            ASSERT_EQ(data.LoadRegFattureFromNvr(), 1);
        }
    }

    // Copies the buffer, so the copy can be compared after the document's own buffer is changed or
    // replaced.
    std::vector<std::uint8_t> Image(CTillmateDoc& doc) {
        return std::vector<std::uint8_t>(doc.m_CopiaNvr.GetpBuf(),
                                         doc.m_CopiaNvr.GetpBuf() + doc.m_CopiaNvr.GetSize());
    }

    // The texts of the boxes since the last call, with their icons.
    std::vector<std::pair<std::string, PromptIcon>> TakeBoxes() {
        // Assertion reports are skipped; every other box must carry the caption "Tillmate" and the
        // view as its owner, so each test checks both through this helper.
        std::vector<std::pair<std::string, PromptIcon>> boxes;
        for (const auto& entry : prompt.Entries()) {
            if (entry.isAssertionReport) continue;
            EXPECT_EQ(entry.request.caption, "Tillmate");
            EXPECT_EQ(entry.request.owner, &view);
            boxes.emplace_back(entry.request.text, entry.request.icon);
        }
        // Clearing here means each call returns only the boxes shown since the previous call or
        // since the last prompt.Clear.
        prompt.Clear();
        return boxes;
    }

    // Equal counts mean the exchange closed the clipboard once for each open that succeeded,
    // whichever way it returned.
    void ExpectClipboardClosed() { EXPECT_EQ(clipboard.opened, clipboard.closed); }

    ClipboardState state;
    MemoryClipboard clipboard;
    // Only its address is used, as the owner of the boxes.
    int view = 0;  // stands for the view's window
};

using BoxList = std::vector<std::pair<std::string, PromptIcon>>;

// ---------------------------------------------------------------- whole document

TEST_F(ClipboardExchangeTest, AWholeCopyPastesEverythingIntoADocumentOfTheSameVersion) {
    auto source = Make("ITALY", "2.2", "Src");
    auto target = Make("ITALY", "2.2", "Dst");
    ASSERT_TRUE(source && target);
    GiveImage(*source->doc, 'S');
    GiveImage(*target->doc, 'T');
    // The source's cover gets a file name and a save date of its own, so the payload's cover can
    // be seen to be written afresh rather than taken from the document.
    source->doc->m_strCopFile = "/home/user/shop.kxn";
    source->doc->m_strDataSalvataggio = "01-02-24";
    target->doc->m_strCopFile = "/home/user/bar.kxn";
    const std::vector<std::string> sourceCover = CoverOf(*source->doc);
    const std::vector<std::string> targetCover = CoverOf(*target->doc);
    // The PLU page holds an edit its document has not had yet.
    source->sheet.page = SheetPage::Plu;
    // Captures source by reference and writes into the fifth PLU; it runs only when the exchange
    // saves the active page.
    source->sheet.pendingEdit = [&] { SetText(source->doc->m_pPlu[4].description, "Edited"); };

    ASSERT_EQ((*source)->CopiaDocumento(), 1);
    EXPECT_EQ(source->sheet.saves, 1);
    // A whole copy leaves type 30 in the state, where a sheet copy leaves 20, together with the
    // source's version and nationality, against which pastes are refused.
    EXPECT_EQ(state.m_nTipoAppunti, 30);
    EXPECT_EQ(state.m_strVersioneAppunti, "2.2");
    EXPECT_EQ(state.m_strNazionalitaAppunti, "ITALY");
    EXPECT_NE(state.m_hAppunti, nullptr);
    ASSERT_EQ(clipboard.data.count("Total Doc"), 1u);
    const std::vector<std::uint8_t>& payload = clipboard.data["Total Doc"];
    // The walk over the payload must end exactly at its last byte, so nothing follows the
    // document.
    EXPECT_EQ(doctest::KxnWalk(payload, true).End(), payload.size());
    // The payload's cover is written as a save writes it (no file name, the save stamped
    // now); the document was not saved, and its cover says so still.
    const doctest::KxnWalk walk(payload, true);
    // The first byte of a field's item is skipped and the text runs to offset + size.
    const auto payloadText = [&payload, &walk](const char* field) {
        const doctest::Item& item = walk.At(field);
        return std::string(payload.begin() + static_cast<long>(item.offset) + 1,
                           payload.begin() + static_cast<long>(item.offset + item.size));
    };
    EXPECT_EQ(payloadText("coverFile"), "");
    // "05-03-24" is not the "01-02-24" set on the source's cover, so the payload's save date was
    // stamped rather than copied.
    EXPECT_EQ(payloadText("saveDate"), "05-03-24");
    EXPECT_EQ(payloadText("saveTime"), "14:07");
    EXPECT_EQ(CoverOf(*source->doc), sourceCover);

    // Clienti is on show in the destination, which shows the whole paste does not depend on the
    // page on show.
    target->sheet.page = SheetPage::Clienti;
    ASSERT_TRUE((*target)->CanIncollaDocumento());
    ASSERT_EQ((*target)->IncollaDocumento(), 1);
    // Exactly one question and no warning, since both documents are of version 2.2.
    EXPECT_EQ(TakeBoxes(), (BoxList{{kPasteDocument, PromptIcon::Question}}));
    EXPECT_EQ(Snapshot(*target->doc, false), Snapshot(*source->doc, false));
    EXPECT_EQ(CoverOf(*target->doc), targetCover);
    EXPECT_EQ(FieldText(target->doc->m_pPlu[4].description), "Edited");
    EXPECT_EQ(Image(*target->doc), Image(*source->doc));
    // An offset looked up in both indexes must agree, so the index came along with the image.
    EXPECT_EQ(target->doc->m_GestIndNvr.GetImageOffset(20000),
              source->doc->m_GestIndNvr.GetImageOffset(20000));
    EXPECT_TRUE(target->doc->IsModified());
    EXPECT_EQ(target->sheet.views, 1);
    ExpectClipboardClosed();

    // Pasting leaves the state: the same copy goes into a third document.
    auto third = Make("italy", "2.2", "Third");
    ASSERT_TRUE(third);
    EXPECT_EQ((*third)->IncollaDocumento(), 1);
    EXPECT_EQ(FieldText(third->doc->m_pPlu[4].description), "Edited");
}

TEST_F(ClipboardExchangeTest, AWholeCopyWithoutImageDropsTheDestinationsImage) {
    // No GiveImage on the source: its copy carries no image, and the destination's image flag must
    // end at 0.
    auto source = Make("ITALY", "2.2", "Src");
    auto target = Make("ITALY", "2.2", "Dst");
    ASSERT_TRUE(source && target);
    GiveImage(*target->doc, 'T');
    ASSERT_EQ((*source)->CopiaDocumento(), 1);
    ASSERT_EQ((*target)->IncollaDocumento(), 1);
    EXPECT_EQ(target->doc->m_bNvrPresente, 0);
    EXPECT_EQ(Snapshot(*target->doc, false), Snapshot(*source->doc, false));
}

// An older copy: its records come in under its own layout, the destination keeps its version,
// its image stays out of use, and what the older layout lacks stays the destination's.
TEST_F(ClipboardExchangeTest, AnOlderCopyComesWithoutItsImageAndWithTheWarnings) {
    // warnings are the boxes expected after the question; exchangeConverted marks the pre-2.0
    // source whose exchange is converted on the way in.
    struct Case {
        const char* nationality;
        const char* from;
        const char* to;
        BoxList warnings;
        bool exchangeConverted;
    };
    const Case cases[] = {
        {"ITALY", "2.1", "2.2", {{kNvrWithInvoice, PromptIcon::Warning}}, false},
        {"ITALY", "2.0", "2.1", {{kNvrWithInvoice, PromptIcon::Warning}}, false},
        {"ENGLISH",
         "1.5",
         "2.1",
         {{kNvr, PromptIcon::Warning}, {kVerifyEuro, PromptIcon::Warning}},
         true},
        {"ITALY", "1.0", "2.2", {{kNvr, PromptIcon::Warning}}, false},
        {"ESPANA", "2.0", "2.1", {{kNvr, PromptIcon::Warning}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.nationality) + " " + c.from + " -> " + c.to);
        auto source = Make(c.nationality, c.from, "Src");
        auto target = Make(c.nationality, c.to, "Destination");
        ASSERT_TRUE(source && target);
        GiveImage(*target->doc, 'T');
        // The source layout's rules, which decide below which destination fields the paste keeps.
        const BlockRules from = source->doc->Rules();
        // Before 2.0 the exchange is an integer with three implied decimals.
        if (c.exchangeConverted) source->doc->m_CambioEuro.exchange = 1936270;
        // before is a reference to the destination, not a copy; the values taken from it on the
        // next lines are copies made before the paste.
        const CTillmateDoc& before = *target->doc;
        const std::vector<RecSocieta> societies = before.m_pSocieta;
        const RecTiketDay tiketDay = before.m_TiketDay;
        const RecOpzioni options = before.m_Opzioni;
        const RecCambioEuro exchange = before.m_CambioEuro;
        const std::vector<unsigned char> invoices = before.m_RegFatture.GetBuffer();
        const std::vector<std::uint8_t> image = Image(*target->doc);
        const std::vector<std::string> cover = CoverOf(*target->doc);

        ASSERT_EQ((*source)->CopiaDocumento(), 1);
        ASSERT_EQ((*target)->IncollaDocumento(), 1);
        BoxList boxes{{kPasteDocument, PromptIcon::Question}};
        boxes.insert(boxes.end(), c.warnings.begin(), c.warnings.end());
        EXPECT_EQ(TakeBoxes(), boxes);

        CTillmateDoc& after = *target->doc;
        EXPECT_EQ(after.m_strVersione, c.to);
        // The image flag is cleared while the image's bytes stay those of the destination.
        EXPECT_EQ(after.m_bNvrPresente, 0);
        EXPECT_EQ(Image(after), image);
        EXPECT_EQ(CoverOf(after), cover);
        EXPECT_EQ(after.m_strNota, "Destination note");
        EXPECT_EQ(Records(after.m_pPlu), Records(source->doc->m_pPlu));
        EXPECT_EQ(Records(after.m_pClienti), Records(source->doc->m_pClienti));
        // Mark cut "Src" to five characters, which leaves it whole.
        EXPECT_EQ(FieldText(after.m_Opzioni.password), "Src");
        EXPECT_EQ(FieldText(after.m_Intestazione.lines[0]),
                  FieldText(source->doc->m_Intestazione.lines[0]));
        if (!from.SocietaTiketDay()) {
            EXPECT_EQ(Records(after.m_pSocieta), Records(societies));
            EXPECT_EQ(AsBytes(after.m_TiketDay), AsBytes(tiketDay));
        }
        if (!from.ScrolledMessage()) {
            EXPECT_EQ(FieldText(after.m_Opzioni.scrolledMessage),
                      FieldText(options.scrolledMessage));
        }
        // printProgressiveGross is 3 in the source and 11 in the destination, so either outcome is
        // told apart.
        EXPECT_EQ(after.m_Opzioni.printProgressiveGross,
                  from.OptionBytes86_87() ? source->doc->m_Opzioni.printProgressiveGross
                                          : options.printProgressiveGross);
        if (!from.FormSlip()) {
            EXPECT_EQ(after.m_Opzioni.dimModulo.slipBeatLength, options.dimModulo.slipBeatLength);
        }
        // The payload carries the recordings from 2.0 of group A, where a file waits for 2.2.
        EXPECT_TRUE(
            after.m_RegFatture.GetBuffer() ==
            (from.RegFattureClipboard() ? source->doc->m_RegFatture.GetBuffer() : invoices));
        for (const RecConvenzione& rec : after.m_pConvenzioni) {
            if (!from.ConventionValue()) {
                EXPECT_EQ(rec.value, 0);
            }
            if (!from.ConventionSociety()) {
                EXPECT_EQ(rec.society, 255);
            }
        }
        if (c.exchangeConverted) {
            EXPECT_EQ(after.m_CambioEuro.exchange, 3 << 24 | 1936270);  // "1936.270"
        } else if (from.CambioEuro()) {
            EXPECT_EQ(after.m_CambioEuro.exchange, source->doc->m_CambioEuro.exchange);
        } else {
            EXPECT_EQ(after.m_CambioEuro.exchange, exchange.exchange);
        }
        ExpectClipboardClosed();
    }
}

// The paste overwrites every table: it asks first, and No leaves the document as it was.
TEST_F(ClipboardExchangeTest, AWholePasteAnsweredNoChangesNothing) {
    // Both a source of the same version and an older one get the question first.
    for (const char* fromVersion : {"2.2", "2.1"}) {
        SCOPED_TRACE(fromVersion);
        auto source = Make("ITALY", fromVersion, "Src");
        auto target = Make("ITALY", "2.2", "Dst");
        ASSERT_TRUE(source && target);
        GiveImage(*target->doc, 'T');
        ASSERT_EQ((*source)->CopiaDocumento(), 1);
        const std::vector<std::uint8_t> before = Snapshot(*target->doc);
        const std::vector<std::uint8_t> image = Image(*target->doc);

        // The queued No answers the question, and the paste returns 0.
        prompt.QueueAnswer(tm_platform::PromptAnswer::No);
        EXPECT_EQ((*target)->IncollaDocumento(), 0);
        EXPECT_EQ(TakeBoxes(), (BoxList{{kPasteDocument, PromptIcon::Question}}));
        EXPECT_EQ(Snapshot(*target->doc), before);
        EXPECT_EQ(Image(*target->doc), image);
        // The destination's image stays in use, unlike after a paste answered Yes from an older
        // source.
        EXPECT_EQ(target->doc->m_bNvrPresente, 1);
        EXPECT_FALSE(target->doc->IsModified());
        EXPECT_EQ(target->sheet.views, 0);
        ExpectClipboardClosed();
        // The copy is still there for a later Yes.
        EXPECT_TRUE((*target)->CanIncollaDocumento());
    }
}

TEST_F(ClipboardExchangeTest, WholePastesThatTheRulesRefuseChangeNothing) {
    struct Case {
        const char* name;
        const char* fromNationality;
        const char* fromVersion;
        const char* toNationality;
        const char* toVersion;
        bool sheetCopy;
        const char* message;
    };
    const Case cases[] = {
        {"after a sheet copy", "ITALY", "2.2", "ITALY", "2.2", true, kDestinationNotValid},
        {"ITALY into ENGLISH", "ITALY", "2.1", "ENGLISH", "2.1", false, kNationality},
        {"ENGLISH into SWEDISH", "ENGLISH", "2.1", "SWEDISH", "2.1", false, kNationality},
        {"a newer version", "ITALY", "2.2", "ITALY", "2.1", false, kVersionNewer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = Make(c.fromNationality, c.fromVersion, "Src");
        auto target = Make(c.toNationality, c.toVersion, "Dst");
        ASSERT_TRUE(source && target);
        // sheetCopy puts a sheet copy on the clipboard, which a whole paste must refuse as an
        // invalid destination.
        ASSERT_EQ(c.sheetCopy ? (*source)->CopiaFoglio() : (*source)->CopiaDocumento(), 1);
        const std::vector<std::uint8_t> before = Snapshot(*target->doc);
        EXPECT_EQ((*target)->IncollaDocumento(), 0);
        EXPECT_EQ(TakeBoxes(), (BoxList{{c.message, PromptIcon::Error}}));
        EXPECT_EQ(Snapshot(*target->doc), before);
        EXPECT_FALSE(target->doc->IsModified());
        ExpectClipboardClosed();
    }
}

// A payload that is not what the program's last copy wrote is refused with its reason.
TEST_F(ClipboardExchangeTest, MalformedWholePayloadsAreRefusedAndChangeNothing) {
    using Bytes = std::vector<std::uint8_t>;
    // A null spoil removes every payload from the clipboard instead of changing one.
    struct Case {
        const char* name;
        std::function<void(Bytes&)> spoil;
        const char* reason;  // part of the message
    };
    const Case cases[] = {
        {"missing", nullptr, "no longer holds the data of the last copy"},
        {"empty", [](Bytes& b) { b.clear(); }, "in the cover"},
        {"cut short", [](Bytes& b) { b.resize(b.size() / 2); }, ""},
        {"cut in the cover", [](Bytes& b) { b.resize(9); }, ""},
        {"another nationality",
         [](Bytes& b) {
             // Splice replaces the bytes of the item KxnWalk finds under the field's name with new
             // bytes.
             b = doctest::Splice(b, doctest::KxnWalk(b, true).At("nationality"),
                                 doctest::ShortText("ENGLISH"));
         },
         "no longer holds the data of the last copy"},
        {"another version",
         [](Bytes& b) {
             b = doctest::Splice(b, doctest::KxnWalk(b, true).At("version"),
                                 doctest::ShortText("2.0"));
         },
         "no longer holds the data of the last copy"},
        {"a negative PLU count",
         [](Bytes& b) {
             // -1 is written as a four-byte little-endian count in the PLU count's place.
             b = doctest::Splice(b, doctest::KxnWalk(b, true).At("PLU.count"), doctest::LE32(-1));
         },
         "negative count"},
        {"a text longer than its field",
         [](Bytes& b) {
             b = doctest::Splice(b, doctest::KxnWalk(b, true).At("VAT[0].rate"),
                                 doctest::ShortText("123456789"));
         },
         "longer than its field"},
    };
    // Every case runs with a source of the same version and with an older one.
    for (const char* fromVersion : {"2.2", "2.1"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(fromVersion) + ": " + c.name);
            auto source = Make("ITALY", fromVersion, "Src");
            auto target = Make("ITALY", "2.2", "Dst");
            ASSERT_TRUE(source && target);
            GiveImage(*target->doc, 'T');
            ASSERT_EQ((*source)->CopiaDocumento(), 1);
            if (c.spoil)
                c.spoil(clipboard.data["Total Doc"]);
            else
                clipboard.data.clear();
            // Drops any box the copy left, so only the paste's boxes are checked.
            prompt.Clear();
            const std::vector<std::uint8_t> before = Snapshot(*target->doc);

            EXPECT_EQ((*target)->IncollaDocumento(), 0);
            // A payload whose cover reads well is asked about first; its body fails later.
            BoxList boxes = TakeBoxes();
            if (!boxes.empty() && boxes.front().first == kPasteDocument) boxes.erase(boxes.begin());
            // After the question is removed exactly one box must remain, and it must begin with
            // kPayloadPrefix.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].first.rfind(kPayloadPrefix, 0), 0u) << boxes[0].first;
            EXPECT_NE(boxes[0].first.find(c.reason), std::string::npos) << boxes[0].first;
            EXPECT_EQ(boxes[0].second, PromptIcon::Error);
            EXPECT_EQ(Snapshot(*target->doc), before);
            // The image flag stays 1: a refused payload leaves the image in use.
            EXPECT_EQ(target->doc->m_bNvrPresente, 1);
            EXPECT_FALSE(target->doc->IsModified());
            ExpectClipboardClosed();
        }
    }
}

TEST_F(ClipboardExchangeTest, ACopyTheClipboardDoesNotTakeIsNoCopy) {
    struct Case {
        const char* name;
        // Each case fails the copy at one step: open, empty or data.
        bool failOpen, failEmpty, refuseData;
    };
    const Case cases[] = {
        {"open", true, false, false},
        {"empty", false, true, false},
        {"data", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = Make("ITALY", "2.2", "Src");
        ASSERT_TRUE(source);
        source->sheet.page = SheetPage::Plu;
        // Each pass first makes a good copy of one kind, then a failing copy of the other; the
        // state must then read type 0 with a null handle, so a failed copy also withdraws the copy
        // made before it.
        for (bool sheet : {false, true}) {
            // All flags are cleared before the good copy, since the previous pass left one set.
            clipboard.failOpen = clipboard.failEmpty = clipboard.refuseData = false;
            ASSERT_EQ(sheet ? (*source)->CopiaDocumento() : (*source)->CopiaFoglio(), 1);
            clipboard.failOpen = c.failOpen;
            clipboard.failEmpty = c.failEmpty;
            clipboard.refuseData = c.refuseData;
            EXPECT_EQ(sheet ? (*source)->CopiaFoglio() : (*source)->CopiaDocumento(), 0);
            EXPECT_EQ(state.m_nTipoAppunti, 0);
            EXPECT_EQ(state.m_hAppunti, nullptr);
            EXPECT_FALSE((*source)->CanIncollaDocumento());
            EXPECT_FALSE((*source)->CanIncollaFoglio());
            ExpectClipboardClosed();
        }
    }
    // None of these failures shows a box.
    EXPECT_EQ(TakeBoxes(), BoxList{});
}

// ---------------------------------------------------------------- one sheet

TEST_F(ClipboardExchangeTest, ASheetCopyPastesThatTableOnly) {
    // code is the value the state must record for the page, and format the name its table is
    // stored under.
    struct Case {
        SheetPage page;
        int code;
        const char* format;
        std::function<std::vector<std::vector<std::uint8_t>>(CTillmateDoc&)> table;
    };
    const Case cases[] = {
        {SheetPage::AliquoteIva, 10, "Aliquote IVA",
         [](CTillmateDoc& d) { return Records(d.m_pAliquoteIva); }},
        {SheetPage::Reparti, 20, "Reparti", [](CTillmateDoc& d) { return Records(d.m_pReparti); }},
        {SheetPage::Plu, 30, "Plu", [](CTillmateDoc& d) { return Records(d.m_pPlu); }},
        {SheetPage::Operatori, 40, "Operatori",
         [](CTillmateDoc& d) { return Records(d.m_pOperatori); }},
        {SheetPage::Clienti, 50, "Clienti", [](CTillmateDoc& d) { return Records(d.m_pClienti); }},
        {SheetPage::Modificatori, 60, "Modificatori",
         [](CTillmateDoc& d) { return Records(d.m_pModificatori); }},
        {SheetPage::Convenzioni, 70, "Convenzioni",
         [](CTillmateDoc& d) { return Records(d.m_pConvenzioni); }},
        {SheetPage::Societa, 110, "Societa", [](CTillmateDoc& d) { return Records(d.m_pSocieta); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        auto source = Make("ITALY", "2.2", "Src");
        auto target = Make("ITALY", "2.2", "Dst");
        ASSERT_TRUE(source && target);
        source->sheet.page = target->sheet.page = c.page;
        ASSERT_TRUE((*source)->CanCopiaFoglio());

        ASSERT_EQ((*source)->CopiaFoglio(), 1);
        EXPECT_EQ(source->sheet.saves, 1);
        // A sheet copy leaves type 20 and the page's code, for example 30 for Plu.
        EXPECT_EQ(state.m_nTipoAppunti, 20);
        EXPECT_EQ(state.m_nCodiceFoglioAppunti, c.code);
        EXPECT_EQ(state.m_strNazionalitaAppunti, "ITALY");
        // The clipboard was emptied first, so only this sheet's format is there.
        ASSERT_EQ(clipboard.data.size(), 1u);
        ASSERT_EQ(clipboard.data.count(c.format), 1u);
        EXPECT_FALSE((*target)->CanIncollaDocumento());
        ASSERT_TRUE((*target)->CanIncollaFoglio());

        // Only the table changes: put it back, and the document is as it was.
        const std::vector<std::uint8_t> before = Snapshot(*target->doc);
        const auto original = c.table(*target->doc);
        ASSERT_EQ((*target)->IncollaFoglio(), 1);
        EXPECT_EQ(TakeBoxes(), BoxList{});
        EXPECT_EQ(c.table(*target->doc), c.table(*source->doc));
        EXPECT_NE(c.table(*target->doc), original);
        EXPECT_EQ(target->sheet.views, 1);
        EXPECT_TRUE(target->doc->IsModified());
        ExpectClipboardClosed();

        std::swap(source->sheet.page, target->sheet.page);
        // A fresh document marked "Dst" holds the destination's original table; copying it and
        // pasting it back must restore the snapshot, so the paste changed that table and nothing
        // else.
        auto back = Make("ITALY", "2.2", "Dst");
        ASSERT_TRUE(back);
        back->sheet.page = c.page;
        ASSERT_EQ((*back)->CopiaFoglio(), 1);
        ASSERT_EQ((*target)->IncollaFoglio(), 1);
        EXPECT_EQ(Snapshot(*target->doc), before);
    }
}

TEST_F(ClipboardExchangeTest, ThePagesWithoutACodeAreNoSource) {
    // The flag is what CanCopiaFoglio offers; on each of these pages CopiaFoglio still refuses
    // with kSourceNotValid.
    const std::pair<SheetPage, bool> pages[] = {
        {SheetPage::Copertina, false}, {SheetPage::OpzioniB, true}, {SheetPage::DimModulo, true},
        {SheetPage::Messaggi, true},   {SheetPage::None, false},
    };
    for (const auto& [page, offered] : pages) {
        SCOPED_TRACE(static_cast<int>(page));
        auto source = Make("ITALY", "2.2", "Src");
        ASSERT_TRUE(source);
        source->sheet.page = page;
        EXPECT_EQ((*source)->CanCopiaFoglio(), offered);
        EXPECT_EQ((*source)->CopiaFoglio(), 0);
        EXPECT_EQ(TakeBoxes(), (BoxList{{kSourceNotValid, PromptIcon::Error}}));
        EXPECT_EQ(state.m_nTipoAppunti, 0);
        // No save was made: the refusal comes before the page is saved.
        EXPECT_EQ(source->sheet.saves, 0);
        EXPECT_EQ(clipboard.opened, clipboard.closed);
    }
    // The pages with a code but no format are not offered; they write nothing.
    for (SheetPage page : {SheetPage::Opzioni, SheetPage::Intestazione, SheetPage::CambioEuro,
                           SheetPage::TiketDay}) {
        // Opzioni, Intestazione, CambioEuro and TiketDay have codes 80, 90, 100 and 120 but no
        // format, so no sheet copy is offered on them.
        auto source = Make("ITALY", "2.2", "Src");
        ASSERT_TRUE(source);
        source->sheet.page = page;
        EXPECT_FALSE((*source)->CanCopiaFoglio());
    }
}

TEST_F(ClipboardExchangeTest, SheetPastesThatTheRulesRefuseChangeNothing) {
    struct Case {
        const char* name;
        const char* fromNationality;
        const char* fromVersion;
        const char* toNationality;
        const char* toVersion;
        SheetPage page;
        bool wholeCopy;
        BoxList boxes;
    };
    // Conventions are refused between 2.1 and 2.2 in both directions, while other tables pass
    // between those versions.
    const Case cases[] = {
        {"ITALY into ENGLISH",
         "ITALY",
         "2.1",
         "ENGLISH",
         "2.1",
         SheetPage::Plu,
         false,
         {{kNationality, PromptIcon::Error}}},
        {"after a whole copy",
         "ITALY",
         "2.2",
         "ITALY",
         "2.2",
         SheetPage::Plu,
         true,
         {{kDestinationNotValid, PromptIcon::Error}}},
        {"conventions from 2.1 into 2.2",
         "ITALY",
         "2.1",
         "ITALY",
         "2.2",
         SheetPage::Convenzioni,
         false,
         {{kConventionVersion, PromptIcon::Error}}},
        {"conventions from 2.2 into 2.1",
         "ITALY",
         "2.2",
         "ITALY",
         "2.1",
         SheetPage::Convenzioni,
         false,
         {{kConventionVersion, PromptIcon::Error}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = Make(c.fromNationality, c.fromVersion, "Src");
        auto target = Make(c.toNationality, c.toVersion, "Dst");
        ASSERT_TRUE(source && target);
        source->sheet.page = target->sheet.page = c.page;
        ASSERT_EQ(c.wholeCopy ? (*source)->CopiaDocumento() : (*source)->CopiaFoglio(), 1);
        const std::vector<std::uint8_t> before = Snapshot(*target->doc);
        // Every refusal returns 0 and leaves the page unviewed.
        EXPECT_EQ((*target)->IncollaFoglio(), 0);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(Snapshot(*target->doc), before);
        EXPECT_EQ(target->sheet.views, 0);
        ExpectClipboardClosed();
    }
}

// A sheet holding what the register cannot mean is refused with the reason, as a typed value
// is; records the paste leaves as they were are not judged.
TEST_F(ClipboardExchangeTest, SheetsOfValuesTheRegisterCannotMeanAreRefused) {
    struct Case {
        const char* name;
        SheetPage page;
        std::function<void(CTillmateDoc&)> spoil;
        std::string reason;
    };
    // Records are numbered from 1 in these messages: index 2 is "VAT rate 3", and index 4 of the
    // PLUs is "PLU 5", whose stored department 29 is reported as department 30 of 20.
    const Case cases[] = {
        {"a VAT rate of 150 %", SheetPage::AliquoteIva,
         [](CTillmateDoc& d) { SetText(d.m_pAliquoteIva[2].rate, "150"); },
         "VAT rate 3, rate: the VAT rate 150 % is outside 0 to 100 %"},
        {"a PLU in department 30 of 20", SheetPage::Plu,
         [](CTillmateDoc& d) { d.m_pPlu[4].department = 29; },
         "PLU 5, department: department 30 is not one of the document's 20 departments (0 is "
         "none)"},
        {"a PLU with a price and no description", SheetPage::Plu,
         [](CTillmateDoc& d) {
             SetText(d.m_pPlu[11].description, "");
             SetText(d.m_pPlu[11].price, "5");
         },
         "PLU 12, price: a PLU with a price needs a description"},
        {"a department with a price and no description", SheetPage::Reparti,
         [](CTillmateDoc& d) {
             SetText(d.m_pReparti[0].description1, "");
             SetText(d.m_pReparti[0].price1, "5");
         },
         "department 1, price1: a department with a price needs a description (description1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = Make("ITALY", "2.2", "Src");
        auto target = Make("ITALY", "2.2", "Dst");
        ASSERT_TRUE(source && target);
        source->sheet.page = target->sheet.page = c.page;
        // The bad value goes into the source before the copy, so the payload carries it.
        c.spoil(*source->doc);
        ASSERT_EQ((*source)->CopiaFoglio(), 1);
        const std::vector<std::uint8_t> before = Snapshot(*target->doc);
        EXPECT_EQ((*target)->IncollaFoglio(), 0);
        // The message is the prefix, the record and field, the reason, then a line saying the
        // document is unchanged.
        EXPECT_EQ(TakeBoxes(),
                  (BoxList{{kPayloadPrefix + c.reason + ".\nThe document is left as it was.",
                            PromptIcon::Error}}));
        EXPECT_EQ(Snapshot(*target->doc), before);
        ExpectClipboardClosed();
    }
    // The same records, already in the destination, go along unjudged.
    auto source = Make("ITALY", "2.2", "Src");
    auto target = Make("ITALY", "2.2", "Dst");
    ASSERT_TRUE(source && target);
    source->sheet.page = target->sheet.page = SheetPage::Plu;
    // The chained assignment gives both documents the same department, so the pasted fifth PLU
    // equals the one already there.
    source->doc->m_pPlu[4].department = target->doc->m_pPlu[4].department = 29;
    ASSERT_EQ((*source)->CopiaFoglio(), 1);
    EXPECT_EQ((*target)->IncollaFoglio(), 1);
    EXPECT_EQ(TakeBoxes(), BoxList{});
}

TEST_F(ClipboardExchangeTest, TablesOtherThanConventionsGoBetweenVersions) {
    auto source = Make("ITALY", "2.1", "Src");
    auto target = Make("ITALY", "2.2", "Dst");
    ASSERT_TRUE(source && target);
    source->sheet.page = target->sheet.page = SheetPage::Clienti;
    // A Clienti table goes from a 2.1 document into a 2.2 one, and the destination keeps its
    // version.
    ASSERT_EQ((*source)->CopiaFoglio(), 1);
    ASSERT_EQ((*target)->IncollaFoglio(), 1);
    EXPECT_EQ(Records(target->doc->m_pClienti), Records(source->doc->m_pClienti));
    EXPECT_EQ(target->doc->m_strVersione, "2.2");
}

// A table copied from one page, pasted while another page is on show: the user is asked to
// paste it into its own page, which then comes on show with the pasted records.
TEST_F(ClipboardExchangeTest, AnotherPagesTableGoesIntoItsOwnPageWhenTheUserSaysSo) {
    struct Case {
        const char* name;
        SheetPage shown;
        tm_platform::PromptAnswer answer;
        std::set<SheetPage> missing;
        bool refusesToLeave;
        BoxList boxes;
        bool pasted;
    };
    // The one question every case expects, whatever the answer.
    const BoxList question{{kPluOnAnotherPage, PromptIcon::Question}};
    const Case cases[] = {
        {"yes", SheetPage::Reparti, tm_platform::PromptAnswer::Yes, {}, false, question, true},
        {"yes on the cover",
         SheetPage::Copertina,
         tm_platform::PromptAnswer::Yes,
         {},
         false,
         question,
         true},
        {"no", SheetPage::Reparti, tm_platform::PromptAnswer::No, {}, false, question, false},
        {"the page on show keeps the focus",
         SheetPage::Reparti,
         tm_platform::PromptAnswer::Yes,
         {},
         true,
         question,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = Make("ITALY", "2.2", "Src");
        auto target = Make("ITALY", "2.2", "Dst");
        ASSERT_TRUE(source && target);
        source->sheet.page = SheetPage::Plu;
        target->sheet.page = c.shown;
        // In the refusesToLeave case the answer is Yes, yet the page on show keeps the focus, so
        // nothing is pasted.
        target->sheet.refusesToLeave = c.refusesToLeave;
        ASSERT_EQ((*source)->CopiaFoglio(), 1);
        const std::vector<std::uint8_t> before = Snapshot(*target->doc);
        const auto departments = Records(target->doc->m_pReparti);

        prompt.QueueAnswer(c.answer);
        EXPECT_EQ((*target)->IncollaFoglio(), c.pasted ? 1 : 0);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        if (c.pasted) {
            EXPECT_EQ(target->sheet.page, SheetPage::Plu);
            EXPECT_EQ(Records(target->doc->m_pPlu), Records(source->doc->m_pPlu));
            // The departments stay as they were: the table went into the Plu page only.
            EXPECT_EQ(Records(target->doc->m_pReparti), departments);
            EXPECT_EQ(target->sheet.views, 1);
            EXPECT_TRUE(target->doc->IsModified());
        } else {
            EXPECT_EQ(target->sheet.page, c.shown);
            EXPECT_EQ(Snapshot(*target->doc), before);
            EXPECT_EQ(target->sheet.views, 0);
            EXPECT_FALSE(target->doc->IsModified());
        }
        ExpectClipboardClosed();
    }
}

TEST_F(ClipboardExchangeTest, ATableWhosePageTheDocumentLacksIsRefusedWithItsReason) {
    auto source = Make("ITALY", "2.2", "Src");
    auto target = Make("ITALY", "2.1", "Dst");
    ASSERT_TRUE(source && target);
    source->sheet.page = SheetPage::Societa;
    target->sheet.page = SheetPage::Plu;
    // The destination lacks the Society page, so the Societa table is refused by name and the Plu
    // page stays on show.
    target->sheet.missing = {SheetPage::Societa, SheetPage::TiketDay};
    ASSERT_EQ((*source)->CopiaFoglio(), 1);
    const std::vector<std::uint8_t> before = Snapshot(*target->doc);
    EXPECT_EQ((*target)->IncollaFoglio(), 0);
    EXPECT_EQ(TakeBoxes(), (BoxList{{kNoSocietyPage, PromptIcon::Error}}));
    EXPECT_EQ(target->sheet.page, SheetPage::Plu);
    EXPECT_EQ(Snapshot(*target->doc), before);
    ExpectClipboardClosed();
}

TEST_F(ClipboardExchangeTest, MalformedSheetPayloadsAreRefusedAndChangeNothing) {
    using Bytes = std::vector<std::uint8_t>;
    struct Case {
        const char* name;
        std::function<void(Bytes&)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"taken by another program", nullptr, "no longer holds the data of the last copy"},
        {"empty", [](Bytes& b) { b.clear(); }, ""},
        {"cut short", [](Bytes& b) { b.resize(b.size() - 3); }, ""},
        {"with bytes after the table", [](Bytes& b) { b.push_back(0); }, "follow the end"},
        {"a negative count",
         [](Bytes& b) {
             // The payload's first four bytes are overwritten with -5 as a little-endian count.
             const Bytes count = doctest::LE32(-5);
             std::copy(count.begin(), count.end(), b.begin());
         },
         "negative count"},
        {"a count the payload cannot hold",
         [](Bytes& b) {
             // The largest positive 32-bit count, far more records than the bytes after it could
             // hold.
             const Bytes count = doctest::LE32(0x7FFFFFFF);
             std::copy(count.begin(), count.end(), b.begin());
         },
         "more than the rest"},
        {"a text longer than its field", [](Bytes& b) { b[4] = 30; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = Make("ITALY", "2.2", "Src");
        auto target = Make("ITALY", "2.2", "Dst");
        ASSERT_TRUE(source && target);
        // Every case spoils the Operatori table's payload.
        source->sheet.page = target->sheet.page = SheetPage::Operatori;
        ASSERT_EQ((*source)->CopiaFoglio(), 1);
        if (c.spoil)
            c.spoil(clipboard.data["Operatori"]);
        else
            clipboard.data.clear();
        const std::vector<std::uint8_t> before = Snapshot(*target->doc);

        EXPECT_EQ((*target)->IncollaFoglio(), 0);
        const BoxList boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].first.rfind(kPayloadPrefix, 0), 0u) << boxes[0].first;
        EXPECT_NE(boxes[0].first.find(c.reason), std::string::npos) << boxes[0].first;
        EXPECT_EQ(Snapshot(*target->doc), before);
        EXPECT_EQ(target->sheet.views, 0);
        EXPECT_FALSE(target->doc->IsModified());
        ExpectClipboardClosed();
    }
}

// ---------------------------------------------------------------- the state

TEST_F(ClipboardExchangeTest, EachCopyDecidesWhichPasteIsOffered) {
    // One document copies and pastes to itself: each copy replaces what the previous one offered,
    // so only the paste of the latest copy's kind is offered.
    auto doc = Make("ITALY", "2.2", "Doc");
    ASSERT_TRUE(doc);
    doc->sheet.page = SheetPage::Reparti;
    EXPECT_TRUE((*doc)->CanCopiaDocumento());
    EXPECT_FALSE((*doc)->CanIncollaDocumento());
    EXPECT_FALSE((*doc)->CanIncollaFoglio());

    ASSERT_EQ((*doc)->CopiaFoglio(), 1);
    EXPECT_FALSE((*doc)->CanIncollaDocumento());
    EXPECT_TRUE((*doc)->CanIncollaFoglio());

    ASSERT_EQ((*doc)->CopiaDocumento(), 1);
    EXPECT_TRUE((*doc)->CanIncollaDocumento());
    EXPECT_FALSE((*doc)->CanIncollaFoglio());

    ASSERT_EQ((*doc)->CopiaFoglio(), 1);
    EXPECT_FALSE((*doc)->CanIncollaDocumento());
    EXPECT_TRUE((*doc)->CanIncollaFoglio());
}

TEST(ClipboardFormats, TheThirteenFormatsAndTheSheetCodes) {
    // The format names are compared in order, so adding or moving a format changes this list.
    const std::vector<std::string> names(tm_document::ClipboardFormatNames().begin(),
                                         tm_document::ClipboardFormatNames().end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"Aliquote IVA", "Reparti", "Plu", "Operatori", "Clienti",
                                        "Societa", "Modificatori", "Convenzioni", "Opzioni",
                                        "Intestazioni", "Cambio", "Total Doc", "Tiket Day"}));
    // Pages with a table have codes in steps of 10 from 10 to 120; pages without one have code 0,
    // and codes without a format give nullptr.
    const std::tuple<SheetPage, int, const char*> codes[] = {
        {SheetPage::AliquoteIva, 10, "Aliquote IVA"},
        {SheetPage::Reparti, 20, "Reparti"},
        {SheetPage::Plu, 30, "Plu"},
        {SheetPage::Operatori, 40, "Operatori"},
        {SheetPage::Clienti, 50, "Clienti"},
        {SheetPage::Modificatori, 60, "Modificatori"},
        {SheetPage::Convenzioni, 70, "Convenzioni"},
        {SheetPage::Opzioni, 80, nullptr},
        {SheetPage::Intestazione, 90, nullptr},
        {SheetPage::CambioEuro, 100, nullptr},
        {SheetPage::Societa, 110, "Societa"},
        {SheetPage::TiketDay, 120, nullptr},
        {SheetPage::Copertina, 0, nullptr},
        {SheetPage::OpzioniB, 0, nullptr},
        {SheetPage::DimModulo, 0, nullptr},
        {SheetPage::Messaggi, 0, nullptr},
    };
    for (const auto& [page, code, format] : codes) {
        EXPECT_EQ(tm_document::SheetCodeOf(page), code);
        const char* actual = tm_document::SheetFormat(code);
        // A null format is turned into "none" on both sides, so a mismatch between null and a name
        // prints readably.
        EXPECT_EQ(actual == nullptr ? std::string("none") : std::string(actual),
                  format == nullptr ? std::string("none") : std::string(format));
    }
}

}  // namespace
