// The built-in port "SIM" through the program's serial layer.

#include <gtest/gtest.h>

#include <thread>

#include "SimTestSupport.h"
#include "sim/SimPort.h"

namespace {

using simtest::Bytes;
using tm_sim::Kx400Register;

class SimPortTest : public ::testing::Test {
  protected:
    // Each test registers the default simulated port for nationality 10 with the shipped
    // resources, and the tests open it as both "sim" and "SIM".
    void SetUp() override {
        tm_sim::SimPortOptions options;
        options.installDir = simtest::ResourcesDir();
        tm_sim::RegisterSimPort(10, options);
    }
    // Unregisters only the default port; tests that register other names remove them themselves.
    void TearDown() override { tm_sim::UnregisterSimPort(); }

    std::unique_ptr<tm_platform::SerialDevice> Open() {
        tm_platform::SerialError error;
        auto port = tm_platform::OpenSerialDevice("sim", &error);
        EXPECT_TRUE(port) << error.text;
        if (port) {
            tm_platform::SerialTimeouts timeouts;
            timeouts.readTotalConstant = 210;
            timeouts.readTotalMultiplier = 5;
            port->SetTimeouts(timeouts);
        }
        return port;
    }
    // Writes one byte per call, as the port object does, so the register sees each command split
    // across writes.
    Bytes Exchange(tm_platform::SerialDevice& port, const Bytes& command, std::size_t want) {
        std::size_t written = 0;
        for (const std::uint8_t byte : command) EXPECT_TRUE(port.Write(&byte, 1, written));
        Bytes reply(want);
        std::size_t received = 0;
        EXPECT_TRUE(port.Read(reply.data(), want, received));
        reply.resize(received);
        return reply;
    }

