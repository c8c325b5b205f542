// VsComAm: construction, opening and closing, the time-out rule, the settings, the log and
// the message boxes.

#include "scomam/VsComAm.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "conv/LoadCfgPrnFile.h"
#include "logfl/LogFile.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "scomam/SComAmStrings.h"

using namespace vlscomam;
using tm_platform::FormatTableText;

namespace {
// Quotient of the time-out rule: 20000 / baud in whole numbers.
constexpr unsigned long kRuleDividend = 20000;
}  // namespace

// The members take their header defaults: 9600 baud, a 4-second stall clock, kDefaultTimeout as
// the rule, the port marked closed and no log created.
VsComAm::VsComAm() = default;

// Destroying the object closes an open port, so the port's original settings and time-outs go back
// before it is released.
VsComAm::~VsComAm() {
    DeInitializePort();
}

// ---- Opening and closing.

int VsComAm::InitThisObject(tm_platform::PromptOwner owner, const std::string& portName,
                            unsigned int flowControl, const std::string& logFileName,
                            CLoadCfgPrnFile* cfgFile) {
    // Everything is stored before the first step that can fail, so a box shown during the opening
    // already has its owner window and the port's name.
    m_hWndParent = owner;
    m_strSerName = portName;
    m_uiFlowControl = flowControl;
    m_pCfgFile = cfgFile;
    m_strLogFileName = logFileName.empty()
                           ? tm_platform::PathText(tm_platform::UserDataFile(kDefaultLogFileName))
                           : logFileName;
    // The log comes first: when it cannot be created the port is not opened at all, and 0 is
    // returned.
    if (!CreateLogFile()) return 0;
    return InitComPort(flowControl);
}

int VsComAm::CreateLogFile() {
    // Mode "w" empties any earlier log, so each InitThisObject starts a new one. m_iLogCreated is
    // set only after this succeeds, so lines logged before then are dropped.
    std::FILE* stream = std::fopen(m_strLogFileName.c_str(), "w");
    if (stream == nullptr) {
        MessageS(kStrLogNotCreated, kStrVsComAmErrorCaption, errno, m_strLogFileName);
        return 0;
    }
    std::fclose(stream);
    m_iLogCreated = 1;
    LogToFile("File: %s succesfully created.", m_strLogFileName.c_str());
    return 1;
}

int VsComAm::InitComPort(unsigned int flowControl) {
    // Opening again first closes the port held so far, and that port gets its saved settings back.
    if (m_hComPort) ClosePort();
    tm_platform::SerialError reason;
    m_hComPort = tm_platform::OpenSerialDevice(m_strSerName, &reason);
    if (!m_hComPort) {
        // The box names the port; the line after it says what holds it or why it is missing.
        std::string text =
            FormatTableText(ResourceText(kStrPortNotOpened), reason.code, m_strSerName.c_str());
        if (!reason.text.empty()) text += "\n" + reason.text;
        Show(text, kStrVsComAmErrorCaption, tm_platform::PromptIcon::Error);
        LogToFile("\n" + text);
        return 0;
    }
    // The device's notices land in this object's log, each starting on a new line.
    m_hComPort->SetNoticeSink([this](const std::string& notice) { LogToFile("\n" + notice); });
    // A stop check given through SetCancel before the port opened is handed to the new device
    // here.
    m_hComPort->SetCancel(m_stop);
    unsigned long error = 0;
    if (!GetDefaultConfig(flowControl, &error)) {
        // A half-configured port is not kept: another program may want it. The line goes
        // back as it was found when it is released.
        m_hComPort->Close();
        m_hComPort.reset();
        return 0;
    }
    // On success the stall clock is reset and the port is marked open. The config text is then
    // rebuilt, for example "COM1, 9600, n, 8, 1, H" when flowControl is nonzero.
    m_iStallTimeout = kDefaultStallSeconds;
    m_iPortOpen = 1;
    Set_m_StringComConfig();
    return 1;
}

