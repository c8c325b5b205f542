// The port object end to end on the termios backend: a pseudo-terminal whose master side is
// a small register on a thread of its own. Real time, short time-outs.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "ScomAmFixture.h"
#include "SlowPty.h"

using namespace std::chrono_literals;
using namespace scomam_test;

namespace {

class PtyRegister {
  public:
    PtyRegister() {
        char name[128] = {};
        if (openpty(&m_master, &m_slave, name, nullptr, nullptr) == 0) m_path = name;
        m_thread = std::thread([this] { Serve(); });
    }
    ~PtyRegister() {
        m_stop = true;
        m_thread.join();
        close(m_master);
        close(m_slave);
    }
    const std::string& Path() const { return m_path; }
    std::atomic<int> modelChecks{0};

  private:
    void Serve() {
        Bytes pending;
        while (!m_stop) {
            pollfd entry{m_master, POLLIN, 0};
            if (poll(&entry, 1, 10) <= 0) continue;
            std::uint8_t byte = 0;
            if (read(m_master, &byte, 1) != 1) continue;
            pending.push_back(byte);
            if (pending.size() < 2) continue;
            const Bytes command(pending.end() - 2, pending.end());
            if (command == TestCommands().at("Cmodel")) {
                ++modelChecks;
                Reply({32});
            } else if (command == TestCommands().at("Crelease")) {
                Reply({'1', '.', '9', ' '});
            } else {
                continue;  // "Silence" and the rest get nothing
            }
            pending.clear();
        }
    }
    void Reply(const Bytes& bytes) { (void)!write(m_master, bytes.data(), bytes.size()); }

    int m_master = -1;
    int m_slave = -1;
    std::string m_path;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

TEST_F(ScomAmTest, TalksToARegisterOnAPseudoTerminal) {
    tm_platform::SystemClock realTime;
    tm_platform::ScopedClock installed(realTime);
    PtyRegister device;
    ASSERT_FALSE(device.Path().empty());
    ASSERT_EQ(m_port.InitThisObject(&m_owner, device.Path(), 1, LogPath(), &m_cfg), 1);
    EXPECT_TRUE(m_prompt.Entries().empty());
    EXPECT_EQ(m_port.Get_m_strSerConfig(), device.Path() + ", 9600, n, 8, 1, H");

    EXPECT_EQ(m_port.VerificaComToPrn(32), 1);
    EXPECT_EQ(device.modelChecks, 6);
    EXPECT_EQ(m_port.GetModelPrinter(0), 1);
    EXPECT_EQ(m_port.GetReleaseSwStampante(), "1.90");
    // The terminal has no modem lines: CTS reads high, and the log says so once.
    EXPECT_EQ(LogCount(device.Path() + " has no modem lines: CTS reads as high."), 1);

    unsigned char reply[1] = {};
    unsigned long count = 9;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(m_port.NewSendCommandToCom("Silence", reply, &count), 1);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(count, 0u);
    EXPECT_GE(took, 215ms);
    EXPECT_LT(took, 2s);

    // The port is held while open, and free again after.
    tm_platform::SerialError error;
    EXPECT_FALSE(tm_platform::OpenSerialDevice(device.Path(), &error));
    EXPECT_EQ(error.code, EBUSY);
    EXPECT_EQ(m_port.DeInitializePort(), 1);
    EXPECT_TRUE(tm_platform::OpenSerialDevice(device.Path(), &error)) << error.text;
    EXPECT_TRUE(m_prompt.Entries().empty());
}

TEST_F(ScomAmTest, CommandsSentBackToBackAllReachARegisterThatReadsAtItsOwnPace) {
    // A register that takes 32 bytes at a time with pauses of 20-200 ms between reads: every
    // frame must reach it whole and in order, however soon the next one is written.
    tm_platform::SystemClock realTime;
    tm_platform::ScopedClock installed(realTime);
    serial_test::SlowPty device;
    ASSERT_TRUE(device.Ok());
    device.Start({20ms, 200ms, 32});
    ASSERT_EQ(m_port.InitThisObject(&m_owner, device.Path(), 1, LogPath(), &m_cfg), 1);
    Bytes sent;
    for (int i = 0; i < 12; ++i) {
        // A clock frame (no reply), then a command whose reply is read: its input purge
        // must leave the frame before it alone.
        Bytes frame{0x1D, 0x43};
        for (int digit = 0; digit < 10; ++digit) frame.push_back('0' + (i + digit) % 10);
        ASSERT_EQ(m_port.SendCommandToComm(frame.data(), frame.size()), 1);
        sent.insert(sent.end(), frame.begin(), frame.end());
        unsigned char reply[1] = {};
        unsigned long count = 0;
        ASSERT_EQ(m_port.NewSendCommandToCom("Cmodel", reply, &count), 1);  // nobody answers
        const Bytes& command = TestCommands().at("Cmodel");
        sent.insert(sent.end(), command.begin(), command.end());
    }
    EXPECT_EQ(device.WaitFor(sent.size(), 30s), sent);
    EXPECT_EQ(m_port.DeInitializePort(), 1);
    EXPECT_TRUE(m_prompt.Entries().empty());
}

TEST_F(ScomAmTest, APortThatVanishesFailsAtOnceIsReleasedQuietlyAndOpensAgain) {
    tm_platform::SystemClock realTime;
    tm_platform::ScopedClock installed(realTime);
    auto device = std::make_unique<serial_test::SlowPty>();
    ASSERT_TRUE(device->Ok());
    device->Start({});
    ASSERT_EQ(m_port.InitThisObject(&m_owner, device->Path(), 1, LogPath(), &m_cfg), 1);
    const std::string disconnected =
        device->Path() + ": the device was disconnected (" + std::strerror(EIO) + ").";
    device->HangUpAfter(0ms);
    std::this_thread::sleep_for(50ms);
    const std::vector<unsigned char> block(2057, 0x11);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(m_port.SendCommandToComm(block.data(), block.size()), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);  // no stall clock
    EXPECT_EQ(m_port.LastSystemError(), EIO);
    EXPECT_EQ(m_port.LastSystemErrorText(), disconnected);
    EXPECT_EQ(LogCount(disconnected), 1);
    // Released without a box for settings it could not give back to a device that is gone.
    EXPECT_EQ(m_port.DeInitializePort(), 1);
    EXPECT_TRUE(m_prompt.Entries().empty()) << m_prompt.Texts().front();

    // The adapter comes back (here: a new terminal) and opens as any port.
    serial_test::SlowPty again;
    again.Start({});
    ASSERT_EQ(m_port.InitThisObject(&m_owner, again.Path(), 1, LogPath(), &m_cfg), 1);
    EXPECT_EQ(m_port.SendCommandToComm(block.data(), block.size()), 1);
    EXPECT_EQ(again.WaitFor(block.size(), 5s).size(), block.size());
}

}  // namespace
