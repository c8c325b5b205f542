// Each fault as the program meets it on the line.

#include <gtest/gtest.h>

#include "SimTestSupport.h"

namespace {

using simtest::Bytes;
using simtest::RegisterLine;
using tm_sim::CommandRole;
using tm_sim::FaultRule;
using tm_sim::Kx400Register;
using tm_sim::NvrLayout;

constexpr std::uint32_t kBase = NvrLayout::kBaseAddress;

// Parses each fault text into the options. A text that fails to parse is a non-fatal failure and
// is left out, so the test still runs without that rule.
tm_sim::RegisterOptions WithFaults(std::initializer_list<const char*> faults,
                                   int nationality = 10) {
    tm_sim::RegisterOptions options;
    options.nationality = nationality;
    for (const char* text : faults) {
        std::string error;
        auto rule = FaultRule::Parse(text, &error);
        EXPECT_TRUE(rule.has_value()) << text << ": " << error;
        if (rule) options.faults.push_back(*rule);
    }
    return options;
}

// The read frame for the whole 2048-byte block number index; for example, 1 covers kBase+2048 to
// kBase+4095.
Bytes Block(std::uint32_t index) {
    return simtest::ReadFrame(kBase + index * 2048, kBase + index * 2048 + 2047);
}

struct AnswerCase {
    // Used as the instantiated test's name suffix.
    const char* name;
    const char* fault;
    CommandRole role;
    Bytes expected;
};

class AnswerFaultTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerFaultTest, ReplacesTheAnswerOnce) {
    const AnswerCase& c = GetParam();
    RegisterLine line(WithFaults({c.fault}));
    // By default a fault strikes once, on the first matching command.
    EXPECT_EQ(line.Send(c.role), c.expected);
    // Struck once: the next answer is the register's own again.
    RegisterLine clean;
    // The register's own answer is taken from a fresh line without faults.
    EXPECT_EQ(line.Send(c.role), clean.Send(c.role));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, AnswerFaultTest,
    ::testing::Values(
        AnswerCase{"WrongModel", "wrong-model", CommandRole::Model, {32}},
        AnswerCase{"WrongModelValue", "wrong-model:value=7", CommandRole::Model, {7}},
        AnswerCase{"BadRelease", "bad-release", CommandRole::Release, simtest::Text("X.YZ")},
        AnswerCase{"NewRelease", "new-release", CommandRole::Release, simtest::Text("2.30")},
        AnswerCase{"OldRelease", "old-release", CommandRole::Release, simtest::Text("1.10")},
        AnswerCase{"ReleaseText", "old-release:text=1.95", CommandRole::Release,
                   simtest::Text("1.95")},
        AnswerCase{"ShortRelease", "short:on=Crelease", CommandRole::Release, simtest::Text("2.2")},
        AnswerCase{"ShortCount", "short:on=Dataoraread,count=0", CommandRole::ClockRead, {}},
        AnswerCase{"Silence", "silence:on=Cmodel", CommandRole::Model, {}},
        AnswerCase{"NakOnModel", "nak-silence:on=Cmodel", CommandRole::Model, {0x15}},
        AnswerCase{"ShortIndexCount", "short:on=Loadnumind", CommandRole::IndexCount, {0x00}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FaultTest, GarbageMeansNothingAndNeverAcknowledges) {
    // times=0 strikes on every matching occurrence. The write answer is replaced by 12 garbage
    // bytes, none of which may be an ACK.
    RegisterLine line(
        WithFaults({"garbage:on=Crelease,count=7", "garbage:on=write,count=12,times=0"}));
    const Bytes release = line.Send(CommandRole::Release);
    EXPECT_EQ(release.size(), 7u);
    EXPECT_NE(release, simtest::Text("2.20"));
    const Bytes reply = line.Send(simtest::WriteFrame(kBase + 100, Bytes(16, 1)));
    EXPECT_EQ(reply.size(), 12u);
    EXPECT_EQ(std::count(reply.begin(), reply.end(), Kx400Register::kAck), 0);
}

TEST(FaultTest, BadChecksumOnOneBlockOnly) {
    // Only block 1 gets a wrong checksum; blocks 0 and 2 are read for comparison.
    RegisterLine line(WithFaults({"bad-checksum:block=1"}));
    const auto& image = line.Register().Memory().Image();
    for (std::uint32_t block = 0; block < 3; ++block) {
        const Bytes reply = line.Send(Block(block));
        ASSERT_EQ(reply.size(), 2050u);
        EXPECT_TRUE(std::equal(reply.begin(), reply.begin() + 2048, image.begin() + block * 2048))
            << "the data stay right";
        const std::uint16_t sum = simtest::ByteSum(reply, 0, 2048);
        // The sent checksum is assembled high byte first, as the register sends it.
        const std::uint16_t sent = std::uint16_t(reply[2048] << 8 | reply[2049]);
        EXPECT_EQ(sent != sum, block == 1) << block;
    }
}

TEST(FaultTest, NakThenSilenceOnFourAttemptsAtOneBlock) {
    // The block number comes from the write address: kBase+2048 is block 1 and is not affected,
    // while kBase+4096 is block 2. times=4 makes four attempts fail, and the fifth is stored.
    RegisterLine line(WithFaults({"nak-silence:on=write,block=2,times=4"}));
    auto& image = line.Register().Memory().Image();
    const Bytes data(2048, 0xA5);
    EXPECT_EQ(line.Send(simtest::WriteFrame(kBase + 2048, data)), Bytes{Kx400Register::kAck});
    for (int attempt = 0; attempt < 4; ++attempt) {
        EXPECT_EQ(line.Send(simtest::WriteFrame(kBase + 4096, data)), Bytes{Kx400Register::kNak});
        line.Advance(2000);  // the program's ten single-byte reads
        EXPECT_TRUE(line.Take().empty()) << "then silence";
        // Offset 4096 in the image is address kBase+4096.
        EXPECT_NE(image[4096], 0xA5) << "not stored";
    }
    EXPECT_EQ(line.Send(simtest::WriteFrame(kBase + 4096, data)), Bytes{Kx400Register::kAck});
    EXPECT_EQ(image[4096], 0xA5);
}

TEST(FaultTest, OccurrencesFromNthForTimes) {
    // nth counts from zero: occurrence 0 is answered, occurrences 1 and 2 are silenced (times=2),
    // and the rest are answered again. The lower-case target "cmodel" still matches.
    RegisterLine line(WithFaults({"silence:on=cmodel,nth=1,times=2"}));
    std::vector<std::size_t> sizes;
    for (int i = 0; i < 5; ++i) sizes.push_back(line.Send(CommandRole::Model).size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 0, 0, 1, 1}));
    // on=any with times=0 silences every command, the block read included.
    RegisterLine always(WithFaults({"silence:on=any,times=0"}));
    EXPECT_TRUE(always.Send(CommandRole::Model).empty());
    EXPECT_TRUE(always.Send(CommandRole::IndexCount).empty());
    EXPECT_TRUE(always.Send(Block(0)).empty());
}

