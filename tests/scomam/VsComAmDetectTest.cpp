// Device detection and status, the default configuration, line printing and the printer
// profiles, against scripted devices on the simulated line.

#include <atomic>

#include "ScomAmFixture.h"
#include "scomam/VsHsb19xVlPrn.h"
#include "scomam/VsKx400VlPrn.h"

using namespace std::chrono_literals;
using namespace scomam_test;
using tm_platform::PromptIcon;

namespace {

// The box and log text when the device answers model 33 against the configured 32.
const char* const kModelMismatch33 =
    "Error on GSI detection phase.\nThe device value returned 33 is different from "
    "configuration file value 32.";
// Logged on each readiness test that finds CTS low.
const char* const kBusyText =
    "Error: 13 (ERROR_MS_CTS_LOW_PRN_BUSY) on CTS line (for example the  CTS is higth on the "
    "contrary is low).";

// The two-argument form compares with the model given, the one-argument form with GSImodel 32 from
// kTestCfg; each success logs an English and an Italian pair of lines.
TEST_F(ScomAmTest, ModelChecksCompareWithTheGivenModelOrTheConfiguredOne) {
    ASSERT_EQ(Open(), 1);
    EXPECT_EQ(m_port.GetModelPrinter(32, 1), 1);
    EXPECT_EQ(m_port.GetModelPrinter(1), 1);
    EXPECT_EQ(LogCount("\n Device answer -> device model = 32"), 1);
    EXPECT_EQ(LogCount("\n Configuration file: -> device model = 32"), 1);
    EXPECT_EQ(LogCount("\n Stampante -> Modello stampante = 32"), 1);
    EXPECT_EQ(LogCount("\n File di configurazione -> Modello stampante = 32"), 1);
    EXPECT_TRUE(m_prompt.Entries().empty());

    m_device->model = 33;
    // A last argument of 0 fails silently; the one-argument call with 1 shows the box, and both
    // failures are logged.
    EXPECT_EQ(m_port.GetModelPrinter(32, 0), 0);
    EXPECT_TRUE(m_prompt.Entries().empty());
    EXPECT_EQ(m_port.GetModelPrinter(1), 0);
    ASSERT_EQ(m_prompt.Entries().size(), 1u);
    EXPECT_EQ(m_prompt.Last().request.text, kModelMismatch33);
    EXPECT_EQ(m_prompt.Last().request.caption, "VsComAm Error");
    EXPECT_EQ(LogCount(kModelMismatch33), 2);
}

// The device answers only at 9600: the search tries 38400 and 19200 once each, unanswered, then
// takes 9600 after six matching checks and ends with Noprintoutput.
TEST_F(ScomAmTest, TheBaudSearchStopsAtTheFirstRateWithSixMatchingChecks) {
    ASSERT_EQ(Open(), 1);
    ASSERT_EQ(m_port.AutodetectBaudRate(32), 1);
    EXPECT_EQ(m_device->modelChecksAt,
              (std::map<std::uint32_t, int>{{38400, 1}, {19200, 1}, {9600, 6}}));
    EXPECT_EQ(m_port.Get_m_ucBaudRate(), 9600u);
    EXPECT_EQ(m_device->settings.back().baudRate, 9600u);
    EXPECT_EQ(m_device->commands.back(), "Noprintoutput");
    // "H" follows from Open's default flow control of 1, which the log reports as Hardware.
    EXPECT_EQ(m_port.Get_m_strSerConfig(), "TESTCOM, 9600, n, 8, 1, H");
    for (const char* line :
         {"AutodetectBaudRate() -> Baud rate = 9600", "AutodetectBaudRate() -> byte number = 8",
          "AutodetectBaudRate(_GSI) -> NOPARITY",
          "AutodetectBaudRate(_GSI) -> flus control Hardware"})
        EXPECT_EQ(LogCount(line), 1) << line;
    EXPECT_TRUE(m_prompt.Entries().empty());
}

// With the device at 19200 and flow control 0, the search stops there, so 9600 is never tried, and
// the configuration ends in "S" for XON/XOFF.
TEST_F(ScomAmTest, TheBaudSearchWithoutAModelUsesTheConfiguredOne) {
    m_device->baud = 19200;
    ASSERT_EQ(Open(0), 1);
    ASSERT_EQ(m_port.AutodetectBaudRate(), 1);
    EXPECT_EQ(m_device->modelChecksAt, (std::map<std::uint32_t, int>{{38400, 1}, {19200, 6}}));
    EXPECT_EQ(m_port.Get_m_strSerConfig(), "TESTCOM, 19200, n, 8, 1, S");
    for (const char* line :
         {"AutodetectBaudRate() -> numero byte = 8", "AutodetectBaudRate() -> NOPARITY",
          "AutodetectBaudRate() -> Controllo di flusso Xon/Xoff"})
        EXPECT_EQ(LogCount(line), 1) << line;
}

// modelAnswersLeft = 5 makes the sixth check at 9600 answer a wrong model, so that rate is
// rejected and 4800 is tried; whether a box follows depends on the upgrade flag and on whether a
// model was given.
TEST_F(ScomAmTest, ARateWithOnlyFiveMatchingChecksIsNotTaken) {
    struct Case {
        bool withModel;
        int upgrade;
        const char* message;
    };
    for (const Case& c :
         {Case{true, 0, nullptr},
          Case{true, 1, "Impossible to detect the right baud rate for this device."},
          Case{false, 1,
               "Error on comunication device phase.\nVeryfy the correct device model or if the "
               "data cable is right."}}) {
        // A fresh device per case, so script and records start clean; Open picks it up through the
        // registered factory.
        m_device = std::make_shared<ScriptedDevice>();
        m_device->modelAnswersLeft = 5;
        ASSERT_EQ(Open(), 1);
        m_port.Set_m_bfIsUpgrade(c.upgrade);
        EXPECT_EQ(c.withModel ? m_port.AutodetectBaudRate(32) : m_port.AutodetectBaudRate(), 0);
        EXPECT_EQ(m_device->modelChecksAt,
                  (std::map<std::uint32_t, int>{{38400, 1}, {19200, 1}, {9600, 6}, {4800, 1}}));
        EXPECT_EQ(m_port.Get_m_strSerConfig(), "Autodetecting...");
        EXPECT_EQ(m_device->settings.back().baudRate, 4800u);  // the last rate tried
        if (c.message) {
            ASSERT_EQ(m_prompt.Entries().size(), 1u);
            EXPECT_EQ(m_prompt.Last().request.text, c.message);
        } else {
            EXPECT_TRUE(m_prompt.Entries().empty());
        }
        m_port.DeInitializePort();
    }
}

// On success the posted message carries the window, message number, wParam and lParam exactly as
// passed, and the "byte number" log lines are not written.
TEST_F(ScomAmTest, PubAutodetectBaudRatePostsItsMessageOnSuccessOnly) {
    ASSERT_EQ(Open(), 1);
    struct Posted {
        tm_platform::PromptOwner window;
        unsigned int message;
        std::uintptr_t wParam;
        std::intptr_t lParam;
    };
    std::vector<Posted> posted;
    m_port.SetMessagePoster([&](tm_platform::PromptOwner window, unsigned int message,
                                std::uintptr_t wParam, std::intptr_t lParam) {
        posted.push_back({window, message, wParam, lParam});
    });
    int window = 0;
    ASSERT_EQ(m_port.PubAutodetectBaudRate(32, &window, 7, -3, 4100), 1);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].window, &window);
    EXPECT_EQ(posted[0].message, 4100u);
    EXPECT_EQ(posted[0].wParam, 7u);
    EXPECT_EQ(posted[0].lParam, -3);
    EXPECT_EQ(m_port.Get_m_strSerConfig(), "TESTCOM, 9600, n, 8, 1, H");
    EXPECT_EQ(LogCount("byte number"), 0);

    m_device->model = 40;
    m_port.Set_m_bfIsUpgrade(1);
    // With a wrong model and the upgrade flag set, the call fails without posting and without a
    // box.
    EXPECT_EQ(m_port.PubAutodetectBaudRate(32, &window, 7, -3, 4100), 0);
    EXPECT_EQ(posted.size(), 1u);
    EXPECT_TRUE(m_prompt.Entries().empty());
}

