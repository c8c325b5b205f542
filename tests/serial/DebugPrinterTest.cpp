// The log's debug printer on a simulated printer and on a pseudo-terminal.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "logfl/LogFile.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"
#include "platform/SerialDevice.h"

using namespace tm_platform;

namespace {

// A simulated peer on the port. It records every open, close and settings change, and it appends
// whatever the program writes to paper. Transmit adds nothing, so the printer never answers.
class PaperPrinter : public SerialPeer {
  public:
    void Opened(const SerialSettings& line) override { opened.push_back(line); }
    void Closed() override { ++closed; }
    void SettingsChanged(const SerialSettings& line) override { settings.push_back(line); }
    void Received(std::span<const std::uint8_t> bytes) override {
        paper.append(bytes.begin(), bytes.end());
    }
    void Transmit(std::vector<std::uint8_t>&) override {}

    // The vectors keep call order. settings.back() is therefore the latest line setting, and
    // opened.front() is the line as the port was first opened.
    std::vector<SerialSettings> opened;
    std::vector<SerialSettings> settings;
    std::string paper;
    int closed = 0;
};

class DebugPrinterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in the array itself, so afterwards the array holds the
        // directory's name.
        char pattern[] = "/tmp/debugprinter-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        // The factory returns the same m_printer on every open. Whatever the log does to DBGPRN
        // therefore lands in the one object the tests inspect.
        RegisterSimulatedPort("DBGPRN", [this] { return m_printer; });
        // The wall time is fixed so that each log line starts with " -> 14:05:09 <- ". tm_mon
        // counts from zero, and tm_isdst of -1 lets mktime decide daylight saving, so the local
        // hour stays 14.
        std::tm when{};
        when.tm_year = 2026 - 1900;
        when.tm_mon = 11;
        when.tm_mday = 14;
        when.tm_hour = 14;
        when.tm_min = 5;
        when.tm_sec = 9;
        when.tm_isdst = -1;
        m_clock.SetWallTime(std::chrono::system_clock::from_time_t(std::mktime(&when)));
    }
    void TearDown() override {
        // The port is unregistered so that the next test registers DBGPRN again with its own fresh
        // printer.
        UnregisterSimulatedPort("DBGPRN");
        std::filesystem::remove_all(m_dir);
    }

    // The log file lives in the per-test temporary directory, which TearDown removes with
    // everything in it.
    std::string LogPath() const { return m_dir + "/Kx400log.log"; }
    std::string LogText() const {
        std::ifstream in(LogPath(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    ManualClock m_clock;
    // m_clockInstalled is declared after m_clock. Members are built in declaration order and
    // destroyed in reverse, so the installer never outlives the clock it was given. The same holds
    // for the prompt below.
    ScopedClock m_clockInstalled{m_clock};
    RecordingPrompt m_prompt;
    ScopedPrompt m_promptInstalled{m_prompt};
    std::string m_dir;
    std::shared_ptr<PaperPrinter> m_printer = std::make_shared<PaperPrinter>();
};

TEST_F(DebugPrinterTest, PrintsEveryLineWhileItIsOn) {
    int owner = 0;
    // The lower-case "dbgprn" still reaches the port registered as DBGPRN, and the mixed-case
    // setting names are accepted as well.
    CLogFile log("", "dbgprn", "03F8", "IRQ4", "baud38400", "Par_Even", "LENGTH_7", "STOPBIT_2");
    ASSERT_EQ(log.CreateLogFile(&owner, LogPath()), 1);
    ASSERT_EQ(log.InitDebugPrinter(), 1);
    EXPECT_EQ(log.Get_m_iDebugPrinterOn(), 1);
    ASSERT_FALSE(m_printer->settings.empty());
    const SerialSettings& line = m_printer->settings.back();
    EXPECT_EQ(line.baudRate, 38400u);
    EXPECT_EQ(line.parity, SerialParity::Even);
    EXPECT_EQ(line.dataBits, 7);
    EXPECT_EQ(line.stopBits, SerialStopBits::Two);
    // RTS toggling is expected even though none of the constructor's arguments asks for it.
    EXPECT_EQ(line.rtsControl, SerialRtsControl::Toggle);

    // The text is formatted printf-style, so "%d" with 2 gives "2-try ...".
    log.LogToFile("%d-try for get the CTS line right", 2);
    const std::string line1 = " -> 14:05:09 <- 2-try for get the CTS line right\n";
    EXPECT_EQ(m_printer->paper, line1);
    // The printed line and the line in the file must match byte for byte.
    EXPECT_NE(LogText().find(line1), std::string::npos);  // the same line as in the file
    const unsigned char raw[] = {0x1B, 0x40, 0x00, 0x0A};
    EXPECT_EQ(log.LogBufferToDebugPrinter(raw, sizeof raw), 1);
    // The string is built with an explicit length because the literal holds a NUL byte, which
    // would otherwise cut it off after two bytes.
    const std::string printed = line1 + std::string("\x1B\x40\0\n", 4);
    EXPECT_EQ(m_printer->paper, printed);

    ASSERT_EQ(log.DeInitDebugPrinter(), 1);
    EXPECT_EQ(log.Get_m_iDebugPrinterOn(), 0);
    EXPECT_EQ(m_printer->closed, 1);
    // The last setting written on close equals the line as it was found when the port was opened.
    EXPECT_EQ(m_printer->settings.back(), m_printer->opened.front());  // put back as found
    log.LogToFile("file only");
    // With the printer off, the call still reports 1, but nothing more reaches the paper.
    EXPECT_EQ(log.LogBufferToDebugPrinter(raw, sizeof raw), 1);
    EXPECT_EQ(m_printer->paper, printed);
    EXPECT_NE(LogText().find(" -> 14:05:09 <- file only\n"), std::string::npos);
    EXPECT_EQ(log.DeInitDebugPrinter(), 1);  // already off: nothing to do
    EXPECT_TRUE(m_prompt.Entries().empty());
}

TEST_F(DebugPrinterTest, PrintsAlsoWithoutALogFile) {
    // CreateLogFile is never called here, so the debug printer has to work without any log file.
    CLogFile log("", "DBGPRN");
    ASSERT_EQ(log.InitDebugPrinter(), 1);
    log.LogToFile("no file yet");
    EXPECT_EQ(m_printer->paper, " -> 14:05:09 <- no file yet\n");
}

TEST_F(DebugPrinterTest, SettingsOrPortsItCannotUseLeaveItOff) {
    struct Case {
        const char* name;
        const char* port;
        const char* baud;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"baud name outside the table",
         "DBGPRN",
         "BAUD12345",
         {"System error 22.\nDCB structure not set. Function aborted.",
          "Error 22. The com port is not initialized.\nVerify if the settings parameret are "
          "correct."}},
        {"missing port",
         "/dev/ttyNoSuchPort9",
         "BAUD9600",
         {"System error 2.\nComunication port not initialized. Function aborted.\n"
          "Serial port /dev/ttyNoSuchPort9 does not exist.",
          "Error 2. The com port is not initialized.\nVerify if the settings parameret are "
          "correct."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Prompts would pile up across the loop, so each case starts from an empty record and sees
        // only its own.
        m_prompt.Clear();
        int owner = 0;
        // Only the port and the baud name differ between cases. The first case's DBGPRN exists;
        // the second case's path does not.
        CLogFile log("", c.port, "03F8", "IRQ4", c.baud);
        ASSERT_EQ(log.CreateLogFile(&owner, LogPath()), 1);
        EXPECT_EQ(log.InitDebugPrinter(), 0);
        EXPECT_EQ(log.Get_m_iDebugPrinterOn(), 0);
        // Each refusal raises two prompts in this order. They are compared character for
        // character, so any change in wording breaks this line.
        EXPECT_EQ(m_prompt.Texts(), c.texts);
        for (const auto& entry : m_prompt.Entries()) {
            EXPECT_EQ(entry.request.caption, "VlLogFl.dll Error");
            EXPECT_EQ(entry.request.icon, PromptIcon::Error);
            // Each prompt is raised over the same owner pointer that was handed to CreateLogFile.
            EXPECT_EQ(entry.request.owner, &owner);
        }
        log.LogToFile("after");
        // Neither case wrote anything to the printer registered for DBGPRN.
        EXPECT_TRUE(m_printer->paper.empty());
    }
    // The refused port was let go.
    EXPECT_TRUE(OpenSerialDevice("DBGPRN"));
}

TEST_F(DebugPrinterTest, APortThatIsHeldIsNamed) {
    // holder keeps DBGPRN open, so the log's own attempt to open it is refused.
    auto holder = OpenSerialDevice("DBGPRN");
    ASSERT_TRUE(holder);
    CLogFile log("", "DBGPRN");
    EXPECT_EQ(log.InitDebugPrinter(), 0);
    // As in the refused cases, two prompts are raised; only the first is checked, and it names the
    // port and says it is in use.
    ASSERT_EQ(m_prompt.Entries().size(), 2u);
    EXPECT_EQ(m_prompt.Entries()[0].request.text,
              "System error 16.\nComunication port not initialized. Function aborted.\n"
              "Serial port DBGPRN is in use by another program.");
}

TEST_F(DebugPrinterTest, PrintsOnARealTerminalLine) {
    // The real clock is used because the test waits on a real descriptor with poll.
    SystemClock realTime;
    ScopedClock installed(realTime);
    int master = -1;
    int slave = -1;
    char name[128] = {};
    // openpty returns the master and slave descriptors and writes the slave's path into name. The
    // log then opens that path like any serial port.
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    {
        CLogFile log("", name, "03F8", "IRQ4", "BAUD19200");
        ASSERT_EQ(log.InitDebugPrinter(), 1)
            << (m_prompt.Entries().empty() ? std::string() : m_prompt.Last().request.text);
        log.LogToFile("on paper");
        std::string paper;
        // The loop makes up to 100 polls of 20 ms, about two seconds in all, and stops as soon as
        // a newline has arrived.
        for (int tries = 0; tries < 100 && paper.find('\n') == std::string::npos; ++tries) {
            pollfd entry{master, POLLIN, 0};
            if (poll(&entry, 1, 20) <= 0) continue;
            char chunk[128];
            const ssize_t got = read(master, chunk, sizeof chunk);
            if (got > 0) paper.append(chunk, static_cast<std::size_t>(got));
        }
        // The prefix " -> HH:MM:SS <- " is 4 + 8 + 4 = 16 characters and holds the real time, so
        // only what follows is compared. An exact "on paper\n" means the slave's output processing
        // was switched off, so the line did not turn \n into \r\n.
        EXPECT_EQ(paper.substr(16), "on paper\n");  // no carriage return added on the way
    }                                               // the log's end closes the port
    // The open can succeed only because the log's destructor let go of the slave path.
    EXPECT_TRUE(OpenSerialDevice(name));
    close(master);
    close(slave);
}

}  // namespace
