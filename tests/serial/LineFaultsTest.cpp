// The termios backend on a pseudo-terminal whose far end reads at its own pace, stops
// reading, goes quiet, holds the line with XOFF or hangs up: what a register, a USB adapter
// or a virtual port does to a line.

#include <gtest/gtest.h>
#include <termios.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "SlowPty.h"
#include "platform/Clock.h"
#include "platform/SerialDevice.h"

using namespace std::chrono_literals;
using namespace tm_platform;
using serial_test::SlowPty;
using serial_test::Steady;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Ms = std::chrono::milliseconds;

// Returns the whole milliseconds that have passed on the steady clock since start.
Ms Since(Steady::time_point start) {
    return std::chrono::duration_cast<Ms>(Steady::now() - start);
}

// Builds a pattern that a dropped, doubled or reordered stretch would spoil. i*7 runs through all
// 256 byte values, and i>>8 shifts each following 256-byte block by one, so no block repeats
// exactly. With seed 0, byte 1 is 7, and byte 256 is 1792 + 1 = 1793, stored as 1 rather than 0.
Bytes Pattern(std::size_t length, std::uint8_t seed) {
    Bytes bytes(length);
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + i * 7 + (i >> 8));
    return bytes;
}

class LineFaults : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(m_pty.Ok()); }

    // Opens the pty's slave path and applies the settings. Failures are reported as non-fatal
    // expectations along with the error text, and the pointer is returned either way.
    std::unique_ptr<SerialDevice> Open(const SerialSettings& settings = SerialSettings{}) {
        SerialError error;
        auto device = OpenSerialDevice(m_pty.Path(), &error);
        EXPECT_TRUE(device) << error.text;
        if (device) {
            EXPECT_TRUE(device->SetSettings(settings)) << device->LastErrorText();
        }
        return device;
    }

    // A fresh pseudo-terminal for each test; SetUp stops the test if it could not be made.
    SlowPty m_pty;
};

TEST_F(LineFaults, FramesWrittenBackToBackAllReachASlowReader) {
    // Frames of every size the protocol uses, each followed at once by the next, while the far
    // end takes at most 64 bytes every 20-200 ms.
    m_pty.Start({20ms, 200ms, 64});
    auto line = Open();
    ASSERT_TRUE(line->SetTimeouts({0, 5, 200, 50, 300, 1000, 350}));
    Bytes all;
    // The frames total 5+12+1+2057+8+4+300+2+700 = 3089 bytes, and each frame gets its own seed so
    // neighbouring frames differ.
    const std::size_t sizes[] = {5, 12, 1, 2057, 8, 4, 300, 2, 700};
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        const Bytes frame = Pattern(sizes[i], static_cast<std::uint8_t>(i));
        std::size_t written = 0;
        ASSERT_TRUE(line->Write(frame.data(), frame.size(), written)) << line->LastErrorText();
        EXPECT_EQ(written, frame.size());
        // Purging input after each write must not throw away output still queued for the slow
        // reader. If it did, the final WaitFor would come up short of 3089 bytes.
        ASSERT_TRUE(line->Purge(true, false));  // as before every command: input only
        all.insert(all.end(), frame.begin(), frame.end());
    }
    EXPECT_EQ(m_pty.WaitFor(all.size(), 20s), all);
}

TEST_F(LineFaults, AWriteThatTimesOutKeepsWhatEarlierWritesHandedOver) {
    // The far end is started but does not read until Resume is called.
    m_pty.Start({}, /*reading=*/false);
    auto line = Open();
    ASSERT_TRUE(line->SetTimeouts({0, 0, 0, 0, 300, 0, 200}));
    const Bytes first = Pattern(3000, 1);
    std::size_t written = 0;
    // 3000 bytes still fit into the terminal's buffers while nobody reads.
    ASSERT_TRUE(line->Write(first.data(), first.size(), written)) << line->LastErrorText();
    // Nobody reads: the terminal fills and the second write gives up part way.
    const Bytes second = Pattern(1 << 20, 2);
    // One MiB (1<<20 bytes) cannot fit, so the write stops at its time-out, and written reports
    // how much was handed over before that.
    EXPECT_FALSE(line->Write(second.data(), second.size(), written));
    EXPECT_EQ(line->LastError(), ETIMEDOUT);
    ASSERT_LT(written, second.size());
    m_pty.Resume();
    Bytes expected = first;
    expected.insert(expected.end(), second.begin(), second.begin() + written);
    const Bytes got = m_pty.WaitFor(expected.size(), 20s);
    // Only the first expected.size() bytes are compared. The whole first write and the accepted
    // prefix of the second must come through complete and in order.
    ASSERT_GE(got.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), got.begin()));
}

