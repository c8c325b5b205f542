// Loading and sending the NVRAM image against the simulated register.

#include <chrono>
#include <cstring>

#include "TransferTestSupport.h"
#include "sim/NvrLayout.h"
#include "transfer/NvrTransfer.h"
#include "transfer/ReleaseVersion.h"

namespace transfertest {
namespace {

using namespace std::chrono_literals;
using tm_platform::PromptAnswer;
using tm_platform::PromptButtons;
using tm_platform::PromptIcon;

// The start of the load question, matched as a prefix where the question may or may not carry its
// expected duration line.
const std::string kLoadAsk = "Load NVRam operation is will to begin. Do you want to continue?";
// The question of a document without an image yet, which expects an image of the usual size.
const std::string kLoadAskNominal = kLoadAsk + "\nExpected duration: about 2 minutes at 9600 baud.";
// The closing message of a failed load; the four-checksum test expects it after the checksum
// message, as the last prompt of the load.
const std::string kLoadError =
    "An error was occurred during the load data process.\nThe operation aborted.";
// Tests compare this with prompt.Last(), so a successful send must show it as its final prompt.
const std::string kSendDone = "Send data from Kx400 succesfully completed.";
// Shown with the error icon when a send gives up, as the NAK-then-silence test checks.
const std::string kSendError =
    "An error was occurred during the send data process.\nThe operation aborted.";
// Tests count this to prove that a send with the 38400 option off, or one whose recovery finds the
// register, never shows it.
const std::string kNotSynchronised =
    "Impossible to synchronize the CTS signal. Power down the Kx400 and try again.";
// Shown once for each oversized block request; the refusal test expects it twice, one per call,
// with no line event.
const std::string kTooLong =
    "Memory allocated too many small for data read from KX400.\nOperation aborted.";

// Start of the image in the register, printed as 020000 in the events, so block n starts at kBase
// + n * 2048: block 1 at 020800, block 3 at 021800.
constexpr unsigned kBase = tm_sim::NvrLayout::kBaseAddress;

// Stage builds the simulated register, the recording context and an empty document; Open opens the
// port and builds the transfer on them. Stage must run before Open, and Open before any transfer
// call.
class NvrTransferTest : public RegisterStage {
  protected:
    // A document of this nationality and version with its tables sized as a new one has them.
    void PrepareDocument(int nationality, const std::string& version) {
        // The document's files go in the test's directory, the same one the hand-made index is
        // created in.
        SizeLikeNewDocument(doc, nationality, dir.Dir(), version);
    }

    // The register and the document of a nationality, the port open.
    void Stage(int nationality, const std::string& release, bool autoset38400 = false) {
        // The simulated register reports this release; DeriveVersion turns it into a data version,
        // e.g. 2.20 gives 2.2 and 2.10 gives 2.1 in the round-trip cases.
        MakeRegister(nationality, release);
        // The 38400 option lives in the context: with it on, the load switches both ends to 38400
        // and the send finds them there.
        context = std::make_unique<RecordingContext>(autoset38400);
        // No version and no image yet, so the load question carries its expected duration line.
        PrepareDocument(nationality, "");
    }

    // Needs Stage first: the transfer is built on the context Stage created, and a null context
    // would be dereferenced here.
    void Open(int nationality) {
        OpenPort(nationality);
        transfer = std::make_unique<CNvrTransfer>(*printer, doc, *context);
    }

    // What the load job does before it loads: the data version from the register's release.
    void DeriveVersion() {
        // Maps the register's release and the document's nationality to a data version; "ERROR"
        // marks a pair that cannot be mapped, and the assertion turns it into a test failure.
        doc.m_strVersione = tm_transfer::DataVersionFromRelease(printer->GetReleaseSwKx400(),
                                                                doc.m_nCodNazionalita, nullptr);
        ASSERT_NE(doc.m_strVersione, "ERROR");
    }

    // A copy, so later edits or sends to the document do not change a snapshot already taken.
    std::vector<std::uint8_t> DocImage() const {
        const unsigned char* p = doc.m_CopiaNvr.GetpBuf();
        return std::vector<std::uint8_t>(p, p + doc.m_CopiaNvr.GetSize());
    }

    // True while any trace of a load survives: the present flag, a created index or an index bound
    // to an image. A failed load must clear all three.
    bool DocumentHoldsDeviceData() const {
        return doc.m_bNvrPresente != 0 || doc.m_GestIndNvr.IsCreated() ||
               doc.m_GestIndNvr.IsBound();
    }

