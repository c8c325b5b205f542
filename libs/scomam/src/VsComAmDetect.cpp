// VsComAm: what is attached to the port (model, release, baud rate, readiness), the device's
// default configuration and line printing.

#include <chrono>

#include "conv/LoadCfgPrnFile.h"
#include "platform/Clock.h"
#include "scomam/SComAmStrings.h"
#include "scomam/VsComAm.h"

using namespace vlscomam;
using namespace std::chrono_literals;
using tm_platform::FormatTableText;

namespace {
// The only byte accepted as the first answer to a default-configuration command; anything else
// fails it before readiness is polled.
constexpr unsigned char kAck = 0x06;
// One-byte reply buffers start at 255, so a read that brings no byte leaves 255 to be compared
// rather than a stale value.
constexpr unsigned char kNoAnswer = 255;
// A rate counts as found only after six "Cmodel" answers in a row match; one miss rejects it.
constexpr int kMatchesToVerify = 6;
// Tried fastest first, and the first rate that passes is kept.
constexpr unsigned long kSearchRates[] = {38400, 19200, 9600, 4800};
// Five CTS checks with up to four 700 ms pauses between them, about 2.8 s before giving up.
constexpr int kReadinessTests = 5;
constexpr auto kReadinessPause = 700ms;
// After an acknowledged configuration command, up to three CTS checks, each after a 5 s pause,
// then one more pause before failing: up to 20 s.
constexpr int kReadyAfterConfigTests = 3;
constexpr auto kConfigPause = 5000ms;
constexpr auto kAfterConfigPause = 250ms;
// 10000 polls 50 ms apart bound the wait at about 500 s.
constexpr int kAutomaticAttempts = 10000;
constexpr auto kAutomaticPause = 50ms;
// The default-configuration command that changes the device's serial setting, and where the
// new setting stands in it.
constexpr unsigned char kChangesSerialSetting = 2;
// Read from zero-filled buffers, so a command shorter than five bytes reads these positions as 0.
constexpr std::size_t kKindByte = 2;
constexpr std::size_t kSettingByte = 4;
}  // namespace

// Sends "Cmodel" and compares its one-byte answer with the caller's model. A send failure returns
// 0 with nothing logged here, a mismatch is always logged and is shown only when show is nonzero.
int VsComAm::GetModelPrinter(unsigned char model, int show) {
    unsigned char reply[1] = {kNoAnswer};
    unsigned long count = 0;
    if (!NewSendCommandToCom("Cmodel", reply, &count)) return 0;
    LogToFile("\n Device answer -> device model = %d", reply[0]);
    LogToFile("\n Configuration file: -> device model = %d", model);
    if (reply[0] == model) return 1;
    if (show) MessageS(kStrModelMismatch, kStrVsComAmErrorCaption, reply[0], model);
    LogToFile(FormatTableText(ResourceText(kStrModelMismatch), static_cast<int>(reply[0]),
                              static_cast<int>(model)));
    return 0;
}

// The expected code comes from the "GSImodel" option; with no configuration file or no such
// option, 0 is returned before comparing. The one-byte answer can never equal an option value
// above 255.
int VsComAm::GetModelPrinter(int show) {
    unsigned char reply[1] = {kNoAnswer};
    unsigned long count = 0;
    if (!NewSendCommandToCom("Cmodel", reply, &count)) return 0;
    LogToFile("\n Stampante -> Modello stampante = %d", reply[0]);
    std::uint32_t expected = 0xFFFFFFFFu;
    if (m_pCfgFile == nullptr || !m_pCfgFile->GetOptionPrintersToTest("GSImodel", &expected))
        return 0;
    LogToFile("\n File di configurazione -> Modello stampante = %d", static_cast<int>(expected));
    if (reply[0] == expected) return 1;
    if (show)
        MessageS(kStrModelMismatch, kStrVsComAmErrorCaption, reply[0], static_cast<int>(expected));
    LogToFile(FormatTableText(ResourceText(kStrModelMismatch), static_cast<int>(reply[0]),
                              static_cast<int>(expected)));
    return 0;
}

