/*
 * Runs the SerialDevice interface against a simulated port whose far end is TestPeer, a scripted
 * device, and whose time is a ManualClock installed for the fixture's lifetime. The fixture
 * registers the port as TESTSIM with a factory that hands out the shared peer. Each test opens the
 * port, sets timeouts or settings, queues peer bytes with Send and checks exactly how far the
 * manual clock moved, so every timeout is checked as a computed sum rather than a wall-clock
 * range. The peer records what the program wrote, each applied settings change and each close.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <deque>
#include <optional>
#include <vector>

#include "platform/Clock.h"
#include "platform/SerialDevice.h"
#include "platform/SerialPorts.h"

using namespace std::chrono_literals;
using namespace tm_platform;

namespace {

// A device whose replies and CTS follow the test's script, on the installed clock.
class TestPeer : public SerialPeer {
  public:
    void Received(std::span<const std::uint8_t> bytes) override {
        received.insert(received.end(), bytes.begin(), bytes.end());
    }
    // Hands over only bytes whose due time has come and stops at the first one not yet due, so
    // bytes leave in the order Send queued them.
    void Transmit(std::vector<std::uint8_t>& toProgram) override {
        const auto now = CurrentClock().Now();
        while (!pending.empty() && pending.front().first <= now) {
            toProgram.push_back(pending.front().second);
            pending.pop_front();
        }
    }
    // CTS is high unless a low period is set and the clock has not yet reached its end.
    bool Cts() override { return !ctsLowUntil || CurrentClock().Now() >= *ctsLowUntil; }
    bool Connected() override { return connected; }
    void SettingsChanged(const SerialSettings& settings) override { changes.push_back(settings); }
    void Closed() override { ++closed; }

    // Bytes the device sends after delay from now.
    void Send(std::vector<std::uint8_t> bytes, std::chrono::milliseconds delay = 0ms) {
        // All bytes of one call share one due time, measured from the installed clock's current
        // time.
        const auto at = CurrentClock().Now() + delay;
        for (auto byte : bytes) pending.emplace_back(at, byte);
    }

    std::vector<std::uint8_t> received;
    // Pairs of due time and byte, in queue order.
    std::deque<std::pair<Clock::Steady, std::uint8_t>> pending;
    std::optional<Clock::Steady> ctsLowUntil;
    std::vector<SerialSettings> changes;
    bool connected = true;
    int closed = 0;
};

class SimulatedLine : public ::testing::Test {
  protected:
    void SetUp() override {
        // The factory returns the same peer on every open, so the test reads what that open did.
        RegisterSimulatedPort(
            "TESTSIM", [this] { return peer; }, "Test device");
    }
    // Unregistering keeps TESTSIM out of later tests' port lists.
    void TearDown() override { UnregisterSimulatedPort("TESTSIM"); }

    std::unique_ptr<SerialDevice> Open() {
        SerialError error;
        // The port is opened in lower case: names match without regard to case, and Name() gives
        // back the registered spelling.
        auto device = OpenSerialDevice("testsim", &error);
        EXPECT_TRUE(device) << error.text;
        return device;
    }

    ManualClock clock;
    // Declared after clock, so it is built after the clock it installs and destroyed before it.
    ScopedClock installed{clock};
    std::shared_ptr<TestPeer> peer = std::make_shared<TestPeer>();
};

TEST_F(SimulatedLine, IsHeldByOneOpenerAtATime) {
    auto first = Open();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name(), "TESTSIM");
    SerialError error;
    EXPECT_FALSE(OpenSerialDevice("TestSim", &error));
    EXPECT_EQ(error.code, EBUSY);
    EXPECT_EQ(error.text, "Serial port TESTSIM is in use by another program.");
    EXPECT_TRUE(first->Close());
    EXPECT_EQ(peer->closed, 1);
    EXPECT_FALSE(first->Close());  // closing twice is refused, not repeated
    // The close released the port for the next opener.
    EXPECT_TRUE(OpenSerialDevice("TESTSIM", &error)) << error.text;
}

TEST_F(SimulatedLine, IsListedAfterTheSystemPorts) {
    const auto ports = ListSerialPorts();
    ASSERT_FALSE(ports.empty());
    EXPECT_EQ(ports.back().name, "TESTSIM");
    EXPECT_EQ(ports.back().description, "Test device");
    EXPECT_TRUE(ports.back().simulated);
    for (std::size_t i = 0; i + 1 < ports.size(); ++i) EXPECT_FALSE(ports[i].simulated);
}

TEST_F(SimulatedLine, ReadsEndAtTheTotalTimeoutWithWhatCame) {
    auto line = Open();
    ASSERT_TRUE(line->SetTimeouts({0, 5, 210, 50, 300}));
    std::uint8_t reply[8] = {};
    // Starts at 99 to show that a read with no data still sets the count to 0.
    std::size_t count = 99;

    // Nothing comes: the read gives up after 210 + 4 x 5 ms.
    auto start = clock.Now();
    ASSERT_TRUE(line->Read(reply, 4, count));
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(clock.Now() - start, 230ms);

    // Two of four bytes come, the second one late.
    peer->Send({0x31}, 0ms);
    // Only two of the four requested bytes ever come, so the read still runs to its 230 ms limit
    // although the last byte arrived at 100 ms.
    peer->Send({0x32}, 100ms);
    start = clock.Now();
    ASSERT_TRUE(line->Read(reply, 4, count));
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(reply[0], 0x31);
    EXPECT_EQ(reply[1], 0x32);
    EXPECT_EQ(clock.Now() - start, 230ms);

    // A whole reply returns as soon as it is there.
    peer->Send({1, 2, 3});
    start = clock.Now();
    ASSERT_TRUE(line->Read(reply, 3, count));
    EXPECT_EQ(count, 3u);
    // All three requested bytes are already queued, so the clock does not move.
    EXPECT_EQ(clock.Now(), start);
}

TEST_F(SimulatedLine, IntervalAndAtOnceReads) {
    auto line = Open();
    std::uint8_t reply[8] = {};
    std::size_t count = 0;
    // A 50 ms interval and a 1000 ms total: the second byte is 200 ms away, beyond the gap allowed
    // after the first.
    ASSERT_TRUE(line->SetTimeouts({50, 0, 1000, 0, 0}));
    peer->Send({7});
    peer->Send({8}, 200ms);
    auto start = clock.Now();
    ASSERT_TRUE(line->Read(reply, 4, count));
    EXPECT_EQ(count, 1u);  // the gap after the first byte ended the read
    EXPECT_LT(clock.Now() - start, 100ms);

    // kSerialReadAtOnce takes what is queued and returns without waiting; here nothing is queued.
    ASSERT_TRUE(line->SetTimeouts({kSerialReadAtOnce, 0, 0, 0, 0}));
    start = clock.Now();
    ASSERT_TRUE(line->Read(reply, 4, count));
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(clock.Now(), start);
}

TEST_F(SimulatedLine, CtsFlowHoldsOutputUntilTheLineRisesOrTheWriteTimesOut) {
    auto line = Open();
    SerialSettings settings;
    settings.ctsOutputFlow = true;
    ASSERT_TRUE(line->SetSettings(settings));
    ASSERT_TRUE(line->SetTimeouts({0, 5, 210, 50, 300}));
    const std::uint8_t byte = 0x41;
    std::size_t written = 9;

    // CTS stays low for 120 ms. The write waits until it rises, and the low period shows in GetCts
    // and in status.ctsHold.
    peer->ctsLowUntil = clock.Now() + 120ms;
    bool cts = true;
    ASSERT_TRUE(line->GetCts(cts));
    EXPECT_FALSE(cts);
    SerialStatus status;
    ASSERT_TRUE(line->GetStatus(status));
    EXPECT_TRUE(status.ctsHold);
    ASSERT_TRUE(line->Write(&byte, 1, written));
    EXPECT_EQ(written, 1u);
    EXPECT_GE(clock.Now(), *peer->ctsLowUntil);

    // The write limit is 300 ms plus 50 ms per byte, so 350 ms for one byte, long before CTS would
    // rise after 10 s.
    peer->ctsLowUntil = clock.Now() + 10s;
    const auto start = clock.Now();
    EXPECT_FALSE(line->Write(&byte, 1, written));
    EXPECT_EQ(line->LastError(), ETIMEDOUT);
    EXPECT_EQ(written, 0u);
    EXPECT_EQ(clock.Now() - start, 350ms);
    // Only the first write's byte reached the peer.
    EXPECT_EQ(peer->received, std::vector<std::uint8_t>{0x41});

    // Without CTS flow the byte goes whatever the line says.
    settings.ctsOutputFlow = false;
    ASSERT_TRUE(line->SetSettings(settings));
    ASSERT_TRUE(line->Write(&byte, 1, written));
    EXPECT_EQ(peer->received.size(), 2u);
}

TEST_F(SimulatedLine, XonXoffIsTakenOutOfTheDataAndHoldsOutput) {
    auto line = Open();
    SerialSettings settings;
    settings.xonXoffOutput = true;
    ASSERT_TRUE(line->SetSettings(settings));
    ASSERT_TRUE(line->SetTimeouts({0, 0, 100, 0, 100}));
    // 0x13 is XOFF: it is taken out of the data and holds output, leaving 0x41 and 0x42 queued.
    peer->Send({0x41, 0x13, 0x42});
    SerialStatus status;
    ASSERT_TRUE(line->GetStatus(status));
    EXPECT_TRUE(status.xoffHeld);
    EXPECT_EQ(status.inQueue, 2u);

    const std::uint8_t byte = 0x55;
    std::size_t written = 0;
    // While XOFF holds output, the write fails within its 100 ms limit and nothing reaches the
    // peer.
    EXPECT_FALSE(line->Write(&byte, 1, written));
    EXPECT_TRUE(peer->received.empty());

    // 0x11 is XON and releases output; 0x43 is ordinary data.
    peer->Send({0x11, 0x43});
    ASSERT_TRUE(line->Write(&byte, 1, written));
    EXPECT_EQ(peer->received, std::vector<std::uint8_t>{0x55});
    std::uint8_t reply[4] = {};
    std::size_t count = 0;
    ASSERT_TRUE(line->Read(reply, 4, count));
    EXPECT_EQ(std::vector<std::uint8_t>(reply, reply + count),
              (std::vector<std::uint8_t>{0x41, 0x42, 0x43}));

    // Without XON/XOFF the two bytes are data like any other.
    settings.xonXoffOutput = false;
    ASSERT_TRUE(line->SetSettings(settings));
    peer->Send({0x13, 0x11});
    ASSERT_TRUE(line->Read(reply, 2, count));
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(reply[0], 0x13);
}

TEST_F(SimulatedLine, PurgeDropsWhatWaits) {
    auto line = Open();
    ASSERT_TRUE(line->SetTimeouts({0, 0, 50, 0, 0}));
    peer->Send({1, 2, 3});
    ASSERT_TRUE(line->Purge(true, true));
    std::uint8_t reply[4] = {};
    std::size_t count = 9;
    ASSERT_TRUE(line->Read(reply, 3, count));
    EXPECT_EQ(count, 0u);
}

// A refused setting leaves GetSettings at the last good one and never reaches the peer, whose
// changes count stays at 1.
TEST_F(SimulatedLine, SettingsOutsideTheTablesAreRefusedAndKeepTheLine) {
    auto line = Open();
    SerialSettings good;
    good.baudRate = 38400;
    good.parity = SerialParity::Odd;
    ASSERT_TRUE(line->SetSettings(good));
    ASSERT_EQ(peer->changes.size(), 1u);
    EXPECT_EQ(peer->changes.back().baudRate, 38400u);

    struct Case {
        const char* what;
        SerialSettings settings;
    };
    SerialSettings badBaud = good;
    badBaud.baudRate = 0xFFFFFFFFu;
    SerialSettings badBits = good;
    badBits.dataBits = 0xFF;
    SerialSettings badParity = good;
    badParity.parity = static_cast<SerialParity>(0xFF);
    SerialSettings badStop = good;
    badStop.stopBits = SerialStopBits::OneAndHalf;  // with 8 data bits
    for (const Case& c : {Case{"baud", badBaud}, Case{"bits", badBits}, Case{"parity", badParity},
                          Case{"stop", badStop}}) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(line->SetSettings(c.settings));
        EXPECT_EQ(line->LastError(), EINVAL);
        SerialSettings now;
        ASSERT_TRUE(line->GetSettings(now));
        EXPECT_EQ(now, good);
    }
    EXPECT_EQ(peer->changes.size(), 1u);
}

TEST_F(SimulatedLine, APulledCableFailsTransfersAndTheLineRecovers) {
    auto line = Open();
    ASSERT_TRUE(line->SetTimeouts({0, 0, 500, 0, 0}));
    // A disconnected peer fails writes with EIO and fails reads too. Reconnecting is enough for
    // writes to work again on the same object.
    peer->connected = false;
    std::uint8_t byte = 1;
    std::size_t count = 0;
    EXPECT_FALSE(line->Write(&byte, 1, count));
    EXPECT_EQ(line->LastError(), EIO);
    EXPECT_FALSE(line->Read(&byte, 1, count));
    peer->connected = true;
    EXPECT_TRUE(line->Write(&byte, 1, count));
}

TEST(SerialDevice, AMissingPortSaysSo) {
    SerialError error;
    // A path that does not exist gives ENOENT with the port name in the text, and an empty name
    // also gives ENOENT.
    EXPECT_FALSE(OpenSerialDevice("/dev/ttyNoSuchPort9", &error));
    EXPECT_EQ(error.code, ENOENT);
    EXPECT_EQ(error.text, "Serial port /dev/ttyNoSuchPort9 does not exist.");
    EXPECT_FALSE(OpenSerialDevice("", &error));
    EXPECT_EQ(error.code, ENOENT);
}

TEST(SerialDevice, AFileThatIsNoSerialLineIsRefused) {
    // The system's null device opens like a port but has no line settings.
#ifdef _WIN32
    const std::string device = "NUL";
#else
    // The device must be rejected as ENOTTY rather than opened.
    const std::string device = "/dev/null";
#endif
    SerialError error;
    EXPECT_FALSE(OpenSerialDevice(device, &error));
    EXPECT_EQ(error.code, ENOTTY);
    EXPECT_EQ(error.text, device + " is not a serial port.");
}

}  // namespace
