// The register on a pseudo-terminal with the line behaviour of a busy register, driven
// through the termios backend in real time: what the xfer tests run the protocol against.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "SimTestSupport.h"
#include "sim/PtyHarness.h"

namespace {

using simtest::Bytes;
using tm_sim::CommandRole;
using tm_sim::NvrLayout;
using namespace std::chrono_literals;

constexpr std::uint32_t kBase = NvrLayout::kBaseAddress;

class PtyHarnessTest : public ::testing::Test {
  protected:
    // Builds the register options with paced output, the given line behaviour and each fault text
    // parsed into a rule. It loads the shipped commands for the options' nationality, with the
    // temporary data folder as working place, and starts the harness. A failed start is a
    // non-fatal failure, so the harness is still returned.
    std::unique_ptr<tm_sim::PtyHarness> Serve(const tm_sim::LineBehaviour& line,
                                              std::initializer_list<const char*> faults = {}) {
        tm_sim::RegisterOptions options;
        options.paceOutput = true;
        options.line = line;
        for (const char* text : faults) options.faults.push_back(*tm_sim::FaultRule::Parse(text));
        m_commands = simtest::ShippedCommands(options.nationality, m_data.Path());
        auto harness = std::make_unique<tm_sim::PtyHarness>(options, m_commands);
        std::string error;
        EXPECT_TRUE(harness->Start(&error)) << error;
        return harness;
    }

    // Returns the null port after a non-fatal failure, so each caller's ASSERT_TRUE stops the
    // test, and applies default serial settings before the read time-outs.
    std::unique_ptr<tm_platform::SerialDevice> Open(const std::string& path) {
        tm_platform::SerialError error;
        auto port = tm_platform::OpenSerialDevice(path, &error);
        EXPECT_TRUE(port) << error.text;
        if (!port) return port;
        EXPECT_TRUE(port->SetSettings(tm_platform::SerialSettings{}));
        // The port object's rule at 9600 with its idle gap.
        EXPECT_TRUE(port->SetTimeouts({0, 5, 210, 50, 300, 1021, 350}));
        return port;
    }

    // Asks for want bytes and shrinks the vector to what arrived, so a reply cut short by the read
    // time-out shows as a shorter result, not trailing zeros.
    Bytes Exchange(tm_platform::SerialDevice& port, const Bytes& command, std::size_t want) {
        std::size_t written = 0;
        EXPECT_TRUE(port.Purge(true, false));
        EXPECT_TRUE(port.Write(command.data(), command.size(), written)) << port.LastErrorText();
        Bytes reply(want);
        std::size_t received = 0;
        EXPECT_TRUE(port.Read(reply.data(), want, received)) << port.LastErrorText();
        reply.resize(received);
        return reply;
    }

    Bytes Command(CommandRole role) const { return m_commands.Find(role)->bytes; }

    // Its constructor points TILLMATE_DATA_DIR at a fresh folder; declared first, it is built
    // before the commands are loaded and removed after them.
    simtest::TempDataDir m_data;
    tm_sim::CommandSet m_commands;
};

TEST_F(PtyHarnessTest, ABusyRegisterAnswersEveryExchangeOfASession) {
    // Two read pauses (a frame can straddle a read), the reply delay and the paced bytes stay
    // within the port object's shortest read time-out at 9600, 215 ms.
    tm_sim::LineBehaviour busy;
    busy.readPauseMin = 20ms;
    busy.readPauseMax = 80ms;
    busy.replyDelay = 20ms;
    busy.paceInput = true;
    auto harness = Serve(busy);
    auto port = Open(harness->DevicePath());
    ASSERT_TRUE(port);
    // Five answers in a row, each through fresh random pauses in the far end's reads.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Exchange(*port, Command(CommandRole::Model), 1).size(), 1u);
    EXPECT_EQ(Exchange(*port, Command(CommandRole::Release), 4), simtest::Text("2.20"));

    const Bytes data(2048, 0x3C);
    EXPECT_EQ(Exchange(*port, simtest::WriteFrame(kBase + 2048, data), 1),
              Bytes{tm_sim::Kx400Register::kAck});
    // The range is inclusive, kBase + 2048 through kBase + 4095, so 2048 bytes of data come back
    // followed by two more bytes, 2050 in all; only the first 2048 are compared.
    const Bytes block = Exchange(*port, simtest::ReadFrame(kBase + 2048, kBase + 4095), 2050);
    ASSERT_EQ(block.size(), 2050u);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), block.begin()));
    // Memory image indices count from kBase, so the frame's address kBase + 2048 lands at index
    // 2048.
    harness->WithRegister(
        [&](tm_sim::Kx400Register& reg) { EXPECT_EQ(reg.Memory().Image()[2048], 0x3C); });
}

TEST_F(PtyHarnessTest, AHangUpFailsTheProgramAtOnceAndANewTerminalServes) {
    // The fault rule hangs the line up at the model command with no delay.
    auto harness = Serve({}, {"hang-up:on=Cmodel,after=0"});
    const std::string first = harness->DevicePath();
    auto port = Open(first);
    ASSERT_TRUE(port);
    const Bytes model = Command(CommandRole::Model);
    std::size_t written = 0;
    ASSERT_TRUE(port->Write(model.data(), model.size(), written));
    std::uint8_t reply = 0;
    std::size_t received = 0;
    const auto start = std::chrono::steady_clock::now();
    // The read must fail with EIO in well under half a second instead of waiting out a read
    // time-out, and the message names the path the port was opened with.
    EXPECT_FALSE(port->Read(&reply, 1, received));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
    EXPECT_EQ(port->LastError(), EIO);
    EXPECT_EQ(port->LastErrorText(),
              first + ": the device was disconnected (" + std::strerror(EIO) + ").");
    EXPECT_TRUE(port->Close());

    // Exactly one hang-up; DevicePath is asked again because the harness then serves on a new
    // terminal.
    EXPECT_EQ(harness->HangUps(), 1);
    // A new terminal (the system may give it the old one's number).
    auto again = Open(harness->DevicePath());
    ASSERT_TRUE(again);
    EXPECT_EQ(Exchange(*again, model, 1).size(), 1u);
}

}  // namespace