// Quiet checks (show 0) stop at the first mismatch, so a wrong rate usually fails fast.
int VsComAm::VerificaComToPrn(unsigned char model) {
    for (int check = 0; check < kMatchesToVerify; ++check)
        if (!GetModelPrinter(model, 0)) return 0;
    return 1;
}

int VsComAm::VerificaComToPrn() {
    for (int check = 0; check < kMatchesToVerify; ++check)
        if (!GetModelPrinter(0)) return 0;
    return 1;
}

int VsComAm::AutodetectBaudRate(unsigned char model) {
    return Autodetect(1, model);
}

int VsComAm::AutodetectBaudRate() {
    return Autodetect(0, 0);
}

// Holds "Autodetecting..." as the port text while it searches, then resets it. Example: 38400
// fails its first check, 19200 passes six times in a row, so 19200 is logged and 1 is returned.
// When no rate passes, the error is shown only when m_bfIsUpgrade is 1.
int VsComAm::Autodetect(int withModel, unsigned char model) {
    Set_m_StringComConfig(std::string("Autodetecting..."));
    unsigned long found = 0;
    for (const unsigned long rate : kSearchRates) {
        // A rate that cannot be set ends the whole search, so the slower rates after it are not
        // tried.
        if (!PubSetBaudRate(rate)) break;
        if (withModel ? VerificaComToPrn(model) : VerificaComToPrn()) {
            found = rate;
            break;
        }
    }
    if (found == 0) {
        if (m_bfIsUpgrade == 1)
            MessageS(withModel ? kStrBaudNotDetected : kStrDeviceNotDetected,
                     kStrVsComAmErrorCaption);
        return 0;
    }
    // Its result is ignored: the rate is already proven.
    NewSendCommandToCom("Noprintoutput");
    LogToFile("AutodetectBaudRate() -> Baud rate = %d", static_cast<int>(found));
    LogToFile(withModel ? "AutodetectBaudRate() -> byte number = %d"
                        : "AutodetectBaudRate() -> numero byte = %d",
              static_cast<int>(Get_m_dcbSet().dataBits));
    LogDetectedLine(withModel);
    Set_m_StringComConfig();
    return 1;
}

// Xon/Xoff is logged only when CTS output flow is off and both DSR output flow and XON/XOFF output
// are on; any other mix is logged as hardware.
void VsComAm::LogDetectedLine(int withModel) {
    const char* prefix = withModel ? "AutodetectBaudRate(_GSI) -> " : "AutodetectBaudRate() -> ";
    switch (Get_m_dcbSet().parity) {
        case tm_platform::SerialParity::Even:
            LogToFile(std::string(prefix) + "EVENPARITY");
            break;
        case tm_platform::SerialParity::Odd:
            LogToFile(std::string(prefix) + "ODDPARITY");
            break;
        default:
            LogToFile(std::string(prefix) + "NOPARITY");
            break;
    }
    const tm_platform::SerialSettings& dcb = Get_m_dcbSet();
    const bool software = !dcb.ctsOutputFlow && dcb.dsrOutputFlow && dcb.xonXoffOutput;
    if (withModel)
        LogToFile(std::string(prefix) +
                  (software ? "flus control Xon/Xoff" : "flus control Hardware"));
    else
        LogToFile(std::string(prefix) +
                  (software ? "Controllo di flusso Xon/Xoff" : "Controllo di flusso Hardware"));
}

