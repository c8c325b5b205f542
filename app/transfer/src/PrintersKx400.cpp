/*
 * Drives a register over a serial line. It checks the register's model against the configuration
 * file, moves the PC and the register between 9600 and 38400 baud, reads the release and the
 * clock, and sets the clock. Every query first passes SyncCtsLine. When a failure has already been
 * shown to the user, m_bFailureTold is set so that callers show no second message. LineLost
 * latches m_bLineLost once a disconnect is seen, so later steps stop without repeating it.
 * InitPrinterKx400 resets these flags and must run before anything else.
 */
#include "transfer/PrintersKx400.h"

#include <chrono>
#include <cstdint>
#include <ctime>

#include "conv/LoadCfgPrnFile.h"
#include "conv/ReleaseAssertion.h"
#include "platform/Clock.h"
#include "platform/NetworkPort.h"
#include "transfer/TransferStrings.h"

namespace {

using namespace tm_transfer;

// Command names given to NewSendCommandToCom; kOptModel is the configuration option that holds the
// expected model.
constexpr const char* kCmdModel = "Cmodel";
constexpr const char* kCmdRelease = "Crelease";
constexpr const char* kCmdClockRead = "Dataoraread";
constexpr const char* kCmd38400 = "C0384XXnoP8bt";
constexpr const char* kOptModel = "GSImodel";

// The two leading bytes of the clock-setting frame that SetRealTimeClockData builds; the clock
// digits follow them.
constexpr unsigned char kGs = 0x1D;
constexpr unsigned char kFrameClockSet = 0xFC;

// Room for any reply the configuration file may declare for a query (the longest we keep is
// the clock's ten digits); a longer declaration is cut here and counts as a wrong reply.
constexpr std::size_t kReplyRoom = 64;

// The register's clock as ddmmyyHHMM: digits only, each field within its calendar range.
bool ClockDigitsValid(const unsigned char* digits) {
    // Each pair of digits folds into one field through i / 2, so "1207241530" gives day 12, month
    // 7, year 24, hour 15 and minute 30.
    int field[5] = {};
    for (int i = 0; i < 10; ++i) {
        if (digits[i] < '0' || digits[i] > '9') return false;
        field[i / 2] = field[i / 2] * 10 + (digits[i] - '0');
    }
    const int day = field[0], month = field[1], hour = field[3], minute = field[4];
    // The year field is not checked, and the day is checked only against 1..31 whatever the month.
    // Hour and minute need no lower bound because digits cannot be negative.
    return day >= 1 && day <= 31 && month >= 1 && month <= 12 && hour <= 23 && minute <= 59;
}

// The short settling pauses of the speed switches; they are not worth a stop.
void Pause(int milliseconds) {
    // Sleeps through the platform clock and does not look at StopRequested, unlike
    // PauseUnlessStopped.
    tm_platform::CurrentClock().Sleep(std::chrono::milliseconds(milliseconds));
}

}  // namespace

CPrintersKx400::CPrintersKx400() {
    // Installs the transfer string table as the program strings before any message can be shown.
    SetProgramStrings(&TransferStrings());
}

CPrintersKx400::~CPrintersKx400() = default;

int CPrintersKx400::InitPrinterKx400(tm_platform::PromptOwner owner, const std::string& portName,
                                     unsigned int flowControl, const std::string& logFileName,
                                     CLoadCfgPrnFile* cfgFile, int nationality) {
    // The flags are cleared before the port is opened, so a failed init also leaves no lost line,
    // no told failure and a clock read-back of kError. The nationality is stored only on success.
    m_bLineLost = false;
    m_bFailureTold = false;
    m_strClockReadBack = kError;
    if (!InitThisObject(owner, portName, flowControl, logFileName, cfgFile)) return 0;
    m_nCodNazionalita = nationality;
    return 1;
}

void CPrintersKx400::ShowError(int textId) {
    // In quiet mode the text goes only to the log file; otherwise it appears in a message box.
    if (m_bQuiet) {
        LogToFile(TransferString(static_cast<unsigned>(textId)));
        return;
    }
    MessageS(textId, kStrTillmateCaption);
}

void CPrintersKx400::ShowText(const std::string& text, unsigned captionId,
                              tm_platform::PromptIcon icon) {
    tm_platform::PromptRequest request;
    request.owner = Get_m_hWndParent();
    request.caption = TransferString(captionId);
    request.text = text;
    request.icon = icon;
    tm_platform::CurrentPrompt().Show(request);
}

