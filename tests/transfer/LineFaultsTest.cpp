// Every job against a line that misbehaves: a port that vanishes part way, a stop pressed
// during a wait, a register that is busy or gone silent, a count that lies.

#include <chrono>
#include <cstring>

#include "TransferTestSupport.h"
#include "pswfl/PswFileBuilder.h"
#include "transfer/FirmwareUpgrade.h"
#include "transfer/ImageReadBack.h"
#include "transfer/NvrTransfer.h"
#include "transfer/RegisterLoad.h"

namespace transfertest {
namespace {

using namespace std::chrono_literals;
using tm_platform::PromptAnswer;

// The question of a document without an image yet, which expects an image of the usual size.
const std::string kLoadAsk =
    "Load NVRam operation is will to begin. Do you want to continue?\nExpected duration: about 2 "
    "minutes at 9600 baud.";
const std::string kLoadStopAsk = "Do you want to break the load data process from Kx400?";
const std::string kSendDone = "Send data from Kx400 succesfully completed.";
const std::string kLost = "TSIM: the device was disconnected (Input/output error).\n";

enum class Job { Load, Send, Upgrade, ClockRead };

class LineFaultsTest : public RegisterStage {
  protected:
    void SetUp() override {
        RegisterStage::SetUp();
        SizeLikeNewDocument(doc, 10, dir.Dir(), "2.2");
        MakeRegister(10, "2.20", LineOf(Reading()));
    }

    // How the register reads its input.
    virtual Reader Reading() const { return Reader::Fast; }

    void Open(bool autoset38400) {
        OpenPort(10);
        context = std::make_unique<RecordingContext>(autoset38400);
        // As the jobs wire it: the port's waits end on the job's stop request.
        printer->SetCancel([this] { return context->StopRequested(); });
    }

    bool RunLoad() {
        CRegisterLoad load(*printer, doc, *context);
        prompt.QueueAnswer(PromptAnswer::Ok);
        if (!load.CheckRelease() || !load.LoadIndex() || !load.LoadImage()) return false;
        if (!load.Convert(false)) return false;
        load.Commit();
        load.ReportDone();
        return true;
    }

    // A document that holds the register's image, ready to be sent back.
    void Loaded() {
        ASSERT_TRUE(RunLoad()) << ::testing::PrintToString(prompt.Texts());
        prompt.Clear();
        events.clear();
    }

    bool RunSend() {
        CNvrTransfer transfer(*printer, doc, *context);
        prompt.QueueAnswer(PromptAnswer::Ok);
        return transfer.SendDataToKx400() == 1;
    }

    bool RunUpgrade() {
        pswfl::PswFileSpec spec;
        spec.releaseSw = "230";
        spec.scrByte = 0x5A;
        spec.bankSize = 256;
        spec.logos = {{1, {0x01, 0x80}, {0x00, 0x40}, 0x000100, 4}};
        spec.fonts = {{1, {1, 2, 3, 4}, 0x000200, {5, 6, 7, 8, 9, 10}}};
        std::vector<std::uint8_t> firmware(4 * 256);
        for (std::size_t i = 0; i < firmware.size(); ++i)
            firmware[i] = static_cast<std::uint8_t>(i * 7);
        std::string error;
        const auto bytes = pswfl::BuildPswFile(spec, firmware, &error);
        EXPECT_TRUE(bytes.has_value()) << error;
        const std::string path = dir.Dir() + "Kx400ita.psw";
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()),
                   static_cast<std::streamsize>(bytes->size()));
        CFirmwareUpgrade upgrade(*printer, *context, nullptr);
        prompt.QueueAnswer(PromptAnswer::Yes);
        return upgrade.UpgradeFirmWareKX400(path) == 1;
    }

    bool Run(Job job) {
        switch (job) {
            case Job::Load:
                return RunLoad();
            case Job::Send:
                return RunSend();
            case Job::Upgrade:
                return RunUpgrade();
            case Job::ClockRead:
                return printer->GetRealTimeClockData() != CPrintersKx400::kError;
        }
        return false;
    }

