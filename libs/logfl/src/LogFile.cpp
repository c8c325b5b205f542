/*
 * Writes time-stamped lines to the log file and, while the debug printer is on, sends each line to
 * its serial port as well. It also shows the library's error boxes. Every flag and the file name
 * are guarded by m_lock. WriteLine checks both flags under that lock, so lines from several
 * threads do not mix. The log stays off until CreateLogFile succeeds, and the printer until
 * InitDebugPrinter does. Formats handed in by callers go through FormatChecked. The id forms of
 * MessageS look their texts up in the program's table first, then in the library's.
 */
#include "logfl/LogFile.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "FormatCheck.h"
#include "logfl/LogFlStrings.h"
#include "platform/Clock.h"
#include "platform/Paths.h"

using vllogfl::detail::FormatArg;
using vllogfl::detail::FormatChecked;

namespace {

// The stamp uses the platform clock's local time. strftime returns 0 when the text does not fit,
// which would leave an empty stamp; 32 bytes hold the 16 characters.
std::string TimeStamp() {
    const std::tm local = tm_platform::CurrentClock().LocalTime();
    char stamp[32];
    const std::size_t length =
        std::strftime(stamp, sizeof stamp, CLogFile::kTimeStampFormat, &local);
    return std::string(stamp, length);
}

std::filesystem::path FilePath(const std::string& name) {
    return std::filesystem::path(name);
}

}  // namespace

// Only names are stored here: the log stays off and the port closed until CreateLogFile and
// InitDebugPrinter are called.
CLogFile::CLogFile(std::string logFileName, std::string portName, std::string portAddress,
                   std::string portInterrupt, std::string baudName, std::string parityName,
                   std::string dataBitsName, std::string stopBitsName)
    : m_strLogFileName(std::move(logFileName)),
      m_strPortName(std::move(portName)),
      m_strPortAddress(std::move(portAddress)),
      m_strPortInterrupt(std::move(portInterrupt)),
      m_strBaudName(std::move(baudName)),
      m_strParityName(std::move(parityName)),
      m_strDataBitsName(std::move(dataBitsName)),
      m_strStopBitsName(std::move(stopBitsName)) {}

CLogFile::~CLogFile() = default;

// The log is switched off before the open is tried, so a failed call leaves it off even if it was
// on before. Opening with "w" empties an existing file. The log is switched on only if the file
// also closes without error.
int CLogFile::CreateLogFile(tm_platform::PromptOwner owner, const std::string& fileName) {
    {
        std::lock_guard lock(m_lock);
        m_hOwner = owner;
        m_strLogFileName = fileName;
        m_iLogOn = 0;
        std::FILE* file = tm_platform::OpenFile(FilePath(fileName), "w");
        if (file != nullptr) {
            const bool closed = std::fclose(file) == 0;
            m_iLogOn = closed ? 1 : 0;
        }
    }
    // The box is shown after the lock is released, because ShowError takes the lock again through
    // Get_m_hOwner, and std::mutex is not recursive.
    if (Get_m_iLogOn() == 0) {
        ShowError(vllogfl::LogFlString(vllogfl::kStrNoLogFileCreated),
                  vllogfl::LogFlString(vllogfl::kStrErrorCaption));
        return 0;
    }
    // The first line goes through WriteLine like any other, so a printer that is already on prints
    // it too.
    WriteLine(kCreatedLine);
    return 1;
}

int CLogFile::LogToFile(const char* text) {
    // A null pointer logs a line that holds only the stamp.
    WriteLine(text != nullptr ? std::string(text) : std::string());
    return 1;
}

int CLogFile::LogToFile(const std::string& text) {
    WriteLine(text);
    return 1;
}

int CLogFile::LogToFile(const std::string& format, int number) {
    // For example, ("count %d", 3) logs "count 3", while ("%s", 3) logs "%s" as it stands.
    WriteLine(FormatChecked(format, {FormatArg::Int}, number));
    return 1;
}

int CLogFile::LogToFile(const std::string& format, const std::string& text, int number) {
    WriteLine(FormatChecked(format, {FormatArg::Text, FormatArg::Int}, text.c_str(), number));
    return 1;
}

int CLogFile::LogToFile(const std::string& format, const std::string& text) {
    WriteLine(FormatChecked(format, {FormatArg::Text}, text.c_str()));
    return 1;
}