    simtest::TempDataDir m_data;
    // The ScopedClock declared after it installs the manual clock for the fixture's life, so reply
    // delays, read pauses and CTS time move only when the test advances it.
    tm_platform::ManualClock m_clock;
    tm_platform::ScopedClock m_scoped{m_clock};
    // Prompts are recorded, not shown, so a test can require that none appeared.
    tm_platform::RecordingPrompt m_prompt;
    tm_platform::ScopedPrompt m_scopedPrompt{m_prompt};
};

TEST_F(SimPortTest, OpensTheRegisterOfTheChosenNationality) {
    EXPECT_TRUE(tm_platform::IsSimulatedPort("SIM"));
    {
        auto port = Open();
        ASSERT_TRUE(port);
        EXPECT_EQ(Exchange(*port, {0x1D, 0xF0}, 1), Bytes{12});
        EXPECT_EQ(Exchange(*port, {0x1D, 0xF1}, 4), simtest::Text("2.20"));
        tm_platform::SerialError busy;
        EXPECT_FALSE(tm_platform::OpenSerialDevice("SIM", &busy)) << "one program at a time";
    }
    // Nationality 50 is accepted and the next open answers 32 where nationality 10 answered 12; 70
    // is refused.
    ASSERT_TRUE(tm_sim::SetSimPortNationality(50));
    auto port = Open();
    ASSERT_TRUE(port);
    EXPECT_EQ(Exchange(*port, {0x1D, 0xF0}, 1), Bytes{32});
    EXPECT_FALSE(tm_sim::SetSimPortNationality(70));
    // The streamed message runs only when the check fails, so front() is called only when there is
    // an entry.
    EXPECT_TRUE(m_prompt.Entries().empty()) << m_prompt.Entries().front().request.text;
}

TEST_F(SimPortTest, AThreadsOwnNationalityWinsOverThePortsChoice) {
    // Another thread chose a nationality for the port between this thread's choice and its
    // open: the open still reaches this thread's register.
    Bytes model;
    {
        tm_sim::SimNationalityOnThisThread mine(40);
        // Joining the thread makes its change of the port's nationality land before this thread's
        // open.
        std::thread([] { tm_sim::SetSimPortNationality(10); }).join();
        auto port = Open();
        ASSERT_TRUE(port);
        model = Exchange(*port, {0x1D, 0xF0}, 1);
    }
    // 32 is the answer of the nationality-40 register, not the 12 of the port's choice of 10.
    EXPECT_EQ(model, Bytes{32});
    // Outside the scope the port's own choice holds again.
    auto port = Open();
    ASSERT_TRUE(port);
    EXPECT_EQ(Exchange(*port, {0x1D, 0xF0}, 1), Bytes{12});
}

TEST_F(SimPortTest, SendThenLoadAgreeAcrossOpens) {
    const Bytes data = simtest::Text("GNOCCHI");
    const std::uint32_t at = tm_sim::NvrLayout::kBaseAddress + 100;
    {
        // The inner scope closes this port after the write, so the read goes through a second open
        // of the same registered port.
        auto port = Open();
        ASSERT_TRUE(port);
        EXPECT_EQ(Exchange(*port, simtest::WriteFrame(at, data), 1), Bytes{Kx400Register::kAck});
    }
    auto port = Open();
    ASSERT_TRUE(port);
    // Addresses at through at + 6 hold the seven letters; the reply has nine bytes, and only the
    // first seven are compared.
    const Bytes back = Exchange(*port, simtest::ReadFrame(at, at + 6), 9);
    EXPECT_EQ(Bytes(back.begin(), back.begin() + 7), data);
    EXPECT_TRUE(std::filesystem::exists(m_data.Path() / "Kx400Sim-ITALY.nvr"));
}

TEST_F(SimPortTest, CtsAndCableFaultsShowThroughThePort) {
    // The faults go into the registered register before the open, so they act from the first byte
    // of the session.
    ASSERT_TRUE(tm_sim::WithSimRegister(10, [](Kx400Register& reg) {
        reg.AddFault(*tm_sim::FaultRule::Parse("cts-low:ms=300"));
        reg.AddFault(*tm_sim::FaultRule::Parse("disconnect:after=10"));
    }));
    auto port = Open();
    ASSERT_TRUE(port);
    bool high = true;
    ASSERT_TRUE(port->GetCts(high));
    EXPECT_FALSE(high);
    // CTS stays low for the rule's 300 ms; on the manual clock it rises only when the test
    // advances the time.
    m_clock.Advance(std::chrono::milliseconds(300));
    ASSERT_TRUE(port->GetCts(high));
    EXPECT_TRUE(high);

    const Bytes frame =
        simtest::ReadFrame(tm_sim::NvrLayout::kBaseAddress, tm_sim::NvrLayout::kBaseAddress + 2047);
    std::size_t written = 0;
    for (const std::uint8_t byte : frame) ASSERT_TRUE(port->Write(&byte, 1, written));
    Bytes reply(2050);
    std::size_t received = 0;
    // A 2048-byte range would answer 2050 bytes; the disconnect rule lets 10 through, the read
    // then fails, and CTS reads low afterwards.
    EXPECT_FALSE(port->Read(reply.data(), reply.size(), received)) << "the line fails";
    EXPECT_EQ(received, 10u);
    EXPECT_FALSE(port->GetCts(high));
}

TEST_F(SimPortTest, ABusyRegisterOnThePortAnswersLateAndLosesAWrite) {
    tm_sim::SimPortOptions options;
    options.installDir = simtest::ResourcesDir();
    // Registered under its own name with persistence off, so the default port stays untouched; the
    // line gives a 150 ms reply delay and fixed 100 ms read pauses.
    options.persist = false;
    options.line.replyDelay = std::chrono::milliseconds(150);
    options.line.readPauseMin = options.line.readPauseMax = std::chrono::milliseconds(100);
    options.faults.push_back(*tm_sim::FaultRule::Parse("lost-write"));
    tm_sim::RegisterSimPort(10, options, "BUSYSIM");
    tm_platform::SerialError error;
    auto port = tm_platform::OpenSerialDevice("BUSYSIM", &error);
    ASSERT_TRUE(port) << error.text;
    port->SetTimeouts({0, 5, 400, 0, 0, 0, 0});
    const auto start = m_clock.Now();
    // Worked through: the second byte waits one 100 ms read pause, then the answer takes the 150
    // ms reply delay, 250 ms on the manual clock.
    EXPECT_EQ(Exchange(*port, {0x1D, 0xF0}, 1), Bytes{12});
    // The command came byte by byte: the second byte waited for the next read.
    EXPECT_EQ(m_clock.Now() - start, std::chrono::milliseconds(250));

    const std::uint32_t base = tm_sim::NvrLayout::kBaseAddress;
    const Bytes frame = simtest::WriteFrame(base, Bytes(16, 0xEE));
    std::size_t written = 0;
    ASSERT_TRUE(port->Write(frame.data(), frame.size(), written));
    std::uint8_t ack = 0;
    std::size_t received = 0;
    ASSERT_TRUE(port->Read(&ack, 1, received));
    // Under the lost-write rule the frame is still acknowledged.
    EXPECT_EQ(ack, Kx400Register::kAck);
    // The port is closed first; WithSimRegister then reaches the BUSYSIM register by name to check
    // that memory index 0, the frame's base address, did not take 0xEE.
    port.reset();
    ASSERT_TRUE(tm_sim::WithSimRegister(
        10, [](Kx400Register& reg) { EXPECT_NE(reg.Memory().Image()[0], 0xEE) << "not stored"; },
        nullptr, "BUSYSIM"));
    tm_sim::UnregisterSimPort("BUSYSIM");
}

TEST_F(SimPortTest, MissingConfigurationMeansNoDevice) {
    tm_sim::SimPortOptions options;
    // A folder that does not exist, so no configuration is found: the open fails with a non-zero
    // code, and SimPortLastError names Kx400.cfg.
    options.installDir = m_data.Path() / "nowhere";
    tm_sim::RegisterSimPort(10, options, "SIM2");
    tm_platform::SerialError error;
    EXPECT_FALSE(tm_platform::OpenSerialDevice("SIM2", &error));
    EXPECT_NE(error.code, 0);
    EXPECT_NE(tm_sim::SimPortLastError("SIM2").find("Kx400.cfg"), std::string::npos)
        << tm_sim::SimPortLastError("SIM2");
    tm_sim::UnregisterSimPort("SIM2");
}

}  // namespace
