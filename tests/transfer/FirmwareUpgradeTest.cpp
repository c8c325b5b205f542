// The firmware upgrade against the simulated register: upgrade files made by the builder,
// every bank checked on the wire, the register's replies, the user's answers and stop, and the
// 38400 re-synchronisation with its pauses on the manual clock.

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <ostream>

#include "TransferTestSupport.h"
#include "logfl/LogFile.h"
#include "pswfl/HeaderPsw.h"
#include "pswfl/PswFileBuilder.h"
#include "pswfl/PswLayout.h"
#include "transfer/FirmwareUpgrade.h"

namespace transfertest {
namespace {

using namespace std::chrono_literals;
using tm_platform::PromptAnswer;
using tm_platform::PromptButtons;
using tm_platform::PromptIcon;
using Bytes = std::vector<std::uint8_t>;

const std::string kCaption = "Upgrade Kx400";
const std::string kResetAsk =
    "The upgrade operation will reset every data into non volatile ram. Before the upgrade "
    "operation print out the differrend invoice (if this option is enable).\n Also print out the "
    "day report.\nIf it is necessary get a backup of data into your device.";
const std::string kStoppedByUser = "The upgrade process is stopped by user.";
const std::string kDone = "Upgrade operation succesfully completed.";
const std::string kFailed = "Upgrade operation not succesfully completed.";
const std::string kResetReminder =
    "You have ended the upgrade operation. Remember that: reset your KX400 (tour-off and tour-on "
    "the device).";
const std::string kChecksumAborted = "Error checksum. Operation aborted!";
const std::string kBankBroken = "Bank not delet or not programmed. Operation Aborted!";
const std::string kGenericAborted =
    "Default case. Generic comunication problem. Operation aborted!";
const std::string kTag = "[CTillmateView::UpgradeFirmWareKX400] ";

// Builds the question shown when the file's release is not newer than the register's. Both
// arguments are already in dotted form, so the question case with file release "200" and register
// "2.10" expects "(2.00)" and "2.10".
std::string OldFirmwareAsk(const std::string& file, const std::string& device) {
    return "You are still to upgrade your device witch an old firmware version (" + file +
           "). The current release version of firmware is: " + device +
           ". Do you want to continue this operation?";
}

// Expected application-log line once a bank has used up its four tries. The bank number is written
// as a plain decimal inside the tagged sentence.
std::string FourthTryLine(int bank) {
    return kTag + "Error on send the " + std::to_string(bank) +
           " flash bank. I am reach the 4 try for this bank.";
}

// Expected log line when a bank reply, or a stop, ends the upgrade outright. The stop tests expect
// it with the number of the bank being sent when the stop came.
std::string BadErrorLine(int bank) {
    return kTag + "Bad error on send the " + std::to_string(bank) +
           " flash bank. The flash ram is probably break!!!";
}

// Expected log line before a resynchronisation at 38400. The full upgrades log it with the number
// 5 after every bank; the retried-bank test also logs it with 1.
std::string ResyncLine(int tryNumber) {
    return kTag + "I am preparing for send the same bank. This is the " +
           std::to_string(tryNumber) + " try.";
}

// Firmware bytes that differ from position to position.
Bytes Firmware(std::size_t size) {
    // Every byte comes from a 32-bit state stepped by a multiply and add, taking bits 16 to 23.
    // Neighbouring banks therefore differ, so finding one bank's frames on the wire cannot match
    // another bank by accident.
    Bytes bytes(size);
    std::uint32_t state = 0x1234567u;
    for (auto& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(state >> 16);
    }
    return bytes;
}

std::uint16_t ByteSum(const Bytes& bytes, std::size_t from, std::size_t length) {
    // Adds in 32 bits and keeps the low 16. For a 256-byte bank the largest sum is 256 * 255 =
    // 65280, so the cast never truncates here.
    std::uint32_t sum = 0;
    for (std::size_t i = from; i < from + length; ++i) sum += bytes[i];
    return static_cast<std::uint16_t>(sum);
}

// The line as the test sees it: everything the program sent, and a register that restarts its
// line at 9600 after every program frame, whatever it answered, when asked to.
class TappedLinePeer : public TestLinePeer {
  public:
    // The register, its lock and the wire buffer all belong to the fixture, and the peer keeps
    // references to them. The fixture must therefore outlive every peer the port factory makes.
    TappedLinePeer(tm_sim::Kx400Register& reg, std::mutex& lock, Bytes& wire)
        : TestLinePeer(reg, lock), m_register(reg), m_lock(lock), m_wire(wire) {}

    // The latest settings from either Opened or SettingsChanged are kept, so a restart reopens the
    // register's line at whatever speed the program last set.
    void Opened(const tm_platform::SerialSettings& settings) override {
        m_settings = settings;
        TestLinePeer::Opened(settings);
    }
    void SettingsChanged(const tm_platform::SerialSettings& settings) override {
        m_settings = settings;
        TestLinePeer::SettingsChanged(settings);
    }
    void Received(std::span<const std::uint8_t> bytes) override {
        // Each byte the program writes is appended before the base peer sees it. The wire thus
        // holds the whole outgoing stream in order, and WireHolds and the copy count search it.
        m_wire.insert(m_wire.end(), bytes.begin(), bytes.end());
        TestLinePeer::Received(bytes);
    }
    void Transmit(std::vector<std::uint8_t>& toProgram) override {
        // Comparing the size before and after tells whether the register answered in this call.
        // The restart waits for a real answer, so it never cuts off the reply to the program
        // frame.
        const std::size_t before = toProgram.size();
        TestLinePeer::Transmit(toProgram);
        if (restartPending && toProgram.size() > before) {
            // Cleared first so that one program frame causes exactly one restart, even though
            // Transmit is called again and again.
            restartPending = false;
            // The register is shared with the port's own peer calls, so closing and reopening its
            // line must hold the same lock as every other register access.
            std::lock_guard guard(m_lock);
            m_register.LineClosed();
            m_register.LineOpened(m_settings);
        }
    }