// Searches like the model form of Autodetect but shows nothing on failure; on success it stores
// the rate in m_ucBaudRate and posts message to window with wParam and lParam, when message is
// nonzero and a poster is set.
int VsComAm::PubAutodetectBaudRate(unsigned char model, tm_platform::PromptOwner window,
                                   std::uintptr_t wParam, std::intptr_t lParam,
                                   unsigned int message) {
    Set_m_StringComConfig();
    unsigned long found = 0;
    for (const unsigned long rate : kSearchRates) {
        if (!PubSetBaudRate(rate)) break;
        if (VerificaComToPrn(model)) {
            found = rate;
            break;
        }
    }
    if (found == 0) return 0;
    NewSendCommandToCom("Noprintoutput");
    LogToFile("AutodetectBaudRate() -> Baud rate = %d", static_cast<int>(found));
    LogDetectedLine(1);
    m_ucBaudRate = found;
    Set_m_StringComConfig();
    if (message != 0 && m_postMessage) m_postMessage(window, message, wParam, lParam);
    return 1;
}

// CTS high returns 1 at once. An unreadable CTS returns 0 without retrying. Low CTS is reported on
// each test and retried after 700 ms; the fifth low test returns 0 without pausing, and a stop
// during a pause also returns 0.
int VsComAm::GetStatusPrinter(int show) {
    for (int test = 1; test <= kReadinessTests; ++test) {
        unsigned long error = 0;
        if (Get_CTS_StatusLine(&error)) return 1;
        if (error == ERROR_COM_DEVICE_ON_CTS) {
            if (show)
                MessageS(kStrCtsUnreadable, kStrVsComAmErrorCaption,
                         static_cast<int>(ERROR_COM_DEVICE_ON_CTS));
            LogToFile(FormatTableText(ResourceText(kStrCtsUnreadable),
                                      static_cast<int>(ERROR_COM_DEVICE_ON_CTS)));
            return 0;
        }
        if (show)
            MessageS(kStrCtsLowBusy, kStrVsComAmErrorCaption,
                     static_cast<int>(ERROR_MS_CTS_LOW_PRN_BUSY));
        LogToFile(FormatTableText(ResourceText(kStrCtsLowBusy),
                                  static_cast<int>(ERROR_MS_CTS_LOW_PRN_BUSY)));
        if (test == kReadinessTests) return 0;
        if (!PauseUnlessStopped(kReadinessPause)) return 0;
    }
    return 0;
}

int VsComAm::IsPrinterOn(int show) {
    return GetStatusPrinter(show) ? 1 : 0;
}

// Anything but exactly four reply bytes gives an empty string.
std::string VsComAm::GetReleaseSwStampante() {
    unsigned char reply[5] = {};
    unsigned long count = 0;
    if (!NewSendCommandToCom("Crelease", reply, &count) || count != 4) return std::string();
    // A text as the device wrote it: up to its first 0 byte.
    std::string release;
    for (int i = 0; i < 4 && reply[i] != 0; ++i) release += static_cast<char>(reply[i]);
    // Example: "1.2 " becomes "1.20". A text cut by a 0 byte, such as "12", is shorter than four
    // characters and is returned unchanged.
    if (release.size() == 4 && release[3] == ' ') release[3] = '0';
    return release;
}

// Input is purged first so that an old byte cannot be taken for the ACK. After the ACK the device
// is busy, so CTS is polled only after each pause; a stop during any pause returns 0.
int VsComAm::SendCommandDefConfigPrn(const unsigned char* bytes, unsigned long length) {
    if (m_hComPort) m_hComPort->Purge(true, false);
    if (!SendCommandToComm(bytes, length)) return 0;
    unsigned char answer[1] = {kNoAnswer};
    unsigned long count = 1;
    unsigned long error = 0;
    if (!ReadBytes(answer, &count, &error)) return 0;
    if (answer[0] != kAck) {
        LogToFile("Not recived ACK acnoledge after configuration command");
        return 0;
    }
    for (int test = 0; test < kReadyAfterConfigTests; ++test) {
        if (!PauseUnlessStopped(kConfigPause)) return 0;
        if (Get_CTS_StatusLine(&error)) return 1;
    }
    if (!PauseUnlessStopped(kConfigPause)) return 0;
    LogToFile("\nError: device not ready agter reset command recived");
    return 0;
}