std::string CPrintersKx400::SystemErrorText() const {
    // Gives an empty string when no system error is recorded, instead of a text for code 0.
    return LastSystemError() != 0 ? LastSystemErrorText() : std::string();
}

bool CPrintersKx400::LineLost() {
    // The flag latches: once a disconnect has been seen, later calls return true without logging
    // or showing anything again, so the message appears once per session. The message is the
    // system error text followed by the stored meaning, or the default text when none is stored.
    if (m_bLineLost) return true;
    if (!tm_platform::IsDisconnectError(LastSystemError())) return false;
    m_bLineLost = true;
    const std::string meaning =
        m_strLineLostMeaning.empty() ? TransferString(kStrLineLostDefault) : m_strLineLostMeaning;
    const std::string text = LastSystemErrorText() + "\n" + meaning;
    LogToFile(text);
    ShowText(text, kStrTillmateCaption);
    return true;
}

int CPrintersKx400::CheckModelPrinter(int show, int* reportedModel) {
    // The reply starts at 255, so a query that gets no byte back leaves 255 in it.
    unsigned char reply[1] = {255};
    unsigned long count = 0;
    if (!NewSendCommandToCom(kCmdModel, reply, &count)) return 0;
    LogToFile("Stampante -> Modello stampante = %d", reply[0]);

    CLoadCfgPrnFile* cfgFile = Get_m_pCfgFile();
    // A missing configuration file or option returns 0 without touching reportedModel.
    if (cfgFile == nullptr) return 0;
    std::uint32_t configured = 0xFFFFFFFFu;
    if (!cfgFile->GetOptionPrintersToTest(kOptModel, &configured)) return 0;
    const int expected = static_cast<int>(configured);
    LogToFile("File di configurazione -> Modello stampante = %d", expected);

    // No answer at all is no model.
    if (count == 1 && reply[0] == expected) return 1;
    // On a mismatch the reply and the expected model are logged. They are shown only when show is
    // set and quiet mode is off, and the reply is stored in reportedModel.
    if (show && !m_bQuiet) MessageS(kStrModelMismatch, kStrTillmateCaption, reply[0], expected);
    LogToFile(
        tm_platform::FormatTableText(TransferString(kStrModelMismatch), int{reply[0]}, expected));
    if (reportedModel != nullptr) *reportedModel = reply[0];
    return 0;
}

bool CPrintersKx400::IsWrongNationality(int reportedModel, int nationality) {
    // Model kModelGroupA is wrong for codes 40, 50 and 60, and kModelGroupB is wrong for codes 10,
    // 20 and 30. For example, kModelGroupB with code 20 gives true. Any other model or code is
    // never called wrong.
    const bool groupB = nationality == 40 || nationality == 50 || nationality == 60;
    const bool groupA = nationality == 10 || nationality == 20 || nationality == 30;
    return (reportedModel == kModelGroupA && groupB) || (reportedModel == kModelGroupB && groupA);
}

int CPrintersKx400::SyncFailure(int textId) {
    // A stop or a lost line ends the synchronisation without its own box.
    if (textId != 0) ShowError(textId);
    // Always returns 1, which is SyncCtsLine's failure value. The failure counts as told when a
    // box was shown (quiet mode off) or when textId is 0, where the stop or LineLost already
    // spoke. A quiet failure with a text is only logged, so it stays untold.
    m_bFailureTold = !m_bQuiet || textId == 0;
    return 1;
}