TEST(FaultTest, CtsLowAtOpenForATime) {
    // With no target a cts-low rule strikes on opening, so Reopen starts it. CTS stays low for
    // exactly 500 ms: still low at 499, high at 500.
    RegisterLine line(WithFaults({"cts-low:ms=500"}));
    line.Reopen();
    EXPECT_FALSE(line.Register().Cts());
    line.Advance(499);
    EXPECT_FALSE(line.Register().Cts());
    line.Advance(1);
    EXPECT_TRUE(line.Register().Cts());
    line.Reopen();
    EXPECT_TRUE(line.Register().Cts()) << "struck once";
}

TEST(FaultTest, CtsLowAfterACommandAndInTheMiddleOfABlock) {
    // The first rule drops CTS for 300 ms after the model answer. The second drops it for 10 s
    // once 1000 bytes of a write frame have arrived.
    RegisterLine line(
        WithFaults({"cts-low:on=Cmodel,ms=300", "cts-low:on=write,after=1000,ms=10000"}));
    EXPECT_EQ(line.Send(CommandRole::Model), Bytes{12}) << "answers, then is busy";
    EXPECT_FALSE(line.Register().Cts());
    line.Advance(300);
    EXPECT_TRUE(line.Register().Cts());

    const Bytes frame = simtest::WriteFrame(kBase, Bytes(2048, 3));
    line.Send(Bytes(frame.begin(), frame.begin() + 999));
    EXPECT_TRUE(line.Register().Cts());
    // The 1000th byte is the one that triggers the stall.
    line.Send(Bytes(frame.begin() + 999, frame.begin() + 1000));
    EXPECT_FALSE(line.Register().Cts()) << "stalls after 1000 bytes of the frame";
    line.Advance(5000);
    // Time with CTS low does not count against the rest of the frame.
    line.Advance(5000);
    EXPECT_TRUE(line.Register().Cts());
    // The rest of the frame arrives 10 s after its start and is still acknowledged. A half-sent
    // command is otherwise dropped after a second of silence, so time with CTS low must be
    // excluded from that timer.
    EXPECT_EQ(line.Send(Bytes(frame.begin() + 1000, frame.end())), Bytes{Kx400Register::kAck});
}