    // A hand-made index for a version 1.0 document without table records: every area the
    // conversion visits lies in the first few hundred bytes, id 0xFFFF lies size bytes after
    // id 0. Bound to an image of that size, as a load leaves it.
    void HandMadeImage(unsigned size) {
        // Version 1.0 with every table emptied, so the conversion reads only the areas listed
        // below.
        doc.m_strVersione = "1.0";
        doc.m_pPlu.clear();
        doc.m_pAliquoteIva.clear();
        doc.m_pClienti.clear();
        doc.m_pOperatori.clear();
        doc.m_pReparti.clear();
        doc.m_pModificatori.clear();
        // Pairs of area id and byte length, laid end to end. Zero-length ids 10, 20, 30, 80 and
        // 130 share kBase+2 with id 70; id 90 then sits at kBase+497 and id 100 at kBase+525.
        const std::vector<std::pair<unsigned, unsigned>> areas{
            {10, 0},   {20, 0},   {30, 0},   {80, 0},   {130, 0},   {70, 495},  {90, 28},
            {100, 28}, {110, 28}, {120, 28}, {140, 10}, {150, 2},   {160, 2},   {170, 2},
            {180, 2},  {190, 2},  {200, 2},  {60, 2},   {10000, 2}, {12000, 2}, {12010, 2}};
        // Id 0 opens the image at kBase; the first area starts two bytes after it.
        std::vector<std::pair<unsigned, unsigned>> entries{{0, kBase}};
        unsigned next = kBase + 2;
        // Each id gets the running address, which then grows by its length; the last area, 12010,
        // ends at kBase+639.
        for (const auto& [id, bytes] : areas) {
            entries.emplace_back(id, next);
            next += bytes;
        }
        // Sixteen one-byte areas, ids 5000 to 5150, at kBase+639 through kBase+654.
        for (unsigned id = 5000; id <= 5150; id += 10) entries.emplace_back(id, next++);
        // The end marker: its distance from id 0 is the image size, so 5000 bytes give three
        // blocks and 4096 give two.
        entries.emplace_back(0xFFFF, kBase + size);
        CKx400GestIndNvr& index = doc.m_GestIndNvr;
        // Five index bytes per entry: 1 + 21 + 16 + 1 = 39 entries make 195 bytes.
        ASSERT_TRUE(
            index.InitCKx400GestIndNvr(nullptr, dir.Dir(), static_cast<int>(entries.size()) * 5));
        int pos = 0;
        for (const auto& [id, address] : entries) {
            // Each entry is the id in two bytes, high byte first, then a three-byte address, high
            // byte first; id 70 at 020002 becomes 00 46 02 00 02.
            const unsigned char bytes[5] = {
                static_cast<unsigned char>(id >> 8), static_cast<unsigned char>(id),
                static_cast<unsigned char>(address >> 16), static_cast<unsigned char>(address >> 8),
                static_cast<unsigned char>(address)};
            for (unsigned char b : bytes) index.SetIndexByte(b, pos++);
        }
        // Must follow the last SetIndexByte, since it builds the entries from the bytes written so
        // far.
        ASSERT_EQ(index.CreateStructInd(), 1);
        // A buffer of exactly size bytes; the load fills it, so its size sets the number and
        // length of the blocks.
        ASSERT_EQ(doc.m_CopiaNvr.InitANewBufferSize(size, 0), 1);
        // Leaves index and image bound as a load does, so tests call LoadDataToKx400 directly,
        // with no index read and no question.
        ASSERT_EQ(doc.BindNvr(), 1);
    }

    // Loads the index and the image with the user's OK to the first question.
    int Load() {
        // The one Ok answers the question LoadIndexFromKx400 asks; if the index fails, no block is
        // read and 0 is returned.
        prompt.QueueAnswer(PromptAnswer::Ok);
        if (!transfer->LoadIndexFromKx400()) return 0;
        return transfer->LoadDataToKx400();
    }

    // Stop tests queue their own answers and call SendDataToKx400 directly instead.
    int Send() {
        prompt.QueueAnswer(PromptAnswer::Ok);
        return transfer->SendDataToKx400();
    }

