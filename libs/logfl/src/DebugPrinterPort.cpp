/*
 * Drives the debug printer's serial port. InitPort opens the port and saves its original settings
 * and time-outs. It then applies the settings that the four name tables give, and raises RTS while
 * sending. Write sends bytes to the open port. DeInitPort, which the destructor also calls while
 * the port is open, puts the saved state back and closes the port. Each failure shows a box with
 * the library's texts through Show, owned by the window set with Set_m_hOwner beforehand.
 */
#include "logfl/DebugPrinterPort.h"

#include <strings.h>

#include <cerrno>

#include "logfl/LogFlStrings.h"
#include "platform/StringTable.h"

using namespace vllogfl;

namespace {

struct NamedValue {
    const char* name;
    long value;
};

constexpr NamedValue kBaudRates[] = {
    {"BAUD110", 110},       {"BAUD300", 300},       {"BAUD600", 600},     {"BAUD1200", 1200},
    {"BAUD2400", 2400},     {"BAUD4800", 4800},     {"BAUD9600", 9600},   {"BAUD14400", 14400},
    {"BAUD19200", 19200},   {"BAUD38400", 38400},   {"BAUD57600", 57600}, {"BAUD115200", 115200},
    {"BAUD128000", 128000}, {"BAUD256000", 256000},
};
constexpr NamedValue kParities[] = {
    {"PAR_NONE", 0}, {"PAR_ODD", 1}, {"PAR_EVEN", 2}, {"PAR_MARK", 3}, {"PAR_SPACE", 4},
};
constexpr NamedValue kDataBits[] = {
    {"LENGTH_5", 5},
    {"LENGTH_6", 6},
    {"LENGTH_7", 7},
    {"LENGTH_8", 8},
};
// These values are codes, not counts: STOPBIT_ONE5 is 1 and STOPBIT_2 is 2.
constexpr NamedValue kStopBits[] = {
    {"STOPBIT_1", 0},
    {"STOPBIT_ONE5", 1},
    {"STOPBIT_2", 2},
};

// Linear search without regard to case, where the first match wins. For example, "baud9600" gives
// 9600 and "BAUD9601" gives kUnknownSetting.
template <std::size_t N>
long Lookup(const NamedValue (&table)[N], const std::string& name) {
    for (const NamedValue& entry : table)
        if (strcasecmp(entry.name, name.c_str()) == 0) return entry.value;
    return CDebugPrinterPort::kUnknownSetting;
}

}  // namespace

CDebugPrinterPort::CDebugPrinterPort() = default;

CDebugPrinterPort::~CDebugPrinterPort() {
    if (m_iOpen == 1) DeInitPort();
}

long CDebugPrinterPort::BaudRateOf(const std::string& name) {
    return Lookup(kBaudRates, name);
}
long CDebugPrinterPort::ParityOf(const std::string& name) {
    return Lookup(kParities, name);
}
long CDebugPrinterPort::DataBitsOf(const std::string& name) {
    return Lookup(kDataBits, name);
}
long CDebugPrinterPort::StopBitsOf(const std::string& name) {
    return Lookup(kStopBits, name);
}