TEST(FaultTest, DisconnectPartWayThroughABlockRead) {
    // The line is cut after 100 bytes of the block answer. CTS is low and nothing passes either
    // way until the port is reopened; time alone does not restore it.
    RegisterLine line(WithFaults({"disconnect:after=100"}));
    const Bytes reply = line.Send(Block(0));
    EXPECT_EQ(reply.size(), 100u);
    EXPECT_FALSE(line.Register().Connected());
    EXPECT_FALSE(line.Register().Cts());
    EXPECT_TRUE(line.Send(CommandRole::Model).empty()) << "nothing goes either way";
    line.Advance(60000);
    EXPECT_FALSE(line.Register().Connected()) << "out until the port closes";
    line.Reopen();
    EXPECT_TRUE(line.Register().Connected());
    EXPECT_EQ(line.Send(CommandRole::Model), Bytes{12});
}

TEST(FaultTest, DisconnectForATimeInTheMiddleOfABlockWrite) {
    // No after= is given here, and the 1028th byte of the frame is the one that cuts the line. The
    // bytes sent while disconnected are lost and nothing of the partial frame is stored. After 3 s
    // the line is back and a complete resend is accepted.
    RegisterLine line(WithFaults({"disconnect:on=write,ms=3000"}));
    const Bytes before = line.Register().Memory().Image();
    const Bytes frame = simtest::WriteFrame(kBase, Bytes(2048, 9));
    line.Send(Bytes(frame.begin(), frame.begin() + 1027));
    EXPECT_TRUE(line.Register().Connected());
    line.Send(Bytes(frame.begin() + 1027, frame.begin() + 1028));
    EXPECT_FALSE(line.Register().Connected()) << "out at half the frame";
    EXPECT_TRUE(line.Send(Bytes(frame.begin() + 1028, frame.end())).empty());
    EXPECT_EQ(line.Register().Memory().Image(), before);
    line.Advance(3000);
    EXPECT_TRUE(line.Register().Connected());
    EXPECT_EQ(line.Send(frame), Bytes{Kx400Register::kAck}) << "the resent block is taken whole";
}

TEST(FaultTest, BankRepliesOnRequest) {
    // Bank 0 fails its checksum three times, then programs with 0xAA. Bank 1 answers 0x88 and bank
    // 2 answers 0x77. Only bank 0 ends up among the programmed banks.
    RegisterLine line(WithFaults(
        {"bank-checksum:bank=0,times=3", "bank-not-deleted:bank=1", "bank-not-programmed:bank=2"}));
    const Bytes bank(512, 0x42);
    const std::uint16_t sum = simtest::ByteSum(bank);
    // Each attempt announces the bank data, then asks for bank number to be programmed with the
    // data's byte sum.
    auto program = [&](std::uint8_t number) {
        line.Send(simtest::AnnounceFrame(bank));
        return line.Send(simtest::ProgramFrame(sum, number));
    };
    for (int attempt = 0; attempt < 3; ++attempt) EXPECT_EQ(program(0), Bytes{0x99});
    EXPECT_EQ(program(0), Bytes{0xAA}) << "the fourth try is programmed";
    EXPECT_EQ(program(1), Bytes{0x88});
    EXPECT_EQ(program(2), Bytes{0x77});
    EXPECT_EQ(line.Register().ProgrammedBanks(), std::vector<unsigned>{0});
}

TEST(FaultRuleTest, ParsesItsTextForm) {
    // The kind name matches regardless of case, and block takes a hex value: 0x10 gives 16.
    auto rule = FaultRule::Parse("NAK-silence:on=write,block=0x10,nth=2,times=0");
    ASSERT_TRUE(rule.has_value());
    EXPECT_EQ(rule->kind, tm_sim::FaultKind::NakThenSilence);
    EXPECT_EQ(rule->Target(), "write");
    EXPECT_EQ(rule->block, 16u);
    EXPECT_EQ(rule->nth, 2u);
    EXPECT_EQ(rule->times, 0u);
    // A bare "cts-low" defaults to the "open" target and a 500 ms duration.
    auto cts = FaultRule::Parse("cts-low");
    ASSERT_TRUE(cts.has_value());
    EXPECT_EQ(cts->Target(), "open");
    EXPECT_EQ(cts->duration.count(), 500);

    // Each text must fail to parse with an error containing the given phrase.
    const std::vector<std::pair<const char*, const char*>> bad{
        {"melt", "unknown fault"},
        {"silence:on", "key=value"},
        {"silence:nth=two", "not a number"},
        {"wrong-model:value=300", "byte"},
        {"silence:colour=red", "unknown key"},
        {"silence:on=", "needs a command"}};
    for (const auto& [text, why] : bad) {
        std::string error;
        EXPECT_FALSE(FaultRule::Parse(text, &error).has_value()) << text;
        EXPECT_NE(error.find(why), std::string::npos) << text << ": " << error;
    }
}

}  // namespace
