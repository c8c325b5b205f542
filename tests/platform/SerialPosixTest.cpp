// The termios backend end to end on a pseudo-terminal: the test holds the master side.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/Clock.h"
#include "platform/SerialDevice.h"

using namespace std::chrono_literals;
using namespace tm_platform;

namespace {

// Opens a pseudo-terminal per test: the device under test opens the slave by m_path, while the
// test plays the peer on m_master.
class PseudoTerminal : public ::testing::Test {
  protected:
    void SetUp() override {
        char name[128] = {};
        ASSERT_EQ(openpty(&m_master, &m_slave, name, nullptr, nullptr), 0);
        m_path = name;
        // The master is non-blocking, so a read after poll, in the test or in a peer thread,
        // cannot hang.
        fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    }
    void TearDown() override {
        if (m_master >= 0) close(m_master);
        if (m_slave >= 0) close(m_slave);
    }

    // Uses EXPECT, not ASSERT, because gtest's ASSERT only returns from void functions; a failed
    // open yields null.
    std::unique_ptr<SerialDevice> Open() {
        SerialError error;
        auto device = OpenSerialDevice(m_path, &error);
        EXPECT_TRUE(device) << error.text;
        return device;
    }

    // What the program sent, collected from the master side for up to wait.
    std::vector<std::uint8_t> TakeSent(std::size_t expected, std::chrono::milliseconds wait = 2s) {
        std::vector<std::uint8_t> bytes;
        const auto end = std::chrono::steady_clock::now() + wait;
        // Stops at the expected count or at the deadline, whichever comes first. The 20 ms poll
        // keeps the deadline checked while nothing arrives.
        while (bytes.size() < expected && std::chrono::steady_clock::now() < end) {
            pollfd entry{m_master, POLLIN, 0};
            if (poll(&entry, 1, 20) <= 0) continue;
            std::uint8_t chunk[256];
            const ssize_t got = read(m_master, chunk, sizeof chunk);
            if (got > 0) bytes.insert(bytes.end(), chunk, chunk + got);
        }
        return bytes;
    }