    // Tests read its image, index and present flag after each job.
    CTillmateDocData doc;
    // Made in Stage; it records prompts, activity, log, port texts and steps, and raises stops at
    // a set step.
    std::unique_ptr<RecordingContext> context;
    // Null until Open.
    std::unique_ptr<CNvrTransfer> transfer;
};

// ---------------------------------------------------------------------------------------------
// Whole images, both ways.

struct RoundTripCase {
    // 10 or 40 in the cases below; it picks the register and the document's tables.
    int nationality;
    // The release the simulated register reports.
    std::string release;
    // The data version DeriveVersion must derive from the release.
    std::string version;
    // Whether the jobs switch the line to 38400.
    bool autoset38400;
};

// Keeps the case readable in test names and failure reports.
void PrintTo(const RoundTripCase& c, std::ostream* out) {
    *out << "nationality " << c.nationality << ", release " << c.release
         << (c.autoset38400 ? ", 38400" : ", 9600");
}

// Runs once for each of the four nationality and speed cases instantiated below.
class RoundTripTest : public NvrTransferTest,
                      public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(RoundTripTest, TheRegisterEndsWithTheDocumentsPreparedImage) {
    const RoundTripCase& c = GetParam();
    Stage(c.nationality, c.release, c.autoset38400);
    Open(c.nationality);
    DeriveVersion();
    EXPECT_EQ(doc.m_strVersione, c.version);

    // The rest of the test depends on a full load; the prompt texts are printed if it fails.
    ASSERT_EQ(Load(), 1) << ::testing::PrintToString(prompt.Texts());
    const std::vector<std::uint8_t> loaded = DocImage();
    EXPECT_EQ(loaded, RegisterImage());
    // With the option on, the load leaves the register at 38400; without it, the register stays at
    // 9600.
    EXPECT_EQ(reg->Format().baudRate, c.autoset38400 ? 38400u : 9600u);
    // The image alone is no document yet: the load is reported once it was converted.
    ASSERT_EQ(prompt.Texts().size(), 1u);
    // A prefix check at position 0, so it holds whether or not the question carries the duration
    // line.
    EXPECT_EQ(prompt.Texts().front().rfind(kLoadAsk, 0), 0u);
    // The load itself switched to 38400; the send finds the register there.
    EXPECT_EQ(CountEvents("C0384XXnoP8bt"), c.autoset38400 ? 1 : 0);
    // Rounds up: 5000 bytes give (5000 + 2047) / 2048 = 3 blocks, 4096 give exactly 2.
    const int blocks = static_cast<int>((loaded.size() + 2047) / 2048);
    EXPECT_EQ(CountEvents("read "), blocks);
    // Whole blocks plus one, which equals the block count when the size is not a multiple of 2048,
    // e.g. 1 + 5000 / 2048 = 3.
    EXPECT_EQ(context->totalSteps, 1 + static_cast<int>(loaded.size() / 2048));

    // The user edits the document; the send carries the edit and a fresh image checksum.
    ASSERT_EQ(doc.ConvertNvrToDoc(), 1);
    // Together with the conversion, this gives the document what the send rebuilds its image from.
    ASSERT_EQ(doc.LoadMessaggiFromNvr(), 1);
    // Set by hand after the conversion, as LoadedDocument does before its sends.
    doc.m_bNvrPresente = 1;
    // The field is zeroed first so no loaded bytes remain after the ten copied ones.
    std::memset(doc.m_pOperatori[0].name, 0, sizeof doc.m_pOperatori[0].name);
    std::memcpy(doc.m_pOperatori[0].name, "ROUND TRIP", 10);
    // Cleared so only the send's prompts and events are counted below.
    prompt.Clear();
    events.clear();

    ASSERT_EQ(Send(), 1) << ::testing::PrintToString(prompt.Texts());
    const std::vector<std::uint8_t> sent = DocImage();
    // The edit must change the image; otherwise the checks below would pass on the loaded image
    // alone.
    EXPECT_NE(sent, loaded);
    EXPECT_EQ(RegisterImage(), sent);
    {
        // Held while the simulated register's memory is inspected.
        std::lock_guard guard(regLock);
        // The send stamped a fresh checksum after the edit; the one from the load would fail here.
        EXPECT_TRUE(reg->Memory().ChecksumValid());
        const auto operators = reg->Memory().Area(tm_sim::NvrLayout::kIdOperators);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(operators.data())), "ROUND TRIP");
    }
    // The send moves the same blocks the load read.
    EXPECT_EQ(CountEvents("write "), blocks);
    EXPECT_EQ(prompt.Last().request.text, kSendDone);
    EXPECT_EQ(prompt.Last().request.caption, "Send data to Kx400");
    EXPECT_EQ(prompt.Last().request.icon, PromptIcon::Warning);
    // The job's last activity is the stop of its progress.
    EXPECT_EQ(context->activity.back(), "stop");

    const unsigned baud = c.autoset38400 ? 38400u : 9600u;
    EXPECT_EQ(reg->Format().baudRate, baud);
    EXPECT_EQ(printer->Get_m_ucBaudRate(), baud);
    // No speed command during the send: the load already left both ends at 38400.
    EXPECT_EQ(CountEvents("C0384XXnoP8bt"), 0);
    // Only the 38400 option leaves port configuration texts behind.
    EXPECT_EQ(context->portTexts.empty(), !c.autoset38400);
    // What the job does at its end: the PC back to 9600.
    EXPECT_EQ(printer->SetPcTo9600(), 1);
}