int VsComAm::GetDefaultConfig(unsigned int flowControl, unsigned long* error) {
    // Besides saving m_toutOrig, this resets m_CalcTimeout to kDefaultTimeout, so each opening
    // drops any rule set earlier through SetNewTimeoutSystem.
    InitTimeoutSystem(error);  // the opening goes on whatever it says
    // m_dcbOrig is the copy that ClosePort writes back. m_dcbSet, read next, is the working copy
    // changed below.
    if (!m_hComPort->GetSettings(m_dcbOrig)) {
        MessageS(kStrDcbBackupNotRead, kStrVsComAmErrorCaption, static_cast<int>(ERROR_DCB),
                 "m_dcbOrig");
        return 0;
    }
    if (!m_hComPort->GetSettings(m_dcbSet)) {
        MessageS(kStrDcbSetNotRead, kStrVsComAmErrorCaption, static_cast<int>(ERROR_DCB),
                 "m_dcbSet");
        return 0;
    }
    // A nonzero flowControl gives CTS flow; zero gives XON/XOFF. DSR output flow is on in both
    // cases.
    const bool hardware = flowControl != 0;
    m_dcbSet.ctsOutputFlow = hardware;
    m_dcbSet.dsrOutputFlow = true;
    m_dcbSet.xonXoffOutput = !hardware;
    // Whatever rate the port had, it starts at 9600, 8 data bits, no parity and one stop bit.
    // m_ucBaudRate is kept in step with it.
    m_dcbSet.baudRate = 9600;
    m_ucBaudRate = 9600;
    m_dcbSet.dataBits = 8;
    m_dcbSet.parity = tm_platform::SerialParity::None;
    m_dcbSet.stopBits = tm_platform::SerialStopBits::One;
    if (!m_hComPort->SetSettings(m_dcbSet)) {
        *error = ERROR_DCB;
        // As when opening fails: the line after the box's text says why, in the port's words
        // (a serial server that does not answer or refuses to set its port).
        std::string text = FormatTableText(ResourceText(kStrDcbNotSet),
                                           static_cast<int>(ERROR_DCB), "m_dcbSet");
        if (!m_hComPort->LastErrorText().empty()) text += "\n" + m_hComPort->LastErrorText();
        Show(text, kStrVsComAmErrorCaption, tm_platform::PromptIcon::Error);
        return 0;
    }
    // At 9600 baud the quotient is 2, so the read constant is 2*5+200 = 210 and the write constant
    // is 2*50+200 = 300. The write idle gap is then 300+50 = 350, and the read idle gap is 1000+21
    // = 1021 ms.
    if (!SetTimeoutSystem(m_dcbSet.baudRate, error)) {
        *error = ERROR_OPEN_TIMEOUTS;
        MessageS(kStrPortTimeoutsNotSet, kStrVsComAmErrorCaption,
                 static_cast<int>(ERROR_OPEN_TIMEOUTS), m_strSerName);
        return 0;
    }
    if (!m_hComPort->GetProperties(m_cmmpOrig)) {
        *error = ERROR_COMMPROP;
        MessageS(kStrCommPropNotRead, kStrVsComAmErrorCaption, static_cast<int>(ERROR_COMMPROP),
                 "m_cmmpOrig");
        return 0;
    }
    return 1;
}

int VsComAm::InitTimeoutSystem(unsigned long* error) {
    // m_toutOrig is kept for ClosePort. m_toutSet starts as a copy of it and is written back
    // unchanged.
    if (!m_hComPort || !m_hComPort->GetTimeouts(m_toutOrig)) {
        *error = ERROR_TIMEOUTS_NOT_READ;
        MessageS(kStrTimeoutsNotRead, kStrVsComAmErrorCaption,
                 static_cast<int>(ERROR_TIMEOUTS_NOT_READ), "m_toutOrig");
        return 0;
    }
    m_toutSet = m_toutOrig;
    m_CalcTimeout = kDefaultTimeout;
    if (!m_hComPort->SetTimeouts(m_toutSet)) {
        *error = ERROR_TIMEOUTS_NOT_SET;
        MessageS(kStrTimeoutsNotSet, kStrVsComAmErrorCaption,
                 static_cast<int>(ERROR_TIMEOUTS_NOT_SET), "m_toutSet");
        return 0;
    }
    return 1;
}

