// The register's answers, byte for byte, to every command the program sends.

#include <gtest/gtest.h>

#include <ctime>

#include "SimTestSupport.h"
#include "sim/FactoryContents.h"

namespace {

using simtest::Bytes;
using simtest::RegisterLine;
using tm_sim::CommandRole;
using tm_sim::Kx400Register;
using tm_sim::NvrLayout;

// With no release given, the nationality's own release answers, as
// ModelAndReleaseOfEachNationality shows.
tm_sim::RegisterOptions Options(int nationality, std::string release = std::string()) {
    tm_sim::RegisterOptions options;
    options.nationality = nationality;
    options.release = std::move(release);
    return options;
}

// Day, month, two-digit year, hour, minute: ten digits, the same order as the clock frames below.
// Sixteen bytes leave room for the terminator.
std::string LocalDigits(std::chrono::system_clock::time_point at) {
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm parts{};
    localtime_r(&t, &parts);
    char text[16];
    std::strftime(text, sizeof text, "%d%m%y%H%M", &parts);
    return text;
}

TEST(Kx400RegisterTest, ShippedConfigurationsAgreeWithTheRegister) {
    for (const int nationality : {10, 40}) {
        RegisterLine line(Options(nationality));
        const tm_sim::CommandSet& commands = line.Commands();
        // The streamed front() is only evaluated when the list is not empty, because gtest builds
        // the message only on failure.
        EXPECT_TRUE(commands.Ambiguities().empty()) << commands.Ambiguities().front();
        ASSERT_TRUE(commands.ModelOption().has_value());
        EXPECT_EQ(*commands.ModelOption(), line.Register().Model().ModelCode());
        // What the file declares is what the register answers.
        const std::vector<std::pair<CommandRole, std::uint32_t>> replies{
            {CommandRole::Model, 1},
            {CommandRole::Release, 4},
            {CommandRole::ClockRead, 10},
            {CommandRole::IndexCount, 2},
            {CommandRole::Baud38400, 0}};
        // Each command's declared replyCount must equal the number of bytes the register actually
        // answers.
        for (const auto& [role, count] : replies) {
            ASSERT_NE(commands.Find(role), nullptr) << tm_sim::CommandSet::NameOf(role);
            EXPECT_EQ(commands.Find(role)->replyCount, count) << tm_sim::CommandSet::NameOf(role);
            EXPECT_EQ(line.Send(role).size(), count) << tm_sim::CommandSet::NameOf(role);
        }
    }
}

TEST(Kx400RegisterTest, ModelAndReleaseOfEachNationality) {
    const std::vector<std::tuple<int, std::uint8_t, std::string>> cases{
        {10, 12, "2.20"}, {20, 12, "2.10"}, {30, 12, "2.10"},
        {40, 32, "2.10"}, {50, 32, "2.10"}, {60, 32, "2.10"}};
    for (const auto& [nationality, model, release] : cases) {
        RegisterLine line(Options(nationality));
        EXPECT_EQ(line.Send(CommandRole::Model), Bytes{model}) << nationality;
        EXPECT_EQ(line.Send(CommandRole::Release), simtest::Text(release)) << nationality;
    }
    RegisterLine chosen(Options(10, "1.95"));
    EXPECT_EQ(chosen.Send(CommandRole::Release), simtest::Text("1.95"));
}

TEST(Kx400RegisterTest, ClockReadsLocalTimeAndKeepsWhatWasSet) {
    RegisterLine line(Options(10));
    // The expected digits come from the test clock's wall time, not the system clock.
    EXPECT_EQ(line.Send(CommandRole::ClockRead),
              simtest::Text(LocalDigits(line.Clock().WallNow())));

    EXPECT_TRUE(line.Send(simtest::ClockFrame("0302260905")).empty()) << "setting answers nothing";
    EXPECT_EQ(line.Send(CommandRole::ClockRead), simtest::Text("0302260905"));
    // Three minutes of wall time move the set clock from 0905 to 0908, so the set time keeps
    // running instead of staying fixed.
    line.Clock().SetWallTime(line.Clock().WallNow() + std::chrono::minutes(3));
    EXPECT_EQ(line.Send(CommandRole::ClockRead), simtest::Text("0302260908"));

    // Dates that are none leave the clock alone.
    for (const char* bad : {"3102260905", "0313260905", "03022624 5", "0302262460"}) {
        line.Send(simtest::ClockFrame(bad));
        EXPECT_EQ(line.Send(CommandRole::ClockRead), simtest::Text("0302260908")) << bad;
    }
}

TEST(Kx400RegisterTest, IndexCountAndIndex) {
    RegisterLine line(Options(10));
    const NvrLayout& layout = line.Register().Memory().Layout();
    const std::uint16_t n = layout.EntryCount();
    // The count is answered high byte first.
    EXPECT_EQ(line.Send(CommandRole::IndexCount), (Bytes{std::uint8_t(n >> 8), std::uint8_t(n)}));
    const Bytes index = line.Send({0x1D, 0xFA});
    EXPECT_EQ(index.size(), 5u * n);
    EXPECT_EQ(index, layout.RawIndex());
    // The first entry is id 0 at the base address.
    EXPECT_EQ((Bytes(index.begin(), index.begin() + 5)), (Bytes{0x00, 0x00, 0x02, 0x00, 0x00}));
}

TEST(Kx400RegisterTest, BlockReadAnswersTheBytesAndTheirChecksum) {
    RegisterLine line(Options(40));
    const auto& image = line.Register().Memory().Image();
    const std::uint32_t base = NvrLayout::kBaseAddress;
    const std::uint32_t size = static_cast<std::uint32_t>(image.size());
    struct Range {
        std::uint32_t first;
        std::uint32_t last;
    };
    for (const Range r : {Range{base, base + 2047}, Range{base + 2048, base + 4095},
                          Range{base + size - 904, base + size - 1}, Range{base + 7, base + 7}}) {
        const Bytes reply = line.Send(simtest::ReadFrame(r.first, r.last));
        const std::size_t n = r.last - r.first + 1;
        ASSERT_EQ(reply.size(), n + 2);
        EXPECT_TRUE(std::equal(reply.begin(), reply.begin() + n, image.begin() + (r.first - base)));
        const std::uint16_t sum = simtest::ByteSum(reply, 0, n);
        EXPECT_EQ(reply[n], sum >> 8);
        EXPECT_EQ(reply[n + 1], sum & 0xFF);
    }
    // Beyond the memory, backwards or longer than a block: NAK.
    for (const Range r : {Range{base + size - 10, base + size}, Range{base - 1, base + 10},
                          Range{base + 100, base + 99}, Range{base, base + 2048}})
        EXPECT_EQ(line.Send(simtest::ReadFrame(r.first, r.last)), Bytes{Kx400Register::kNak});
}

TEST(Kx400RegisterTest, BlockWriteAcknowledgesAndStores) {
    RegisterLine line(Options(10));
    auto& memory = line.Register().Memory();
    const std::uint32_t plu = memory.Layout().Find(NvrLayout::kIdPlu)->address;
    // The explicit length keeps the embedded zeros: a 20-byte zero-padded name followed by a
    // 4-byte price, 24 bytes in all.
    const Bytes data =
        simtest::Text(std::string("TORTA DI MELE\0\0\0\0\0\0\0"
                                  "3,20",
                                  24));

    EXPECT_EQ(line.Send(simtest::WriteFrame(plu, data)), Bytes{Kx400Register::kAck});
    const Bytes back = line.Send(simtest::ReadFrame(plu, plu + 23));
    EXPECT_EQ(Bytes(back.begin(), back.begin() + 24), data);

    // A whole block, then the same block with a wrong checksum, then outside the memory.
    Bytes block(2048);
    // i*7 truncated to a byte gives a varied pattern, so a misplaced byte would show.
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = std::uint8_t(i * 7);
    const std::uint32_t at = NvrLayout::kBaseAddress + 2048;
    EXPECT_EQ(line.Send(simtest::WriteFrame(at, block)), Bytes{Kx400Register::kAck});
    EXPECT_TRUE(std::equal(block.begin(), block.end(), memory.Image().begin() + 2048));
    const Bytes before = memory.Image();
    Bytes other(block.rbegin(), block.rend());
    EXPECT_EQ(line.Send(simtest::WriteFrame(at, other, 1)), Bytes{Kx400Register::kNak});
    // Eight bytes starting four before the end would run past the memory, so the write is refused.
    EXPECT_EQ(
        line.Send(simtest::WriteFrame(
            NvrLayout::kBaseAddress + static_cast<std::uint32_t>(before.size()) - 4, Bytes(8, 1))),
        Bytes{Kx400Register::kNak});
    // Neither refused write may have changed the image.
    EXPECT_EQ(memory.Image(), before);
    // Over 2048 bytes is refused, and the bytes of the long frame are not taken as commands.
    EXPECT_EQ(line.Send(simtest::WriteFrame(at, Bytes(2049, 0x1D))), Bytes{Kx400Register::kNak});
    EXPECT_EQ(memory.Image(), before);
    // The register is still in step and answers the next command normally.
    EXPECT_EQ(line.Send(CommandRole::Model), Bytes{12});
}

TEST(Kx400RegisterTest, TalksAt38400AfterTheSwitchUntilTheLineCloses) {
    RegisterLine line(Options(10));
    EXPECT_TRUE(line.Send(CommandRole::Baud38400).empty());
    EXPECT_EQ(line.Register().Format().baudRate, 38400u);
    // The PC still at 9600: the register hears noise and answers nothing.
    EXPECT_TRUE(line.Send(CommandRole::Model).empty());
    line.SetPcBaud(38400);
    EXPECT_EQ(line.Send(CommandRole::Model), Bytes{12});
    // An answer at 38400 reaches a PC at 9600 garbled.
    line.Register().Receive(line.Command(CommandRole::Model));
    line.SetPcBaud(9600);
    const Bytes garbled = line.Take();
    ASSERT_EQ(garbled.size(), 1u);
    EXPECT_NE(garbled[0], 12);
    // Closing the port (DTR drops) puts the register back at 9600.
    line.Reopen();
    EXPECT_EQ(line.Register().Format().baudRate, 9600u);
    EXPECT_EQ(line.Send(CommandRole::Model), Bytes{12});
}

TEST(Kx400RegisterTest, PrintsAlignedLinesAndWrapsAtTheLineWidth) {
    RegisterLine line(Options(10));
    // A LineFeed ends the current line with the current alignment. A line feed with no text gives
    // an empty line. Text longer than the 32-character line width wraps, so 40 characters become
    // lines of 32 and 8.
    line.Send(CommandRole::AlignCenter);
    line.Send(simtest::Text("Grazie"));
    EXPECT_TRUE(line.Send(CommandRole::LineFeed).empty());
    line.Send(CommandRole::AlignLeft);
    line.Send(CommandRole::LineFeed);
    line.Send(CommandRole::AlignRight);
    line.Send(simtest::Text(std::string(40, 'x')));
    line.Send(CommandRole::LineFeed);
    const auto& printed = line.Register().Printed();
    using A = tm_sim::PrintedLine::Alignment;
    ASSERT_EQ(printed.size(), 4u);
    EXPECT_EQ(printed[0].text, "Grazie");
    EXPECT_EQ(printed[0].alignment, A::Center);
    EXPECT_EQ(printed[1].text, "");
    EXPECT_EQ(printed[1].alignment, A::Left);
    EXPECT_EQ(printed[2].text, std::string(32, 'x')) << "Char/line of the configuration";
    EXPECT_EQ(printed[3].text, std::string(8, 'x'));
    EXPECT_EQ(printed[3].alignment, A::Right);

    // After "Noprintoutput" stray bytes are not printed until the next alignment.
    line.Send(simtest::Text("junk"));
    line.Send(CommandRole::NoPrintOutput);
    line.Send(simtest::Text("more junk"));
    line.Send(CommandRole::LineFeed);
    EXPECT_EQ(printed.back().text, "");
}

TEST(Kx400RegisterTest, DefaultConfigurationAcknowledgesThenIsBusy) {
    // The default-configuration command is found in the command list, then sent as raw bytes. It
    // is acknowledged, then CTS stays low for exactly 2000 ms.
    RegisterLine line(Options(10));
    const auto& commands = line.Commands().Commands();
    const auto entry = std::find_if(
        commands.begin(), commands.end(),
        [](const tm_sim::DeviceCommand& c) { return c.role == CommandRole::DefaultConfig; });
    ASSERT_NE(entry, commands.end());
    EXPECT_EQ(line.Send(entry->bytes), Bytes{Kx400Register::kAck});
    EXPECT_FALSE(line.Register().Cts());
    line.Advance(1999);
    EXPECT_FALSE(line.Register().Cts());
    line.Advance(1);
    EXPECT_TRUE(line.Register().Cts()) << "ready well within 15 seconds";
}

TEST(Kx400RegisterTest, DefaultConfigurationCanChangeTheSerialSetting) {
    // Byte 3 = 2: the register takes byte 5 as its new setting (C6: 38400, 8 bits, odd).
    auto commands = std::make_unique<tm_sim::CommandSet>(
        std::vector<tm_sim::DeviceCommand>{
            {"Cmodel", CommandRole::Model, {0x1D, 0xF0}, 1},
            {"Defconfig", CommandRole::DefaultConfig, {0x1D, 0xF7, 0x02, 0x00, 0xC6}, 1},
            {"Defconfig", CommandRole::DefaultConfig, {0x1D, 0xF7, 0x02, 0x00, 0x66}, 1}},
        12, std::nullopt);
    RegisterLine line(Options(10), std::move(commands));
    EXPECT_EQ(line.Send({0x1D, 0xF7, 0x02, 0x00, 0xC6}), Bytes{Kx400Register::kAck});
    const tm_sim::LineFormat odd{38400, 8, tm_platform::SerialParity::Odd};
    EXPECT_EQ(line.Register().Format(), odd);
    // A setting with parity bits 11 is none: ignored (heard at the new setting only).
    tm_platform::SerialSettings pc;
    pc.baudRate = 38400;
    pc.parity = tm_platform::SerialParity::Odd;
    // Tells the register the PC now runs at 38400 with odd parity, so the next frame is heard at
    // the new format. The 2000 ms advance waits out the busy time after the first default
    // configuration.
    line.Register().PcSettingsChanged(pc);
    line.Advance(2000);
    EXPECT_EQ(line.Send({0x1D, 0xF7, 0x02, 0x00, 0x66}), Bytes{Kx400Register::kAck});
    EXPECT_EQ(line.Register().Format(), odd);
}

TEST(Kx400RegisterTest, FirmwareBanksAreProgrammedAndTheRegisterRestarts) {
    // The release changes from 2.20 to upgradeRelease once a bank is programmed.
    tm_sim::RegisterOptions options = Options(10, "2.20");
    options.upgradeRelease = "2.25";
    RegisterLine line(options);
    auto& reg = line.Register();
    // Programming left in memory, and a line at 38400.
    const std::uint32_t plu = reg.Memory().Layout().Find(NvrLayout::kIdPlu)->address;
    line.Send(simtest::WriteFrame(plu, simtest::Text("CHANGED")));
    line.Send(CommandRole::Baud38400);
    line.SetPcBaud(38400);

    Bytes bank(4096);
    for (std::size_t i = 0; i < bank.size(); ++i) bank[i] = std::uint8_t(i * 13 + 5);
    const std::uint16_t sum = simtest::ByteSum(bank);
    // Announcing a bank gets no answer.
    EXPECT_TRUE(line.Send(simtest::AnnounceFrame(bank)).empty());
    // A wrong sum gives the checksum-error answer. Like every program frame it also puts the line
    // back at 9600, so the PC side follows.
    EXPECT_EQ(line.Send(simtest::ProgramFrame(std::uint16_t(sum + 1), 0)),
              Bytes{Kx400Register::kBankChecksumError});
    EXPECT_EQ(reg.Format().baudRate, 9600u) << "every program frame restarts the line";
    line.SetPcBaud(9600);
    // The failed attempt used up the announcement, so programming again without a new one is
    // refused and the release stays the same.
    EXPECT_EQ(line.Send(simtest::ProgramFrame(sum, 0)), Bytes{Kx400Register::kBankNotProgrammed})
        << "no bank announced since";
    EXPECT_EQ(reg.Release(), "2.20");
    line.Send(CommandRole::Baud38400);
    line.SetPcBaud(38400);

    line.Send(simtest::AnnounceFrame(bank));
    // The correct sum programs bank 0, the release becomes 2.25, and the memory returns to factory
    // contents, wiping the earlier CHANGED write.
    EXPECT_EQ(line.Send(simtest::ProgramFrame(sum, 0)), Bytes{Kx400Register::kBankProgrammed});
    EXPECT_EQ(reg.ProgrammedBanks(), std::vector<unsigned>{0});
    EXPECT_EQ(reg.Format().baudRate, 9600u) << "back at 9600 after a programmed bank";
    line.SetPcBaud(9600);
    EXPECT_EQ(line.Send(CommandRole::Release), simtest::Text("2.25"));
    // The new firmware starts from a cleared (factory) memory.
    tm_sim::NvrMemory factory(reg.Model());
    tm_sim::FillFactoryContents(factory);
    EXPECT_EQ(reg.Memory().Image(), factory.Image());
}

TEST(Kx400RegisterTest, HalfSentCommandIsDroppedAfterASecondOfSilence) {
    RegisterLine line(Options(10));
    const Bytes frame = simtest::ReadFrame(NvrLayout::kBaseAddress, NvrLayout::kBaseAddress + 15);
    // Four bytes of the frame, then 1001 ms of silence: the partial frame is dropped and a fresh
    // command is answered normally. After only 900 ms the rest completes it, giving 16 data bytes
    // plus 2 checksum bytes.
    line.Send(Bytes(frame.begin(), frame.begin() + 4));
    line.Advance(1001);
    EXPECT_EQ(line.Send(CommandRole::Model), Bytes{12});
    // Within the second the frame goes on.
    line.Send(Bytes(frame.begin(), frame.begin() + 4));
    line.Advance(900);
    EXPECT_EQ(line.Send(Bytes(frame.begin() + 4, frame.end())).size(), 18u);
}

TEST(Kx400RegisterTest, PacedAnswersLeaveAtTheLineRate) {
    tm_sim::RegisterOptions options = Options(10);
    options.paceOutput = true;
    // At 9600 baud and 10 bits a byte the line carries 0.96 bytes per ms, and Take returns only
    // bytes already sent. After 100 ms that is 96 bytes; at 2135 ms it is 2049 (2049.6 truncated);
    // the last byte comes at 2136 ms.
    RegisterLine line(options);
    // 2050 bytes at 9600 baud, 10 bits a byte: 2135.4 ms.
    EXPECT_TRUE(
        line.Send(simtest::ReadFrame(NvrLayout::kBaseAddress, NvrLayout::kBaseAddress + 2047))
            .empty());
    line.Advance(100);
    EXPECT_EQ(line.Take().size(), 96u);
    line.Advance(2035);
    EXPECT_EQ(line.Take().size(), 2049u - 96u);
    line.Advance(1);
    EXPECT_EQ(line.Take().size(), 1u);
    // At 38400 four times as fast.
    line.Send(CommandRole::Baud38400);
    line.SetPcBaud(38400);
    line.Send(CommandRole::Release);
    line.Advance(1);
    EXPECT_EQ(line.Take().size(), 3u);
}

}  // namespace