INSTANTIATE_TEST_SUITE_P(GroupsAndSpeeds, RoundTripTest,
                         ::testing::Values(RoundTripCase{10, "2.20", "2.2", false},
                                           RoundTripCase{10, "2.20", "2.2", true},
                                           RoundTripCase{40, "2.10", "2.1", false},
                                           RoundTripCase{40, "2.10", "2.1", true}),
                         [](const auto& info) {
                             // Names such as GroupA22At38400: nationality 10 runs release 2.20 and
                             // 40 runs 2.10.
                             return std::string(info.param.nationality == 10 ? "GroupA22"
                                                                             : "GroupB21") +
                                    (info.param.autoset38400 ? "At38400" : "At9600");
                         });

// ---------------------------------------------------------------------------------------------
// Block geometry.

TEST_F(NvrTransferTest, AnImageOf5000BytesMovesAs2048And2048And904) {
    // Nationality 40 with release 2.10 hosts the hand-made version 1.0 image.
    Stage(40, "2.10");
    Open(40);
    // Two full blocks and 5000 - 4096 = 904 bytes.
    HandMadeImage(5000);
    // A direct call: HandMadeImage already bound the index, so nothing is asked.
    ASSERT_EQ(transfer->LoadDataToKx400(), 1);
    // Each reply is the block plus two bytes, 2048 + 2 = 2050 and 904 + 2 = 906; the last block
    // ends at 021000 + 904 - 1 = 021387.
    EXPECT_EQ(EventsStartingWith("read "),
              (std::vector<std::string>{"read 020000..0207FF -> 2050 bytes",
                                        "read 020800..020FFF -> 2050 bytes",
                                        "read 021000..021387 -> 906 bytes"}));
    // The register's image can be longer than the hand-made one; only its first 5000 bytes must
    // match.
    const auto image = RegisterImage();
    EXPECT_EQ(DocImage(), std::vector<std::uint8_t>(image.begin(), image.begin() + 5000));

    events.clear();
    ASSERT_EQ(Send(), 1) << ::testing::PrintToString(prompt.Texts());
    // Each write gives the block's length and expects a one-byte answer.
    EXPECT_EQ(
        EventsStartingWith("write "),
        (std::vector<std::string>{"write 020000 +2048 -> 1 bytes", "write 020800 +2048 -> 1 bytes",
                                  "write 021000 +904 -> 1 bytes"}));
}

TEST_F(NvrTransferTest, AnImageOfWholeBlocksHasNoEmptyFinalBlock) {
    Stage(40, "2.10");
    Open(40);
    // 4096 bytes divide into exactly two blocks, so no third, empty block may follow.
    HandMadeImage(4096);
    ASSERT_EQ(transfer->LoadDataToKx400(), 1);
    EXPECT_EQ(CountEvents("read "), 2);
    // No prompts: the direct load asks nothing, and a load is reported only once it is converted.
    EXPECT_TRUE(prompt.Texts().empty());
    events.clear();
    ASSERT_EQ(Send(), 1);
    EXPECT_EQ(CountEvents("write "), 2);
    EXPECT_EQ(prompt.Last().request.text, kSendDone);
}

TEST_F(NvrTransferTest, BlocksLongerThan2048BytesAreRefusedBeforeAnythingIsSent) {
    Stage(10, "2.20");
    Open(10);
    std::vector<unsigned char> buffer(4096);
    // The end address is inclusive: kBase to kBase + 2048 spans 2049 bytes, one too many.
    EXPECT_EQ(transfer->ReadNvramBlock(buffer.data(), kBase, kBase + 2048), nullptr);
    // The send takes a length, so 2049 is one over the limit.
    EXPECT_EQ(transfer->CommandToSendNVRKx400Data(buffer.data(), kBase, 2049), nullptr);
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{kTooLong, kTooLong}));
    // Neither refusal reached the line.
    EXPECT_TRUE(events.empty());
    // The largest block goes.
    EXPECT_EQ(transfer->ReadNvramBlock(buffer.data(), kBase, kBase + 2047), buffer.data() + 2048);
}

// ---------------------------------------------------------------------------------------------
// Loading: faults and the user.

TEST_F(NvrTransferTest, ABlockWhoseChecksumFailsFourTimesEndsTheLoadAndDropsTheDeviceData) {
    Stage(10, "2.20");
    Open(10);
    DeriveVersion();
    // A first good load; the flag is then set as an earlier session would leave it.
    ASSERT_EQ(Load(), 1);  // the document holds device data from an earlier load
    doc.m_bNvrPresente = 1;
    prompt.Clear();
    events.clear();
    // Block 1 fails its checksum on four reads in a row.
    AddFault("bad-checksum:on=read,block=1,times=4");

    EXPECT_EQ(Load(), 0);
    // The block is read again three times before the load gives up; only then is it told.
    EXPECT_EQ(EventsStartingWith("read "),
              (std::vector<std::string>{
                  "read 020000..0207FF -> 2050 bytes", "read 020800..020FFF -> 2050 bytes",
                  "read 020800..020FFF -> 2050 bytes", "read 020800..020FFF -> 2050 bytes",
                  "read 020800..020FFF -> 2050 bytes"}));
    // The checksum message comes before the general load error.
    EXPECT_EQ(prompt.Texts(),
              (std::vector<std::string>{kLoadAskNominal, "Checksum error. Operation abort!",
                                        kLoadError}));
    // The failed load dropped flag, index and image, so no stale data survives.
    EXPECT_FALSE(DocumentHoldsDeviceData());
    EXPECT_EQ(doc.m_CopiaNvr.GetpBuf(), nullptr);
}