    void Answer(const std::vector<std::uint8_t>& bytes) {
        ASSERT_EQ(write(m_master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    int m_master = -1;
    int m_slave = -1;
    std::string m_path;
};

TEST_F(PseudoTerminal, CarriesEveryByteValueBothWays) {
    auto line = Open();
    ASSERT_TRUE(line->SetSettings(SerialSettings{}));  // 9600 8N1, no flow control
    // Going by the simulated tests (210 + 4 x 5 = 230 ms there), reading all 256 bytes may take up
    // to 500 + 256 x 5 = 1780 ms.
    ASSERT_TRUE(line->SetTimeouts({0, 5, 500, 50, 500}));
    std::vector<std::uint8_t> all(256);
    // Covers all 256 values, including control bytes a cooked terminal would translate or act on.
    // SetSettings must leave the line raw for them to pass unchanged.
    for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
    std::size_t written = 0;
    ASSERT_TRUE(line->Write(all.data(), all.size(), written)) << line->LastErrorText();
    EXPECT_EQ(written, all.size());
    EXPECT_EQ(TakeSent(all.size()), all);

    // Bytes written to the master arrive on the slave, where line->Read takes them.
    Answer(all);
    std::vector<std::uint8_t> back(256);
    std::size_t count = 0;
    ASSERT_TRUE(line->Read(back.data(), back.size(), count));
    EXPECT_EQ(count, back.size());
    EXPECT_EQ(back, all);
}

TEST_F(PseudoTerminal, RepliesFromAPeerThreadAndTimeoutsWhenNoneComes) {
    auto line = Open();
    // The read limit is 200 ms plus 5 ms per requested byte: 220 ms for four bytes and 205 ms for
    // one. The checks below bound the waits by these sums from below.
    ASSERT_TRUE(line->SetTimeouts({0, 5, 200, 50, 300}));
    std::atomic<bool> stop{false};
    // A small device: 'M' answers one model byte, 'R' a short release of 3 of 4 bytes,
    // anything else nothing.
    std::thread device([&] {
        // The 10 ms poll lets the thread see stop soon after the test sets it.
        while (!stop) {
            pollfd entry{m_master, POLLIN, 0};
            if (poll(&entry, 1, 10) <= 0) continue;
            std::uint8_t command = 0;
            if (read(m_master, &command, 1) != 1) continue;
            if (command == 'M') {
                const std::uint8_t model = 32;
                (void)!write(m_master, &model, 1);
            } else if (command == 'R') {
                (void)!write(m_master, "1.9", 3);
            }
        }
    });
    std::uint8_t reply[4] = {};
    std::size_t count = 0;
    std::size_t written = 0;
    const std::uint8_t model = 'M';
    ASSERT_TRUE(line->Write(&model, 1, written));
    ASSERT_TRUE(line->Read(reply, 1, count));
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(reply[0], 32);

    const std::uint8_t release = 'R';
    ASSERT_TRUE(line->Write(&release, 1, written));
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(line->Read(reply, 4, count));
    // The fourth byte never comes, so the read returns the three it has only once its limit has
    // run out.
    EXPECT_EQ(count, 3u);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);

    const std::uint8_t silence = 'S';
    ASSERT_TRUE(line->Write(&silence, 1, written));
    start = std::chrono::steady_clock::now();
    ASSERT_TRUE(line->Read(reply, 1, count));
    EXPECT_EQ(count, 0u);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, 205ms);
    // Also bounds the wait from above, so a read that runs far past its 205 ms limit fails.
    EXPECT_LT(took, 2s);
    stop = true;
    // The thread only stops after stop is set, and it must be joined before the std::thread is
    // destroyed.
    device.join();
}

TEST_F(PseudoTerminal, IsHeldExclusively) {
    auto line = Open();
    SerialError error;
    // The hold is exclusive even within one process. A second open of the same path is refused
    // while line holds it, and allowed again after Close.
    EXPECT_FALSE(OpenSerialDevice(m_path, &error));
    EXPECT_EQ(error.code, EBUSY);
    EXPECT_EQ(error.text, "Serial port " + m_path + " is in use by another program.");
    ASSERT_TRUE(line->Close());
    EXPECT_TRUE(Open());
}

TEST_F(PseudoTerminal, APortThatAnotherProcessHoldsIsRefusedWithItsName) {
    int toParent[2];
    int toChild[2];
    ASSERT_EQ(pipe(toParent), 0);
    ASSERT_EQ(pipe(toChild), 0);
    std::fflush(nullptr);  // the child must not print the parent's buffered output again
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Another program: it takes the port and keeps it until the test lets go.
        const int fd = open(m_path.c_str(), O_RDWR | O_NOCTTY);
        // The parent's OpenSerialDevice must report this child's exclusive flock as EBUSY. The 'y'
        // or 'n' byte tells the parent whether the child got the lock.
        const bool locked = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0;
        const char state = locked ? 'y' : 'n';
        (void)!write(toParent[1], &state, 1);
        // The child blocks on the pipe until the parent writes 'g', so the lock stays held
        // throughout the parent's check.
        char go;
        (void)!read(toChild[0], &go, 1);
        _exit(0);
    }
    char state = 0;
    ASSERT_EQ(read(toParent[0], &state, 1), 1);
    ASSERT_EQ(state, 'y');
    SerialError error;
    EXPECT_FALSE(OpenSerialDevice(m_path, &error));
    EXPECT_EQ(error.code, EBUSY);
    EXPECT_EQ(error.text, "Serial port " + m_path + " is in use by another program.");
    const char go = 'g';
    ASSERT_EQ(write(toChild[1], &go, 1), 1);
    // The lock ends when the child exits and its descriptor closes, so the reopen below must come
    // after waitpid.
    waitpid(child, nullptr, 0);
    for (const int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) close(fd);
    EXPECT_TRUE(Open());
}

TEST_F(PseudoTerminal, CtsReadsHighAndTheMissingModemLinesAreSaidOnce) {
    auto line = Open();
    std::vector<std::string> notices;
    // Notices go to this sink, and three CTS reads must produce exactly one of them.
    line->SetNoticeSink([&](const std::string& text) { notices.push_back(text); });
    for (int i = 0; i < 3; ++i) {
        bool cts = false;
        ASSERT_TRUE(line->GetCts(cts));
        EXPECT_TRUE(cts);
    }
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], m_path + " has no modem lines: CTS reads as high.");
}

