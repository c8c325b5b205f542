// The register's end of the line as real registers behave: answers that start late, input
// taken at the wire's pace or in bursts, a fall back to 9600 after a silence, and the faults
// that only a real line shows (doubled and trailing answers, a corrupted index count, a write
// that is acknowledged but lost, a hang-up).

#include <gtest/gtest.h>

#include "SimTestSupport.h"
#include "sim/FaultRule.h"
#include "sim/LineBehaviour.h"

namespace {

using simtest::Bytes;
using simtest::RegisterLine;
using tm_sim::CommandRole;
using tm_sim::FaultRule;
using tm_sim::Kx400Register;
using tm_sim::NvrLayout;
using namespace std::chrono_literals;

// Register address of image offset 0. Frames below add an offset to it, for example block 2 starts
// at kBase + 4096.
constexpr std::uint32_t kBase = NvrLayout::kBaseAddress;

// Builds register options from a line behaviour and fault texts. A text that fails to parse is
// reported as a test failure with the parser's message and is then left out, so the register runs
// without that rule instead of the test stopping.
tm_sim::RegisterOptions Options(tm_sim::LineBehaviour line,
                                std::initializer_list<const char*> faults = {}) {
    tm_sim::RegisterOptions options;
    options.line = line;
    for (const char* text : faults) {
        std::string error;
        auto rule = FaultRule::Parse(text, &error);
        EXPECT_TRUE(rule.has_value()) << text << ": " << error;
        if (rule) options.faults.push_back(*rule);
    }
    return options;
}

// Sends a command and says after how many milliseconds (1 ms steps) its answer began.
int AnswerAfter(RegisterLine& line, const Bytes& command, Bytes& answer, int within = 1000) {
    // The answer is checked before any time passes, so an answer that comes straight back from the
    // send counts as 0 ms. Each later step advances the clock 1 ms and takes what the register has
    // sent, so the result is the number of steps taken. It gives -1 if nothing arrives within
    // `within` steps, and `answer` then holds only the last, empty, take.
    answer = line.SendAtOnce(command);
    for (int ms = 0; ms < within; ++ms) {
        if (!answer.empty()) return ms;
        line.Advance(1);
        answer = line.Take();
    }
    return -1;
}

TEST(LineBehaviourTest, AnswersStartWhenTheRegisterIsReady) {
    struct Case {
        const char* name;
        tm_sim::LineBehaviour line;
        int firstAfter;   // ms until the first model answer
        int secondAfter;  // ... and the one sent right after it
    };
    tm_sim::LineBehaviour delayed;
    delayed.replyDelay = 30ms;
    tm_sim::LineBehaviour paced;
    paced.paceInput = true;  // two bytes at 9600: 2.08 ms on the wire
    tm_sim::LineBehaviour bursts;
    bursts.readPauseMin = bursts.readPauseMax = 100ms;
    // Paced input takes 2.08 ms to arrive, and the loop only looks at whole milliseconds. After 2
    // steps (2 ms) the command is not complete, and after 3 steps it is, hence 3. A reply delay
    // holds back each answer by its own 30 ms, so both commands show 30.
    for (const Case& c : {Case{"plain", {}, 0, 0}, Case{"a reply delay", delayed, 30, 30},
                          Case{"input at the line rate", paced, 3, 3},
                          // The first read finds the command at once; the next read comes
                          // 100 ms after it.
                          Case{"reads in bursts", bursts, 0, 100}}) {
        SCOPED_TRACE(c.name);
        // A fresh line for each case, so its clock, read schedule and seed all start from zero.
        RegisterLine line(Options(c.line));
        Bytes first;
        EXPECT_EQ(AnswerAfter(line, line.Command(CommandRole::Model), first), c.firstAfter);
        Bytes second;
        EXPECT_EQ(AnswerAfter(line, line.Command(CommandRole::Model), second), c.secondAfter);
        // The behaviours change only when the answer comes, never what it is: both answers are the
        // same single model byte.
        EXPECT_EQ(first, second);
        EXPECT_EQ(first.size(), 1u);
    }
}

TEST(LineBehaviourTest, ABurstReaderLeavesInputWaitingAndSaysWhenItReads) {
    tm_sim::LineBehaviour bursts;
    bursts.readPauseMin = 20ms;
    bursts.readPauseMax = 200ms;
    bursts.seed = 7;
    RegisterLine line(Options(bursts));
    Kx400Register& reg = line.Register();
    const auto start = line.Clock().Now();
    // No read has happened yet, so the register takes input at once.
    EXPECT_TRUE(reg.WantsInput(start));
    EXPECT_EQ(line.SendAtOnce(line.Command(CommandRole::Model)).size(), 1u);
    // Read now; the next read is 20-200 ms away, and a command sent meanwhile waits for it.
    EXPECT_FALSE(reg.WantsInput(line.Clock().Now()));
    const auto next = reg.NextReadTime();
    ASSERT_TRUE(next.has_value());
    EXPECT_GE(*next - start, 20ms);
    EXPECT_LE(*next - start, 200ms);
    EXPECT_TRUE(line.SendAtOnce(line.Command(CommandRole::Model)).empty());
    // The waiting command is what wakes the register next, so its wake time is the scheduled read.
    EXPECT_EQ(reg.NextWakeTime(), next);
    // Moves the clock directly by the exact gap to the read, without the line's own stepping, so
    // the read happens at that moment and the waiting command's answer can be taken.
    line.Clock().Advance(std::chrono::duration_cast<std::chrono::milliseconds>(*next - start));
    EXPECT_EQ(line.Take().size(), 1u);
}

TEST(LineBehaviourTest, ARegisterLeftAloneFallsBackTo9600) {
    tm_sim::LineBehaviour line9600;
    line9600.fallbackAfter = 3000ms;
    RegisterLine line(Options(line9600));
    std::vector<std::string> notes;
    line.Register().SetEventSink([&](const std::string& text) { notes.push_back(text); });
    // Switches the register to 38400, then moves the PC side to match so later commands are
    // understood.
    line.Send(CommandRole::Baud38400);
    line.SetPcBaud(38400);
    EXPECT_EQ(line.Register().Format().baudRate, 38400u);
    // Traffic keeps it at 38400; only silence sends it back.
    for (int i = 0; i < 3; ++i) {
        // Each 2000 ms gap is shorter than the 3000 ms limit and ends in a command, which restarts
        // the silence count. After 6000 ms in all the rate is still 38400, so only unbroken
        // silence matters, not total time.
        line.Advance(2000);
        EXPECT_EQ(line.Send(CommandRole::Model).size(), 1u);
        EXPECT_EQ(line.Register().Format().baudRate, 38400u);
    }
    // 2999 ms of silence is one short of the limit. The next wake is exactly 1 ms away, at the
    // fall-back moment.
    line.Advance(2999);
    EXPECT_TRUE(line.Register().Cts());
    EXPECT_EQ(line.Register().Format().baudRate, 38400u);
    EXPECT_EQ(line.Register().NextWakeTime(), line.Clock().Now() + 1ms);
    line.Advance(1);
    // CTS stays up through the change of rate; only the serial format changes.
    EXPECT_TRUE(line.Register().Cts());
    EXPECT_EQ(line.Register().Format().baudRate, 9600u);
    EXPECT_EQ(notes.back(), "serial setting back to 9600 baud after 3000 ms of silence");
    // The program, still at 38400, is not understood; back at 9600 it is.
    EXPECT_NE(line.Send(CommandRole::Model), Bytes{line.Register().Model().ModelCode()});
    line.SetPcBaud(9600);
    EXPECT_EQ(line.Send(CommandRole::Model), Bytes{line.Register().Model().ModelCode()});
}

TEST(LineBehaviourTest, RealLineFaultsOnTheAnswers) {
    struct Case {
        const char* name;
        const char* fault;
        CommandRole role;
        std::function<void(const Bytes& clean, const Bytes& got)> check;
    };
    // Each fault text names a kind and its options. Every case is run against a register with no
    // faults, which supplies the expected answer.
    const Case cases[] = {
        {"doubled", "doubled:on=Crelease", CommandRole::Release,
         [](const Bytes& clean, const Bytes& got) {
             Bytes twice = clean;
             twice.insert(twice.end(), clean.begin(), clean.end());
             EXPECT_EQ(got, twice);
         }},
        {"followed by extra bytes", "extra:on=Cmodel,count=5", CommandRole::Model,
         [](const Bytes& clean, const Bytes& got) {
             ASSERT_EQ(got.size(), clean.size() + 5);
             EXPECT_TRUE(std::equal(clean.begin(), clean.end(), got.begin()));
         }},
        {"a corrupted index count", "bad-count", CommandRole::IndexCount,
         [](const Bytes&, const Bytes& got) {
             // This fixed pair is what the fault gives when no value is set.
             EXPECT_EQ(got, (Bytes{0xCE, 0xC2}));
         }},
        {"an index count of its own", "bad-count:value=0x1234", CommandRole::IndexCount,
         [](const Bytes&, const Bytes& got) {
             // The chosen value arrives high byte first.
             EXPECT_EQ(got, (Bytes{0x12, 0x34}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegisterLine clean;
        RegisterLine line(Options({}, {c.fault}));
        // The two registers are separate, so it does not matter which send runs first.
        c.check(clean.Send(c.role), line.Send(c.role));
        // A second send on the faulty line matches the clean answer again, because by default a
        // rule strikes once (Describe shows "x1").
        EXPECT_EQ(line.Send(c.role), clean.Send(c.role)) << "struck once";
    }
}

TEST(LineBehaviourTest, AWriteCanBeAcknowledgedAndLost) {
    // block=1 picks the second 2048-byte write.
    RegisterLine line(Options({}, {"lost-write:block=1"}));
    std::vector<std::string> notes;
    line.Register().SetEventSink([&](const std::string& text) { notes.push_back(text); });
    const auto& image = line.Register().Memory().Image();
    const Bytes data(2048, 0x5A);
    for (std::uint32_t block : {0u, 1u, 2u}) {
        SCOPED_TRACE(block);
        EXPECT_EQ(line.Send(simtest::WriteFrame(kBase + block * 2048, data)),
                  Bytes{Kx400Register::kAck});
        // Offset 10 inside each block shows whether the data was stored. Block 1 was acknowledged
        // like the others but its image bytes never became 0x5A.
        EXPECT_EQ(image[block * 2048 + 10] == 0x5A, block != 1);
    }
    // The loss is reported once and only once, through the event sink.
    EXPECT_EQ(std::count_if(
                  notes.begin(), notes.end(),
                  [](const std::string& n) { return n.find("not stored") != std::string::npos; }),
              1);
}

TEST(LineBehaviourTest, AHangUpCutsTheLineUntilItIsClosed) {
    struct Case {
        const char* name;
        const char* fault;
        Bytes frame;
        std::size_t answered;
    };
    // The read is cut after 100 answer bytes. The write hangs up after 50 bytes of input, so no
    // acknowledgement is sent and 0 bytes come back.
    const Case cases[] = {
        {"part way through a block read", "hang-up:after=100",
         simtest::ReadFrame(kBase, kBase + 2047), 100},
        {"part way through a block write", "hang-up:on=write,after=50",
         simtest::WriteFrame(kBase, Bytes(2048, 1)), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegisterLine line(Options({}, {c.fault}));
        Kx400Register& reg = line.Register();
        EXPECT_EQ(line.Send(c.frame).size(), c.answered);
        EXPECT_FALSE(reg.Connected());
        // The hang-up is reported once and then cleared, so a second call gives false.
        EXPECT_TRUE(reg.TakeHangUp());
        EXPECT_FALSE(reg.TakeHangUp()) << "said once";
        // Even a minute of waiting does not reconnect; only Reopen does.
        line.Advance(60000);
        EXPECT_FALSE(reg.Connected()) << "a hung-up line does not come back by itself";
        line.Reopen();
        EXPECT_TRUE(reg.Connected());
        EXPECT_EQ(line.Send(CommandRole::Model).size(), 1u);
    }
}

TEST(LineBehaviourTest, TheNewFaultsAndPausesReadAsTheySay) {
    std::string error;
    // 70000 is more than 65535, the largest 16-bit value.
    EXPECT_FALSE(FaultRule::Parse("bad-count:value=70000", &error));
    EXPECT_EQ(error, "value= must fit in 16 bits");
    // 300 is more than 255, the largest byte.
    EXPECT_FALSE(FaultRule::Parse("wrong-model:value=300", &error));
    EXPECT_EQ(error, "value= must be a byte");
    // The described rules show the default selectors filled in: a write block for lost-write, a
    // read for hang-up, and one strike.
    EXPECT_EQ(FaultRule::Parse("lost-write:block=3")->Describe(), "lost-write on write block 3 x1");
    EXPECT_EQ(FaultRule::Parse("hang-up:after=10")->Describe(),
              "hang-up on read x1 after 10 bytes");

    struct PauseCase {
        const char* text;
        bool ok;
        long low;
        long high;
    };
    // A single number gives equal bounds. A reversed range, a leading minus, letters or empty text
    // are all rejected.
    for (const PauseCase& c : {PauseCase{"20-200", true, 20, 200}, PauseCase{"50", true, 50, 50},
                               PauseCase{"200-20", false, 0, 0}, PauseCase{"-5", false, 0, 0},
                               PauseCase{"a-b", false, 0, 0}, PauseCase{"", false, 0, 0}}) {
        SCOPED_TRACE(c.text);
        tm_sim::LineBehaviour line;
        EXPECT_EQ(tm_sim::LineBehaviour::ParsePauses(c.text, line, &error), c.ok);
        // After a rejected text the bounds are not checked, because the test does not rely on what
        // the parser left in them.
        if (c.ok) {
            EXPECT_EQ(line.readPauseMin.count(), c.low);
            EXPECT_EQ(line.readPauseMax.count(), c.high);
        }
    }
    tm_sim::LineBehaviour all;
    // A null error pointer is passed here because the text is known to parse.
    tm_sim::LineBehaviour::ParsePauses("20-200", all, nullptr);
    all.replyDelay = 30ms;
    all.paceInput = true;
    all.fallbackAfter = 5000ms;
    // The description lists the read pauses, the reply delay, pacing and fall-back in this fixed
    // order, joined by commas.
    EXPECT_EQ(all.Describe(),
              "reads every 20-200 ms, answers after 30 ms, takes input at the line rate, back at "
              "9600 after 5000 ms of silence");
}

}  // namespace