TEST_F(NvrTransferTest, AOneByteIndexCountEndsTheLoadBeforeAnyBlock) {
    Stage(10, "2.20");
    // The index count's reply is cut to one byte.
    AddFault("short:on=Loadnumind,count=1");
    Open(10);
    EXPECT_EQ(Load(), 0);
    // Two prompts: the question, then the count error.
    ASSERT_EQ(prompt.Entries().size(), 2u);
    const auto& box = prompt.Last().request;
    EXPECT_EQ(box.text, "Error on read the number of total addres into Kx400.");
    EXPECT_EQ(box.caption, "Tillmate");
    EXPECT_EQ(box.icon, PromptIcon::None);
    EXPECT_EQ(box.buttons, PromptButtons::OkCancel);
    // Neither the index nor any block was asked for.
    EXPECT_EQ(CountEvents("index"), 0);
    EXPECT_EQ(CountEvents("read "), 0);
    EXPECT_FALSE(DocumentHoldsDeviceData());
}

TEST_F(NvrTransferTest, AShortIndexIsNotTrusted) {
    Stage(10, "2.20");
    // Only 12 bytes of the index arrive; the load must not keep a partial index.
    AddFault("short:on=index,count=12");
    Open(10);
    prompt.QueueAnswer(PromptAnswer::Ok);
    EXPECT_EQ(transfer->LoadIndexFromKx400(), 0);
    EXPECT_EQ(prompt.Last().request.text, "Command for load address from Kx400 aborted!");
    EXPECT_FALSE(DocumentHoldsDeviceData());
}

TEST_F(NvrTransferTest, CancellingTheFirstQuestionTalksToNobody) {
    Stage(10, "2.20");
    Open(10);
    prompt.QueueAnswer(PromptAnswer::Cancel);
    // Cancel to the question returns 0 before any command goes out.
    EXPECT_EQ(transfer->LoadIndexFromKx400(), 0);
    const auto& box = prompt.Last().request;
    EXPECT_EQ(box.text, kLoadAskNominal);
    EXPECT_EQ(box.caption, "Load data from Kx400");
    EXPECT_EQ(box.icon, PromptIcon::Warning);
    // No event: the line was never used.
    EXPECT_TRUE(events.empty());
}

TEST_F(NvrTransferTest, StopAnsweredCancelGoesOnWithTheSameBlock) {
    Stage(10, "2.20");
    Open(10);
    context->stopAtStep = 3;  // after blocks 0 and 1
    prompt.QueueAnswer(PromptAnswer::Ok);
    ASSERT_EQ(transfer->LoadIndexFromKx400(), 1);
    // Cancel to the break question means go on.
    prompt.QueueAnswer(PromptAnswer::Cancel);
    ASSERT_EQ(transfer->LoadDataToKx400(), 1);
    EXPECT_EQ(CountPrompts("Do you want to break the load data process from Kx400?"), 1);
    EXPECT_EQ(DocImage(), RegisterImage());
    const auto reads = EventsStartingWith("read ");
    ASSERT_GE(reads.size(), 3u);
    // The third read is block 2 at 021000, so after the question no block was skipped or read
    // twice.
    EXPECT_EQ(reads[2], "read 021000..0217FF -> 2050 bytes");
    // Going on clears the stop request, or the next block would stop again.
    EXPECT_FALSE(context->StopRequested());
}

TEST_F(NvrTransferTest, StopAnsweredOkEndsTheLoadAndLogsTheBlock) {
    Stage(10, "2.20");
    Open(10);
    context->stopAtStep = 3;
    prompt.QueueAnswer(PromptAnswer::Ok);
    ASSERT_EQ(transfer->LoadIndexFromKx400(), 1);
    // Ok to the break question ends the load.
    prompt.QueueAnswer(PromptAnswer::Ok);
    EXPECT_EQ(transfer->LoadDataToKx400(), 0);
    const auto& box = prompt.Last().request;
    EXPECT_EQ(box.caption, "Stop load data process");
    EXPECT_EQ(box.icon, PromptIcon::Question);
    // The logged packet number is 2: the two blocks read before the stop.
    EXPECT_TRUE(context->Logged(
        "[CTillmateView::LoadDataToKx400()] Process load data stopped by user at: 2-esimo data "
        "packet"));
    // Only blocks 0 and 1 were read.
    EXPECT_EQ(CountEvents("read "), 2);
    // A load stopped by the user leaves no device data, just as a failed one does.
    EXPECT_FALSE(DocumentHoldsDeviceData());
}