int VsComAm::DeInitializePort() {
    // Only a port marked open gets its settings restored. The reset and clear still run either
    // way, so the name is empty afterwards and the result is always 1.
    if (m_iPortOpen == 1) ClosePort();
    m_hComPort.reset();
    m_strSerName.clear();
    m_iPortOpen = 0;
    return 1;
}

void VsComAm::ClosePort() {
    if (!m_hComPort) return;
    // A device that went away cannot take its old settings back; that was said when it went,
    // so it goes to the log only and the port is released all the same.
    auto failed = [this](int textId) {
        const int code = m_hComPort->LastError();
        if (tm_platform::IsDisconnectError(code)) {
            std::string line(1, '\n');
            line += FormatTableText(ResourceText(textId), code);
            LogToFile(line);
        } else {
            MessageS(textId, kStrVsComAmErrorCaption, code);
        }
    };
    if (!m_hComPort->SetSettings(m_dcbOrig)) failed(kStrDcbNotRestored);
    if (!m_hComPort->SetTimeouts(m_toutOrig)) failed(kStrTimeoutsNotRestored);
    if (!m_hComPort->Close()) failed(kStrHandleNotClosed);
    m_hComPort.reset();
    m_iPortOpen = 0;
}

int VsComAm::PortError() const {
    // With no device there is no port error to give, so EBADF stands in as an errno-style code.
    return m_hComPort ? m_hComPort->LastError() : EBADF;
}

// ---- Time-outs.

int VsComAm::GetCurrentTimeoutSystem(_CalcTimeout* timeout) const {
    *timeout = m_CalcTimeout;
    return 1;
}

int VsComAm::SetNewTimeoutSystem(_CalcTimeout timeout) {
    // The rule is stored before any check, so it is kept even when the port is closed. The next
    // opening still replaces it with kDefaultTimeout.
    m_CalcTimeout = timeout;
    tm_platform::SerialTimeouts current;
    if (!m_hComPort || !m_hComPort->GetTimeouts(current)) {
        MessageS(kStrTimeoutsNotRead, kStrVsComAmErrorCaption,
                 static_cast<int>(ERROR_TIMEOUTS_NOT_READ), "m_toutOrig");
        return 0;
    }
    tm_platform::SerialSettings state;
    // The baud rate comes from the device's current settings, not from m_ucBaudRate.
    if (!m_hComPort->GetSettings(state)) {
        MessageS(kStrDcbBackupNotRead, kStrVsComAmErrorCaption, static_cast<int>(ERROR_DCB),
                 "m_dcbOrig");
        return 0;
    }
    unsigned long error = 0;
    return SetTimeoutSystem(state.baudRate, &error);
}

