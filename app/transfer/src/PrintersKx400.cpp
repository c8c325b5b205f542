#include "transfer/PrintersKx400.h"

#include <chrono>
#include <cstdint>
#include <ctime>

#include "conv/LoadCfgPrnFile.h"
#include "platform/Clock.h"
#include "transfer/TransferStrings.h"

namespace {

using namespace tm_transfer;

constexpr const char* kCmdModel = "Cmodel";
constexpr const char* kCmdRelease = "Crelease";
constexpr const char* kCmdClockRead = "Dataoraread";
constexpr const char* kCmd38400 = "C0384XXnoP8bt";
constexpr const char* kOptModel = "GSImodel";

constexpr unsigned char kGs = 0x1D;
constexpr unsigned char kFrameClockSet = 0xFC;

// Room for any reply the configuration file may declare for a query (the longest we keep is
// the clock's ten digits); a longer declaration is cut here and counts as a wrong reply.
constexpr std::size_t kReplyRoom = 64;

void Pause(int milliseconds) {
    tm_platform::CurrentClock().Sleep(std::chrono::milliseconds(milliseconds));
}

}  // namespace

CPrintersKx400::CPrintersKx400() {
    SetProgramStrings(&TransferStrings());
}

CPrintersKx400::~CPrintersKx400() = default;

int CPrintersKx400::InitPrinterKx400(tm_platform::PromptOwner owner, const std::string& portName,
                                     unsigned int flowControl, const std::string& logFileName,
                                     CLoadCfgPrnFile* cfgFile, int nationality) {
    if (!InitThisObject(owner, portName, flowControl, logFileName, cfgFile)) return 0;
    m_nCodNazionalita = nationality;
    return 1;
}

void CPrintersKx400::ShowError(int textId) {
    MessageS(textId, kStrTillmateCaption);
}

int CPrintersKx400::CheckModelPrinter(int show, int* reportedModel) {
    unsigned char reply[1] = {255};
    unsigned long count = 0;
    if (!NewSendCommandToCom(kCmdModel, reply, &count)) return 0;
    LogToFile("Stampante -> Modello stampante = %d", reply[0]);

    CLoadCfgPrnFile* cfgFile = Get_m_pCfgFile();
    if (cfgFile == nullptr) return 0;
    std::uint32_t configured = 0xFFFFFFFFu;
    if (!cfgFile->GetOptionPrintersToTest(kOptModel, &configured)) return 0;
    const int expected = static_cast<int>(configured);
    LogToFile("File di configurazione -> Modello stampante = %d", expected);

    if (reply[0] == expected) return 1;
    if (show) MessageS(kStrModelMismatch, kStrTillmateCaption, reply[0], expected);
    LogToFile(
        tm_platform::FormatTableText(TransferString(kStrModelMismatch), int{reply[0]}, expected));
    if (reportedModel != nullptr) *reportedModel = reply[0];
    return 0;
}

bool CPrintersKx400::IsWrongNationality(int reportedModel, int nationality) {
    const bool groupB = nationality == 40 || nationality == 50 || nationality == 60;
    const bool groupA = nationality == 10 || nationality == 20 || nationality == 30;
    return (reportedModel == kModelGroupA && groupB) || (reportedModel == kModelGroupB && groupA);
}

int CPrintersKx400::SyncCtsLine(unsigned long* error, int show) {
    unsigned long localError = 0;
    if (error == nullptr) error = &localError;
    int tries = 0;
    int ctsLow = 0;
    int modelAttempts = 0;
    int failure = 1;
    int wrongNationality = 0;

    while (true) {
        LogToFile("%d-try for get the CTS line right", tries);
        if (Get_CTS_StatusLine(error)) {
            failure = 0;
            int reported = -1;
            if (CheckModelPrinter(show, &reported)) {
                *error = kSyncOk;
                break;
            }
            ++modelAttempts;
            *error = kSyncModelError;
            if (IsWrongNationality(reported, m_nCodNazionalita)) {
                wrongNationality = 1;
                break;
            }
            failure = 1;
            if (modelAttempts > kMaxModelAttempts) break;
            continue;
        }
        if (*error == ERROR_MS_CTS_LOW_PRN_BUSY) {
            failure = 1;
            if (ctsLow > kMaxCtsLowCount) break;
            ++ctsLow;
            ++tries;
            Pause(kCtsRetryMs);
            continue;
        }
        // The line's state cannot be read (code 10, or the port is not usable at all). Its
        // message says the transfer ends; the general one would only repeat it.
        ShowError(kStrCtsGeneralError);
        m_bSyncFailed = true;
        return 1;
    }

    m_bSyncFailed = wrongNationality || failure;
    if (wrongNationality) {
        ShowError(kStrWrongNationality);
        return 1;
    }
    if (failure) {
        ShowError(kStrCtsNotSynchronized);
        return 1;
    }
    return 0;
}

int CPrintersKx400::SetKxTo400At38400() {
    unsigned long error = 0;
    if (SyncCtsLine(&error, 0) != 0) {
        LogToFile(
            "[CPrintersKx400::SetKxTo400At38400()] Kx400 Baud rate is: %d, but is not possible to "
            "sincronize the CTS data signal! ",
            static_cast<int>(kBaud9600));
        return 0;
    }
    if (!NewSendCommandToCom(kCmd38400)) return 0;
    Pause(kRegisterSwitchPauseMs);
    return 1;
}

int CPrintersKx400::SetPcTo38400() {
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

std::string CPrintersKx400::GetReleaseSwKx400() {
    unsigned long error = 0;
    if (SyncCtsLine(&error, 0) != 0) return kError;
    unsigned char reply[kReplyRoom] = {};
    unsigned long count = 0;
    if (!NewSendCommandToCom(kCmdRelease, reply, &count) || count != kReleaseLength) return kError;
    return std::string(reinterpret_cast<const char*>(reply), kReleaseLength);
}

std::string CPrintersKx400::GetRealTimeClockData() {
    unsigned long error = 0;
    if (SyncCtsLine(&error, 0) != 0) return kError;
    unsigned char reply[kReplyRoom] = {};
    unsigned long count = 0;
    if (!NewSendCommandToCom(kCmdClockRead, reply, &count)) return kError;
    if (count != kClockDigits) {
        try {
            ReleaseAssertionFailed("PrintersKx400", "CPrintersKx400", "GetRealTimeClockData()");
        } catch (const CReleaseAssertion&) {
        }
        return kError;
    }
    const std::string digits(reinterpret_cast<const char*>(reply), kClockDigits);
    return digits.substr(0, 2) + "-" + digits.substr(2, 2) + "-" + digits.substr(4, 2) + " " +
           digits.substr(6, 2) + ":" + digits.substr(8, 2);
}

int CPrintersKx400::SetRealTimeClockData(int show) {
    const std::tm local = tm_platform::CurrentClock().LocalTime();
    char text[32] = {};
    std::strftime(text, sizeof text, "%d-%m-%y %H:%M", &local);
    const std::string digits = CleanCString(text, "-: ");

    unsigned char frame[2 + kClockDigits] = {kGs, kFrameClockSet};
    for (int i = 0; i < kClockDigits && i < static_cast<int>(digits.size()); ++i)
        frame[2 + i] = static_cast<unsigned char>(digits[static_cast<std::size_t>(i)]);

    unsigned long error = 0;
    if (SyncCtsLine(&error, show) != 0) return 0;
    if (!SendCommandToComm(frame, sizeof frame)) return 0;
    GetRealTimeClockData();
    if (show) MessageS(kStrClockSet, kStrClockSetCaption);
    return 1;
}
