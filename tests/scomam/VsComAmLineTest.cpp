// The port object on lines that go wrong: the system's own error reaches the caller, a quiet
// line ends a read at the idle gap, and a stop request ends any wait.

#include <cerrno>
#include <cstring>

#include "ScomAmFixture.h"

using namespace std::chrono_literals;
using namespace scomam_test;

namespace {

const std::string kDisconnected =
    std::string("TESTCOM: the device was disconnected (") + std::strerror(EIO) + ").";

TEST_F(ScomAmTest, TheSystemsOwnErrorReachesTheCallerAndTheLog) {
    struct Case {
        const char* name;
        unsigned int flowControl;
        std::function<void(ScriptedDevice&)> spoil;
        bool read;  // a read rather than a write
        int code;
        std::string text;
        std::chrono::milliseconds took;
    };
    const Case cases[] = {
        {"the CTS line of a pulled cable", 1, [](ScriptedDevice& d) { d.connected = false; }, false,
         EIO, kDisconnected, 0ms},
        // With XON/XOFF there is no line to test first: the write itself fails, at once
        // rather than after the 4-5 s of a stall.
        {"a write to a pulled cable", 0, [](ScriptedDevice& d) { d.connected = false; }, false, EIO,
         kDisconnected, 0ms},
        {"a read from a pulled cable", 1, [](ScriptedDevice& d) { d.connected = false; }, true, EIO,
         kDisconnected, 0ms},
        {"a device busy for good", 1,
         [](ScriptedDevice& d) {
             d.stalls = {{100, 60s}};
         },
         false, ETIMEDOUT,
         "TESTCOM: the device stayed busy; the write was given up after 100 of 200 bytes.", 4360ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_device = std::make_shared<ScriptedDevice>();
        ASSERT_EQ(Open(c.flowControl), 1);
        c.spoil(*m_device);
        const std::vector<unsigned char> block(200, 'A');
        const auto start = m_clock.Now();
        if (c.read) {
            unsigned char reply[4] = {};
            unsigned long count = sizeof reply;
            unsigned long error = 0;
            EXPECT_EQ(m_port.ReadBytes(reply, &count, &error), 0);
            EXPECT_EQ(error, static_cast<unsigned long>(c.code));
        } else {
            EXPECT_EQ(m_port.SendCommandToComm(block.data(), block.size()), 0);
            EXPECT_EQ(LogCount(c.text), 1) << LogText();
        }
        EXPECT_NEAR(Since(start).count(), c.took.count(), 20);
        EXPECT_EQ(m_port.LastSystemError(), c.code);
        EXPECT_EQ(m_port.LastSystemErrorText(), c.text);

        // The next call that goes through says nothing of the last one.
        m_device->connected = true;
        m_device->stalls.clear();
        m_clock.Advance(60s);
        EXPECT_EQ(m_port.SendCommandToComm(block.data(), 1), 1);
        EXPECT_EQ(m_port.LastSystemError(), 0);
        EXPECT_EQ(m_port.LastSystemErrorText(), "");
        m_port.DeInitializePort();
    }
    EXPECT_TRUE(m_prompt.Entries().empty());
}

TEST_F(ScomAmTest, AQuietLineEndsAReadAtTheIdleGapOfItsSpeed) {
    ASSERT_EQ(Open(), 1);
    struct Case {
        unsigned long baud;
        std::uint32_t gap;
    };
    for (const Case& c : {Case{1200, 1167}, Case{9600, 1021}, Case{38400, 1006}}) {
        SCOPED_TRACE(c.baud);
        ASSERT_EQ(m_port.PubSetBaudRate(c.baud), 1);
        m_device->baud = c.baud;
        ASSERT_EQ(m_port.SetNewTimeoutSystem(VsComAm::kDefaultTimeout), 1);
        EXPECT_EQ(m_port.Get_m_toutSet().readIdleGap, c.gap);
        // The whole index a corrupted count asks for (52,930 entries): the total time-out
        // would be minutes, the silence ends it.
        std::vector<unsigned char> index(264650);
        unsigned long count = index.size();
        unsigned long error = 0;
        const auto start = m_clock.Now();
        ASSERT_EQ(m_port.ReadBytes(index.data(), &count, &error), 1);
        EXPECT_EQ(count, 0u);
        EXPECT_EQ(Since(start), std::chrono::milliseconds(c.gap));
    }
    // A reply that stops part way ends one gap after its last byte.
    m_device->baud = 9600;
    ASSERT_EQ(m_port.PubSetBaudRate(9600), 1);
    ASSERT_EQ(m_port.SetNewTimeoutSystem(VsComAm::kDefaultTimeout), 1);
    m_device->release = Bytes{'1', '.', '9'};
    m_device->replyDelay = 300ms;
    unsigned char reply[4000] = {};
    unsigned long count = 0;
    const auto start = m_clock.Now();
    // Crelease declares 4 bytes; ask the port for more, as an index read does.
    ASSERT_EQ(m_port.NewSendCommandToCom("Crelease"), 1);
    unsigned long wanted = sizeof reply;
    unsigned long error = 0;
    ASSERT_EQ(m_port.ReadBytes(reply, &wanted, &error), 1);
    count = wanted;
    EXPECT_EQ(count, 3u);
    // The command waits for the quiet line the empty index read left, then the reply.
    EXPECT_EQ(Since(start), 1021ms + 300ms + 1021ms);
}

TEST_F(ScomAmTest, AReplyThatComesLateIsNotTakenForTheNextCommands) {
    ASSERT_EQ(Open(), 1);
    // The release comes after its read's time-out has run out.
    m_device->replyDelay = 400ms;
    unsigned char reply[4] = {};
    unsigned long count = 0;
    ASSERT_EQ(m_port.NewSendCommandToCom("Crelease", reply, &count), 1);
    EXPECT_EQ(count, 0u);
    m_device->replyDelay = 0ms;
    ASSERT_EQ(m_port.NewSendCommandToCom("Cmodel", reply, &count), 1);
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(reply[0], 32);
    EXPECT_EQ(LogCount("4 bytes came after their reply's time had run out; dropped"), 1)
        << LogText();
    // The quiet line is waited for once: a whole reply costs the next command nothing.
    const auto start = m_clock.Now();
    ASSERT_EQ(m_port.NewSendCommandToCom("Crelease", reply, &count), 1);
    EXPECT_EQ(count, 4u);
    EXPECT_LT(Since(start), 100ms);
}

TEST_F(ScomAmTest, TheIdleGapCanBeMadeLongerAndGivenBack) {
    ASSERT_EQ(Open(), 1);
    ASSERT_EQ(m_port.SetIdleGapOverride(20000), 1);
    EXPECT_EQ(m_port.Get_m_toutSet().readIdleGap, 20000u);
    // It outlives a change of the rule and of the speed.
    ASSERT_EQ(m_port.SetNewTimeoutSystem(_CalcTimeout{200, 50, 30000, 5}), 1);
    EXPECT_EQ(m_port.Get_m_toutSet().readIdleGap, 20000u);
    unsigned char reply[1] = {};
    unsigned long count = 0;
    const auto start = m_clock.Now();
    EXPECT_EQ(m_port.NewSendCommandToCom("Silence", reply, &count), 1);
    EXPECT_EQ(Since(start), 20000ms);
    ASSERT_EQ(m_port.SetIdleGapOverride(0), 1);
    EXPECT_EQ(m_port.Get_m_toutSet().readIdleGap, 1021u);
    // Set while closed, it is taken up at the next opening.
    m_port.DeInitializePort();
    EXPECT_EQ(m_port.SetIdleGapOverride(5000), 1);
    ASSERT_EQ(Open(), 1);
    EXPECT_EQ(m_port.Get_m_toutSet().readIdleGap, 5000u);
}

TEST_F(ScomAmTest, AStopRequestEndsEveryWaitOfThePortObject) {
    // Each wait would last far longer than the stop, which comes 1 s into it.
    struct Case {
        const char* name;
        std::function<int(TestPort&, ScriptedDevice&)> wait;
        int result;
    };
    const Case cases[] = {
        {"a read with a long idle gap",
         [](TestPort& port, ScriptedDevice&) {
             port.SetIdleGapOverride(600000);
             std::vector<unsigned char> index(264650);
             unsigned long count = index.size();
             unsigned long error = 0;
             const int ok = port.ReadBytes(index.data(), &count, &error);
             EXPECT_EQ(error, static_cast<unsigned long>(ECANCELED));
             return ok;
         },
         0},
        {"a write held by CTS",
         [](TestPort& port, ScriptedDevice& device) {
             device.stalls = {{10, 60s}};
             const std::vector<unsigned char> block(200, 'A');
             return port.SendCommandToComm(block.data(), block.size());
         },
         0},
        {"a pause", [](TestPort& port, ScriptedDevice&) { return port.PauseUnlessStopped(60s); },
         0},
        {"the readiness tests of a busy device",
         [](TestPort& port, ScriptedDevice& device) {
             device.ctsNeverHigh = true;
             return port.GetStatusPrinter(0);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_device = std::make_shared<ScriptedDevice>();
        const auto begin = m_clock.Now() + 1s;
        // Set before the port opens: it reaches the port when it opens.
        m_port.SetCancel([&] { return m_clock.Now() >= begin; });
        ASSERT_EQ(Open(), 1);
        EXPECT_EQ(c.wait(m_port, *m_device), c.result);
        EXPECT_GE(m_clock.Now(), begin);
        EXPECT_LE(m_clock.Now() - begin, tm_platform::kStopLook);
        EXPECT_TRUE(m_port.StopRequested());
        m_port.SetCancel(nullptr);
        m_port.SetIdleGapOverride(0);
        m_port.DeInitializePort();
    }
    EXPECT_TRUE(m_prompt.Entries().empty());
}

}  // namespace