void CLogFile::WriteLine(const std::string& message) {
    std::lock_guard lock(m_lock);
    // With both the log and the printer off, the line is not even built.
    if (m_iLogOn != 1 && m_iDebugPrinterOn != 1) return;
    const std::string line = TimeStamp() + message + "\n";
    // The printer gets the same characters with the bare line feed; a failed write is ignored.
    if (m_iDebugPrinterOn == 1)
        m_DebugPrinterPort.Write(reinterpret_cast<const unsigned char*>(line.data()), line.size());
    if (m_iLogOn != 1) return;
    // One open, one write and one close per line, so the line is on disk when the call
    // returns. A line that cannot be appended is dropped without a message.
    // The whole line goes out in one append write, so lines of other writers of the same
    // file cannot split it.
    tm_platform::AppendToFile(FilePath(m_strLogFileName), line);
}

// On failure the port has already shown the box for its failed step, and this adds a second box
// with the system code.
int CLogFile::InitDebugPrinter() {
    if (Get_m_iDebugPrinterOn() == 1) return 1;
    // The port is opened outside the lock: its boxes must not hold up other threads' lines.
    m_DebugPrinterPort.Set_m_hOwner(Get_m_hOwner());
    int error = 0;
    if (!m_DebugPrinterPort.InitPort(m_strPortName, m_strBaudName, m_strParityName,
                                     m_strDataBitsName, m_strStopBitsName, &error)) {
        MessageS(vllogfl::kStrComNotInitialized, vllogfl::kStrLogFlErrorCaption, error);
        return Get_m_iDebugPrinterOn();
    }
    // The flag is set under the lock only after the port is fully open, so WriteLine never writes
    // to a port that is half set up.
    std::lock_guard lock(m_lock);
    m_iDebugPrinterOn = 1;
    return 1;
}

int CLogFile::DeInitDebugPrinter() {
    {
        std::lock_guard lock(m_lock);
        if (m_iDebugPrinterOn != 1) return 1;
        // The flag is cleared under the lock, and the port is then closed outside it, so other
        // threads' lines are not held up by a restore box.
        m_iDebugPrinterOn = 0;  // no line reaches the port from here on
    }
    m_DebugPrinterPort.DeInitPort();
    return 1;
}

int CLogFile::LogBufferToDebugPrinter(const unsigned char* buffer, int length) {
    std::lock_guard lock(m_lock);
    // The same lock as WriteLine keeps these bytes from landing in the middle of a printed line.
    if (m_iDebugPrinterOn == 1 && buffer != nullptr && length > 0)
        m_DebugPrinterPort.Write(buffer, static_cast<std::size_t>(length));
    return 1;
}

int CLogFile::Get_m_iDebugPrinterOn() const {
    std::lock_guard lock(m_lock);
    return m_iDebugPrinterOn;
}

void CLogFile::MessageS(int textId, int titleId, int number) {
    // The table text acts as the format and is checked against the single int before it is
    // expanded.
    ShowError(FormatChecked(ResourceText(textId), {FormatArg::Int}, number), ResourceText(titleId));
}

void CLogFile::MessageS(int textId, int titleId, const char* argument) {
    ShowError(FormatChecked(ResourceText(textId), {FormatArg::Text}, argument ? argument : ""),
              ResourceText(titleId));
}

void CLogFile::MessageS(const std::string& format, const std::string& title, const char* argument) {
    ShowError(FormatChecked(format, {FormatArg::Text}, argument ? argument : ""), title);
}

void CLogFile::MessageS(const std::string& format, const std::string& title, int number) {
    ShowError(FormatChecked(format, {FormatArg::Int}, number), title);
}

void CLogFile::MessageS(const std::string& text, const std::string& title) {
    ShowError(text, title);
}

int CLogFile::Get_m_iLogOn() const {
    std::lock_guard lock(m_lock);
    return m_iLogOn;
}

std::string CLogFile::Get_m_strLogFileName() const {
    std::lock_guard lock(m_lock);
    return m_strLogFileName;
}

tm_platform::PromptOwner CLogFile::Get_m_hOwner() const {
    std::lock_guard lock(m_lock);
    return m_hOwner;
}

// A negative id gives an empty text. The program's table is searched first, so an entry there with
// a library id, such as 62112, replaces the library's text in MessageS.
std::string CLogFile::ResourceText(int id) const {
    if (id < 0) return std::string();
    const auto key = static_cast<unsigned>(id);
    if (m_pProgramStrings != nullptr && m_pProgramStrings->Has(key)) {
        return m_pProgramStrings->Get(key);
    }
    return vllogfl::LogFlString(key);
}

void CLogFile::ShowError(const std::string& text, const std::string& title) const {
    // The owner window is read under the lock, at the time the box is shown.
    tm_platform::ShowMessage(text, title, tm_platform::PromptIcon::Error,
                             tm_platform::PromptButtons::Ok, Get_m_hOwner());
}