    // Set when the register took a program frame; acted on once its answer has left.
    bool restartPending = false;

  private:
    tm_sim::Kx400Register& m_register;
    std::mutex& m_lock;
    Bytes& m_wire;
    tm_platform::SerialSettings m_settings;
};

// The job's context, also keeping the block bar's ranges.
class UpgradeContext : public RecordingContext {
  public:
    using RecordingContext::RecordingContext;
    void SetBlockBarRange(int maximum) override {
        RecordingContext::SetBlockBarRange(maximum);
        ranges.push_back(maximum);
    }
    // Each maximum given to the block bar, in call order. A full upgrade expects the bank count 4
    // first, then 100.
    std::vector<int> ranges;
};

class FirmwareUpgradeTest : public RegisterStage {
  protected:
    // The bank size and bank count together fix the firmware at 1024 bytes. The binary-size case
    // expects exactly this number in its message.
    static constexpr std::uint32_t kBankSize = 256;
    static constexpr std::uint32_t kBanks = 4;

    void TearDown() override {
        // The upgrade holds references to the printer and the context, so it is destroyed before
        // the stage tears those down.
        upgrade.reset();
        RegisterStage::TearDown();
    }

    // A register of ITALY with this release behind a tapped line, the port open, an
    // application log and the upgrade.
    void Stage(const std::string& registerRelease, bool autoset38400) {
        // The register is made with the release under test. The first argument is the same value
        // that OpenPort receives below.
        MakeRegister(10, registerRelease);
        // The port factory creates the tapped peer when the port opens. It stores one pointer as
        // the generic line, for the mute and delay knobs, and one as the tap, for the restart
        // flag.
        tm_platform::RegisterSimulatedPort(kPort, [this] {
            auto peer = std::make_shared<TappedLinePeer>(*reg, regLock, wire);
            line = peer.get();
            tap = peer.get();
            return peer;
        });
        // This hook arms a register restart for every program frame whose event starts with "bank
        // program", but only when the test set restartAfterProgram. Tests that assign onEvent
        // again drop this hook unless they chain it.
        onEvent = [this](const std::string& event) {
            if (restartAfterProgram && event.rfind("bank program", 0) == 0 && tap != nullptr)
                tap->restartPending = true;
        };
        OpenPort(10);
        // The application log must exist before the upgrade is built, because the upgrade gets its
        // address and logs through it.
        ASSERT_EQ(appLog.CreateLogFile(nullptr, dir.Dir() + "Upgrade.log"), 1);
        // The constructor argument is the initial 38400 option. Several tests later read it back
        // through Autoset38400 to see whether the upgrade changed it.
        context = std::make_unique<UpgradeContext>(autoset38400);
        upgrade = std::make_unique<CFirmwareUpgrade>(*printer, *context, &appLog);
        // Cleared last, so the traffic from opening the port is not counted and the wire holds
        // only what the upgrade sends.
        wire.clear();
    }

    // The file release is three digits without a point; the program shows "220" as "2.20". Apart
    // from the release, every test uses one bank size, one logo and one font, so the header
    // offsets below hold for every file.
    static pswfl::PswFileSpec Spec(const std::string& releaseSw = "220") {
        pswfl::PswFileSpec spec;
        spec.releaseSw = releaseSw;
        spec.scrByte = 0x5A;
        spec.bankSize = kBankSize;
        spec.logos = {{1, {0x01, 0x80}, {0x00, 0x40}, 0x000100, 4}};
        spec.fonts = {{1, {1, 2, 3, 4}, 0x000200, {5, 6, 7, 8, 9, 10}}};
        return spec;
    }

    Bytes FileBytes(const pswfl::PswFileSpec& spec) {
        std::string error;
        auto bytes = pswfl::BuildPswFile(spec, firmware, &error);
        // A builder failure fails the test with the builder's error and yields an empty file
        // rather than throwing.
        EXPECT_TRUE(bytes.has_value()) << error;
        return bytes.value_or(Bytes{});
    }