// status is set to 1 when the command is not in the file, to 2 when it was not sent, acknowledged
// or followed by readiness, and to 0 on success.
int VsComAm::NewSendCommandDefConfigPrn(const std::string& command, unsigned int* index,
                                        unsigned int* status) {
    unsigned char bytes[CLoadCfgPrnFile::kMaxCommandBytes] = {};
    std::uint32_t byteCount = 0;
    std::uint32_t replyCount = 0;
    if (m_pCfgFile == nullptr ||
        !m_pCfgFile->GetCommandDefConfigPrn(command, index, bytes, &byteCount, &replyCount)) {
        *status = 1;
        return 0;
    }
    if (!SendCommandDefConfigPrn(bytes, byteCount)) {
        MessageS(kStrDefConfigNotLoaded, kStrVsComAmErrorCaption, static_cast<int>(*index),
                 command);
        LogToFile(FormatTableText(ResourceText(kStrDefConfigNotLoaded), *index, command.c_str()));
        *status = 2;
        return 0;
    }
    // A command whose byte 2 is 2 changes the device's serial setting, so the port follows it.
    // Example: byte 4 of 5 gives SetComPort(5); without this, later commands would go out at the
    // old setting.
    if (bytes[kKindByte] == kChangesSerialSetting) {
        if (!SetComPort(bytes[kSettingByte])) return 0;
        LogToFile("SetComPort(..) sucesfully terminated");
    }
    *status = 0;
    LogToFile("SetComPort(..) sucessfully terminated");
    PauseUnlessStopped(kAfterConfigPause);  // a stop only cuts the settling short
    return 1;
}

// The command is sent and the port is switched to its byte 4, with both results ignored; the model
// is then polled quietly until it matches. A set stop flag or an interrupted pause returns 0.
int VsComAm::SetAutomaticComPort(const std::string& command, const std::atomic<bool>* stop) {
    unsigned char bytes[CLoadCfgPrnFile::kMaxCommandBytes] = {};
    std::uint32_t byteCount = 0;
    std::uint32_t replyCount = 0;
    if (m_pCfgFile == nullptr ||
        !m_pCfgFile->GetCommandPrinters(command, bytes, &byteCount, &replyCount))
        return 0;
    NewSendCommandToCom(command);
    SetComPort(bytes[kSettingByte]);
    for (int attempt = 0; attempt < kAutomaticAttempts; ++attempt) {
        if ((stop != nullptr && stop->load()) || !PauseUnlessStopped(kAutomaticPause)) {
            LogToFile("\nSetAutomaticComPort() -> Stopped by the caller");
            return 0;
        }
        if (GetModelPrinter(0)) return 1;
    }
    LogToFile("\nSetAutomaticComPort() -> Impossible to comunicate with device");
    return 0;
}

// A count of zero or less sends nothing and returns 1.
int VsComAm::NLfOutput(int count) {
    for (int line = 0; line < count; ++line)
        if (!NewSendCommandToCom("LF")) return 0;
    return 1;
}

// Alignment 1 centres and 2 right-aligns; any other value is left. Left alignment is restored last
// so the next line does not inherit it, and that command's result is the one returned.
int VsComAm::PrintLineToPrn(const std::string& text, int alignment) {
    const char* align = "Leftprntext";
    if (alignment == 1) align = "Centerprntext";
    if (alignment == 2) align = "Rightprntext";
    if (!NewSendCommandToCom(align)) return 0;
    if (!SendCommandToComm(reinterpret_cast<const unsigned char*>(text.data()),
                           static_cast<unsigned long>(text.size())))
        return 0;
    if (!NewSendCommandToCom("LF")) return 0;
    return NewSendCommandToCom("Leftprntext");
}