// With flow control 0 a ready device passes at once with no sleep; with CTS never high there are
// five tests with four 700 ms sleeps between them, each logged.
TEST_F(ScomAmTest, ReadinessGivesUpAfterFiveTests) {
    ASSERT_EQ(Open(0), 1);
    EXPECT_EQ(m_port.GetStatusPrinter(0), 1);
    EXPECT_EQ(m_port.IsPrinterOn(0), 1);
    EXPECT_TRUE(m_clock.Sleeps().empty());

    m_device->ctsNeverHigh = true;
    EXPECT_EQ(m_port.GetStatusPrinter(0), 0);
    EXPECT_EQ(m_clock.Sleeps(), std::vector<std::chrono::milliseconds>(4, 700ms));
    EXPECT_EQ(LogCount(kBusyText), 5);
    EXPECT_TRUE(m_prompt.Entries().empty());
    // The argument 1 turns the five logged failures into five boxes.
    EXPECT_EQ(m_port.IsPrinterOn(1), 0);
    EXPECT_EQ(m_prompt.Texts(), std::vector<std::string>(5, kBusyText));

    m_prompt.Clear();
    m_device->connected = false;
    // A device that is not connected fails with one box of error 10.
    EXPECT_EQ(m_port.GetStatusPrinter(1), 0);
    EXPECT_EQ(
        m_prompt.Texts(),
        std::vector<std::string>{"Error: 10 (ERROR_COM_DEVICE_ON_CTS). Data transfer interrupted"});
}