    // When the register reports an event starting with prefix, the user presses Stop this
    // long after it.
    void StopAfter(const std::string& prefix, std::chrono::milliseconds delay) {
        onEvent = [this, prefix, delay](const std::string& event) {
            if (alsoOnEvent) alsoOnEvent(event);
            if (event.rfind(prefix, 0) != 0 || stopPressedAt) return;
            stopPressedAt = clock.Now() + delay;
            context->stopAtTime = *stopPressedAt;
        };
    }

    CTillmateDocData doc;
    std::unique_ptr<RecordingContext> context;
    std::optional<tm_platform::Clock::Steady> stopPressedAt;
    std::function<void(const std::string&)> alsoOnEvent;
};

// ---------------------------------------------------------------------------------------------
// A port that vanishes part way: the job ends at once with one message that names the port
// and says what it means for the job.

struct VanishCase {
    std::string name;
    Job job;
    std::string fault;
    std::string meaning;
};

void PrintTo(const VanishCase& c, std::ostream* out) {
    *out << c.name;
}

class VanishedPortTest : public LineFaultsTest, public ::testing::WithParamInterface<VanishCase> {};

TEST_P(VanishedPortTest, EndsTheJobWithOneMessageNamingThePort) {
    const VanishCase& c = GetParam();
    Open(false);
    if (c.job == Job::Send) Loaded();
    const std::vector<std::uint8_t> imageBefore = [this] {
        const unsigned char* p = doc.m_CopiaNvr.GetpBuf();
        return p ? std::vector<std::uint8_t>(p, p + doc.m_CopiaNvr.GetSize())
                 : std::vector<std::uint8_t>{};
    }();
    const int presentBefore = doc.m_bNvrPresente;
    AddFault(c.fault);
    const auto start = clock.Now();

    EXPECT_FALSE(Run(c.job));
    EXPECT_LT(clock.Now() - start, 5s);
    std::vector<std::string> texts = prompt.Texts();
    // The job's own question comes first; the upgrade ends with its verdict.
    ASSERT_GE(texts.size(), 2u) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts[1], kLost + c.meaning);
    EXPECT_EQ(texts.size(), c.job == Job::Upgrade ? 3u : 2u) << ::testing::PrintToString(texts);
    // A failed load leaves the document as it was; a failed send leaves its image alone.
    EXPECT_EQ(doc.m_bNvrPresente, presentBefore);
    const unsigned char* p = doc.m_CopiaNvr.GetpBuf();
    EXPECT_EQ(p ? std::vector<std::uint8_t>(p, p + doc.m_CopiaNvr.GetSize())
                : std::vector<std::uint8_t>{},
              imageBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, VanishedPortTest,
    ::testing::Values(
        VanishCase{"Load", Job::Load, "disconnect:on=read,block=3",
                   "Nothing was loaded and the document was not changed. Connect the Kx400 again "
                   "and load again."},
        VanishCase{"Send", Job::Send, "disconnect:on=write,block=3",
                   "The register's memory may be partly written; send again."},
        VanishCase{"Upgrade", Job::Upgrade, "disconnect:on=announce,nth=1",
                   "The register's firmware may be partly written: reset your KX400 (tour-off and "
                   "tour-on the device) and upgrade it again."}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------
// A stop pressed during any wait acts within half a second.

struct StopCase {
    std::string name;
    Job job;
    bool autoset38400;
    std::vector<std::string> faults;
    std::string stopAfterEvent;
    std::chrono::milliseconds delay;
    // The register drops back to 9600 after its answer to the second block's write.
    bool dropsTo9600 = false;
};

void PrintTo(const StopCase& c, std::ostream* out) {
    *out << c.name;
}

class StopDuringAWaitTest : public LineFaultsTest,
                            public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopDuringAWaitTest, ActsWithinHalfASecond) {
    const StopCase& c = GetParam();
    Open(c.autoset38400);
    if (c.job == Job::Send) Loaded();
    for (const std::string& fault : c.faults) AddFault(fault);
    if (c.dropsTo9600)
        alsoOnEvent = [this](const std::string& event) {
            if (event.rfind("write 020800", 0) == 0) line->resetLineNow = true;
        };
    StopAfter(c.stopAfterEvent, c.delay);
    // The job's question, then its stop question answered "break" (the upgrade asks none).
    if (c.job == Job::Load || c.job == Job::Send) {
        prompt.QueueAnswer(PromptAnswer::Ok);
        prompt.QueueAnswer(PromptAnswer::Ok);
    }

    EXPECT_FALSE(Run(c.job));
    ASSERT_TRUE(stopPressedAt.has_value()) << "the wait was not reached";
    EXPECT_GE(clock.Now(), *stopPressedAt);
    EXPECT_LT(clock.Now() - *stopPressedAt, 500ms);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, StopDuringAWaitTest,
    ::testing::Values(
        // A block read the register never answers.
        StopCase{
            "LoadSilentBlock", Job::Load, false, {"silence:on=read,block=1"}, "read 020800", 300ms},
        // The register stays busy (CTS low) before a block.
        StopCase{"LoadBusyRegister",
                 Job::Load,
                 false,
                 {"cts-low:on=read,block=1,ms=60000"},
                 "read 020800",
                 600ms},
        // The 8 s pause of the send's recovery at 38400.
        StopCase{"SendRecoveryPause",
                 Job::Send,
                 true,
                 {"nak-silence:on=write,block=1,times=1"},
                 "write 020800",
                 6s,
                 true},
        // The 12 s pause after a programmed bank at 38400.
        StopCase{"UpgradeBankPause", Job::Upgrade, true, {}, "bank program 0", 5s},
        // A register that does not answer the program frame: the long wait of its reply.
        StopCase{"UpgradeProgrammingReply",
                 Job::Upgrade,
                 false,
                 {"silence:on=program,nth=1"},
                 "bank program 1",
                 2s},
        // A clock read of a register that stays busy.
        StopCase{"ClockBusyRegister",
                 Job::ClockRead,
                 false,
                 {"cts-low:on=Cmodel,ms=60000"},
                 "Cmodel",
                 300ms}),
    [](const auto& info) { return info.param.name; });

TEST_F(LineFaultsTest, AStopDuringALoadThatTheUserTakesBackGoesOnWithTheSameBlock) {
    Open(false);
    AddFault("silence:on=read,block=1,times=1");
    StopAfter("read 020800", 300ms);
    prompt.QueueAnswer(PromptAnswer::Ok);      // the load's question
    prompt.QueueAnswer(PromptAnswer::Cancel);  // "break?" no: go on
    ASSERT_TRUE(RunLoad()) << ::testing::PrintToString(prompt.Texts());
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{kLoadAsk, kLoadStopAsk,
                                                        "Load data from Kx400 succesfully "
                                                        "completed."}));
    EXPECT_EQ(CountEvents("read 020800"), 2);
    EXPECT_EQ(std::vector<std::uint8_t>(doc.m_CopiaNvr.GetpBuf(),
                                        doc.m_CopiaNvr.GetpBuf() + doc.m_CopiaNvr.GetSize()),
              RegisterImage());
}