TEST_F(NvrTransferTest, TheLoadLogsItsStartAndEachBlock) {
    Stage(40, "2.10");
    Open(40);
    HandMadeImage(5000);
    ASSERT_EQ(transfer->LoadDataToKx400(), 1);
    // The last, 904-byte block adds no "succesfully load" line; only blocks 0 and 1 are logged.
    EXPECT_EQ(context->log,
              (std::vector<std::string>{
                  "--- [CTillmateView::LoadDataToKx400()] Log file for load data operation is "
                  "initialized ---",
                  "[CTillmateView::LoadDataToKx400()] Init load data from nvram Kx400",
                  "[CTillmateView::LoadDataToKx400()] Block data: 0 succesfully load",
                  "[CTillmateView::LoadDataToKx400()] Block data: 1 succesfully load"}));
    // Three steps for the three blocks of 5000 bytes.
    EXPECT_EQ(context->totalSteps, 3);
}

// ---------------------------------------------------------------------------------------------
// Loading at 38400: the speed never fails a load.

TEST_F(NvrTransferTest, ARegisterThatDoesNotTake38400IsLoadedWholeAt9600) {
    // true turns the 38400 option on.
    Stage(10, "2.20", true);
    Open(10);
    DeriveVersion();
    // The register takes the command and stays at its power-on speed.
    onEvent = [this](const std::string& event) {
        // The line is reset as soon as the speed command is seen, so the register stays at 9600.
        if (event.rfind("C0384XXnoP8bt", 0) == 0) line->resetLineNow = true;
    };
    ASSERT_EQ(Load(), 1) << ::testing::PrintToString(prompt.Texts());
    EXPECT_EQ(DocImage(), RegisterImage());
    EXPECT_TRUE(context->Logged(
        "[CTillmateView::LoadDataToKx400()] 38400 baud could not be established: the data are "
        "read at 9600"));
    // The PC end followed the register back to 9600.
    EXPECT_EQ(printer->Get_m_ucBaudRate(), 9600u);
    EXPECT_EQ(reg->Format().baudRate, 9600u);
    // Only the question: the failed speed cost the user nothing.
    EXPECT_EQ(prompt.Texts().size(), 1u) << ::testing::PrintToString(prompt.Texts());
}

TEST_F(NvrTransferTest, ARegisterBackAt9600MidLoadIsBroughtBackTo38400AndTheLoadCompletes) {
    Stage(10, "2.20", true);
    Open(10);
    DeriveVersion();
    onEvent = [this](const std::string& event) {
        // Only the first read of block 2 resets the line, so the read done after the recovery goes
        // through.
        if (event.rfind("read 021000", 0) == 0 && CountEvents("read 021000") == 1)
            line->resetLineNow = true;
    };
    ASSERT_EQ(Load(), 1) << ::testing::PrintToString(prompt.Texts());
    EXPECT_EQ(DocImage(), RegisterImage());
    // Two speed commands: the first switch and the one after the reset.
    EXPECT_EQ(CountEvents("C0384XXnoP8bt"), 2);
    const auto sleeps = clock.Sleeps();
    // The recovery waits 8 s exactly once.
    EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 8000ms), 1);
    EXPECT_TRUE(context->Logged(
        "[CTillmateView::LoadDataToKx400()] The Kx400 does not answer at 38400 baud: the line is "
        "set again"));
    // The load ends at 38400 again.
    EXPECT_EQ(reg->Format().baudRate, 38400u);
    EXPECT_EQ(prompt.Texts().size(), 1u) << ::testing::PrintToString(prompt.Texts());
}

TEST_F(NvrTransferTest, AtHighSpeedABadChecksumIsReadAgainAndFourEndTheLoad) {
    Stage(10, "2.20", true);
    Open(10);
    DeriveVersion();
    AddFault("bad-checksum:block=3,times=4");
    EXPECT_EQ(Load(), 0);
    // Read again at 38400: the line itself was sound, so the speed stays.
    EXPECT_EQ(CountEvents("read 021800"), CNvrTransfer::kReadAttempts);
    // Only the first switch: checksum failures bring no speed recovery.
    EXPECT_EQ(CountEvents("C0384XXnoP8bt"), 1);
    EXPECT_EQ(prompt.Last().request.text, kLoadError);
    EXPECT_FALSE(DocumentHoldsDeviceData());
}

// ---------------------------------------------------------------------------------------------
// Sending: faults, the user and the 38400 recovery.