TEST_F(PseudoTerminal, SettingsReachTheTerminal) {
    auto line = Open();
    SerialSettings settings;
    // A pseudo-terminal keeps 8 data bits without parity whatever it is asked.
    settings.baudRate = 38400;
    settings.stopBits = SerialStopBits::Two;
    settings.ctsOutputFlow = true;
    ASSERT_TRUE(line->SetSettings(settings)) << line->LastErrorText();
    termios seen{};
    ASSERT_EQ(tcgetattr(m_slave, &seen), 0);
    // The pseudo-terminal took the rate, two stop bits, RTS/CTS flow and raw input.
    EXPECT_EQ(cfgetospeed(&seen), static_cast<speed_t>(B38400));
    EXPECT_TRUE(seen.c_cflag & CSTOPB);
    EXPECT_TRUE(seen.c_cflag & CRTSCTS);
    EXPECT_FALSE(seen.c_lflag & (ICANON | ECHO));

    settings.baudRate = 14400;  // no B-constant for this one
    EXPECT_TRUE(line->SetSettings(settings)) << line->LastErrorText();
    settings.baudRate = 9600;  // and back to a standard rate
    EXPECT_TRUE(line->SetSettings(settings)) << line->LastErrorText();
    ASSERT_EQ(tcgetattr(m_slave, &seen), 0);
    EXPECT_EQ(cfgetospeed(&seen), static_cast<speed_t>(B9600));
    EXPECT_EQ(cfgetispeed(&seen), static_cast<speed_t>(B9600));
    // The line refuses this rate with EINVAL.
    settings.baudRate = 0xFFFFFFFFu;
    EXPECT_FALSE(line->SetSettings(settings));
    EXPECT_EQ(line->LastError(), EINVAL);
}

TEST_F(PseudoTerminal, AWriteThatCannotLeaveTimesOut) {
    auto line = Open();
    // Only a 100 ms write total is allowed. With no reader on the master, 1 MiB cannot all fit in
    // the terminal's buffer.
    ASSERT_TRUE(line->SetTimeouts({0, 0, 0, 0, 100}));
    // Nobody reads the master side: the terminal's buffer fills and the write gives up.
    std::vector<std::uint8_t> block(1 << 20, 0x55);
    std::size_t written = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(line->Write(block.data(), block.size(), written));
    EXPECT_EQ(line->LastError(), ETIMEDOUT);
    EXPECT_LT(written, block.size());
    // A partial count and an error within 2 s show that the write gave up instead of blocking.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST_F(PseudoTerminal, AHungUpLineFailsReadsAndKeepsTheObject) {
    auto line = Open();
    ASSERT_TRUE(line->SetTimeouts({0, 0, 300, 0, 0}));
    // Closing the master hangs up the slave. m_master is cleared so TearDown does not close it
    // again.
    close(m_master);
    m_master = -1;
    std::uint8_t byte = 0;
    std::size_t count = 0;
    EXPECT_FALSE(line->Read(&byte, 1, count));
    EXPECT_NE(line->LastError(), 0);
    // Close still succeeds on the object after the failed read.
    EXPECT_TRUE(line->Close());
}

}  // namespace