int CDebugPrinterPort::InitPort(const std::string& portName, const std::string& baudName,
                                const std::string& parityName, const std::string& dataBitsName,
                                const std::string& stopBitsName, int* systemError) {
    int ignored = 0;
    // Writes meant for the caller's error go to a local when systemError is null.
    int& error = systemError ? *systemError : ignored;
    // Calling InitPort again first restores and closes the port that is already open.
    if (m_iOpen == 1) DeInitPort();
    // The error code is read from the port before Fail closes and releases it.
    auto failStep = [&](unsigned textId) {
        error = m_hPort->LastError();
        return Fail(textId, error);
    };
    tm_platform::SerialError reason;
    m_hPort = tm_platform::OpenSerialDevice(portName, &reason);
    if (!m_hPort) {
        error = reason.code;
        return Fail(kStrPortNotOpened, reason.code, reason.text);
    }
    // m_dcbOrig is read on its own and never changed, so DeInitPort can restore it; m_dcbSet is a
    // second copy that gets the changes.
    if (!m_hPort->GetSettings(m_dcbOrig)) return failStep(kStrRestoreStateNotRead);
    if (!m_hPort->GetSettings(m_dcbSet)) return failStep(kStrWorkStateNotRead);
    if (!m_hPort->GetTimeouts(m_toutOrig) || !m_hPort->GetTimeouts(m_toutSet))
        return failStep(kStrTimeoutsNotRead);
    // The printer keeps the time-outs the port had.
    if (!m_hPort->SetTimeouts(m_toutSet)) return failStep(kStrTimeoutsNotSet);
    // A name outside its table stores all bits set, which the port refuses.
    m_dcbSet.baudRate = static_cast<std::uint32_t>(BaudRateOf(baudName));
    m_dcbSet.parity = static_cast<tm_platform::SerialParity>(ParityOf(parityName));
    m_dcbSet.dataBits = static_cast<std::uint8_t>(DataBitsOf(dataBitsName));
    m_dcbSet.stopBits = static_cast<tm_platform::SerialStopBits>(StopBitsOf(stopBitsName));
    m_dcbSet.rtsControl = tm_platform::SerialRtsControl::Toggle;
    if (!m_hPort->SetSettings(m_dcbSet)) return failStep(kStrStateNotSet);
    m_strPortName = portName;
    // A port is marked open only after every step has passed. A failed InitPort leaves m_iOpen at
    // 0, either from construction or from the DeInitPort above.
    m_iOpen = 1;
    error = 0;
    return 1;
}

// Every restore step is tried even when an earlier one fails, and the result is always 1. Once the
// handle is released, a second call only clears the name and the flag.
int CDebugPrinterPort::DeInitPort() {
    if (m_hPort) {
        if (!m_hPort->SetSettings(m_dcbOrig))
            Show(tm_platform::FormatTableText(LogFlString(kStrRestoreStateNotSet),
                                              m_hPort->LastError()));
        if (!m_hPort->SetTimeouts(m_toutOrig))
            Show(tm_platform::FormatTableText(LogFlString(kStrRestoreTimeoutsNotSet),
                                              m_hPort->LastError()));
        if (!m_hPort->Close()) Show(LogFlString(kStrPortNotClosed));
        // The handle is released even when Close failed.
        m_hPort.reset();
    }
    m_strPortName.clear();
    m_iOpen = 0;
    return 1;
}

int CDebugPrinterPort::Write(const unsigned char* data, std::size_t length) {
    // A missing port, null data or zero length are skipped without a message, and the result is
    // still 1.
    if (!m_hPort || data == nullptr || length == 0) return 1;
    std::size_t written = 0;
    m_hPort->Write(data, length, written);
    return 1;
}

// Builds the message from the id's library text and code, shows it, releases any opened port and
// returns 0 for InitPort to pass on.
int CDebugPrinterPort::Fail(unsigned textId, int code, const std::string& detail) {
    std::string text = tm_platform::FormatTableText(LogFlString(textId), code);
    // Where the port could not be opened, the box says why (missing, held by another program).
    if (!detail.empty()) text += "\n" + detail;
    Show(text);
    if (m_hPort) {
        m_hPort->Close();  // nothing was applied yet: the port goes back as it was
        m_hPort.reset();
    }
    return 0;
}

// Every box uses the library's caption, an error icon and a single Ok button.
void CDebugPrinterPort::Show(const std::string& text) const {
    tm_platform::ShowMessage(text, LogFlString(kStrLogFlErrorCaption),
                             tm_platform::PromptIcon::Error, tm_platform::PromptButtons::Ok,
                             m_hOwner);
}