// ---------------------------------------------------------------------------------------------
// Registers that are busy or answer wrongly.

TEST_F(LineFaultsTest, ACorruptedIndexCountEndsTheLoadWhenTheLineGoesQuiet) {
    Open(false);
    onEvent = [this](const std::string& event) {
        if (event.rfind("Loadnumind", 0) == 0)
            line->alterNextAnswer = [](std::vector<std::uint8_t>& count) {
                count = {0xCE, 0xC2};  // 52,930 entries
            };
    };
    const auto start = clock.Now();
    EXPECT_FALSE(RunLoad());
    EXPECT_LT(clock.Now() - start, 30s);
    EXPECT_EQ(prompt.Last().request.text, "Command for load address from Kx400 aborted!");
    EXPECT_EQ(doc.m_bNvrPresente, 0);
}

TEST_F(LineFaultsTest, ASendWhoseRegisterIsBusyAt38400AfterANakFindsItThere) {
    Open(true);
    Loaded();
    // A NAK, then the register (still at 38400) busy for 2 s.
    AddFault("nak-silence:on=write,block=2,times=1");
    AddFault("cts-low:on=write,block=2,ms=2000");
    ASSERT_TRUE(RunSend()) << ::testing::PrintToString(prompt.Texts());
    EXPECT_EQ(prompt.Last().request.text, kSendDone);
    EXPECT_EQ(prompt.Entries().size(), 2u);  // the question and the success
    // The load at 38400 left both ends there; the send and its recovery find it there.
    EXPECT_EQ(CountEvents("C0384XXnoP8bt"), 0);
    EXPECT_EQ(reg->Format().baudRate, 38400u);
    EXPECT_EQ(printer->Get_m_ucBaudRate(), 38400u);
    EXPECT_EQ(std::vector<std::uint8_t>(doc.m_CopiaNvr.GetpBuf(),
                                        doc.m_CopiaNvr.GetpBuf() + doc.m_CopiaNvr.GetSize()),
              RegisterImage());
}