// A read against a far end that answers some bytes, then nothing.
struct QuietCase {
    const char* name;
    SerialTimeouts timeouts;
    std::vector<Ms> byteTimes;  // when each byte of the answer leaves the far end
    // The buffer size passed to Read; received is how many bytes it must return, and the read's
    // duration must fall in [atLeast, below).
    std::size_t wanted;
    std::size_t received;
    Ms atLeast;
    Ms below;
};

TEST_F(LineFaults, AQuietLineEndsAReadAtItsIdleGap) {
    // In these cases the third time-out bounds the whole read and the sixth is the idle gap, as
    // the timings show. Byte times count from the Send call, not from the previous byte. Summed,
    // the trickle's times would put the last byte at 2100 ms, past its 1500 ms bound; counted from
    // the start they end at 600 ms with all six bytes in. The burst's three bytes are in by 50 ms,
    // and 300 ms of silence follow, so the read takes at least 340 ms.
    const QuietCase cases[] = {
        {"silence from the start", {0, 0, 10000, 0, 0, 300, 0}, {}, 10, 0, 300ms, 1000ms},
        {"a burst, then silence",
         {0, 0, 10000, 0, 0, 300, 0},
         {50ms, 50ms, 50ms},
         10,
         3,
         340ms,
         1000ms},
        // Bytes closer than the gap keep the read going past the gap's length.
        {"a trickle within the gap",
         {0, 0, 0, 0, 0, 300, 0},
         {100ms, 200ms, 300ms, 400ms, 500ms, 600ms},
         6,
         6,
         580ms,
         1500ms},
        {"no gap: the total decides", {0, 0, 400, 0, 0, 0, 0}, {}, 10, 0, 400ms, 1500ms},
        {"a total shorter than the gap", {0, 0, 200, 0, 0, 5000, 0}, {}, 10, 0, 200ms, 1500ms},
    };
    m_pty.Start({});
    // One line is reused for every case, and each case sets its own time-outs before its read.
    auto line = Open();
    for (const QuietCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(line->SetTimeouts(c.timeouts));
        // The bytes are scheduled just before the read starts, so the byte times and the read's
        // clock begin together.
        for (const Ms at : c.byteTimes) m_pty.Send({0x42}, at);
        Bytes reply(c.wanted);
        std::size_t count = 0;
        const auto start = Steady::now();
        // A read that ends on its time-out still succeeds; count tells how many bytes came.
        ASSERT_TRUE(line->Read(reply.data(), reply.size(), count)) << line->LastErrorText();
        const Ms took = Since(start);
        EXPECT_EQ(count, c.received);
        EXPECT_GE(took, c.atLeast);
        EXPECT_LT(took, c.below);
    }
}

// A wait that a stop request must end; each case sets the line up and starts the call.
struct StopCase {
    const char* name;
    // arrange runs before the stop is armed, and call makes the blocking call and returns its
    // result.
    std::function<void(SlowPty&, SerialDevice&)> arrange;
    std::function<bool(SerialDevice&)> call;
};

