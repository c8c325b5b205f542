// The port object on a simulated line: opening, settings, time-outs, the guarded writes with
// their stall clock, reads and the commands sent by name.

#include <cerrno>

#include "ScomAmFixture.h"

using namespace std::chrono_literals;
using namespace scomam_test;
using tm_platform::PromptIcon;

namespace {

TEST_F(ScomAmTest, OpensAtTheDefaultsWithItsConfigurationString) {
    struct Case {
        unsigned int flowControl;
        const char* config;
        bool cts;
        bool xonXoff;
    };
    for (const Case& c : {Case{1, "TESTCOM, 9600, n, 8, 1, H", true, false},
                          Case{7, "TESTCOM, 9600, n, 8, 1, H", true, false},
                          Case{0, "TESTCOM, 9600, n, 8, 1, S", false, true}}) {
        SCOPED_TRACE(c.flowControl);
        ASSERT_EQ(Open(c.flowControl), 1);
        EXPECT_EQ(m_port.IsPortOpen(), 1);
        EXPECT_EQ(m_port.Get_m_strSerConfig(), c.config);
        EXPECT_EQ(m_port.Get_m_ucBaudRate(), 9600u);
        // settings.back() is the last set of line settings the scripted device received, so it
        // shows what the open applied last rather than any earlier step.
        const auto& line = m_device->settings.back();
        EXPECT_EQ(line.baudRate, 9600u);
        EXPECT_EQ(line.dataBits, 8);
        EXPECT_EQ(line.parity, tm_platform::SerialParity::None);
        EXPECT_EQ(line.ctsOutputFlow, c.cts);
        EXPECT_EQ(line.xonXoffOutput, c.xonXoff);
        // LogCount matches the text exactly, so this line must stay word for word, spelling
        // included, as the port writes it.
        EXPECT_EQ(LogCount("File: " + LogPath() + " succesfully created."), 1);
        // Closing clears the stored port name and drops IsPortOpen to 0; the loop relies on this
        // to open a fresh device in the next case.
        EXPECT_EQ(m_port.DeInitializePort(), 1);
        EXPECT_EQ(m_port.Get_m_strSerName(), "");
        EXPECT_EQ(m_port.IsPortOpen(), 0);
    }
    // No case may raise a prompt box, so an error box during any open or close fails the test
    // here.
    EXPECT_TRUE(m_prompt.Entries().empty());
}

// Runs the default rule at three rates. Both multipliers stay at 5 and 50 at every rate, while
// both constants shrink as the rate rises.
TEST_F(ScomAmTest, TheTimeoutRuleFollowsTheBaudRate) {
    ASSERT_EQ(Open(), 1);
    struct Case {
        unsigned long baud;
        std::uint32_t readConstant;
        std::uint32_t writeConstant;
    };
    std::uint32_t quietWait = 0;
    for (const Case& c : {Case{1200, 280, 1000}, Case{9600, 210, 300}, Case{38400, 200, 200}}) {
        SCOPED_TRACE(c.baud);
        ASSERT_EQ(m_port.PubSetBaudRate(c.baud), 1);
        ASSERT_EQ(m_port.SetNewTimeoutSystem(VsComAm::kDefaultTimeout), 1);
        const auto& timeouts = m_port.Get_m_toutSet();
        EXPECT_EQ(timeouts.readTotalConstant, c.readConstant);
        EXPECT_EQ(timeouts.readTotalMultiplier, 5u);
        EXPECT_EQ(timeouts.writeTotalConstant, c.writeConstant);
        EXPECT_EQ(timeouts.writeTotalMultiplier, 50u);
        // A reply that never comes is given up at the line's read time-out.
        unsigned char reply[1] = {};
        // count starts at 9 so that a read of nothing has to overwrite it with 0 rather than leave
        // a stale value.
        unsigned long count = 9;
        const auto start = m_clock.Now();
        EXPECT_EQ(m_port.NewSendCommandToCom("Silence", reply, &count), 1);
        EXPECT_EQ(count, 0u);
        // After the first, each command first waits for the quiet line as long again as the
        // silence before was given.
        EXPECT_EQ(Since(start), std::chrono::milliseconds(quietWait + c.readConstant + 5));
        // quietWait carries this case's read time-out into the next case, where it is added before
        // that case's own read time-out.
        quietWait = c.readConstant + 5;
    }
    _CalcTimeout current;
    // The rule itself is unchanged by the rate changes: GetCurrentTimeoutSystem returns the rule,
    // not the constants it produced.
    EXPECT_EQ(m_port.GetCurrentTimeoutSystem(&current), 1);
    EXPECT_EQ(current, VsComAm::kDefaultTimeout);
}

// PubSetBaudRate leaves both the time-outs and the configuration string as they were; here 210 is
// still the 9600 value. Only SetTimeoutSystem or SetNewTimeoutSystem computes them again.
TEST_F(ScomAmTest, ANewBaudRateKeepsTheEarlierTimeoutsUntilTheRuleRunsAgain) {
    ASSERT_EQ(Open(), 1);
    ASSERT_EQ(m_port.PubSetBaudRate(38400), 1);
    EXPECT_EQ(m_port.Get_m_toutSet().readTotalConstant, 210u);
    EXPECT_EQ(m_port.Get_m_strSerConfig(), "TESTCOM, 9600, n, 8, 1, H");  // not rebuilt
    unsigned long error = 0;
    ASSERT_EQ(m_port.SetTimeoutSystem(38400, &error), 1);
    // 200 is the read constant the default rule gives at 38400 in the test above.
    EXPECT_EQ(m_port.Get_m_toutSet().readTotalConstant, 200u);
    // A changed rule is applied at the port's current rate.
    ASSERT_EQ(m_port.SetNewTimeoutSystem(_CalcTimeout{100, 10, 400, 20}), 1);
    // At 38400 the rule {100, 10, 400, 20} yields a read constant of 400 and a write constant of
    // 100: its third field ends up in readTotalConstant and its first in writeTotalConstant.
    EXPECT_EQ(m_port.Get_m_toutSet().readTotalConstant, 400u);
    EXPECT_EQ(m_port.Get_m_toutSet().writeTotalConstant, 100u);
}

TEST_F(ScomAmTest, SetComPortRefusesWhatTheTableDoesNotHoldAndApplies0xC6) {
    ASSERT_EQ(Open(), 1);
    // changes records how many settings the device has received so far; each refused byte must
    // leave that count unchanged.
    const std::size_t changes = m_device->settings.size();
    for (const unsigned char refused : {0x00, 0x07, 0x0F, 0x08, 0x64, 0xE4}) {
        SCOPED_TRACE(static_cast<int>(refused));
        EXPECT_EQ(m_port.SetComPort(refused), 0);
        EXPECT_EQ(m_device->settings.size(), changes);  // nothing reached the port
        EXPECT_EQ(m_port.Get_m_strSerConfig(), "TESTCOM, 9600, n, 8, 1, H");
    }
    // Four of the six refused values hit the baud-rate default branch and two hit the parity
    // default branch, so 4 + 2 = 6 and each refusal is logged by exactly one default branch.
    EXPECT_EQ(LogCount("\nSetComPort() DEFAULT CASE -> Baud rate = 9600"), 4);
    EXPECT_EQ(LogCount("\nSetComPort() CASE DEFAULT -> NOPARITY"), 2);

    // By the checks that follow, 0xC6 gives 38400 baud, 8 data bits, odd parity and hardware (CTS)
    // flow.
    ASSERT_EQ(m_port.SetComPort(0xC6), 1);
    const auto& line = m_device->settings.back();
    EXPECT_EQ(line.baudRate, 38400u);
    EXPECT_EQ(line.dataBits, 8);
    EXPECT_EQ(line.parity, tm_platform::SerialParity::Odd);
    EXPECT_TRUE(line.ctsOutputFlow);
    EXPECT_FALSE(line.xonXoffOutput);
    EXPECT_EQ(m_port.Get_m_ucBaudRate(), 38400u);
    // Unlike PubSetBaudRate, SetComPort rebuilds the configuration string, here with 'o' for odd
    // parity and 'H' for hardware flow.
    EXPECT_EQ(m_port.Get_m_strSerConfig(), "TESTCOM, 38400, o, 8, 1, H");
    for (const char* text : {"\nSetComPort() -> Baud rate = 38400", "\nSetComPort() -> ODDPARITY",
                             "\nSetComPort() flus control: Hardware"})
        EXPECT_EQ(LogCount(text), 1) << text;
    // The two bytes refused for their parity had logged their data bits too.
    EXPECT_EQ(LogCount("\nSetComPort() -> numero byte = 8"), 3);
    // The time-outs stay those of the earlier rate.
    EXPECT_EQ(m_port.Get_m_toutSet().readTotalConstant, 210u);

    ASSERT_EQ(m_port.SetComPort(0x31), 1);  // 1200, 7 bits, even, XON/XOFF
    // The string shows 'e' for even parity, 7 data bits and 'S' for XON/XOFF flow.
    EXPECT_EQ(m_port.Get_m_strSerConfig(), "TESTCOM, 1200, e, 7, 1, S");
    EXPECT_TRUE(m_prompt.Entries().empty());
}

// A block of 200 bytes to a device that goes busy part way through.
struct StallCase {
    // Label shown by SCOPED_TRACE when a case fails.
    const char* name;
    unsigned int flowControl;
    // Each stall is applied to the device before the block is sent; the bool in the XOFF case
    // makes the stall an XOFF rather than a low CTS.
    std::vector<ScriptedDevice::Stall> stalls;
    // Number of bytes the device must have received when the write returns.
    int sent;
    // minTime and maxTime bound how long SendCommandToComm may take.
    std::chrono::milliseconds minTime;
    std::chrono::milliseconds maxTime;
    // stateLine and detail are log texts, each expected exactly `reports` times.
    const char* stateLine;
    const char* detail;
    int reports;
    // Count of aborted-transmission log lines; 0 means the write must succeed.
    int breaks;
};

// A 10 s stall, whether CTS low or XOFF, outlasts the stall clock, so the write breaks after 4-5 s
// with 100 bytes sent. Two stalls of 2 s and 3.5 s each end within the limit, so all 200 bytes go
// through in 5.5-5.6 s.
TEST_F(ScomAmTest, AStalledTransmissionResumesOrBreaksOnTheStallClock) {
    const StallCase cases[] = {
        {"CTS low for 10 s",
         1,
         {{100, 10s}},
         100,
         4000ms,
         5000ms,
         "\nStampante in Busy alle ore: ",
         "\nWriteToCom() Stampante in Busy. Errore: WriteByte() -> ERROR_MS_CTS_LOW_PRN_BUSY = 13 "
         "dopo 100 byte di dati inviati alla stampante. Byte non inviato: A",
         2,
         1},
        {"XOFF for 10 s",
         0,
         {{100, 10s, true}},
         100,
         4000ms,
         5000ms,
         "\nXOFF ricevuto alle ore: ",
         "\nWriteToCom() XOFF ricevuto alle ore:. Errore: WriteByte() -> ERROR_XOFF_RECIVED = 39 "
         "dopo 100 byte di dati inviati alla stampante. Byte non inviato: A",
         2,
         1},
        // The stall clock starts afresh at the second stall: 2 s + 3.5 s in one block.
        {"CTS low for 2 s then 3.5 s",
         1,
         {{50, 2s}, {150, 3500ms}},
         200,
         5500ms,
         5600ms,
         "\nStampante in Busy alle ore: ",
         "ERROR_MS_CTS_LOW_PRN_BUSY = 13 dopo",
         3,
         0},
    };
    for (const StallCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_device = std::make_shared<ScriptedDevice>();
        m_device->stalls = c.stalls;
        ASSERT_EQ(Open(c.flowControl), 1);
        const std::vector<unsigned char> block(200, 'A');
        const auto start = m_clock.Now();
        const int result = m_port.SendCommandToComm(block.data(), block.size());
        const auto took = Since(start);
        // The return value is tied to the breaks field: 1 only when no break is expected.
        EXPECT_EQ(result, c.breaks == 0 ? 1 : 0);
        EXPECT_EQ(m_device->received.size(), static_cast<std::size_t>(c.sent));
        EXPECT_GE(took, c.minTime);
        EXPECT_LE(took, c.maxTime);
        // A stall that breaks is logged twice, and the two stalls that resume are logged three
        // times together.
        EXPECT_EQ(LogCount(c.stateLine), c.reports);
        EXPECT_EQ(LogCount(c.detail), c.reports);
        EXPECT_EQ(LogCount("\n BREAK TRASMISSIONE. Interrotto trasmissione dati per Time Out alle "
                           "ore: "),
                  c.breaks);
        // Every break also logs the generic abort message, once per break.
        EXPECT_EQ(LogCount("Generic error on comunication device.\nOperation aborted."), c.breaks);
        EXPECT_EQ(m_port.IsPortOpen(), 1);  // a failed write leaves the port usable
        m_port.DeInitializePort();
    }
    EXPECT_TRUE(m_prompt.Entries().empty());
}

// With CTS flow a disconnected device fails the line check before any byte is sent: 0 ms, 0 bytes,
// and the unsent byte 'x' is named in the log.
TEST_F(ScomAmTest, AnUnreadableCtsLineAbortsTheTransmissionAtOnce) {
    ASSERT_EQ(Open(1), 1);
    const unsigned char block[] = {'x', 'y', 'z'};
    m_device->connected = false;
    const auto start = m_clock.Now();
    EXPECT_EQ(m_port.SendCommandToComm(block, sizeof block), 0);
    EXPECT_EQ(Since(start), 0ms);
    EXPECT_EQ(LogCount("\nWriteToCom() Errore: WriteByte() -> ERROR_COM_DEVICE_ON_CTS = 10 dopo 0 "
                       "byte di dati inviati alla stampante. Byte non inviato: x. Processo "
                       "trasmissione dati abortito"),
              1);
    // Reconnecting is enough: with no reopen, the next write delivers all three bytes.
    m_device->connected = true;
    EXPECT_EQ(m_port.SendCommandToComm(block, sizeof block), 1);
    EXPECT_EQ(m_device->received.size(), 3u);
}

// The cases run in order on one open port, and each timing depends on the case before. 230 ms
// matches the 9600 read constant 210 plus 5 × 4 for the four bytes Crelease declares. "never"
// takes 230 + 230 because the short reply before it left the line to be waited on.
TEST_F(ScomAmTest, RepliesShorterThanDeclaredLateOrMissing) {
    ASSERT_EQ(Open(), 1);
    struct Case {
        const char* name;
        std::optional<Bytes> release;
        std::chrono::milliseconds delay;
        unsigned long count;
        std::chrono::milliseconds took;
        const char* text;
    };
    // A reply cut short before makes the next command wait for the quiet line first, as long
    // again as that reply was given.
    const Case cases[] = {
        {"whole", Bytes{'1', '.', '1', '0'}, 0ms, 4, 0ms, "1.10"},
        {"late but in time", Bytes{'2', '.', '0', '1'}, 150ms, 4, 150ms, "2.01"},
        {"short", Bytes{'1', '.', '9'}, 0ms, 3, 230ms, ""},
        {"never", std::nullopt, 0ms, 0, 230ms + 230ms, ""},
        {"after the time-out", Bytes{'2', '.', '0', '1'}, 500ms, 0, 230ms + 230ms, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_device->release = c.release;
        m_device->replyDelay = c.delay;
        unsigned char reply[5] = {};
        // 99 is a value no case expects, so every case must set count itself.
        unsigned long count = 99;
        const auto start = m_clock.Now();
        EXPECT_EQ(m_port.NewSendCommandToCom("Crelease", reply, &count), 1);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(Since(start), c.took);
        m_clock.Advance(1s);  // anything late is dropped by the next command
        // Only the whole four-byte replies give a text back; short, missing or late replies give
        // an empty string.
        EXPECT_EQ(m_port.GetReleaseSwStampante(), c.text);
    }
}

// The device sends six bytes into a two-byte buffer; count reports the buffer's 2, not the reply's
// length.
TEST_F(ScomAmTest, AReplyLongerThanTheBufferIsCutToIt) {
    ASSERT_EQ(Open(), 1);
    m_device->release = Bytes{'9', '9', '9', '9', '9', '9'};
    unsigned char reply[2] = {};
    unsigned long count = 0;
    EXPECT_EQ(m_port.NewSendCommandToCom("Crelease", reply, &count), 1);
    EXPECT_EQ(count, 2u);
}

TEST_F(ScomAmTest, CommandsAreSentByName) {
    ASSERT_EQ(Open(), 1);
    EXPECT_EQ(m_port.NewSendCommandToCom("Noprintoutput"), 1);
    // commands holds the command names the device recognised; received holds only the four bytes
    // sent for LF.
    EXPECT_EQ(m_device->commands, std::vector<std::string>{"Noprintoutput"});
    EXPECT_EQ(m_port.TEST_NewSendCommandToCom("LF"), 1);
    EXPECT_EQ(m_device->received, (Bytes{0x1B, 0x4E, 0x0A, 0x00}));
    // A name the file does not hold: the file says so, nothing is sent.
    EXPECT_EQ(m_port.NewSendCommandToCom("Nothing"), 0);
    unsigned char reply[4] = {};
    unsigned long count = 7;
    // With a reply buffer, an unknown name also resets count from 7 to 0.
    EXPECT_EQ(m_port.NewSendCommandToCom("Nothing", reply, &count), 0);
    EXPECT_EQ(count, 0u);
    // received still holds only the 4 LF bytes, so neither failed call sent anything.
    EXPECT_EQ(m_device->received.size(), 4u);
    // There is one box for each unknown-name call, and the text names the configuration file under
    // m_dir.
    ASSERT_EQ(m_prompt.Entries().size(), 2u);
    EXPECT_EQ(m_prompt.Last().request.text,
              "Impossible to load option Nothing. Verify integrity of configuration file " + m_dir +
                  "Test.cfg.");
}

TEST_F(ScomAmTest, OpeningAPortThatIsMissingOrHeldSaysWhyAndTheObjectStaysUsable) {
    EXPECT_EQ(m_port.InitThisObject(&m_owner, "/dev/ttyNoSuchPort9", 1, LogPath(), &m_cfg), 0);
    EXPECT_EQ(m_port.IsPortOpen(), 0);
    ASSERT_EQ(m_prompt.Entries().size(), 1u);
    EXPECT_EQ(m_prompt.Last().request.text,
              "System Error: 2 on comunication port: /dev/ttyNoSuchPort9.\n"
              "Serial port /dev/ttyNoSuchPort9 does not exist.");
    EXPECT_EQ(m_prompt.Last().request.caption, "VsComAm Error");
    EXPECT_EQ(m_prompt.Last().request.icon, PromptIcon::Error);
    // The box is owned by the object passed to InitThisObject.
    EXPECT_EQ(m_prompt.Last().request.owner, &m_owner);
    // Without a port a new rate is refused in the log, not in a box.
    EXPECT_EQ(m_port.PubSetBaudRate(38400), 0);
    EXPECT_EQ(LogCount("Error impossible to set a new baud rate value."), 1);
    // The count is still 1, so the refused rate added no box.
    EXPECT_EQ(m_prompt.Entries().size(), 1u);

    // Opening TESTCOM directly holds it, so the port object finds it in use; the prompts are
    // cleared so the count checks only this failure.
    auto holder = tm_platform::OpenSerialDevice("TESTCOM");
    ASSERT_TRUE(holder);
    m_prompt.Clear();
    EXPECT_EQ(m_port.InitThisObject(&m_owner, "TESTCOM", 1, LogPath(), &m_cfg), 0);
    ASSERT_EQ(m_prompt.Entries().size(), 1u);
    EXPECT_EQ(m_prompt.Last().request.text,
              "System Error: 16 on comunication port: TESTCOM.\n"
              "Serial port TESTCOM is in use by another program.");
    holder.reset();

    // Once the holder is released, the same object opens normally after its two failed
    // InitThisObject calls.
    ASSERT_EQ(Open(), 1);
    EXPECT_EQ(m_port.GetReleaseSwStampante(), "1.90");
}

TEST_F(ScomAmTest, TheLogComesBeforeThePort) {
    // No name: the library's default log in the user's data directory.
    ASSERT_EQ(m_port.InitThisObject(&m_owner, "TESTCOM", 1, "", &m_cfg), 1);
    // With an empty log name the log falls back to data/ComLogFl.log under m_dir, and the file is
    // created.
    const std::string fallback = m_dir + "data/ComLogFl.log";
    EXPECT_EQ(std::filesystem::path(m_port.Get_m_strLogFileName()),
              std::filesystem::path(fallback));
    EXPECT_TRUE(std::filesystem::exists(fallback));
    m_port.DeInitializePort();

    // A log that cannot be created: the port is not touched.
    const int opens = m_opens;
    const std::string bad = m_dir + "missing/dir/com.log";
    m_prompt.Clear();
    EXPECT_EQ(m_port.InitThisObject(&m_owner, "TESTCOM", 1, bad, &m_cfg), 0);
    EXPECT_EQ(m_opens, opens);
    ASSERT_EQ(m_prompt.Entries().size(), 1u);
    // The message carries ENOENT, since the log's directory does not exist.
    EXPECT_EQ(m_prompt.Last().request.text,
              "System error: " + std::to_string(ENOENT) + ". Debug file " + bad + " not created.");
}

TEST_F(ScomAmTest, LogLinesAreStampedAndWrittenVerbatim) {
    std::tm when{};
    when.tm_year = 2026 - 1900;
    when.tm_mon = 1;
    when.tm_mday = 3;
    when.tm_hour = 14;
    when.tm_min = 5;
    when.tm_sec = 9;
    when.tm_isdst = -1;
    // A fixed wall time makes the stamp predictable: 14:05:09.
    m_clock.SetWallTime(std::chrono::system_clock::from_time_t(std::mktime(&when)));
    ASSERT_EQ(Open(), 1);
    // With no arguments the text is written as is, so "%s" stays in the line. With arguments, as
    // in the next line, it is formatted.
    m_port.LogToFile("100%s sure");
    m_port.LogToFile("\nfirst %d", 7);
    const std::string log = LogText();
    // Each line is the stamp " -> HH:MM:SS <- ", then the text, then a newline; a leading "\n" in
    // the text is kept after the stamp.
    EXPECT_NE(log.find(" -> 14:05:09 <- 100%s sure\n"), std::string::npos);
    EXPECT_NE(log.find(" -> 14:05:09 <- \nfirst 7\n"), std::string::npos);
}

// On an object that was never opened, DeInitializePort returns 1, raises no box and opens nothing.
TEST_F(ScomAmTest, ClosingAPortThatWasNeverOpenedOnlyForgetsItsName) {
    EXPECT_EQ(m_port.DeInitializePort(), 1);
    EXPECT_EQ(m_port.Get_m_strSerName(), "");
    EXPECT_TRUE(m_prompt.Entries().empty());
    EXPECT_EQ(m_opens, 0);
}

TEST_F(ScomAmTest, TheProgramsOwnTextsComeBeforeTheLibrarys) {
    const tm_platform::StringTable program{
        {61447, "Tillmate"},
        {61449, "Impossible to synchronize the CTS signal. Power down the Kx400 and try again."}};
    // The program's table is looked up first: 61449 and 61447 resolve from it. 62225 and 62200 are
    // not in it and come from the library's own texts, with 13 filled in.
    m_port.SetProgramStrings(&program);
    m_port.MessageS(61449, 61447);
    m_port.MessageS(62225, 62200, 13);
    ASSERT_EQ(m_prompt.Entries().size(), 2u);
    EXPECT_EQ(m_prompt.Entries()[0].request.caption, "Tillmate");
    EXPECT_EQ(m_prompt.Entries()[0].request.text,
              "Impossible to synchronize the CTS signal. Power down the Kx400 and try again.");
    EXPECT_EQ(m_prompt.Entries()[1].request.text,
              "Error: 13 (ERROR_MS_CTS_LOW_PRN_BUSY) on CTS line (for example the  CTS is higth "
              "on the contrary is low).");
}

}  // namespace
