// The device command layer against the simulated register: synchronisation, model checks,
// the baud switches, the release and the clock.

#include <chrono>
#include <ctime>
#include <functional>

#include "TransferTestSupport.h"
#include "transfer/TransferStrings.h"

namespace transfertest {
namespace {

using namespace std::chrono_literals;
using tm_platform::PromptIcon;
using namespace tm_transfer;

constexpr const char* kTryLine = "-try for get the CTS line right";
constexpr const char* kModelLine = "Stampante -> Modello stampante = ";

class PrintersKx400Test : public RegisterStage {
  protected:
    // Sync sets error to 999 first, so a test can tell whether SyncCtsLine wrote an outcome code
    // into it. show is passed through; with 1, each failed model check is shown as a message of
    // its own.
    int Sync(int show = 0) {
        error = 999;
        return printer->SyncCtsLine(&error, show);
    }
    // Counts the sleeps of exactly 10 ms recorded by the simulated clock. These are the waits
    // between CTS tries, so other pauses such as the 30 ms or 100 ms baud waits are not counted.
    int TenMsWaits() const {
        const auto sleeps = clock.Sleeps();
        return static_cast<int>(std::count(sleeps.begin(), sleeps.end(), 10ms));
    }
    // Receives the outcome code of the last Sync: kSyncOk, kSyncModelError or a VsComAm error.
    unsigned long error = 0;
};

// A ready register needs one try. The try is logged with its number, 0, in front of kTryLine. It
// then answers one model query with 12, which the configuration also expects, so no message is
// shown.
TEST_F(PrintersKx400Test, ReadyRegisterSynchronisesAtTheFirstTry) {
    MakeRegister(10);
    OpenPort(10);
    EXPECT_EQ(Sync(), 0);
    EXPECT_EQ(error, CPrintersKx400::kSyncOk);
    EXPECT_EQ(CountPortLog(kTryLine), 1);
    EXPECT_EQ(CountPortLog(std::string("0") + kTryLine), 1);
    EXPECT_EQ(CountEvents("Cmodel"), 1);
    EXPECT_EQ(CountPortLog(std::string(kModelLine) + "12"), 1);
    EXPECT_EQ(CountPortLog("File di configurazione -> Modello stampante = 12"), 1);
    EXPECT_TRUE(prompt.Entries().empty());
}

// 500 ms of low CTS at 10 ms per wait is about 50 waits, and the bounds allow one or two either
// way. Every wait follows a failed try, and one more try finds CTS high, so there is one more try
// than there are waits.
TEST_F(PrintersKx400Test, CtsLowForHalfASecondIsWaitedOutTenMillisecondsAtATime) {
    MakeRegister(10);
    AddFault("cts-low:on=open,ms=500");
    OpenPort(10);
    EXPECT_EQ(Sync(), 0);
    EXPECT_EQ(error, 0u);
    EXPECT_GE(TenMsWaits(), 48);
    EXPECT_LE(TenMsWaits(), 52);
    EXPECT_EQ(CountPortLog(kTryLine), TenMsWaits() + 1);
    EXPECT_EQ(CountEvents("Cmodel"), 1);
    EXPECT_TRUE(prompt.Entries().empty());
}

// CTS stays low well past the limit. Giving up takes 101 waits of 10 ms (1010 ms) and 102 tries,
// and no model query is sent because the line never came up.
TEST_F(PrintersKx400Test, CtsThatNeverRisesGivesUpAfterAboutASecond) {
    MakeRegister(10);
    AddFault("cts-low:on=open,ms=60000");
    OpenPort(10);
    EXPECT_EQ(Sync(), 1);
    EXPECT_EQ(error, VsComAm::ERROR_MS_CTS_LOW_PRN_BUSY);
    EXPECT_EQ(TenMsWaits(), 101);
    EXPECT_EQ(CountPortLog(kTryLine), 102);
    EXPECT_EQ(CountEvents("Cmodel"), 0);
    ASSERT_EQ(prompt.Entries().size(), 1u);
    EXPECT_EQ(prompt.Last().request.text,
              "Impossible to synchronize the CTS signal. Power down the Kx400 and try again.");
    EXPECT_EQ(prompt.Last().request.caption, "Tillmate");
    EXPECT_EQ(prompt.Last().request.icon, PromptIcon::Error);
}

TEST_F(PrintersKx400Test, GroupARegisterOnAGroupBDocumentIsTheWrongNationality) {
    MakeRegister(10);  // answers model 12
    OpenPort(50);      // expects 32
    // A nationality mismatch ends after one model query, unlike the 16 checks of an unexpected
    // model.
    EXPECT_EQ(Sync(), 1);
    EXPECT_EQ(error, CPrintersKx400::kSyncModelError);
    EXPECT_EQ(CountEvents("Cmodel"), 1);
    ASSERT_EQ(prompt.Entries().size(), 1u);
    EXPECT_EQ(prompt.Last().request.text,
              "It is impossible to comunicate with the Kx400 device from this document "
              "nationality version.\\The document nationality version and the Kx400 nationality "
              "version must be equal.");
    EXPECT_EQ(prompt.Last().request.caption, "Tillmate");
}

TEST_F(PrintersKx400Test, AModelTheConfigurationDoesNotExpectIsTriedSixteenTimes) {
    MakeRegister(10);
    // The variant replaces the $GSImodel line so that it expects 44, while the register still
    // answers 12.
    const std::string variant = dir.VariantCfg("Kx400.cfg", "$GSImodel", "$GSImodel       = 44");
    OpenPort(10, variant);
    // With show=1, each of the 16 failed checks shows its mismatch message, and the final CTS
    // message follows.
    EXPECT_EQ(Sync(/*show=*/1), 1);
    EXPECT_EQ(error, CPrintersKx400::kSyncModelError);
    EXPECT_EQ(CountEvents("Cmodel"), 16);
    const std::string mismatch =
        "Error on GSI detection phase.\nThe device value returned 12 is different from "
        "configuration file value 44.";
    EXPECT_EQ(CountPrompts(mismatch), 16);
    EXPECT_EQ(CountPortLog("The device value returned 12 is different"), 16);
    EXPECT_EQ(prompt.Last().request.text,
              "Impossible to synchronize the CTS signal. Power down the Kx400 and try again.");
    // No CTS waits at all: the line was up, and only the model answer kept failing.
    EXPECT_EQ(TenMsWaits(), 0);  // model attempts follow each other at once
}

TEST_F(PrintersKx400Test, WithoutTheModelMessageOnlyTheFinalMessageIsShown) {
    MakeRegister(10);
    AddFault("wrong-model:value=13,times=0");
    OpenPort(10);
    // With show=0, the 16 mismatches stay silent and only the final message remains.
    EXPECT_EQ(Sync(/*show=*/0), 1);
    EXPECT_EQ(CountEvents("Cmodel"), 16);
    ASSERT_EQ(prompt.Entries().size(), 1u);
    EXPECT_EQ(prompt.Last().request.text,
              "Impossible to synchronize the CTS signal. Power down the Kx400 and try again.");
}

TEST_F(PrintersKx400Test, AConfigurationWithoutTheModelOptionFailsEveryCheck) {
    MakeRegister(10);
    // An empty replacement removes the option line altogether.
    const std::string variant = dir.VariantCfg("Kx400.cfg", "$GSImodel", "");
    OpenPort(10, variant);
    EXPECT_EQ(Sync(), 1);
    EXPECT_EQ(CountEvents("Cmodel"), 16);
    EXPECT_EQ(prompt.Last().request.text,
              "Impossible to synchronize the CTS signal. Power down the Kx400 and try again.");
    // The configuration file reported the missing option at each check.
    EXPECT_EQ(prompt.Entries().size(), 17u);
}

TEST_F(PrintersKx400Test, AVanishedPortEndsAtOnceWithOneMessageNamingIt) {
    MakeRegister(10);
    AddFault("disconnect:on=open");
    OpenPort(10);
    // The meaning is given before Sync, because it is joined to the device's own disconnect text
    // when the failure is first told.
    printer->SetLineLostMeaning("The register's memory may be partly written; send again.");
    EXPECT_EQ(Sync(), 1);
    EXPECT_EQ(error, VsComAm::ERROR_COM_DEVICE_ON_CTS);
    EXPECT_EQ(CountPortLog(kTryLine), 1);
    EXPECT_EQ(prompt.Texts(),
              std::vector<std::string>{"TSIM: the device was disconnected (Input/output error).\n"
                                       "The register's memory may be partly written; send again."});
    EXPECT_TRUE(printer->FailureTold());
    // Said once: what follows on the lost line adds nothing.
    EXPECT_EQ(printer->GetReleaseSwKx400(), "ERROR");
    EXPECT_TRUE(printer->FailureTold());
    EXPECT_EQ(prompt.Entries().size(), 1u);
}

TEST_F(PrintersKx400Test, SettingTheClockSendsTheLocalTimeAsTenDigits) {
    MakeRegister(10);
    OpenPort(10);
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from 0, so this is 3 February 2026 at 09:05. tm_isdst =
    // -1 lets mktime choose daylight saving so that the local time stays 09:05.
    when.tm_year = 2026 - 1900;
    when.tm_mon = 1;
    when.tm_mday = 3;
    when.tm_hour = 9;
    when.tm_min = 5;
    when.tm_isdst = -1;
    clock.SetWallTime(std::chrono::system_clock::from_time_t(std::mktime(&when)));

    EXPECT_EQ(printer->SetRealTimeClockData(/*show=*/1), 1);
    // The ten digits are DDMMYYHHMM: 03, 02, 26, 09, 05 gives "0302260905".
    EXPECT_EQ(EventsStartingWith("clock set"), std::vector<std::string>{"clock set 0302260905"});
    // After setting, the clock is read back once, and that reading is what the message and
    // ClockReadBack report.
    EXPECT_EQ(CountEvents("Dataoraread"), 1);  // read back
    ASSERT_EQ(prompt.Entries().size(), 1u);
    EXPECT_EQ(prompt.Last().request.text,
              "Data and time are succesfully initialized.\nThe Kx400 clock now reads 03-02-26 "
              "09:05.");
    EXPECT_EQ(printer->ClockReadBack(), "03-02-26 09:05");
    EXPECT_EQ(prompt.Last().request.caption, "Set Data/Time");
    EXPECT_EQ(printer->GetRealTimeClockData(), "03-02-26 09:05");
}

// The clock frame has no answer: the clock read back is the register's only word on it.
struct ClockBackCase {
    std::string name;
    // On its way to the register: a byte of the clock frame, by its place in the frame.
    std::function<void(std::uint8_t& byte, std::size_t place)> alterFrame;
    // Expected return of SetRealTimeClockData: 1 when the clock took the time, 0 when it did not.
    int result;
    // The clock reading expected after setting, as "DD-MM-YY HH:MM".
    std::string readBack;
};

// Lets gtest print a case by its name alone, since a std::function cannot be printed.
void PrintTo(const ClockBackCase& c, std::ostream* out) {
    *out << c.name;
}

class ClockReadBackTest : public PrintersKx400Test,
                          public ::testing::WithParamInterface<ClockBackCase> {};

TEST_P(ClockReadBackTest, TheClockIsSetOnlyWhenItReadsBackWithinAMinute) {
    const ClockBackCase& c = GetParam();
    MakeRegister(10);
    OpenPort(10);
    std::tm when{};
    when.tm_year = 2026 - 1900;
    // tm_mon 5 is June, so the time sent is 14-06-26 10:15.
    when.tm_mon = 5;
    when.tm_mday = 14;
    when.tm_hour = 10;
    when.tm_min = 15;
    when.tm_isdst = -1;
    clock.SetWallTime(std::chrono::system_clock::from_time_t(std::mktime(&when)));
    // The hook is installed only for cases that alter the frame, so "Taken" sends its bytes
    // untouched.
    if (c.alterFrame)
        line->alterEachByte = [&c](std::uint8_t& byte, const std::vector<std::uint8_t>& before) {
            // The place of this byte in the clock frame (0x1D 0xFC and ten digits), if it is one.
            for (std::size_t place = 1; place < 12 && place <= before.size(); ++place) {
                // This is the candidate index of the frame's 0x1D. place equals the current byte's
                // index within the frame. Place 1 is the 0xFC itself, and it never matches because
                // at + 1 is not yet inside before. So only places 2 to 11, the ten digits, reach
                // alterFrame.
                const std::size_t at = before.size() - place;
                if (before[at] == 0x1D && at + 1 < before.size() && before[at + 1] == 0xFC) {
                    c.alterFrame(byte, place);
                    return;
                }
            }
        };

    // The clock counts as set only when it reads back within a minute of the time sent.
    EXPECT_EQ(printer->SetRealTimeClockData(/*show=*/1), c.result);
    EXPECT_EQ(printer->ClockReadBack(), c.readBack);
    ASSERT_EQ(prompt.Entries().size(), 1u);
    const auto& box = prompt.Last().request;
    EXPECT_EQ(box.caption, "Set Data/Time");
    if (c.result == 1) {
        EXPECT_EQ(box.text,
                  "Data and time are succesfully initialized.\nThe Kx400 clock now "
                  "reads " +
                      c.readBack + ".");
        // A clock that took the time is good news, not an error.
        EXPECT_EQ(box.icon, PromptIcon::Information);
    } else {
        // The failure message names both what the clock reads and what it was set to.
        EXPECT_EQ(box.text, "The Kx400 clock reads " + c.readBack +
                                " after it was set to 14-06-26 10:15.\nThe clock was not set.");
        EXPECT_EQ(box.icon, PromptIcon::Error);
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, ClockReadBackTest,
                         ::testing::Values(ClockBackCase{"Taken", nullptr, 1, "14-06-26 10:15"},
                                           // A torn frame: the register took another hour.
                                           ClockBackCase{
                                               "TornHour",
                                               [](std::uint8_t& byte, std::size_t place) {
                                                   // Place 9 is digit index 7 of DDMMYYHHMM, the hour's
                                                   // second digit. Turning "10" into "13" puts the
                                                   // read-back three hours off, well outside a minute,
                                                   // so the result is 0.
                                                   if (place == 9)
                                                       byte = '3';  // the hour's second digit
                                               },
                                               0, "14-06-26 13:15"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PrintersKx400Test, TheClockIsNotSetWhenTheRegisterCannotBeSynchronised) {
    MakeRegister(10);
    AddFault("cts-low:on=open,ms=60000");
    OpenPort(10);
    // Returns 0 before any clock frame is sent, so no "clock set" event is seen.
    EXPECT_EQ(printer->SetRealTimeClockData(/*show=*/1), 0);
    EXPECT_EQ(CountEvents("clock set"), 0);
    EXPECT_EQ(prompt.Last().request.text,
              "Impossible to synchronize the CTS signal. Power down the Kx400 and try again.");
}

TEST_F(PrintersKx400Test, AClockReplyThatIsNoClockIsReportedAndGivesError) {
    // Ten bytes that are no date are what a late answer to an earlier question reads as.
    for (const char* fault : {"short:on=Dataoraread,count=9", "garbage:on=Dataoraread,count=10"}) {
        SCOPED_TRACE(fault);
        // Each round starts with no messages and a new register, so the single-entry check holds
        // per fault.
        prompt.Clear();
        MakeRegister(10);
        AddFault(fault);
        OpenPort(10);
        EXPECT_EQ(printer->GetRealTimeClockData(), "ERROR");
        ASSERT_EQ(prompt.Entries().size(), 1u);
        const auto& entry = prompt.Last();
        EXPECT_TRUE(entry.isAssertionReport);
        EXPECT_EQ(entry.report.module, "PrintersKx400");
        EXPECT_EQ(entry.report.className, "CPrintersKx400");
        EXPECT_EQ(entry.report.function, "GetRealTimeClockData()");
        // The program goes on: the next read works.
        EXPECT_NE(printer->GetRealTimeClockData(), "ERROR");
        // Closes the port before the next round opens it again.
        printer->DeInitializePort();
    }
}

TEST_F(PrintersKx400Test, TheReleaseIsTheFourBytesTheRegisterAnswers) {
    // The register is made with release "2.20", which is four bytes, and it is returned unchanged.
    MakeRegister(10, "2.20");
    OpenPort(10);
    EXPECT_EQ(printer->GetReleaseSwKx400(), "2.20");
}

TEST_F(PrintersKx400Test, AReleaseReplyOfThreeBytesGivesError) {
    MakeRegister(10);
    AddFault("short:on=Crelease,count=3");
    OpenPort(10);
    EXPECT_EQ(printer->GetReleaseSwKx400(), "ERROR");
    // A short release reply gives "ERROR" without showing any message.
    EXPECT_TRUE(prompt.Entries().empty());
}

TEST_F(PrintersKx400Test, ReleaseAndClockGiveErrorWithoutTalkingWhenNotSynchronised) {
    MakeRegister(10);
    AddFault("cts-low:on=open,ms=60000");
    OpenPort(10);
    EXPECT_EQ(printer->GetReleaseSwKx400(), "ERROR");
    EXPECT_EQ(printer->GetRealTimeClockData(), "ERROR");
    // Without synchronisation, neither the release query nor the clock query is sent to the
    // register.
    EXPECT_EQ(CountEvents("Crelease"), 0);
    EXPECT_EQ(CountEvents("Dataoraread"), 0);
}

TEST_F(PrintersKx400Test, BothEndsMoveTo38400AndBack) {
    MakeRegister(10);
    OpenPort(10);
    // The register is switched first and the PC side after it. The waits are 30 ms after the
    // register's switch and 100 ms after the PC's.
    ASSERT_EQ(printer->SetKxTo400At38400(), 1);
    EXPECT_EQ(reg->Format().baudRate, 38400u);
    EXPECT_EQ(clock.Sleeps().back(), 30ms);
    ASSERT_EQ(printer->SetPcTo38400(), 1);
    EXPECT_EQ(clock.Sleeps().back(), 100ms);
    EXPECT_EQ(printer->Get_m_strSerConfig(), "TSIM, 38400, n, 8, 1, H");
    // A full four-byte release shows that both ends now talk at 38400.
    EXPECT_EQ(printer->GetReleaseSwKx400().size(), 4u);  // the two ends understand each other

    ASSERT_EQ(printer->SetPcTo9600(), 1);
    // Returning to 9600 waits 30 ms.
    EXPECT_EQ(clock.Sleeps().back(), 30ms);
    EXPECT_EQ(printer->Get_m_strSerConfig(), "TSIM, 9600, n, 8, 1, H");
}

TEST_F(PrintersKx400Test, TheRegisterIsNotSwitchedWhenItCannotBeSynchronised) {
    MakeRegister(10);
    AddFault("cts-low:on=open,ms=60000");
    OpenPort(10);
    // Synchronisation fails first, so the switch command "C0384XXnoP8bt" is never sent and the
    // register stays at 9600. The failure is logged once.
    EXPECT_EQ(printer->SetKxTo400At38400(), 0);
    EXPECT_EQ(reg->Format().baudRate, 9600u);
    EXPECT_EQ(CountEvents("C0384XXnoP8bt"), 0);
    EXPECT_EQ(CountPortLog("[CPrintersKx400::SetKxTo400At38400()] Kx400 Baud rate is: 9600, but "
                           "is not possible to sincronize the CTS data signal! "),
              1);
}

}  // namespace
}  // namespace transfertest