    std::string Write(const Bytes& bytes) {
        // Always the same path, opened with truncation. Writing a spoiled copy replaces the good
        // file in place, and a later Write gives back the same name.
        const std::string path = dir.Dir() + "Kx400ita.psw";
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    std::string WriteUpgradeFile(const pswfl::PswFileSpec& spec) { return Write(FileBytes(spec)); }

    // Announce, the descrambled bank and its program frame, as the register must see them.
    Bytes BankFrames(std::uint32_t bank) const {
        // The announce frame counts 16-bit words, so 256 bytes give 128, sent low byte first as
        // 0x80, 0x00.
        const std::uint32_t words = kBankSize / 2;
        // One bank's traffic is 4 announce bytes, then 256 data bytes, then 5 program bytes, 265
        // in all. The expected data are the plain firmware bytes, not the scrambled file contents.
        Bytes frames{0x1B, 0xFD, static_cast<std::uint8_t>(words & 0xFF),
                     static_cast<std::uint8_t>(words >> 8)};
        const auto from = firmware.begin() + static_cast<std::ptrdiff_t>(bank * kBankSize);
        frames.insert(frames.end(), from, from + kBankSize);
        // The checksum goes out high byte first, unlike the little-endian word count, and is
        // followed by the bank number as a single byte.
        const std::uint16_t sum = ByteSum(firmware, bank * kBankSize, kBankSize);
        frames.insert(frames.end(),
                      {0x1B, 0xFF, static_cast<std::uint8_t>(sum >> 8),
                       static_cast<std::uint8_t>(sum & 0xFF), static_cast<std::uint8_t>(bank)});
        return frames;
    }
    bool WireHolds(const Bytes& frames) const {
        // Searches for the frames as one unbroken run. Any other byte between the announce, the
        // data and the program frame would make this false.
        return std::search(wire.begin(), wire.end(), frames.begin(), frames.end()) != wire.end();
    }

    std::vector<unsigned> Programmed() {
        // The register also changes on the port's thread, so it is read under the same lock the
        // tap uses.
        std::lock_guard guard(regLock);
        return reg->ProgrammedBanks();
    }
    int CountSleeps(std::chrono::milliseconds duration) const {
        // Counts only pauses of exactly this length on the manual clock. Shorter waits, such as
        // port time-outs, do not add to the 12-second count.
        const auto sleeps = clock.Sleeps();
        return static_cast<int>(std::count(sleeps.begin(), sleeps.end(), duration));
    }
    int CountLoggedStartingWith(const std::string& prefix) const {
        // A line counts when it starts with the prefix, which lets checks ignore the variable tail
        // of a line.
        return static_cast<int>(
            std::count_if(context->log.begin(), context->log.end(),
                          [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
    }
    bool NothingProgrammed() {
        // True only when no bank event went out, the register holds no programmed bank, and no
        // C0384XXnoP8bt event happened.
        return CountEvents("bank ") == 0 && Programmed().empty() &&
               CountEvents("C0384XXnoP8bt") == 0;
    }

    // Built once per fixture from the bank constants. It is handed to the file builder and reused
    // to predict the wire frames.
    Bytes firmware = Firmware(kBanks * kBankSize);
    Bytes wire;
    TappedLinePeer* tap = nullptr;
    // Read by the hook set in Stage. It only takes effect for events that arrive after the test
    // sets it to true.
    bool restartAfterProgram = false;
    CLogFile appLog;
    std::unique_ptr<UpgradeContext> context;
    std::unique_ptr<CFirmwareUpgrade> upgrade;
};

// ---------------------------------------------------------------------------------------------
// Whole upgrades.

class FullUpgradeTest : public FirmwareUpgradeTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FullUpgradeTest, EveryBankReachesTheRegisterDescrambledAndItReportsTheNewRelease) {
    // The parameter drives both the initial 38400 option and every speed-dependent expectation
    // below.
    const bool at38400 = GetParam();
    Stage("2.10", at38400);
    const std::string path = WriteUpgradeFile(Spec("220"));
    prompt.QueueAnswer(PromptAnswer::Yes);

    // On failure, the message prints every box shown, which usually tells which branch ended the
    // upgrade.
    ASSERT_EQ(upgrade->UpgradeFirmWareKX400(path), 1) << ::testing::PrintToString(prompt.Texts());

    // The release is newer: only the reset question, then the good news.
    ASSERT_EQ(prompt.Texts(), (std::vector<std::string>{kResetAsk, kDone}));
    const auto& question = prompt.Entries()[0].request;
    EXPECT_EQ(question.caption, kCaption);
    EXPECT_EQ(question.icon, PromptIcon::Warning);
    EXPECT_EQ(question.buttons, PromptButtons::YesNo);
    EXPECT_EQ(prompt.Last().request.caption, kCaption);
    EXPECT_EQ(prompt.Last().request.icon, PromptIcon::Warning);

    // The banks come back in the order the register programmed them, so this also checks that they
    // were sent in ascending order.
    EXPECT_EQ(Programmed(), (std::vector<unsigned>{0, 1, 2, 3}));
    for (std::uint32_t b = 0; b < kBanks; ++b) EXPECT_TRUE(WireHolds(BankFrames(b))) << b;
    EXPECT_EQ(printer->GetReleaseSwKx400(), "2.11");

    for (int b = 0; b < 4; ++b)
        EXPECT_TRUE(context->Logged("Bank flash " + std::to_string(b) + " succesfully programmed"));
    // Gives the index of the first matching log line, or the log's size when the line is missing.
    // A missing line therefore makes the ordering checks below fail rather than pass.
    const auto at = [&](const std::string& line) {
        return std::find(context->log.begin(), context->log.end(), line) - context->log.begin();
    };
    EXPECT_LT(at("Begin the load banck flash into Pc ram"),
              at("End load operation bank flash into pc ram"));
    EXPECT_LT(at("End load operation bank flash into pc ram"),
              at("--- [CTillmateView::UpgradeFirmWareKX400] Log file for upgrade operation is "
                 "initialized ---"));
    EXPECT_EQ(context->log.back(), kDone);

    // The bar counted the banks, then went back to its usual range.
    EXPECT_EQ(context->ranges, (std::vector<int>{4, 100}));
    // The number of steps recorded over the whole run is 3 here, while the block bar is set to 4.
    EXPECT_EQ(context->totalSteps, 3);
    EXPECT_EQ(context->activity, (std::vector<std::string>{"stop", "start", "stop"}));

    // With the option, both ends went to 38400 before the first bank and again after every
    // bank, each time after a pause of 12 seconds.
    EXPECT_EQ(CountSleeps(12000ms), at38400 ? 4 : 0);
    // With the option on, the count is one more than the four pauses, that is 5.
    EXPECT_EQ(CountEvents("C0384XXnoP8bt"), at38400 ? 5 : 0);
    EXPECT_EQ(context->CountLogged(ResyncLine(5)), at38400 ? 4 : 0);
    EXPECT_EQ(context->CountLogged(kTag + "The comunication is at 38400 baud"), at38400 ? 4 : 0);
    // The port ends at the speed it last switched to, so it stays at 9600 when the option is off.
    EXPECT_EQ(printer->Get_m_ucBaudRate(), at38400 ? 38400u : 9600u);
    EXPECT_TRUE(context->Autoset38400() == at38400);
}

// Names the two instances At38400 and At9600, so each can be picked from the command line.
INSTANTIATE_TEST_SUITE_P(WithAndWithout38400, FullUpgradeTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "At38400" : "At9600"; });

TEST_F(FirmwareUpgradeTest, AFileRelease195SwitchesThe38400OptionOffBeforeProgramming) {
    // The option starts on, so its being off afterwards can only be the upgrade's doing, triggered
    // by file release 195.
    Stage("1.90", true);
    const std::string path = WriteUpgradeFile(Spec("195"));
    prompt.QueueAnswer(PromptAnswer::Yes);
    ASSERT_EQ(upgrade->UpgradeFirmWareKX400(path), 1) << ::testing::PrintToString(prompt.Texts());
    EXPECT_FALSE(context->Autoset38400());
    // With the option now off, none of the 38400 traffic or pauses happen, yet all four banks are
    // still programmed.
    EXPECT_EQ(CountEvents("C0384XXnoP8bt"), 0);
    EXPECT_EQ(CountSleeps(12000ms), 0);
    EXPECT_EQ(Programmed(), (std::vector<unsigned>{0, 1, 2, 3}));
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{kResetAsk, kDone}));
}

// ---------------------------------------------------------------------------------------------
// The releases and the user's answers.

struct QuestionCase {
    std::string name;
    std::string registerRelease;
    std::string fileRelease;
    std::vector<PromptAnswer> answers;
    // Every box in order. Declining the reset question adds no further box of its own.
    std::vector<std::string> texts;  // every box shown
};

// Lets gtest print the case by its name instead of dumping its bytes.
void PrintTo(const QuestionCase& c, std::ostream* os) {
    *os << c.name;
}

class UpgradeQuestionTest : public FirmwareUpgradeTest,
                            public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(UpgradeQuestionTest, DecliningEndsWithSuccessAndSendsNoBank) {
    const QuestionCase& c = GetParam();
    // The option is on, so NothingProgrammed also proves that declining never started a speed
    // switch.
    Stage(c.registerRelease, true);
    const std::string path = WriteUpgradeFile(Spec(c.fileRelease));
    // Answers are used in order, one per question, so each case queues exactly as many as it has
    // questions.
    for (PromptAnswer answer : c.answers) prompt.QueueAnswer(answer);

    // Declining is not a failure: the upgrade still returns 1.
    EXPECT_EQ(upgrade->UpgradeFirmWareKX400(path), 1);
    EXPECT_EQ(prompt.Texts(), c.texts);
    for (const auto& entry : prompt.Entries()) {
        EXPECT_EQ(entry.request.caption, kCaption);
        // Only the stopped-by-user box is an error with OK. Every other box in these cases is a
        // Yes/No warning.
        const bool question = entry.request.text != kStoppedByUser;
        EXPECT_EQ(entry.request.icon, question ? PromptIcon::Warning : PromptIcon::Error);
        EXPECT_EQ(entry.request.buttons, question ? PromptButtons::YesNo : PromptButtons::Ok);
    }
    EXPECT_TRUE(NothingProgrammed());
}

// In the first case the same release asks first and "No" stops at once. In the second an older
// release answered "Yes" leads to the reset question, where "No" adds no box. In the third a newer
// release skips straight to the reset question.
INSTANTIATE_TEST_SUITE_P(
    Answers, UpgradeQuestionTest,
    ::testing::Values(QuestionCase{"SameReleaseNo",
                                   "2.10",
                                   "210",
                                   {PromptAnswer::No},
                                   {OldFirmwareAsk("2.10", "2.10"), kStoppedByUser}},
                      QuestionCase{"OlderReleaseYesThenResetNo",
                                   "2.10",
                                   "200",
                                   {PromptAnswer::Yes, PromptAnswer::No},
                                   {OldFirmwareAsk("2.00", "2.10"), kResetAsk}},
                      QuestionCase{
                          "NewerReleaseResetNo", "2.10", "220", {PromptAnswer::No}, {kResetAsk}}),
    [](const auto& info) { return info.param.name; });

TEST_F(FirmwareUpgradeTest, ARegisterReleaseThatIsNoReleaseEndsBeforeAnyQuestion) {
    Stage("2.10", false);
    // The fault makes the register report a release that is not made of digits with a point. That
    // single error box is the whole output, and it comes before any question.
    AddFault("bad-release:text=2.1A");
    const std::string path = WriteUpgradeFile(Spec());
    EXPECT_EQ(upgrade->UpgradeFirmWareKX400(path), 0);
    ASSERT_EQ(prompt.Texts().size(), 1u);
    EXPECT_EQ(prompt.Last().request.text,
              "The release value: 2.1A returned by the device is not a valid format value. The "
              "device is bad or You have a problem on the serial comunication port.");
    EXPECT_EQ(prompt.Last().request.icon, PromptIcon::Error);
    EXPECT_TRUE(NothingProgrammed());
}

// ---------------------------------------------------------------------------------------------
// Bad upgrade files: each ends with its message before any bank is sent.

struct BadFileCase {
    std::string name;
    // Takes both the bytes and the parsed header of the intact file, so each spoil can find its
    // field through the header instead of fixed offsets.
    std::function<void(Bytes&, const CHeaderPsw&)> spoil;  // null: no file at all
    std::string text;    // the box, with %s for the path; empty: the release-assertion report
    bool registerAsked;  // the file was good enough to ask the register's release
    // Only read when text is empty.
    std::string reportModule = "";  // where the report says the check failed
};

void PrintTo(const BadFileCase& c, std::ostream* os) {
    *os << c.name;
}

class BadUpgradeFileTest : public FirmwareUpgradeTest,
                           public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadUpgradeFileTest, FailsWithItsMessageBeforeAnythingReachesTheRegister) {
    const BadFileCase& c = GetParam();
    Stage("2.10", true);
    // The good file is written first, even for the missing-file case, so every case starts from
    // the same bytes.
    Bytes bytes = FileBytes(Spec());
    std::string path = Write(bytes);
    if (c.spoil) {
        // The intact file is parsed first. Spoils that need the binary header's position get it
        // from the real layout, and a failed parse stops the test before anything is spoiled.
        CHeaderPsw good(nullptr);
        ASSERT_EQ(good.Init(path), 1);
        c.spoil(bytes, good);
        path = Write(bytes);
    } else {
        // A name next to the written file that was never created, so the open fails.
        path += ".missing";
    }
    prompt.QueueAnswer(PromptAnswer::Yes);

    EXPECT_EQ(upgrade->UpgradeFirmWareKX400(path), 0);

    const auto& last = prompt.Last();
    // Files too broken to parse produce a framework assertion report instead of a message box. The
    // report's module tells which check caught the file.
    if (c.text.empty()) {
        EXPECT_TRUE(last.isAssertionReport) << last.request.text;
        EXPECT_EQ(last.report.module, c.reportModule);
    } else {
        // The case's %s template is filled in with the actual path, exactly as the program fills
        // it.
        const std::string text = tm_platform::FormatTableText(c.text, path.c_str());
        EXPECT_EQ(last.request.text, text);
        EXPECT_EQ(last.request.icon, PromptIcon::Error);
        if (c.registerAsked) {
            EXPECT_EQ(last.request.caption, kCaption);
            EXPECT_TRUE(context->Logged(text));
        }
    }
    // Only files that passed the first checks lead to asking the register its release. For exactly
    // those files the reset question is the first box.
    EXPECT_EQ(CountEvents("Crelease") > 0, c.registerAsked);
    EXPECT_EQ(prompt.Texts().front() == kResetAsk, c.registerAsked);
    EXPECT_TRUE(NothingProgrammed());
    // A file rejected before any bank ends with its own message. The final failure box is never
    // added.
    EXPECT_EQ(CountPrompts(kFailed), 0);
    // A bad file leaves the 38400 option as Stage set it.
    EXPECT_TRUE(context->Autoset38400());
}

constexpr std::size_t kLogoOffset = 32 * (1 + 4);  // printer block, one block per bank
// The font block follows the single logo block.
constexpr std::size_t kFontOffset = kLogoOffset + 32;

std::size_t BinaryHeader(const CHeaderPsw& header) {
    // The binary header sits at the end of the whole header, so its start is the header size minus
    // the binary header's own length.
    return header.GetuiDimHeaderPsw() - pswfl::kBinHeaderSize;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadUpgradeFileTest,
    ::testing::Values(
        BadFileCase{"Missing", nullptr, "File: %s not open. Veryfy if the path file is correct.",
                    false},
        BadFileCase{"ShortHeader", [](Bytes& b, const CHeaderPsw&) { b.resize(20); }, "", false,
                    "HeaderPrnPsw"},
        BadFileCase{"WrongFirstMarker", [](Bytes& b, const CHeaderPsw&) { b[0] = 0x51; },
                    "The file %s is not a right version and not contain the informations needed.",
                    false},
        BadFileCase{"FirstLogoNot1",
                    [](Bytes& b, const CHeaderPsw&) {
                        // The offset is confirmed to hold the logo marker before the entry number
                        // is overwritten, so a layout change fails here and not somewhere unclear.
                        ASSERT_EQ(b[kLogoOffset], pswfl::kMarkerLogo);
                        b[kLogoOffset + pswfl::kEntryNumberOffset] = 2;
                    },
                    "", false, "HeaderLoghiPsw"},
        BadFileCase{"FirstFontNot1",
                    [](Bytes& b, const CHeaderPsw&) {
                        ASSERT_EQ(b[kFontOffset], pswfl::kMarkerFont);
                        b[kFontOffset + pswfl::kEntryNumberOffset] = 0;
                    },
                    "", false, "HeaderFontPsw"},
        BadFileCase{"OddBankSize",
                    [](Bytes& b, const CHeaderPsw& h) {
                        // 5 banks of 255 bytes would hold the payload, but the announce frame
                        // counts words.
                        const std::size_t at = BinaryHeader(h);
                        ASSERT_EQ(b[at], pswfl::kMarkerBinary);
                        // The bank count sits one byte after the 24-bit binary size. The bank size
                        // follows as another 24-bit value.
                        b[at + 4] = 5;
                        pswfl::Write24(255, &b[at + 5]);
                        // The total is rewritten as 5 * 255 = 1275 to match, so only the odd bank
                        // size is wrong.
                        pswfl::Write24(5 * 255, &b[at + 1]);
                    },
                    "", false, "FirmwareUpgrade"},
        BadFileCase{"NoBanks",
                    [](Bytes& b, const CHeaderPsw& h) {
                        // Nothing to program is no upgrade.
                        const std::size_t at = BinaryHeader(h);
                        // Both the count and the total are zeroed, so the file agrees with itself
                        // and is still rejected.
                        b[at + 4] = 0;
                        pswfl::Write24(0, &b[at + 1]);
                    },
                    "", false, "FirmwareUpgrade"},
        BadFileCase{"BinarySizeDisagrees",
                    [](Bytes& b, const CHeaderPsw& h) {
                        // States 1008 bytes where 4 * 256 = 1024 follow. The message reports the
                        // 1024 loaded and the 1008 stated.
                        pswfl::Write24(4 * 256 - 16, &b[BinaryHeader(h) + 1]);
                    },
                    "Not all file %s is load on Pc Ram. Load 1024 byte instead 1008.", true},
        BadFileCase{"PayloadOneByteShort", [](Bytes& b, const CHeaderPsw&) { b.pop_back(); },
                    "Not all file: %s for upgrade firmware is load into Pc ram. Operation "
                    "aborted!",
                    true}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------
// The register's answers to a bank.

struct BankReplyCase {
    std::string name;
    std::string fault;
    int result;
    int bank;      // the bank struck
    // Counted from the "bank program N" events, so it includes failed tries.
    int programs;  // program frames that bank received
    std::vector<unsigned> programmed;
    std::vector<std::string> logged;     // lines in the application log
    std::vector<std::string> lastBoxes;  // the last boxes shown
};

void PrintTo(const BankReplyCase& c, std::ostream* os) {
    *os << c.name;
}

class BankReplyTest : public FirmwareUpgradeTest,
                      public ::testing::WithParamInterface<BankReplyCase> {};

TEST_P(BankReplyTest, TheBankIsRetriedOrTheUpgradeEndsAsTheReplySays) {
    const BankReplyCase& c = GetParam();
    // The option is off, so retries go out without any pause or speed switch.
    Stage("2.10", false);
    AddFault(c.fault);
    const std::string path = WriteUpgradeFile(Spec());
    prompt.QueueAnswer(PromptAnswer::Yes);

    EXPECT_EQ(upgrade->UpgradeFirmWareKX400(path), c.result);
    EXPECT_EQ(CountEvents("bank program " + std::to_string(c.bank)), c.programs);
    EXPECT_EQ(Programmed(), c.programmed);
    for (const std::string& line : c.logged) EXPECT_TRUE(context->Logged(line)) << line;
    const auto texts = prompt.Texts();
    // Only the tail of the box list is compared, because the reset question and any earlier boxes
    // come first.
    ASSERT_GE(texts.size(), c.lastBoxes.size());
    EXPECT_EQ(std::vector<std::string>(
                  texts.end() - static_cast<std::ptrdiff_t>(c.lastBoxes.size()), texts.end()),
              c.lastBoxes);
    for (const auto& entry : prompt.Entries()) EXPECT_EQ(entry.request.caption, kCaption);
    // A bank that ended the upgrade was the last one sent.
    if (c.result == 0) {
        // Every bank before the struck one took one announce, and the struck one took one per try.
        // For example, the not-programmed case expects 2 + 1 = 3 announces, and four checksum
        // failures on bank 1 expect 1 + 4 = 5.
        EXPECT_EQ(CountEvents("bank announce"), c.bank + c.programs);
    }
}

// Three checksum errors leave the fourth try free, so the upgrade succeeds although the checksum
// lines were logged. A fourth error, a bank not deleted or not programmed, or no answer to four
// program frames all end it.
INSTANTIATE_TEST_SUITE_P(
    Replies, BankReplyTest,
    ::testing::Values(
        BankReplyCase{"ChecksumErrorThreeTimesThenProgrammed",
                      "bank-checksum:bank=1,times=3",
                      1,
                      1,
                      4,
                      {0, 1, 2, 3},
                      {"Checksum error on 1 bank flash", kChecksumAborted},
                      {kDone}},
        BankReplyCase{"ChecksumErrorFourTimes",
                      "bank-checksum:bank=1,times=4",
                      0,
                      1,
                      4,
                      {0},
                      {"Checksum error on 1 bank flash", FourthTryLine(1)},
                      {kChecksumAborted, kFailed}},
        BankReplyCase{"NotDeletedEndsAtOnce",
                      "bank-not-deleted:bank=1",
                      0,
                      1,
                      1,
                      {0},
                      {"Error the 1 bank flash is not deleted", kBankBroken, BadErrorLine(1)},
                      {kBankBroken, kFailed}},
        BankReplyCase{"NotProgrammedEndsAtOnce",
                      "bank-not-programmed:bank=2",
                      0,
                      2,
                      1,
                      {0, 1},
                      {"Error the 2 bank flash is not programmed", kBankBroken, BadErrorLine(2)},
                      {kBankBroken, kFailed}},
        BankReplyCase{"NoReplyFourTimes",
                      "silence:on=program,block=0,times=0",
                      0,
                      0,
                      4,
                      {},
                      {kGenericAborted, FourthTryLine(0)},
                      {kGenericAborted, kFailed}}),
    [](const auto& info) { return info.param.name; });

TEST_F(FirmwareUpgradeTest, ChecksumErrorsAreCountedPerTryAndLoggedWithTheBank) {
    Stage("2.10", false);
    AddFault("bank-checksum:bank=1,times=3");
    prompt.QueueAnswer(PromptAnswer::Yes);
    ASSERT_EQ(upgrade->UpgradeFirmWareKX400(WriteUpgradeFile(Spec())), 1);
    // Each failed try logs both lines, so three errors give three of each, and the bank is
    // reported programmed once.
    EXPECT_EQ(context->CountLogged("Checksum error on 1 bank flash"), 3);
    EXPECT_EQ(context->CountLogged(kChecksumAborted), 3);
    EXPECT_EQ(context->CountLogged("Bank flash 1 succesfully programmed"), 1);
    // The same bank went out again unchanged each time.
    const Bytes frames = BankFrames(1);
    std::size_t copies = 0;
    // After each match the search restarts one byte further on, so every complete copy of the
    // 265-byte run is counted once.
    for (auto it = wire.begin();
         (it = std::search(it, wire.end(), frames.begin(), frames.end())) != wire.end(); ++it)
        ++copies;
    // Three failed tries plus the good one give four identical copies. The retry resends the same
    // data and the same checksum.
    EXPECT_EQ(copies, 4u);
}

TEST_F(FirmwareUpgradeTest, AnUnexplainedReplyLogsThePortsErrorWordAndTheBank) {
    Stage("2.10", false);
    // With this fault no program frame gets an answer within the four tries. Each try falls into
    // the default branch of the reply handling.
    AddFault("silence:on=program,block=0,times=0");
    prompt.QueueAnswer(PromptAnswer::Yes);
    EXPECT_EQ(upgrade->UpgradeFirmWareKX400(WriteUpgradeFile(Spec())), 0);
    // The port's error word in the middle of the line varies, so only the prefix is matched.
    EXPECT_EQ(CountLoggedStartingWith("Default case on SendCommandToComm(...). System error: "), 4);
    EXPECT_EQ(CountLoggedStartingWith(kGenericAborted), 4);
    for (const std::string& line : context->log)
        if (line.rfind("Default case on SendCommandToComm", 0) == 0) {
            // Each default-branch line names the bank that was being sent at its end.
            EXPECT_TRUE(line.ends_with(" on the 0 bank flash")) << line;
        }
}

// ---------------------------------------------------------------------------------------------
// Stop.

TEST_F(FirmwareUpgradeTest, StopDuringABanksDataEndsAfterThatDataWithTheResetReminder) {
    Stage("2.10", false);
    const auto previous = onEvent;
    // The earlier hook is chained so Stage's restart hook still runs. The stop is requested at
    // bank 1's announce, before its data go out.
    onEvent = [this, previous](const std::string& event) {
        if (previous) previous(event);
        // The count is read after the event was recorded, so 2 means this announce belongs to the
        // second bank.
        if (event.rfind("bank announce", 0) == 0 && CountEvents("bank announce") == 2)
            context->RequestStop();
    };
    prompt.QueueAnswer(PromptAnswer::Yes);

    EXPECT_EQ(upgrade->UpgradeFirmWareKX400(WriteUpgradeFile(Spec())), 0);
    // Bank 1's data went out whole; its program frame never did.
    EXPECT_EQ(CountEvents("bank announce"), 2);
    EXPECT_EQ(CountEvents("bank program"), 1);
    EXPECT_EQ(Programmed(), (std::vector<unsigned>{0}));
    const auto texts = prompt.Texts();
    ASSERT_GE(texts.size(), 2u);
    // The reset reminder is the box before last and is shown as an error. The final failure box
    // comes after it.
    EXPECT_EQ(texts[texts.size() - 2], kResetReminder);
    EXPECT_EQ(prompt.Entries()[texts.size() - 2].request.icon, PromptIcon::Error);
    EXPECT_EQ(texts.back(), kFailed);
    EXPECT_TRUE(context->Logged(kResetReminder));
    EXPECT_TRUE(context->Logged(BadErrorLine(1)));
    EXPECT_EQ(context->activity.back(), "stop");
}

TEST_F(FirmwareUpgradeTest, StopBetweenBanksSendsNothingOfTheNextBank) {
    Stage("2.10", false);
    // The context stops the job when the step after bank 0 is reached.
    context->stopAtStep = 1;  // the step after bank 0
    prompt.QueueAnswer(PromptAnswer::Yes);

    EXPECT_EQ(upgrade->UpgradeFirmWareKX400(WriteUpgradeFile(Spec())), 0);
    // Only bank 0 was announced, so a stop between banks leaves nothing of bank 1 on the wire.
    EXPECT_EQ(CountEvents("bank announce"), 1);
    EXPECT_EQ(Programmed(), (std::vector<unsigned>{0}));
    EXPECT_TRUE(context->Logged(kResetReminder));
    EXPECT_TRUE(context->Logged(BadErrorLine(1)));
    EXPECT_EQ(prompt.Last().request.text, kFailed);
}

// ---------------------------------------------------------------------------------------------
// 38400 and retries.

TEST_F(FirmwareUpgradeTest, At38400ARetriedBankIsPrecededByThePauseAndBothEndsBackAt38400) {
    Stage("2.10", true);
    // Restarts happen only after program frames that come after this line, because Stage's hook
    // reads the flag on each event.
    restartAfterProgram = true;  // this register restarts at 9600 after every program frame
    AddFault("bank-checksum:bank=1,times=1");
    prompt.QueueAnswer(PromptAnswer::Yes);

    ASSERT_EQ(upgrade->UpgradeFirmWareKX400(WriteUpgradeFile(Spec())), 1)
        << ::testing::PrintToString(prompt.Texts());
    EXPECT_EQ(Programmed(), (std::vector<unsigned>{0, 1, 2, 3}));
    EXPECT_EQ(context->CountLogged(ResyncLine(1)), 1);
    // One resync numbered 1 for the retry, plus the four numbered 5 that follow each bank.
    EXPECT_EQ(context->CountLogged(ResyncLine(5)), 4);
    // The four pauses after the banks plus one before the retry give 5. Switch events add one
    // before the first bank, giving 6.
    EXPECT_EQ(CountSleeps(12000ms), 5);
    EXPECT_EQ(CountEvents("C0384XXnoP8bt"), 6);
    // Each pause is followed by the PC at 9600 and both ends at 38400 again, confirmed by the
    // register's answer.
    const std::vector<std::string> expected{
        ResyncLine(1), kTag + "I am sleep for 12 sec. KX400 is 9600 baud",
        kTag + "My com port is at 9600 baud",
        "[CTillmateView::SwitchTo38400()] The Kx400 answers at 38400 baud",
        kTag + "The comunication is at 38400 baud"};
    // The five lines must appear back to back and in this order somewhere in the log. Any other
    // line between them breaks the match.
    const auto first =
        std::search(context->log.begin(), context->log.end(), expected.begin(), expected.end());
    EXPECT_NE(first, context->log.end());
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{kResetAsk, kDone}));
}

// ---------------------------------------------------------------------------------------------
// Registers that are slow, busy or gone.

TEST_F(FirmwareUpgradeTest, ABankProgrammedIsNeverSentAgainWhenTheRegisterFallsSilentAfterIt) {
    Stage("2.10", false);
    // This replaces Stage's hook. After bank 0's program answer the register goes quiet and no
    // restart is armed.
    onEvent = [this](const std::string& event) {
        if (event.rfind("bank program", 0) == 0) line->muteAfterNextAnswer = true;
    };
    prompt.QueueAnswer(PromptAnswer::Yes);
    const auto start = clock.Now();

    EXPECT_EQ(upgrade->UpgradeFirmWareKX400(WriteUpgradeFile(Spec())), 0);
    // The sole programmed bank is never sent again, even though the register stopped answering
    // after it.
    EXPECT_EQ(Programmed(), std::vector<unsigned>{0});
    EXPECT_EQ(CountEvents("bank program"), 1);
    EXPECT_EQ(prompt.Texts(),
              (std::vector<std::string>{
                  kResetAsk,
                  "The 0 bank flash was programmed but the Kx400 does not answer any more.\nReset "
                  "your KX400 (tour-off and tour-on the device) and upgrade it again.",
                  kFailed}));
    EXPECT_TRUE(context->Logged("Impossible to restore the comunication with the device"));
    // Two synchronisations of 16 model queries each, at the port's own time-outs.
    EXPECT_LT(clock.Now() - start, 30s);
}

TEST_F(FirmwareUpgradeTest, OnlyTheProgrammingReplyIsWaitedForLong) {
    Stage("2.10", false);
    // The delay applies only to the answer to bank 1's program frame. Every other reply comes at
    // normal speed.
    onEvent = [this](const std::string& event) {
        // The register takes 15 s to program bank 1.
        if (event.rfind("bank program 1", 0) == 0) line->delayNextAnswer = 15s;
    };
    prompt.QueueAnswer(PromptAnswer::Yes);
    ASSERT_EQ(upgrade->UpgradeFirmWareKX400(WriteUpgradeFile(Spec())), 1)
        << ::testing::PrintToString(prompt.Texts());
    EXPECT_EQ(Programmed(), (std::vector<unsigned>{0, 1, 2, 3}));
    // After the long wait, the port's time-out must be back at the class default with no idle-gap
    // override left behind. Otherwise the long wait would leak into later traffic.
    _CalcTimeout timeout;
    ASSERT_EQ(printer->GetCurrentTimeoutSystem(&timeout), 1);
    EXPECT_EQ(timeout, VsComAm::kDefaultTimeout);
    EXPECT_EQ(printer->GetIdleGapOverride(), 0u);
}

TEST_F(FirmwareUpgradeTest,
       ARegisterBusyTwoSecondsAfterEachSwitchIsWaitedForAndBelievedOnlyOnceItAnswers) {
    Stage("2.10", true);
    restartAfterProgram = true;
    // Each C0384XXnoP8bt event holds the line busy for 2000 ms. The speed is only taken as
    // switched once the register has answered.
    AddFault("cts-low:on=C0384XXnoP8bt,ms=2000,times=0");
    prompt.QueueAnswer(PromptAnswer::Yes);
    const auto start = clock.Now();

    ASSERT_EQ(upgrade->UpgradeFirmWareKX400(WriteUpgradeFile(Spec())), 1)
        << ::testing::PrintToString(prompt.Texts());
    EXPECT_EQ(Programmed(), (std::vector<unsigned>{0, 1, 2, 3}));
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{kResetAsk, kDone}));
    EXPECT_EQ(context->CountLogged(kTag + "The comunication is at 38400 baud"), 4);
    // Beyond the register's own 12 s pauses, the busy register costs seconds, not minutes.
    EXPECT_LT(clock.Now() - start - 4 * 12s, 60s);
}