// The reply must be at least four bytes: "1.9 " gives "1.90", three bytes give "", and of five
// bytes only the first four count.
TEST_F(ScomAmTest, TheReleaseIsFourCharactersWithABlankReadAsZero) {
    ASSERT_EQ(Open(), 1);
    struct Case {
        Bytes reply;
        const char* text;
    };
    for (const Case& c : {Case{{'1', '.', '9', ' '}, "1.90"}, Case{{'2', '.', '1', '0'}, "2.10"},
                          Case{{'1', '.', '9'}, ""}, Case{{'1', '.', '2', '3', '4'}, "1.23"}}) {
        m_device->release = c.reply;
        EXPECT_EQ(m_port.GetReleaseSwStampante(), c.text);
    }
}

// After the Defconfig acknowledgement the port follows the device to 38400, 8 data bits, odd
// parity and CTS flow, after sleeps of 5000 ms then 250 ms.
TEST_F(ScomAmTest, ADefaultConfigurationThatMovesTheDeviceTo0xC6MovesThePortToo) {
    ASSERT_EQ(Open(), 1);
    unsigned int index = 0;
    unsigned int status = 9;
    ASSERT_EQ(m_port.NewSendCommandDefConfigPrn("Defconfig", &index, &status), 1);
    EXPECT_EQ(status, 0u);
    EXPECT_EQ(index, 0u);
    const auto& line = m_device->settings.back();
    EXPECT_EQ(line.baudRate, 38400u);
    EXPECT_EQ(line.dataBits, 8);
    EXPECT_EQ(line.parity, tm_platform::SerialParity::Odd);
    EXPECT_TRUE(line.ctsOutputFlow);
    EXPECT_EQ(m_clock.Sleeps(), (std::vector<std::chrono::milliseconds>{5000ms, 250ms}));
    EXPECT_EQ(LogCount("SetComPort(..) sucesfully terminated"), 1);
    EXPECT_EQ(LogCount("SetComPort(..) sucessfully terminated"), 1);
    // The device answers at its new rate.
    EXPECT_EQ(m_port.GetModelPrinter(32, 0), 1);

    // The second entry of the name leaves the serial setting alone.
    index = 1;
    // Index 1 selects Defplain; index and rate stay as they were.
    ASSERT_EQ(m_port.NewSendCommandDefConfigPrn("Defplain", &index, &status), 1);
    EXPECT_EQ(index, 1u);
    EXPECT_EQ(m_device->settings.back().baudRate, 38400u);
}