// Returns 0 with *error set to kSyncOk once CTS reads ready and the model matches. Every failure
// returns 1 through SyncFailure. A null error pointer is replaced with a local one. CTS busy is
// retried every kCtsRetryMs, model mismatches are retried, a wrong-nationality model stops at
// once, and any other CTS error ends the loop at once.
int CPrintersKx400::SyncCtsLine(unsigned long* error, int show) {
    unsigned long localError = 0;
    if (error == nullptr) error = &localError;
    m_bFailureTold = false;
    int tries = 0;
    int ctsLow = 0;
    int modelAttempts = 0;
    int failure = 1;
    int wrongNationality = 0;

    while (true) {
        // The stop is checked at the top of each pass, so a stop also ends the retries.
        if (StopRequested()) return SyncFailure(0);
        LogToFile("%d-try for get the CTS line right", tries);
        if (Get_CTS_StatusLine(error)) {
            failure = 0;
            int reported = -1;
            if (CheckModelPrinter(show, &reported)) {
                *error = kSyncOk;
                break;
            }
            if (LineLost()) return SyncFailure(0);
            ++modelAttempts;
            *error = kSyncModelError;
            if (IsWrongNationality(reported, m_nCodNazionalita)) {
                wrongNationality = 1;
                break;
            }
            failure = 1;
            // modelAttempts is raised before this test, so the loop breaks on mismatch number
            // kMaxModelAttempts + 1.
            if (modelAttempts > kMaxModelAttempts) break;
            continue;
        }
        if (*error == ERROR_MS_CTS_LOW_PRN_BUSY) {
            failure = 1;
            // ctsLow is tested before it is raised, so the loop breaks on busy reading number
            // kMaxCtsLowCount + 2. With a limit of 0, the second busy reading ends the loop.
            if (ctsLow > kMaxCtsLowCount) break;
            ++ctsLow;
            ++tries;
            PauseUnlessStopped(std::chrono::milliseconds(kCtsRetryMs));
            continue;
        }
        // The line's state cannot be read (code 10, or the port is not usable at all). Its
        // message says the transfer ends; the general one would only repeat it.
        if (LineLost()) return SyncFailure(0);
        return SyncFailure(kStrCtsGeneralError);
    }

    // A wrong nationality takes precedence over the general not-synchronised message.
    if (wrongNationality) return SyncFailure(kStrWrongNationality);
    if (failure) return SyncFailure(kStrCtsNotSynchronized);
    return 0;
}

// Synchronises without showing messages, then sends the speed command and pauses for the register
// to settle. A failed sync has already set m_bFailureTold through SyncFailure. A failed send
// counts as told only if the line was lost or a stop was requested.
int CPrintersKx400::SetKxTo400At38400() {
    unsigned long error = 0;
    if (SyncCtsLine(&error, 0) != 0) {
        LogToFile(
            "[CPrintersKx400::SetKxTo400At38400()] Kx400 Baud rate is: %d, but is not possible to "
            "sincronize the CTS data signal! ",
            static_cast<int>(kBaud9600));
        return 0;
    }
    if (!NewSendCommandToCom(kCmd38400)) {
        m_bFailureTold = LineLost() || StopRequested();
        return 0;
    }
    Pause(kRegisterSwitchPauseMs);
    return 1;
}

int CPrintersKx400::SetPcTo38400() {
    // Changes only the PC side of the line. The pause lets the port settle before the port
    // configuration string is refreshed.
    if (!SetBaudRate(kBaud38400)) return 0;
    Pause(kPc38400PauseMs);
    Set_m_StringComConfig();
    return 1;
}

int CPrintersKx400::SetPcTo9600() {
    if (!SetBaudRate(kBaud9600)) return 0;
    Pause(kPc9600PauseMs);
    Set_m_StringComConfig();
    return 1;
}

// Polls CTS every kCtsRetryMs while the error is the busy code. Any other error, the deadline or a
// stop gives false. The model query then runs inside a Quiet scope with show 0, so a mismatch at
// the wrong speed only reaches the log.
bool CPrintersKx400::AnswersAtPcSpeed(int ctsWaitMs) {
    tm_platform::Clock& clock = tm_platform::CurrentClock();
    const auto deadline = clock.Now() + std::chrono::milliseconds(ctsWaitMs);
    unsigned long error = 0;
    while (!Get_CTS_StatusLine(&error)) {
        if (error != ERROR_MS_CTS_LOW_PRN_BUSY || clock.Now() >= deadline) return false;
        if (!PauseUnlessStopped(std::chrono::milliseconds(kCtsRetryMs))) return false;
    }
    Quiet quiet(*this);
    int reported = -1;
    return CheckModelPrinter(0, &reported) == 1;
}