// ---------------------------------------------------------------------------------------------
// Recoveries, against the simulator reading at once and as a busy register does.

class LineRecoveryTest : public LineFaultsTest, public ::testing::WithParamInterface<Reader> {
  protected:
    Reader Reading() const override { return GetParam(); }

    std::vector<std::uint8_t> DocImage() const {
        const unsigned char* p = doc.m_CopiaNvr.GetpBuf();
        return p ? std::vector<std::uint8_t>(p, p + doc.m_CopiaNvr.GetSize())
                 : std::vector<std::uint8_t>{};
    }
};

TEST_P(LineRecoveryTest, ASendAt38400WhoseRegisterFellBackDuringTheStopQuestionGoesOn) {
    Open(true);
    Loaded();
    // Stop pressed while the third block goes out; while the question is open the register
    // falls back to 9600; the user goes on.
    onEvent = [this, pressed = false](const std::string& event) mutable {
        if (pressed || event.rfind("write 021000", 0) != 0) return;
        pressed = true;
        context->RequestStop();
    };
    context->onAsk = [this](const tm_platform::PromptRequest& request) {
        if (request.stopAnswer) line->FallBackNow();
    };
    std::memcpy(doc.m_pPlu[1].price, "150\0", 4);
    CNvrTransfer transfer(*printer, doc, *context);
    prompt.QueueAnswer(PromptAnswer::Ok);      // the send's question
    prompt.QueueAnswer(PromptAnswer::Cancel);  // "break?" no: go on
    ASSERT_TRUE(transfer.SendDataToKx400() == 1) << ::testing::PrintToString(prompt.Texts());
    ASSERT_EQ(prompt.Entries().size(), 3u) << ::testing::PrintToString(prompt.Texts());
    EXPECT_EQ(prompt.Last().request.text, kSendDone);
    EXPECT_EQ(RegisterImage(), DocImage());
    EXPECT_EQ(reg->Format().baudRate, 38400u);
    EXPECT_GE(CountEvents("C0384XXnoP8bt"), 1);  // both ends were brought back to 38400
}

struct RereadCase {
    std::string name;
    bool fast;
    std::string fault;                    // on the fourth block
    std::vector<std::uint8_t> strayByte;  // ahead of the fourth block's reply
    bool read;                            // the block came in the end
};

