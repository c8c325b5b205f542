// The termios backend talks to kx400-sim on a pseudo-terminal: the same bytes as the program
// sends, through a real terminal, to the simulator program.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "SimTestSupport.h"
#include "sim/MemoryFile.h"

// The process environment, handed unchanged to the spawned simulator by posix_spawn.
extern char** environ;

namespace {

using simtest::Bytes;
using namespace std::chrono_literals;

#ifdef KX400SIM_PROGRAM

// kx400-sim running as a child, its device path read from its first line of output.
class SimulatorProcess {
  public:
    // Sets up one pipe whose write end becomes the child's standard output, then spawns with the
    // program path prepended as argv[0]. If pipe fails the object stays empty (no pid, no
    // descriptor, empty path). If posix_spawn fails m_pid is -1, and the first NextLine soon sees
    // end of file and yields "".
    explicit SimulatorProcess(std::vector<std::string> args) {
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        // The child must not keep the read end open; only the parent reads it.
        posix_spawn_file_actions_addclose(&actions, out[0]);
        args.insert(args.begin(), KX400SIM_PROGRAM);
        std::vector<char*> argv;
        // The argv pointers point into the strings of args, which stays alive until posix_spawn
        // has copied them.
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, KX400SIM_PROGRAM, &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The parent drops its copy of the write end so that, once the child exits, read returns
        // end of file. Without this NextLine would always wait out its full timeout.
        close(out[1]);
        m_out = out[0];
        // Up to ten seconds for the first line; an empty path means the simulator printed nothing
        // usable, which the argument-error test relies on.
        m_path = NextLine(10s);
    }
    ~SimulatorProcess() { Stop(); }
    const std::string& DevicePath() const { return m_path; }
    // The next line of its standard output (a new device path after a hang-up), or "".
    std::string NextLine(std::chrono::milliseconds within) {
        std::string line;
        const auto end = std::chrono::steady_clock::now() + within;
        while (std::chrono::steady_clock::now() < end) {
            pollfd fd{m_out, POLLIN, 0};
            // poll waits at most 50 ms, so a timeout or error just goes round again and the
            // deadline check ends the loop.
            if (poll(&fd, 1, 50) <= 0) continue;
            char c = 0;
            if (read(m_out, &c, 1) != 1) break;
            if (c == '\n') return line;
            line += c;
        }
        return std::string();
    }
    // SIGTERM, then the exit status (-1 when it did not end normally).
    int Stop() {
        // After the first call m_pid is -1, so later calls, including the destructor's, return the
        // saved status without signalling again.
        if (m_pid <= 0) return m_status;
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        // A child ended by a signal gives -1. The tests expect 0 after SIGTERM, so they require
        // the simulator to catch it and exit normally.
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (m_out >= 0) close(m_out);
        m_out = -1;
        return m_status;
    }

  private:
    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_path;
    int m_status = -1;
};

class EndToEndTest : public ::testing::Test {
  protected:
    // Failures here are EXPECTs, so a test goes on and checks the returned pointer itself. CTS
    // output flow control is switched on over otherwise default settings. The read timeout has a
    // constant part and a part that grows with the requested size, so a 2050-byte block gets more
    // time than a one-byte answer.
    std::unique_ptr<tm_platform::SerialDevice> Open(const std::string& path) {
        tm_platform::SerialError error;
        auto port = tm_platform::OpenSerialDevice(path, &error);
        EXPECT_TRUE(port) << error.text;
        if (!port) return port;
        tm_platform::SerialSettings settings;
        settings.ctsOutputFlow = true;
        EXPECT_TRUE(port->SetSettings(settings)) << port->LastErrorText();
        tm_platform::SerialTimeouts timeouts;
        timeouts.readTotalConstant = 500;
        timeouts.readTotalMultiplier = 5;
        timeouts.writeTotalConstant = 2000;
        EXPECT_TRUE(port->SetTimeouts(timeouts));
        return port;
    }
    // Purges before sending so that leftover bytes from an earlier exchange cannot be mistaken for
    // this reply. The command goes out one byte per Write call. The reply is cut to what actually
    // arrived, so a short or missing answer shows up as a smaller vector. A want of zero reads
    // nothing and returns an empty vector, which is used for commands that have no reply.
    Bytes Exchange(tm_platform::SerialDevice& port, const Bytes& command, std::size_t want) {
        std::size_t written = 0;
        EXPECT_TRUE(port.Purge(true, false));
        for (const std::uint8_t byte : command)
            EXPECT_TRUE(port.Write(&byte, 1, written)) << port.LastErrorText();
        Bytes reply(want);
        std::size_t received = 0;
        EXPECT_TRUE(port.Read(reply.data(), want, received)) << port.LastErrorText();
        reply.resize(received);
        return reply;
    }
    // Starts from the current settings so that only the baud rate changes. An ASSERT here returns
    // from this helper only, not from the calling test.
    void SetBaud(tm_platform::SerialDevice& port, std::uint32_t baud) {
        tm_platform::SerialSettings settings;
        ASSERT_TRUE(port.GetSettings(settings));
        settings.baudRate = baud;
        ASSERT_TRUE(port.SetSettings(settings)) << port.LastErrorText();
    }