TEST_F(LineFaults, AStopRequestEndsAnyWaitWithinHalfASecond) {
    // One MiB is more than the pty can buffer, so the write in the second case can never finish on
    // its own.
    const Bytes big = Pattern(1 << 20, 3);
    const StopCase cases[] = {
        {"a read without a time-out", [](SlowPty&, SerialDevice& line) { line.SetTimeouts({}); },
         [](SerialDevice& line) {
             std::uint8_t byte = 0;
             std::size_t count = 0;
             return line.Read(&byte, 1, count);
         }},
        {"a write nobody reads",
         [](SlowPty& pty, SerialDevice& line) {
             // The far end never reads, so the 1 MiB write blocks once the buffers are full.
             pty.Start({}, /*reading=*/false);
             line.SetTimeouts({});
         },
         [&big](SerialDevice& line) {
             std::size_t written = 0;
             return line.Write(big.data(), big.size(), written);
         }},
        {"a write held by XOFF",
         [](SlowPty& pty, SerialDevice& line) {
             SerialSettings software;
             // With output XON/XOFF on, the 0x13 (XOFF) the far end sends next holds the line. The
             // 50 ms pause lets it arrive before the write starts.
             software.xonXoffOutput = true;
             line.SetSettings(software);
             line.SetTimeouts({});
             pty.Start({});
             pty.Send({0x13});
             std::this_thread::sleep_for(50ms);
         },
         [](SerialDevice& line) {
             const std::uint8_t frame[4] = {1, 2, 3, 4};
             std::size_t written = 0;
             return line.Write(frame, sizeof frame, written);
         }},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh pty and line for each case, so a line held or filled by one case cannot affect
        // the next.
        SlowPty pty;
        ASSERT_TRUE(pty.Ok());
        SerialError error;
        auto line = OpenSerialDevice(pty.Path(), &error);
        ASSERT_TRUE(line) << error.text;
        c.arrange(pty, *line);
        // The request comes 300 ms into the wait; what counts is how long the call goes on.
        const auto stopAt = Steady::now() + 300ms;
        // said and firstSaid record the first time the callback answers yes. exchange lets only
        // that first call write firstSaid.
        std::atomic<bool> said{false};
        Steady::time_point firstSaid{};
        line->SetCancel([&] {
            // Before stopAt the callback answers no, so the call keeps waiting for about 300 ms.
            if (Steady::now() < stopAt) return false;
            if (!said.exchange(true)) firstSaid = Steady::now();
            return true;
        });
        EXPECT_FALSE(c.call(*line));
        const auto ended = Steady::now();
        ASSERT_TRUE(said);
        EXPECT_EQ(line->LastError(), ECANCELED);
        EXPECT_EQ(line->LastErrorText(), pty.Path() + ": stopped on request.");
        // The call must end within 500 ms of the request and within 100 ms of the first yes. The
        // backend therefore has to look at the callback often and give up promptly.
        EXPECT_LT(ended - stopAt, 500ms);
        EXPECT_LT(ended - firstSaid, 100ms);
        // Once stopped, a later call fails before it starts.
        std::uint8_t byte = 0;
        std::size_t count = 0;
        EXPECT_FALSE(line->Read(&byte, 1, count));
        line->SetCancel(nullptr);
        EXPECT_TRUE(line->Close());
    }
}

TEST_F(LineFaults, AStopRequestOnASimulatedLineIsSeenOnTheClock) {
    // The same on the in-process line with the manual clock: the stop at 2 s into a read that
    // would wait for ever ends it at 2 s.
    struct Silent : SerialPeer {
        void Received(std::span<const std::uint8_t>) override {}
        void Transmit(std::vector<std::uint8_t>&) override {}
    };
    ManualClock clock;
    ScopedClock installed(clock);
    RegisterSimulatedPort("STOPSIM", [] { return std::make_shared<Silent>(); });
    auto line = OpenSerialDevice("STOPSIM");
    ASSERT_TRUE(line);
    const auto start = clock.Now();
    // The stop is asked for once 2 s of manual-clock time have passed since start.
    line->SetCancel([&] { return clock.Now() - start >= 2s; });
    std::uint8_t reply[4] = {};
    std::size_t count = 0;
    EXPECT_FALSE(line->Read(reply, sizeof reply, count));
    EXPECT_EQ(line->LastError(), ECANCELED);
    EXPECT_EQ(line->LastErrorText(), "STOPSIM: stopped on request.");
    EXPECT_GE(clock.Now() - start, 2s);
    // The end must fall within one kSerialStopLook of the stop, so the line consults the callback
    // at least that often in clock time.
    EXPECT_LE(clock.Now() - start, 2s + kSerialStopLook);
    // The device is destroyed before its port is unregistered.
    line.reset();
    UnregisterSimulatedPort("STOPSIM");
}