int VsComAm::SetTimeoutSystem(unsigned long baudRate, unsigned long* error) {
    tm_platform::SerialTimeouts timeouts;
    if (!m_hComPort || !m_hComPort->GetTimeouts(timeouts)) {
        *error = ERROR_TIMEOUTS_NOT_READ;
        MessageS(kStrTimeoutsNotRead, kStrVsComAmErrorCaption,
                 static_cast<int>(ERROR_TIMEOUTS_NOT_READ), "m_toutOrig");
        return 0;
    }
    // The quotient is 20000 / baud, truncated: 1 at 19200, so the read constant is 205 and the
    // write constant 250. At 1200 it is 16, giving 280 and 1000. A rate of 0 gives 0, which leaves
    // just the rule's constants.
    const std::uint32_t q =
        baudRate == 0 ? 0 : static_cast<std::uint32_t>(kRuleDividend / baudRate);
    timeouts.readTotalMultiplier = m_CalcTimeout.ReadMultiplier;
    timeouts.readTotalConstant = q * m_CalcTimeout.ReadMultiplier + m_CalcTimeout.ReadConstant;
    timeouts.writeTotalMultiplier = m_CalcTimeout.WriteMultiplier;
    timeouts.writeTotalConstant = q * m_CalcTimeout.WriteMultiplier + m_CalcTimeout.WriteConstant;
    // A frame goes out in one call, so a stalled line is noticed when nothing has left for
    // as long as one byte was allowed: the stall clock then takes over as it did per byte.
    timeouts.writeIdleGap = timeouts.writeTotalConstant + timeouts.writeTotalMultiplier;
    // An override set through SetIdleGapOverride wins over the gap computed from the rate.
    timeouts.readIdleGap = IdleGapNow(baudRate);
    // The device's other time-out fields stay as they were read; only the fields computed here
    // change.
    m_toutSet = timeouts;
    if (!m_hComPort->SetTimeouts(m_toutSet)) {
        *error = ERROR_TIMEOUTS_NOT_SET;
        MessageS(kStrTimeoutsNotSet, kStrVsComAmErrorCaption,
                 static_cast<int>(ERROR_TIMEOUTS_NOT_SET), "m_toutSet");
        return 0;
    }
    return 1;
}

std::uint32_t VsComAm::IdleGapFor(unsigned long baudRate) {
    // Ten bits a character, rounded up to whole milliseconds.
    const unsigned long rate = baudRate == 0 ? 1 : baudRate;
    return kIdleGapBaseMs +
           static_cast<std::uint32_t>((kIdleGapCharacters * 10UL * 1000UL + rate - 1) / rate);
}

std::uint32_t VsComAm::IdleGapNow(unsigned long baudRate) const {
    return m_uiIdleGapOverride != 0 ? m_uiIdleGapOverride : IdleGapFor(baudRate);
}

int VsComAm::SetIdleGapOverride(std::uint32_t milliseconds) {
    m_uiIdleGapOverride = milliseconds;
    // With no port the value is only stored, and 1 is returned.
    if (!m_hComPort) return 1;  // taken up when the time-outs are next set
    tm_platform::SerialSettings state;
    if (!m_hComPort->GetSettings(state)) return 0;
    // Only the read idle gap changes; the rest of m_toutSet is written back as it was last set.
    m_toutSet.readIdleGap = IdleGapNow(state.baudRate);
    return m_hComPort->SetTimeouts(m_toutSet) ? 1 : 0;
}

// ---- Stop requests and the system's own errors.

void VsComAm::SetCancel(tm_platform::StopCheck stop) {
    // The check is kept even without a port and is passed to the next device at opening.
    m_stop = std::move(stop);
    if (m_hComPort) m_hComPort->SetCancel(m_stop);
}

int VsComAm::PauseUnlessStopped(std::chrono::milliseconds duration) {
    // SleepUnless gives true when the whole pause ran out, and false when the stop check ended it
    // early.
    return tm_platform::CurrentClock().SleepUnless(duration, m_stop) ? 1 : 0;
}

void VsComAm::ClearSystemError() {
    m_iLastSystemError = 0;
    m_strLastSystemErrorText.clear();
}

void VsComAm::KeepSystemError(int code, std::string text) {
    m_iLastSystemError = code;
    m_strLastSystemErrorText = std::move(text);
}

void VsComAm::KeepPortError() {
    if (!m_hComPort) {
        // With no device, the error still names the port and uses EBADF.
        KeepSystemError(EBADF, m_strSerName + " is not open.");
        return;
    }
    KeepSystemError(m_hComPort->LastError(), m_hComPort->LastErrorText());
}

// ---- Settings.