    // A fresh temporary data directory for each test, used for the command files and the image.
    simtest::TempDataDir m_data;
};

TEST_F(EndToEndTest, ModelReleaseClockAndOneBlockBothWays) {
    const std::filesystem::path image = m_data.Path() / "register.nvr";
    SimulatorProcess simulator({"--install-dir", simtest::ResourcesDir().string(), "--image",
                                image.string(), "--nationality", "ITALY"});
    // rfind with position 0 tests for a "/dev/" prefix.
    ASSERT_EQ(simulator.DevicePath().rfind("/dev/", 0), 0u) << simulator.DevicePath();
    const tm_sim::CommandSet commands = simtest::ShippedCommands(10, m_data.Path());
    auto command = [&](tm_sim::CommandRole role) { return commands.Find(role)->bytes; };

    const Bytes written(2048, 0x5A);
    // The second 2048-byte block of the memory, which is image offsets 2048 to 4095 in the file
    // checked at the end.
    const std::uint32_t block1 = tm_sim::NvrLayout::kBaseAddress + 2048;
    {
        auto port = Open(simulator.DevicePath());
        ASSERT_TRUE(port);
        bool cts = false;
        EXPECT_TRUE(port->GetCts(cts));
        EXPECT_TRUE(cts) << "a terminal without modem lines reads CTS high";
        EXPECT_EQ(Exchange(*port, command(tm_sim::CommandRole::Model), 1), Bytes{12});
        EXPECT_EQ(Exchange(*port, command(tm_sim::CommandRole::Release), 4), simtest::Text("2.20"));
        EXPECT_TRUE(Exchange(*port, simtest::ClockFrame("0302260905"), 0).empty());
        EXPECT_EQ(Exchange(*port, command(tm_sim::CommandRole::ClockRead), 10),
                  simtest::Text("0302260905"));

        const Bytes count = Exchange(*port, command(tm_sim::CommandRole::IndexCount), 2);
        ASSERT_EQ(count.size(), 2u);
        // The entry count comes big-endian, so a reply of {0x01, 0x2C} means 300 entries and a
        // 1500-byte index at 5 bytes an entry.
        const std::size_t entries = count[0] * 256u + count[1];
        // The index request is sent as raw bytes, not looked up by role.
        EXPECT_EQ(Exchange(*port, {0x1D, 0xFA}, entries * 5).size(), entries * 5);

        // 2048 data bytes plus a two-byte checksum.
        const Bytes block = Exchange(*port,
                                     simtest::ReadFrame(tm_sim::NvrLayout::kBaseAddress,
                                                        tm_sim::NvrLayout::kBaseAddress + 2047),
                                     2050);
        ASSERT_EQ(block.size(), 2050u);
        // The checksum is the byte sum of the data, high byte first.
        EXPECT_EQ(simtest::ByteSum(block, 0, 2048), block[2048] << 8 | block[2049]);
        EXPECT_EQ(std::string(block.begin(), block.begin() + 5), "KX400");

        // A write is acknowledged with the single byte 0x06.
        EXPECT_EQ(Exchange(*port, simtest::WriteFrame(block1, written), 1), Bytes{0x06});
        const Bytes back = Exchange(*port, simtest::ReadFrame(block1, block1 + 2047), 2050);
        ASSERT_EQ(back.size(), 2050u);
        EXPECT_EQ(Bytes(back.begin(), back.begin() + 2048), written);

        // Both ends at 38400, then the PC alone back at 9600 hears nothing sensible.
        Exchange(*port, command(tm_sim::CommandRole::Baud38400), 0);
        std::this_thread::sleep_for(100ms);  // the register hears the switch at 9600 first
        SetBaud(*port, 38400);
        EXPECT_EQ(Exchange(*port, command(tm_sim::CommandRole::Model), 1), Bytes{12});
        SetBaud(*port, 9600);
        // With the two ends at different rates the one answer byte is not the model code.
        EXPECT_NE(Exchange(*port, command(tm_sim::CommandRole::Model), 1), Bytes{12});
    }
    // Closing the port returns the register to 9600.
    std::this_thread::sleep_for(200ms);
    {
        auto port = Open(simulator.DevicePath());
        ASSERT_TRUE(port);
        EXPECT_EQ(Exchange(*port, command(tm_sim::CommandRole::Model), 1), Bytes{12});
    }
    // The exit status must be 0 before the image file is read. The block written earlier must then
    // be in the saved file at offsets 2048 to 4095.
    EXPECT_EQ(simulator.Stop(), 0);
    const auto kept = tm_sim::MemoryFile::Load(image);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(Bytes(kept->image.begin() + 2048, kept->image.begin() + 4096), written);
}

// Each argument set is refused at start-up: the simulator prints no device path and exits with
// status 2.
TEST_F(EndToEndTest, RefusesAFaultOrALineItDoesNotKnow) {
    for (const std::vector<std::string>& wrong : {std::vector<std::string>{"--fault", "melt"},
                                                  {"--read-pauses", "200-20"},
                                                  {"--fault", "bad-count:value=65536"}}) {
        // Labels any failure with the first and last argument of the case.
        SCOPED_TRACE(wrong.front() + " " + wrong.back());
        std::vector<std::string> args{"--install-dir", simtest::ResourcesDir().string(),
                                      "--no-save"};
        args.insert(args.end(), wrong.begin(), wrong.end());
        SimulatorProcess simulator(args);
        EXPECT_TRUE(simulator.DevicePath().empty());
        EXPECT_EQ(simulator.Stop(), 2);
    }
}

TEST_F(EndToEndTest, ABusyRegisterThatHangsUpComesBackOnANewTerminal) {
    // Slow, paced reading and answering, plus a hang-up that strikes while the release command is
    // being received.
    SimulatorProcess simulator({"--install-dir", simtest::ResourcesDir().string(), "--no-save",
                                "--read-pauses", "20-200", "--reply-delay", "30", "--pace",
                                "--pace-input", "--fault", "hang-up:on=Crelease,after=2"});
    ASSERT_FALSE(simulator.DevicePath().empty());
    auto port = Open(simulator.DevicePath());
    ASSERT_TRUE(port);
    const tm_sim::CommandSet commands = simtest::ShippedCommands(10, m_data.Path());
    const Bytes model = commands.Find(tm_sim::CommandRole::Model)->bytes;
    const Bytes release = commands.Find(tm_sim::CommandRole::Release)->bytes;
    // Five model commands get through before the fault.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Exchange(*port, model, 1).size(), 1u);
    // Two bytes of the release, then the line is hung up.
    std::size_t written = 0;
    // The whole release command goes out in one Write. The register hangs up partway through
    // receiving it, so no answer comes.
    ASSERT_TRUE(port->Write(release.data(), release.size(), written));
    Bytes reply(4);
    std::size_t received = 0;
    bool failed = false;
    // Up to three reads; the first failed one ends the loop. The hang-up must show as EIO.
    for (int i = 0; i < 3 && !failed; ++i) failed = !port->Read(reply.data(), 4, received);
    EXPECT_TRUE(failed);
    EXPECT_EQ(port->LastError(), EIO);
    // The old port is closed first; the simulator then prints the path of its new terminal as its
    // next output line.
    port->Close();
    const std::string next = simulator.NextLine(5s);
    ASSERT_FALSE(next.empty());  // a new terminal, though perhaps with the old one's number
    auto again = Open(next);
    ASSERT_TRUE(again);
    EXPECT_EQ(Exchange(*again, model, 1).size(), 1u);
    EXPECT_EQ(simulator.Stop(), 0);
}

#endif

}  // namespace