// A 0x15 answer in place of the 0x06 acknowledgement and a device never ready both give status 2
// and a box; a name missing from the file gives status 1 and no box.
TEST_F(ScomAmTest, DefaultConfigurationFailures) {
    struct Case {
        const char* name;
        std::uint8_t answer;
        bool neverReady;
        const char* command;
        unsigned int status;
        std::vector<std::chrono::milliseconds> sleeps;
        const char* logLine;
    };
    const Case cases[] = {
        {"not acknowledged",
         0x15,
         false,
         "Defconfig",
         2,
         {},
         "Not recived ACK acnoledge after configuration command"},
        {"never ready",
         0x06,
         true,
         "Defconfig",
         2,
         {5000ms, 5000ms, 5000ms, 5000ms},
         "\nError: device not ready agter reset command recived"},
        {"not in the file", 0x06, false, "Nothing", 1, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A clock of its own for each case, so Sleeps holds only this case's waits.
        tm_platform::ManualClock clock;
        tm_platform::ScopedClock installed(clock);
        m_device = std::make_shared<ScriptedDevice>();
        m_device->configAnswer = c.answer;
        ASSERT_EQ(Open(0), 1);  // XON/XOFF: the command goes out whatever CTS says
        m_device->ctsNeverHigh = c.neverReady;
        unsigned int index = 0;
        unsigned int status = 9;
        EXPECT_EQ(m_port.NewSendCommandDefConfigPrn(c.command, &index, &status), 0);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(clock.Sleeps(), c.sleeps);
        if (c.logLine) {
            EXPECT_EQ(LogCount(c.logLine), 1);
        }
        if (c.status == 2) {
            EXPECT_EQ(m_prompt.Texts(),
                      std::vector<std::string>{
                          "Error. I have a problem to load the 0 command Defconfig"});
            EXPECT_EQ(LogCount("Error. I have a problem to load the 0 command Defconfig"), 1);
        } else {
            EXPECT_TRUE(m_prompt.Entries().empty());
        }
        // A failed configuration leaves the line at 9600.
        EXPECT_EQ(m_device->settings.back().baudRate, 9600u);
        m_port.DeInitializePort();
    }
}

// The switch moves device and port to 38400 after one 50 ms sleep; a stop flag already set ends
// the call before any model check, and an unknown command name returns 0.
TEST_F(ScomAmTest, TheAutomaticPortSwitchFollowsTheDeviceOrIsCutShort) {
    ASSERT_EQ(Open(), 1);
    ASSERT_EQ(m_port.SetAutomaticComPort("Setcom38400"), 1);
    EXPECT_EQ(m_device->baud, 38400u);
    EXPECT_EQ(m_device->settings.back().baudRate, 38400u);
    EXPECT_EQ(m_clock.Sleeps(), std::vector<std::chrono::milliseconds>{50ms});

    std::atomic<bool> stop{true};
    const int checks = m_device->CountOf("Cmodel");
    EXPECT_EQ(m_port.SetAutomaticComPort("Setcom38400", &stop), 0);
    EXPECT_EQ(m_device->CountOf("Cmodel"), checks);
    EXPECT_EQ(LogCount("\nSetAutomaticComPort() -> Stopped by the caller"), 1);
    EXPECT_EQ(m_port.SetAutomaticComPort("Nothing"), 0);
}

// Alignments 0, 1 and 2 select left, center and right, and 9 falls back to left; the text's
// newline is the LF byte the device records, and Leftprntext restores left alignment afterwards.
TEST_F(ScomAmTest, LinesArePrintedWithTheirAlignment) {
    ASSERT_EQ(Open(), 1);
    struct Case {
        int alignment;
        const char* command;
    };
    for (const Case& c : {Case{0, "Leftprntext"}, Case{1, "Centerprntext"}, Case{2, "Rightprntext"},
                          Case{9, "Leftprntext"}}) {
        m_device->commands.clear();
        m_device->received.clear();
        ASSERT_EQ(m_port.PrintLineToPrn("Total 12,50", c.alignment), 1);
        EXPECT_EQ(m_device->commands, (std::vector<std::string>{c.command, "LF", "Leftprntext"}));
        const std::string sent(m_device->received.begin(), m_device->received.end());
        EXPECT_NE(sent.find("Total 12,50\n"), std::string::npos);
    }
    m_device->commands.clear();
    EXPECT_EQ(m_port.NLfOutput(3), 1);
    EXPECT_EQ(m_device->CountOf("LF"), 3);
}

// ---- Profiles.

class ProfileTest : public ScomAmTest {
  protected:
    // The profile's port closes before the base TearDown unregisters TESTCOM and deletes the
    // directory.
    void TearDown() override {
        m_printer.DeInitializePort();
        ScomAmTest::TearDown();
    }
    int Init() {
        const int opened = m_printer.InitHsb19xPrn(&m_owner, "TESTCOM", 1, LogPath(), &m_cfg);
        m_prompt.Clear();
        return opened;
    }
    CVsHsb19xVlPrn m_printer;
};

// With 1 no model check is sent, so the wrong model 33 passes; with 0 the model is checked and a
// warning box shown.
TEST_F(ProfileTest, PreparePrinterChecksReadinessThenTheModel) {
    m_device->model = 33;
    ASSERT_EQ(Init(), 1);
    EXPECT_EQ(m_printer.PreparePrinter(1), 1);
    EXPECT_EQ(m_device->CountOf("Cmodel"), 0);
    EXPECT_TRUE(m_prompt.Entries().empty());

    EXPECT_EQ(m_printer.PreparePrinter(0), 0);
    ASSERT_EQ(m_prompt.Entries().size(), 1u);
    EXPECT_EQ(m_prompt.Last().request.text,
              "The model printer detected is wrong!\nVerify if the printer is able to comunicate "
              "with PC or the model printer selected is wrong.");
    EXPECT_EQ(m_prompt.Last().request.icon, PromptIcon::Warning);

    m_device->model = 32;
    m_prompt.Clear();
    EXPECT_EQ(m_printer.PreparePrinter(0), 1);
    EXPECT_TRUE(m_prompt.Entries().empty());
}

// After five failed readiness tests (four sleeps) one warning box appears, owned by the window set
// with SetHsb19xPrnHWND.
TEST_F(ProfileTest, APrinterThatNeverGetsReadyIsToldAfterTheFiveTests) {
    ASSERT_EQ(Init(), 1);
    int other = 0;
    m_printer.SetHsb19xPrnHWND(&other);
    m_device->ctsNeverHigh = true;
    EXPECT_EQ(m_printer.PreparePrinter(1), 0);
    EXPECT_EQ(m_clock.Sleeps().size(), 4u);
    ASSERT_EQ(m_prompt.Entries().size(), 1u);
    EXPECT_EQ(m_prompt.Last().request.text,
              "Verify that the printer is ON or it is connected to PC");
    EXPECT_EQ(m_prompt.Last().request.caption, "VsComAm Error");
    EXPECT_EQ(m_prompt.Last().request.icon, PromptIcon::Warning);
    EXPECT_EQ(m_prompt.Last().request.owner, &other);
}

// The profile starts at 9600 before any init and opens TESTCOM through InitThisObject itself; the
// default reply "1.9 " reads as "1.90".
TEST_F(ScomAmTest, TheModelProfilesAreSerialPortsOfTheirOwn) {
    CVsKx400VlPrn printer;
    EXPECT_EQ(printer.Get_m_ucBaudRate(), 9600u);
    ASSERT_EQ(printer.InitThisObject(&m_owner, "TESTCOM", 1, LogPath(), &m_cfg), 1);
    EXPECT_EQ(printer.GetReleaseSwStampante(), "1.90");
}

}  // namespace