class SendTest : public NvrTransferTest {
  protected:
    // A loaded document, ready to be sent back.
    void LoadedDocument(int nationality, const std::string& release, bool autoset38400) {
        // Reaches the state the round trip has before its send: loaded, converted, flag set.
        Stage(nationality, release, autoset38400);
        Open(nationality);
        DeriveVersion();
        ASSERT_EQ(Load(), 1);
        ASSERT_EQ(doc.ConvertNvrToDoc(), 1);
        ASSERT_EQ(doc.LoadMessaggiFromNvr(), 1);
        doc.m_bNvrPresente = 1;
        prompt.Clear();
        events.clear();
        // Cleared so each test sees only its send's log, port texts and steps.
        context->log.clear();
        context->portTexts.clear();
        context->totalSteps = 0;
    }
    // The simulated clock's running total, so a difference measures the waits within a test.
    std::chrono::milliseconds Slept() const { return clock.TotalSlept(); }
};

TEST_F(SendTest, NakThenSilenceIsTriedFourTimesThenTheSendFails) {
    LoadedDocument(10, "2.20", false);
    // Every write of block 0 gets a NAK and then nothing, as the four attempts below show.
    AddFault("nak-silence:on=write,block=0,times=0");
    const auto before = Slept();
    EXPECT_EQ(Send(), 0);
    // Four attempts at block 0, and no other block was tried.
    EXPECT_EQ(CountEvents("write 020000 +2048"), 4);
    EXPECT_EQ(CountEvents("write "), 4);
    // Each attempt logs the wrong answer once.
    EXPECT_EQ(context->CountLogged("[CTillmateView::CommandToSendNVRKx400Data] Ack ERROR the value "
                                   "returned is: 21"),
              4);
    EXPECT_EQ(context->CountLogged(
                  "[CTillmateView::CommandToSendNVRKx400Data] Ack not found into Rx buffer"),
              4);
    // Each attempt waited out ten single-byte reads (215 ms each at 9600 baud).
    EXPECT_GE(Slept() - before, 4 * 10 * 215ms);
    // After the last attempt the send reports its error.
    EXPECT_EQ(prompt.Last().request.text, kSendError);
    EXPECT_EQ(prompt.Last().request.icon, PromptIcon::Error);
    EXPECT_EQ(context->activity.back(), "stop");
    // With the 38400 option off nothing touched the line speed.
    EXPECT_EQ(CountEvents("C0384XXnoP8bt"), 0);
    // The port kept its 9600 settings throughout.
    EXPECT_TRUE(context->portTexts.empty());
    EXPECT_EQ(printer->Get_m_strSerConfig(), "TSIM, 9600, n, 8, 1, H");
    EXPECT_EQ(CountPrompts(kNotSynchronised), 0);
}

TEST_F(SendTest, ANakFollowedByTheAckIsResentAndAccepted) {
    LoadedDocument(10, "2.20", false);
    // One NAK on block 2's first write; its second write is answered normally.
    AddFault("nak-silence:on=write,block=2,times=1");
    EXPECT_EQ(Send(), 1);
    // Block 2 went out twice, once refused and once accepted.
    EXPECT_EQ(CountEvents("write 021000 +2048"), 2);
    EXPECT_EQ(RegisterImage(), DocImage());
}

TEST_F(SendTest, AnAckFoundAmongTheFollowingBytesAcceptsTheBlock) {
    LoadedDocument(10, "2.20", false);
    onEvent = [this](const std::string& event) {
        // Two noise bytes ahead of the first answer to block 1.
        if (event.rfind("write 020800", 0) == 0 && CountEvents("write 020800") == 1)
            line->noiseBeforeNextAnswer = {0x00, 0x11};
    };
    EXPECT_EQ(Send(), 1);
    EXPECT_EQ(CountEvents("write 020800"), 1);  // not sent again
    // The first byte read is logged as a wrong answer before the scan goes on.
    EXPECT_TRUE(context->Logged(
        "[CTillmateView::CommandToSendNVRKx400Data] Ack ERROR the value returned is: 0"));
    // The ACK found later in the same answer accepts the block.
    EXPECT_TRUE(
        context->Logged("[CTillmateView::CommandToSendNVRKx400Data] Ack found at position 1"));
    EXPECT_EQ(RegisterImage(), DocImage());
}