unsigned long CPrintersKx400::FindRegisterSpeed() {
    // The PC's current speed is tried first if it is 38400; otherwise 9600 is tried first. For
    // example, a PC at 38400 tries 38400 and then 9600.
    const unsigned long first = Get_m_ucBaudRate() == kBaud38400 ? kBaud38400 : kBaud9600;
    const unsigned long second = first == kBaud38400 ? kBaud9600 : kBaud38400;
    for (const unsigned long speed : {first, second}) {
        // A stop, or a line already lost, ends the search before the PC speed is changed again.
        if (StopRequested() || m_bLineLost) break;
        // The PC speed is changed only when it differs from the speed being tried.
        if (Get_m_ucBaudRate() != speed && !(speed == kBaud38400 ? SetPcTo38400() : SetPcTo9600()))
            break;
        if (AnswersAtPcSpeed()) {
            LogToFile("[CPrintersKx400::FindRegisterSpeed()] The Kx400 answers at %d baud",
                      static_cast<int>(speed));
            return speed;
        }
        if (LineLost()) break;
    }
    LogToFile(
        "[CPrintersKx400::FindRegisterSpeed()] The Kx400 answers neither at 9600 nor at "
        "38400 baud");
    // When no speed answers, the PC is put back to the first speed tried, and 0 is returned.
    if (Get_m_ucBaudRate() != first) first == kBaud38400 ? SetPcTo38400() : SetPcTo9600();
    return 0;
}

// Returns Both38400 when the register already answers at 38400 or answers there after the switch.
// Both9600 means both ends are still at 9600. PcFailed means the register took the command but the
// PC port could not follow. Unreachable comes with m_bFailureTold set.
CPrintersKx400::SpeedSwitch CPrintersKx400::MoveTo38400() {
    m_bFailureTold = false;
    // A port that cannot run at 38400 (a raw TCP serial server) is said before the register
    // is asked to switch, so that both ends stay at 9600.
    if (const std::string problem =
            tm_platform::NetworkPortSpeedProblem(Get_m_strSerName(), kBaud38400);
        !problem.empty()) {
        LogToFile(problem);
        ShowText(problem, kStrTillmateCaption);
        m_bFailureTold = true;
        return SpeedSwitch::Unreachable;
    }
    auto unreachable = [this] {
        // The not-synchronised box is shown only when neither a stop nor a lost line explains the
        // failure. The failure is marked as told either way.
        if (!StopRequested() && !LineLost()) ShowError(kStrCtsNotSynchronized);
        m_bFailureTold = true;
        return SpeedSwitch::Unreachable;
    };
    unsigned long speed = FindRegisterSpeed();
    if (speed == 0) return unreachable();
    if (speed == kBaud38400) return SpeedSwitch::Both38400;

    if (!SetKxTo400At38400()) {
        if (m_bFailureTold || LineLost() || StopRequested()) return unreachable();
        // It answered at 9600 a moment ago and took no command since.
        return SpeedSwitch::Both9600;
    }
    if (!SetPcTo38400()) return SpeedSwitch::PcFailed;
    if (AnswersAtPcSpeed()) return SpeedSwitch::Both38400;
    // Silent at 38400: perhaps it never took the command, or is still busy with it.
    speed = FindRegisterSpeed();
    if (speed == kBaud38400) return SpeedSwitch::Both38400;
    if (speed == kBaud9600) return SpeedSwitch::Both9600;
    return unreachable();
}

// Returns kError when the sync fails, the send fails, or the reply is not exactly kReleaseLength
// bytes long. Only those bytes become the text.
std::string CPrintersKx400::GetReleaseSwKx400() {
    unsigned long error = 0;
    if (SyncCtsLine(&error, 0) != 0) return kError;
    unsigned char reply[kReplyRoom] = {};
    unsigned long count = 0;
    if (!NewSendCommandToCom(kCmdRelease, reply, &count) || count != kReleaseLength) {
        m_bFailureTold = LineLost() || StopRequested();
        return kError;
    }
    return std::string(reinterpret_cast<const char*>(reply), kReleaseLength);
}

// Turns a ten-digit reply into "dd-mm-yy HH:MM", so "1207241530" becomes "12-07-24 15:30". On a
// bad reply without a stop, a release assertion is raised and its exception caught here, so the
// caller still gets kError.
std::string CPrintersKx400::GetRealTimeClockData() {
    unsigned long error = 0;
    if (SyncCtsLine(&error, 0) != 0) return kError;
    unsigned char reply[kReplyRoom] = {};
    unsigned long count = 0;
    if (!NewSendCommandToCom(kCmdClockRead, reply, &count)) {
        m_bFailureTold = LineLost() || StopRequested();
        return kError;
    }
    // A reply of the wrong length or of no date at all is no clock (a late answer to an
    // earlier question reads as one).
    if (count != kClockDigits || !ClockDigitsValid(reply)) {
        m_bFailureTold = StopRequested();
        if (!m_bFailureTold) {
            try {
                ReleaseAssertionFailed("PrintersKx400", "CPrintersKx400", "GetRealTimeClockData()");
            } catch (const CReleaseAssertion&) {
            }
        }
        return kError;
    }
    const std::string digits(reinterpret_cast<const char*>(reply), kClockDigits);
    return digits.substr(0, 2) + "-" + digits.substr(2, 2) + "-" + digits.substr(4, 2) + " " +
           digits.substr(6, 2) + ":" + digits.substr(8, 2);
}