int VsComAm::SetBaudRate(unsigned long baudRate) {
    // m_dcbSet and m_ucBaudRate take the new rate before it is applied, so they hold it even when
    // applying fails. The time-outs are not recomputed here, and the config text is not rebuilt.
    m_dcbSet.baudRate = static_cast<std::uint32_t>(baudRate);
    m_ucBaudRate = baudRate;
    if (!m_hComPort || !m_hComPort->SetSettings(m_dcbSet)) {
        LogToFile(static_cast<unsigned int>(kStrBaudRateNotSet));
        return 0;
    }
    return 1;
}

void VsComAm::Set_m_StringComConfig() {
    // Any parity other than even or odd shows as 'n'.
    char parity = 'n';
    switch (m_dcbSet.parity) {
        case tm_platform::SerialParity::Even:
            parity = 'e';
            break;
        case tm_platform::SerialParity::Odd:
            parity = 'o';
            break;
        default:
            break;
    }
    // 'S' only for XON/XOFF with DSR flow and without CTS flow; every other mix shows 'H'. The
    // stop-bits field is always written as 1.
    const bool software =
        !m_dcbSet.ctsOutputFlow && m_dcbSet.dsrOutputFlow && m_dcbSet.xonXoffOutput;
    m_strSerConfig = FormatTableText(std::string("%s, %d, %c, %d, 1, %c"), m_strSerName.c_str(),
                                     static_cast<int>(m_dcbSet.baudRate), parity,
                                     static_cast<int>(m_dcbSet.dataBits), software ? 'S' : 'H');
}

int VsComAm::SetComPort(unsigned char configuration) {
    std::uint32_t baud = 0;
    // The low four bits choose the rate, bit 4 chooses 7 data bits, bits 5 and 6 the parity and
    // bit 7 hardware flow. For example, 0x84 gives 9600 baud, 8 bits, no parity and CTS flow.
    switch (configuration & 0x0F) {
        case 1:
            baud = 1200;
            break;
        case 2:
            baud = 2400;
            break;
        case 3:
            baud = 4800;
            break;
        case 4:
            baud = 9600;
            break;
        case 5:
            baud = 19200;
            break;
        case 6:
            baud = 38400;
            break;
        default:
            // For an unknown rate code, 9600 is put in m_dcbSet but not sent to the device, and
            // m_ucBaudRate stays unchanged.
            m_dcbSet.baudRate = 9600;
            LogToFile("\nSetComPort() DEFAULT CASE -> Baud rate = %d", 9600);
            return 0;
    }
    m_dcbSet.baudRate = baud;
    LogToFile("\nSetComPort() -> Baud rate = %d", static_cast<int>(baud));
    m_ucBaudRate = baud;
    m_dcbSet.dataBits = (configuration & 0x10) ? 7 : 8;
    LogToFile("\nSetComPort() -> numero byte = %d", static_cast<int>(m_dcbSet.dataBits));
    switch ((configuration >> 5) & 0x03) {
        case 0:
            m_dcbSet.parity = tm_platform::SerialParity::None;
            LogToFile("\nSetComPort() -> NOPARITY");
            break;
        case 1:
            m_dcbSet.parity = tm_platform::SerialParity::Even;
            LogToFile("\nSetComPort() -> EVENPARITY");
            break;
        case 2:
            m_dcbSet.parity = tm_platform::SerialParity::Odd;
            LogToFile("\nSetComPort() -> ODDPARITY");
            break;
        // A parity value of 3 returns 0 after the rate and data bits have already changed in
        // m_dcbSet and m_ucBaudRate, without anything being sent to the device.
        default:
            m_dcbSet.parity = tm_platform::SerialParity::None;
            LogToFile("\nSetComPort() CASE DEFAULT -> NOPARITY");
            return 0;
    }
    if (configuration & 0x80) {
        m_dcbSet.ctsOutputFlow = true;
        m_dcbSet.dsrOutputFlow = true;
        m_dcbSet.xonXoffOutput = false;
        LogToFile("\nSetComPort() flus control: Hardware");
    } else {
        m_dcbSet.ctsOutputFlow = false;
        m_dcbSet.dsrOutputFlow = true;
        m_dcbSet.xonXoffOutput = true;
        LogToFile("\nSetComPort() flus control: Xon/Xoff");
    }
    // All changes reach the device only here. On failure m_dcbSet keeps them, and the config text
    // is not rebuilt.
    if (!m_hComPort || !m_hComPort->SetSettings(m_dcbSet)) {
        MessageS(kStrDeviceStateNotSet, kStrVsComAmErrorCaption, PortError());
        return 0;
    }
    Set_m_StringComConfig();
    return 1;
}