TEST_F(LineFaults, AHungUpLineFailsAtOnceAndStillCloses) {
    struct HangCase {
        const char* name;
        Ms hangUpAfter;
        bool write;
    };
    // The line hangs up either 200 ms into a read, or at 0 ms so that it is already gone when a
    // write or a read starts.
    for (const HangCase& c :
         {HangCase{"during a long read", 200ms, false}, HangCase{"before a write", 0ms, true},
          HangCase{"before a read", 0ms, false}}) {
        SCOPED_TRACE(c.name);
        SlowPty pty;
        ASSERT_TRUE(pty.Ok());
        SerialError error;
        auto line = OpenSerialDevice(pty.Path(), &error);
        ASSERT_TRUE(line) << error.text;
        // The ten-second time-outs mean a call that ended only on them would break the 500 ms
        // bound below.
        ASSERT_TRUE(line->SetTimeouts({0, 0, 10000, 0, 10000, 0, 0}));
        pty.Start({});
        pty.HangUpAfter(c.hangUpAfter);
        // For a hang-up at 0 ms, the 50 ms pause lets the hang-up take effect before the call
        // begins.
        if (c.hangUpAfter == 0ms) std::this_thread::sleep_for(50ms);
        const auto start = Steady::now();
        bool ok = true;
        if (c.write) {
            const Bytes frame = Pattern(100, 4);
            std::size_t written = 0;
            ok = line->Write(frame.data(), frame.size(), written);
        } else {
            std::uint8_t reply[8] = {};
            std::size_t count = 0;
            ok = line->Read(reply, sizeof reply, count);
        }
        EXPECT_FALSE(ok);
        // The call must fail within 500 ms of the hang-up rather than running to its time-out.
        EXPECT_LT(Since(start), c.hangUpAfter + 500ms);
        EXPECT_EQ(line->LastError(), EIO);
        EXPECT_EQ(line->LastErrorText(),
                  pty.Path() + ": the device was disconnected (" + std::strerror(EIO) + ").");
        // Close still succeeds on a line whose far end has gone.
        EXPECT_TRUE(line->Close());
    }
}

TEST_F(LineFaults, XoffHoldsTheNextFrameUntilXon) {
    m_pty.Start({});
    SerialSettings software;
    software.xonXoffOutput = true;
    auto line = Open(software);
    // Only the seventh value is non-zero; the failed write below shows it acting as a 150 ms limit
    // on a write.
    ASSERT_TRUE(line->SetTimeouts({0, 0, 0, 0, 0, 0, 150}));
    const Bytes first = Pattern(100, 5);
    std::size_t written = 0;
    ASSERT_TRUE(line->Write(first.data(), first.size(), written)) << line->LastErrorText();
    // Confirms that the line carries data before XOFF is sent.
    ASSERT_EQ(m_pty.WaitFor(first.size(), 5s), first);

    // 0x13 is XOFF; the 50 ms pause lets it reach the backend before the next write.
    m_pty.Send({0x13});
    std::this_thread::sleep_for(50ms);
    const Bytes second = Pattern(2000, 6);
    const auto start = Steady::now();
    EXPECT_FALSE(line->Write(second.data(), second.size(), written));
    EXPECT_GE(Since(start), 150ms);
    EXPECT_EQ(line->LastError(), ETIMEDOUT);
    // Nothing was handed over while the line was held, so written is 0 and the text reads "0 of
    // 2000".
    EXPECT_EQ(written, 0u);
    EXPECT_EQ(line->LastErrorText(), m_pty.Path() + ": the write timed out after 0 of 2000 bytes.");
    SerialStatus status;
    ASSERT_TRUE(line->GetStatus(status));
    // The status reports the line as held by XOFF.
    EXPECT_TRUE(status.xoffHeld);

    // 0x11 is XON, which releases the hold; the same 2000 bytes are then written again, this time
    // in full.
    m_pty.Send({0x11});
    ASSERT_TRUE(line->Write(second.data(), second.size(), written)) << line->LastErrorText();
    Bytes all = first;
    all.insert(all.end(), second.begin(), second.end());
    // The far end sees first and then second exactly once, so the timed-out attempt put no bytes
    // on the line.
    EXPECT_EQ(m_pty.WaitFor(all.size(), 5s), all);
}