// Returns false for any text that does not have the exact "dd-mm-yy HH:MM" shape. Otherwise it
// compares the read time with the sent time, seconds zeroed, allowing kClockToleranceMinutes
// either way. A reading of 15:31 against a sent 15:30:42 counts as 60 seconds apart.
bool CPrintersKx400::ClockCloseTo(const std::string& clock, const std::tm& set) const {
    // "%d-%m-%y %H:%M", as GetRealTimeClockData builds it from the register's digits.
    std::tm read{};
    if (clock.size() != 14 || clock[2] != '-' || clock[5] != '-' || clock[8] != ' ' ||
        clock[11] != ':')
        return false;
    auto number = [&clock](std::size_t at, int& value) {
        const char a = clock[at];
        const char b = clock[at + 1];
        if (a < '0' || a > '9' || b < '0' || b > '9') return false;
        value = (a - '0') * 10 + (b - '0');
        return true;
    };
    int year = 0;
    if (!number(0, read.tm_mday) || !number(3, read.tm_mon) || !number(6, year) ||
        !number(9, read.tm_hour) || !number(12, read.tm_min))
        return false;
    read.tm_mon -= 1;
    // Two-digit years are taken as 2000 + yy, stored as tm_year 100 + yy.
    read.tm_year = 100 + year;
    std::tm sent = set;
    sent.tm_sec = 0;
    // Both are calendar fields of the same zone: compare them as if they were UTC, so that no
    // daylight-saving rule moves one of them.
    const std::time_t readTime = timegm(&read);
    const std::time_t sentTime = timegm(&sent);
    if (readTime == -1 || sentTime == -1) return false;
    const double apart = std::difftime(readTime, sentTime);
    return apart >= -60.0 * kClockToleranceMinutes && apart <= 60.0 * kClockToleranceMinutes;
}

int CPrintersKx400::SetRealTimeClockData(int show) {
    // Reset first, so every path that fails before the read-back leaves kError here.
    m_strClockReadBack = kError;
    const std::tm local = tm_platform::CurrentClock().LocalTime();
    char text[32] = {};
    std::strftime(text, sizeof text, "%d-%m-%y %H:%M", &local);
    // The strftime text is passed through CleanCString with the separators "-: ". Up to
    // kClockDigits characters of the result follow the two header bytes, and any missing digits
    // stay zero bytes.
    const std::string digits = CleanCString(text, "-: ");

    unsigned char frame[2 + kClockDigits] = {kGs, kFrameClockSet};
    for (int i = 0; i < kClockDigits && i < static_cast<int>(digits.size()); ++i)
        frame[2 + i] = static_cast<unsigned char>(digits[static_cast<std::size_t>(i)]);

    unsigned long error = 0;
    // Returns 0 on a failed sync, leaving m_bFailureTold as SyncFailure set it.
    if (SyncCtsLine(&error, show) != 0) return 0;
    if (!SendCommandToComm(frame, sizeof frame)) {
        m_bFailureTold = LineLost() || StopRequested();
        return 0;
    }
    // Nothing answers the frame itself: the clock read back is the register's only word on
    // whether it took the time.
    m_strClockReadBack = GetRealTimeClockData();
    if (m_strClockReadBack == kError) {
        // A read-back failure that was already told ends here. An untold one falls through to the
        // clock-not-set message, with kError shown as the read text.
        if (m_bFailureTold) return 0;
    } else if (ClockCloseTo(m_strClockReadBack, local)) {
        // The confirmation names the clock the register reads now.
        if (show)
            ShowText(TransferString(kStrClockSet) + "\n" +
                         tm_platform::FormatTableText(TransferString(kStrClockReadBack),
                                                      m_strClockReadBack.c_str()),
                     kStrClockSetCaption, tm_platform::PromptIcon::Information);
        return 1;
    }
    // The message carries both the clock the register read back and the time text that was sent.
    const std::string failed = tm_platform::FormatTableText(TransferString(kStrClockNotSet),
                                                            m_strClockReadBack.c_str(), text);
    LogToFile(failed);
    ShowText(failed, kStrClockSetCaption);
    m_bFailureTold = true;
    return 0;
}