TEST_F(SendTest, ARegisterBackAt9600IsBroughtTo38400AgainAndTheSendCompletes) {
    LoadedDocument(10, "2.20", true);
    onEvent = [this](const std::string& event) {
        // Only the first write of block 1 resets the line, so its resend goes through.
        if (event.rfind("write 020800", 0) == 0 && CountEvents("write 020800") == 1)
            line->resetLineNow = true;
    };
    EXPECT_EQ(Send(), 1) << ::testing::PrintToString(prompt.Texts());
    // The load left the register at 38400: only the recovery switches it again.
    EXPECT_EQ(CountEvents("C0384XXnoP8bt"), 1);
    // The recovery found the register and said nothing: nothing was wrong in the end.
    EXPECT_EQ(CountPrompts(kNotSynchronised), 0);
    EXPECT_EQ(prompt.Last().request.text, kSendDone);
    EXPECT_EQ(prompt.Entries().size(), 2u);  // the question and the success
    const auto sleeps = clock.Sleeps();
    // The recovery waits 8 s exactly once.
    EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 8000ms), 1);
    // Three port settings during the send: 38400, a drop to 9600 to reach the reset register, then
    // 38400 again.
    EXPECT_EQ(context->portTexts,
              (std::vector<std::string>{"TSIM, 38400, n, 8, 1, H", "TSIM, 9600, n, 8, 1, H",
                                        "TSIM, 38400, n, 8, 1, H"}));
    EXPECT_EQ(RegisterImage(), DocImage());
    EXPECT_EQ(prompt.Last().request.text, kSendDone);
}

TEST_F(SendTest, StopAnsweredOkEndsTheSendAndLogsTheBlock) {
    LoadedDocument(10, "2.20", false);
    context->stopAtStep = 4;  // the first step, then blocks 0, 1, 2
    prompt.QueueAnswer(PromptAnswer::Ok);
    prompt.QueueAnswer(PromptAnswer::Ok);
    EXPECT_EQ(transfer->SendDataToKx400(), 0);
    // Blocks 0, 1 and 2 were written before the stop.
    EXPECT_EQ(CountEvents("write "), 3);
    EXPECT_EQ(prompt.Last().request.caption, "Stop send data process");
    // Logged as the third packet, the count of blocks written.
    EXPECT_TRUE(context->Logged(
        "[CTillmateView::SendDataToKx400()] Process send data stopped by user at: 3-esimo data "
        "packet"));
}

TEST_F(SendTest, StopAnsweredCancelSendsTheSameBlockNext) {
    LoadedDocument(10, "2.20", false);
    context->stopAtStep = 4;
    prompt.QueueAnswer(PromptAnswer::Ok);
    prompt.QueueAnswer(PromptAnswer::Cancel);
    EXPECT_EQ(transfer->SendDataToKx400(), 1);
    const auto writes = EventsStartingWith("write ");
    ASSERT_GE(writes.size(), 4u);
    // The fourth write is block 3 at 021800: the send goes on with the block it stopped before.
    EXPECT_EQ(writes[3], "write 021800 +2048 -> 1 bytes");
    EXPECT_EQ(RegisterImage(), DocImage());
}

TEST_F(SendTest, CancellingTheSendQuestionSendsNothing) {
    LoadedDocument(10, "2.20", false);
    prompt.QueueAnswer(PromptAnswer::Cancel);
    EXPECT_EQ(transfer->SendDataToKx400(), 0);
    // Cancel to the question leaves the line untouched.
    EXPECT_TRUE(events.empty());
    const auto& box = prompt.Last().request;
    EXPECT_EQ(box.caption, "Send data to Kx400");
    EXPECT_EQ(box.icon, PromptIcon::Warning);
    EXPECT_EQ(box.buttons, PromptButtons::OkCancel);
}

TEST_F(SendTest, ABlockThatCannotBeSynchronisedFailsWithoutResending) {
    LoadedDocument(10, "2.20", false);
    AddFault("wrong-model:value=13,times=0,nth=3");
    EXPECT_EQ(Send(), 0);
    // A failed CTS sync ends the block with this log line.
    EXPECT_TRUE(
        context->Logged("[CTillmateView::CommandToSendNVRKx400Data] error to sincronize the CTS"));
    // Three writes and no repeat: unlike a NAK, a failed sync is not retried.
    EXPECT_EQ(CountEvents("write "), 3);
    EXPECT_EQ(prompt.Last().request.text, kSendError);
}

TEST_F(SendTest, PreparingStampsTheImageChecksumAtItsThreePlaces) {
    LoadedDocument(40, "2.10", false);
    // An edit, so the stamped sum differs from the loaded one.
    std::memcpy(doc.m_pPlu[3].description, "CHANGED", 7);
    ASSERT_EQ(transfer->PrepareImageForSend(), 1);
    CKx400GestIndNvr& index = doc.m_GestIndNvr;
    const unsigned char* image = doc.m_CopiaNvr.GetpBuf();
    // A word checksum over GetChecksumLength bytes from area 10's offset in the image.
    const unsigned short sum =
        CBufferUC::GetWordCheckSum(image + index.GetImageOffset(10), index.GetChecksumLength());
    // Each of areas 10000, 12000 and 12010 holds the sum, high byte first; the id is streamed to
    // name the area that fails.
    for (unsigned short id : {10000, 12000, 12010}) {
        const int at = index.GetImageOffset(id);
        EXPECT_EQ(image[at], sum >> 8) << id;
        EXPECT_EQ(image[at + 1], sum & 0xFF) << id;
    }
}

}  // namespace
}  // namespace transfertest