// Stage's restart hook stays off, so the register is never restarted. Only the busy line is
// tested.
TEST_F(FirmwareUpgradeTest, ARegisterStillBusyAfterThePauseIsWaitedForNotTakenToBeAt9600) {
    Stage("2.10", true);
    // Each program frame keeps the register busy 2 s beyond the 12 s pause.
    AddFault("cts-low:on=program,ms=14000,times=0");
    prompt.QueueAnswer(PromptAnswer::Yes);
    ASSERT_EQ(upgrade->UpgradeFirmWareKX400(WriteUpgradeFile(Spec())), 1)
        << ::testing::PrintToString(prompt.Texts());
    EXPECT_EQ(Programmed(), (std::vector<unsigned>{0, 1, 2, 3}));
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{kResetAsk, kDone}));
    EXPECT_EQ(context->CountLogged(kTag + "The comunication is at 38400 baud"), 4);
    EXPECT_EQ(printer->Get_m_ucBaudRate(), 38400u);
    // Both ends end at 38400, so the busy line was waited out and not taken as a register back at
    // 9600.
    EXPECT_EQ(reg->Format().baudRate, 38400u);
}

TEST_F(FirmwareUpgradeTest, ARegisterThatAnswersAtNoSpeedEndsTheUpgradeWithOneMessage) {
    Stage("2.10", true);
    restartAfterProgram = true;
    // This replaces Stage's hook. Only bank 0's program frame restarts the register and then mutes
    // it, so after the pause no speed gets an answer.
    onEvent = [this](const std::string& event) {
        if (event.rfind("bank program 0", 0) == 0) {
            tap->restartPending = true;
            line->muteAfterNextAnswer = true;
        }
    };
    prompt.QueueAnswer(PromptAnswer::Yes);
    const auto start = clock.Now();
    EXPECT_EQ(upgrade->UpgradeFirmWareKX400(WriteUpgradeFile(Spec())), 0);
    EXPECT_EQ(Programmed(), std::vector<unsigned>{0});
    EXPECT_EQ(prompt.Texts(),
              (std::vector<std::string>{
                  kResetAsk,
                  "Impossible to synchronize the CTS signal. Power down the Kx400 and try again.",
                  kFailed}));
    // No switch to 38400 is ever logged as done. The upgrade gives up with the single CTS box
    // before the failure box.
    EXPECT_FALSE(context->Logged(kTag + "The comunication is at 38400 baud"));
    // On the manual clock, giving up costs less than a minute of pauses and time-outs.
    EXPECT_LT(clock.Now() - start, 60s);
}

}  // namespace
}  // namespace transfertest