// ---- The log.

std::string VsComAm::TimeText() const {
    const std::tm local = tm_platform::CurrentClock().LocalTime();
    char text[16] = {};
    // "HH:MM:SS" plus the terminator fits in the 16 bytes.
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

void VsComAm::WriteLogLine(const std::string& text) {
    // Before CreateLogFile succeeds, lines are dropped.
    if (!m_iLogCreated) return;
    const std::tm local = tm_platform::CurrentClock().LocalTime();
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, CLogFile::kTimeStampFormat, &local);
    // Each line starts with the log module's time stamp and is closed by its own newline.
    const std::string line = stamp + text + "\n";
    // Bytes as they are, on every system (no CR added before each LF), in one append write.
    // A line of a log that went away is lost.
    tm_platform::AppendToFile(std::filesystem::path(m_strLogFileName), line);
}

int VsComAm::LogToFile(const char* text) {
    // A null text still writes a line, just the stamp.
    WriteLogLine(text ? std::string(text) : std::string());
    return 1;
}

int VsComAm::LogToFile(unsigned int textId) {
    // The id is looked up the same way as for message boxes: the program's table first, then the
    // library's.
    WriteLogLine(ResourceText(static_cast<int>(textId)));
    return 1;
}

int VsComAm::LogToFile(const std::string& format, int number) {
    WriteLogLine(FormatTableText(format, number));
    return 1;
}

int VsComAm::LogToFile(const std::string& format, const char* text) {
    // A null text is filled in as an empty string.
    WriteLogLine(FormatTableText(format, text ? text : ""));
    return 1;
}

// ---- Message boxes.

std::string VsComAm::ResourceText(int id) const {
    const unsigned key = static_cast<unsigned>(id);
    // The program's table is searched first, so it can replace any library text that uses the same
    // id.
    if (m_pProgramStrings && m_pProgramStrings->Has(key)) return m_pProgramStrings->Get(key);
    return SComAmString(key);
}

void VsComAm::Show(const std::string& text, int titleId, tm_platform::PromptIcon icon) {
    // Every box has only an OK button and is owned by m_hWndParent.
    tm_platform::ShowMessage(text, ResourceText(titleId), icon, tm_platform::PromptButtons::Ok,
                             m_hWndParent);
}

void VsComAm::MessageS(int textId, int titleId) {
    // The MessageS forms show an error icon; MessageA shows a warning icon.
    Show(ResourceText(textId), titleId, tm_platform::PromptIcon::Error);
}

void VsComAm::MessageS(int textId, int titleId, int number) {
    // The numbers and text fill the format's placeholders in the order they are given.
    Show(FormatTableText(ResourceText(textId), number), titleId, tm_platform::PromptIcon::Error);
}

void VsComAm::MessageS(int textId, int titleId, int first, int second) {
    Show(FormatTableText(ResourceText(textId), first, second), titleId,
         tm_platform::PromptIcon::Error);
}

void VsComAm::MessageS(int textId, int titleId, int number, const std::string& text) {
    Show(FormatTableText(ResourceText(textId), number, text.c_str()), titleId,
         tm_platform::PromptIcon::Error);
}

void VsComAm::MessageA(int textId, int titleId) {
    Show(ResourceText(textId), titleId, tm_platform::PromptIcon::Warning);
}