TEST_F(LineFaults, EveryLineFlagIsSetAsAskedNotInherited) {
    // Another program left the port with -hupcl, both XON/XOFF directions, IXANY and a cooked
    // line.
    termios left{};
    // The slave's termios is changed directly, to leave it as another program might have.
    ASSERT_EQ(tcgetattr(m_pty.Slave(), &left), 0);
    left.c_cflag &= ~static_cast<tcflag_t>(HUPCL);
    left.c_iflag |= IXON | IXOFF | IXANY | ICRNL;
    left.c_oflag |= OPOST | ONLCR;
    left.c_lflag |= ICANON | ECHO | ISIG;
    ASSERT_EQ(tcsetattr(m_pty.Slave(), TCSANOW, &left), 0);

    struct FlagCase {
        const char* name;
        bool xonXoffInput;
        bool xonXoffOutput;
        tcflag_t iflag;
    };
    SerialError error;
    auto line = OpenSerialDevice(m_pty.Path(), &error);
    ASSERT_TRUE(line) << error.text;
    termios seen{};
    ASSERT_EQ(tcgetattr(m_pty.Slave(), &seen), 0);
    // The input flags are already cleared at open, before any SetSettings.
    EXPECT_EQ(seen.c_iflag, 0u) << "opened";
    // Only XON/XOFF on input turns into IXOFF. XON/XOFF on output is handled by the backend
    // itself, so IXON stays clear in every case.
    for (const FlagCase& c : {FlagCase{"no flow control", false, false, 0},
                              FlagCase{"XON/XOFF on input", true, false, IXOFF},
                              FlagCase{"XON/XOFF on output (done by the backend)", false, true, 0},
                              FlagCase{"both", true, true, IXOFF}}) {
        SCOPED_TRACE(c.name);
        SerialSettings settings;
        settings.xonXoffInput = c.xonXoffInput;
        settings.xonXoffOutput = c.xonXoffOutput;
        ASSERT_TRUE(line->SetSettings(settings)) << line->LastErrorText();
        ASSERT_EQ(tcgetattr(m_pty.Slave(), &seen), 0);
        EXPECT_EQ(seen.c_iflag, c.iflag);
        EXPECT_EQ(seen.c_oflag, 0u);
        EXPECT_EQ(seen.c_lflag, 0u);
        // HUPCL, CREAD and CLOCAL are set whatever was found. VMIN and VTIME of 0 make reads
        // return at once, which leaves the timing to the backend.
        EXPECT_TRUE(seen.c_cflag & HUPCL);
        EXPECT_TRUE(seen.c_cflag & CREAD);
        EXPECT_TRUE(seen.c_cflag & CLOCAL);
        EXPECT_EQ(seen.c_cc[VMIN], 0);
        EXPECT_EQ(seen.c_cc[VTIME], 0);
    }
    // Closing gives the port back as it was found, but with DTR dropped on the close.
    ASSERT_TRUE(line->Close());
    // After Close the flags found at open are back, IXON, IXOFF, IXANY and ICANON among them.
    // HUPCL is the exception: it stays set although it was cleared before the port was opened.
    ASSERT_EQ(tcgetattr(m_pty.Slave(), &seen), 0);
    EXPECT_TRUE(seen.c_cflag & HUPCL);
    EXPECT_EQ(seen.c_iflag & (IXON | IXOFF | IXANY), IXON | IXOFF | IXANY);
    EXPECT_TRUE(seen.c_lflag & ICANON);
}

}  // namespace