void PrintTo(const RereadCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<RereadCase> RereadCases() {
    std::vector<RereadCase> cases;
    for (const bool fast : {false, true}) {
        const std::string speed = fast ? "At38400" : "At9600";
        cases.push_back({"BadChecksum" + speed, fast, "bad-checksum:on=read,block=3", {}, true});
        // A late byte (a doubled ACK) ahead of the reply shifts it by one.
        cases.push_back({"StrayByte" + speed, fast, "", {0x06}, true});
        cases.push_back({"CutShort" + speed, fast, "short:on=read,block=3,count=100", {}, true});
        cases.push_back({"Silent" + speed, fast, "silence:on=read,block=3", {}, true});
        cases.push_back({"ThreeBadChecksums" + speed, fast,
                         "bad-checksum:on=read,block=3,times=3", {}, true});
        cases.push_back({"FourBadChecksums" + speed, fast,
                         "bad-checksum:on=read,block=3,times=4", {}, false});
    }
    return cases;
}

class BlockRereadTest : public LineFaultsTest,
                        public ::testing::WithParamInterface<std::tuple<Reader, RereadCase>> {
  protected:
    Reader Reading() const override { return std::get<0>(GetParam()); }
    const RereadCase& Case() const { return std::get<1>(GetParam()); }

    void Strike() {
        if (!Case().fault.empty()) AddFault(Case().fault);
        if (!Case().strayByte.empty())
            onEvent = [this](const std::string& event) {
                if (event.rfind("read 021800", 0) == 0 && !struck) {
                    struck = true;
                    line->noiseBeforeNextAnswer = Case().strayByte;
                }
            };
    }
    bool struck = false;
};

TEST_P(BlockRereadTest, TheLoadReadsABlockAgainUpToThreeTimes) {
    const RereadCase& c = Case();
    Open(c.fast);
    Strike();
    EXPECT_EQ(RunLoad(), c.read) << ::testing::PrintToString(prompt.Texts());
    if (c.read) {
        EXPECT_EQ(std::vector<std::uint8_t>(doc.m_CopiaNvr.GetpBuf(),
                                            doc.m_CopiaNvr.GetpBuf() + doc.m_CopiaNvr.GetSize()),
                  RegisterImage());
        EXPECT_EQ(prompt.Last().request.text, "Load data from Kx400 succesfully completed.");
    } else {
        EXPECT_EQ(CountEvents("read 021800"), CNvrTransfer::kReadAttempts);
        EXPECT_EQ(doc.m_bNvrPresente, 0);
    }
}

// The backup before a send and the verification after it read the same way.
TEST_P(BlockRereadTest, TheBackupAndVerificationReadABlockAgainUpToThreeTimes) {
    const RereadCase& c = Case();
    Open(c.fast);
    Loaded();
    const std::vector<std::uint8_t> image = RegisterImage();
    Strike();
    CTillmateDocData scratch;
    CNvrTransfer transfer(*printer, scratch, *context);
    std::vector<unsigned char> read(image.size());
    const tm_transfer::ReadBack result =
        tm_transfer::ReadImageBack(transfer, doc.m_GestIndNvr, read.data(), *context);
    EXPECT_EQ(result == tm_transfer::ReadBack::Done, c.read)
        << ::testing::PrintToString(prompt.Texts());
    if (c.read) {
        EXPECT_EQ(std::vector<std::uint8_t>(read.begin(), read.end()), image);
        EXPECT_TRUE(prompt.Entries().empty()) << ::testing::PrintToString(prompt.Texts());
    } else {
        EXPECT_EQ(CountEvents("read 021800"), CNvrTransfer::kReadAttempts);
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, LineRecoveryTest,
                         ::testing::Values(Reader::Fast, Reader::Slow),
                         [](const auto& info) { return ReaderName(info.param); });

INSTANTIATE_TEST_SUITE_P(
    Readers, BlockRereadTest,
    ::testing::Combine(::testing::Values(Reader::Fast, Reader::Slow),
                       ::testing::ValuesIn(RereadCases())),
    [](const auto& info) {
        return ReaderName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace transfertest
