#pragma once
// CLogFile: the program's time-stamped log file, safe to share between threads, and the
// message boxes of the layers that log through it.

#include <mutex>
#include <string>

#include "logfl/DebugPrinterPort.h"
#include "platform/Prompt.h"
#include "platform/StringTable.h"

class CLogFile {
  public:
    // The time stamp that starts every line (16 characters).
    static constexpr const char* kTimeStampFormat = " -> %H:%M:%S <- ";
    static constexpr const char* kCreatedLine =
        "=====================Log file succesfully created=====================";

    // The log file name and the debug printer's port settings, kept as given.
    explicit CLogFile(std::string logFileName = std::string(), std::string portName = "COM1",
                      std::string portAddress = "03F8", std::string portInterrupt = "IRQ4",
                      std::string baudName = "BAUD9600", std::string parityName = "PAR_NONE",
                      std::string dataBitsName = "LENGTH_8",
                      std::string stopBitsName = "STOPBIT_1");
    virtual ~CLogFile();
    CLogFile(const CLogFile&) = delete;
    CLogFile& operator=(const CLogFile&) = delete;

    // Creates (or empties) fileName and switches the log on; 0 after "NO log file created.".
    int CreateLogFile(tm_platform::PromptOwner owner, const std::string& fileName);

    // One line each: time stamp, message, line feed; appended and closed before returning.
    // The text forms write the text as it stands; it is never used as a format.
    int LogToFile(const char* text);
    int LogToFile(const std::string& text);
    // The format forms expand into a 250-character buffer (longer results are cut). A format
    // whose conversions do not fit its arguments is logged as it stands.
    int LogToFile(const std::string& format, int number);
    int LogToFile(const std::string& format, const std::string& text, int number);
    int LogToFile(const std::string& format, const std::string& text);

    // The debug printer: a serial printer on the port named at construction that prints every
    // line as it is logged. InitDebugPrinter gives 1, or the unchanged flag after 62101.
    int InitDebugPrinter();
    int DeInitDebugPrinter();
    // Raw bytes to the debug printer while it is on; 1.
    int LogBufferToDebugPrinter(const unsigned char* buffer, int length);
    int Get_m_iDebugPrinterOn() const;

    // Error boxes owned by the log's owner window, with a single OK button. The id forms take
    // their texts from the program's string table (when one was given), then from this
    // library's table.
    void MessageS(int textId, int titleId, int number);
    void MessageS(int textId, int titleId, const char* argument);
    void MessageS(const std::string& format, const std::string& title, const char* argument);
    void MessageS(const std::string& format, const std::string& title, int number);
    void MessageS(const std::string& text, const std::string& title);

    // The string table searched first by the id forms of MessageS (not owned; null for none).
    void SetProgramStrings(const tm_platform::StringTable* table) { m_pProgramStrings = table; }

    int Get_m_iLogOn() const;
    std::string Get_m_strLogFileName() const;
    tm_platform::PromptOwner Get_m_hOwner() const;
    const std::string& Get_m_strPortName() const { return m_strPortName; }
    const std::string& Get_m_strPortAddress() const { return m_strPortAddress; }
    const std::string& Get_m_strPortInterrupt() const { return m_strPortInterrupt; }
    const std::string& Get_m_strBaudName() const { return m_strBaudName; }
    const std::string& Get_m_strParityName() const { return m_strParityName; }
    const std::string& Get_m_strDataBitsName() const { return m_strDataBitsName; }
    const std::string& Get_m_strStopBitsName() const { return m_strStopBitsName; }

  private:
    // Stamps message and appends it as one line while the log is on.
    void WriteLine(const std::string& message);
    std::string ResourceText(int id) const;
    void ShowError(const std::string& text, const std::string& title) const;

    // Guards the fields below and keeps each line's open-append-close in one piece.
    mutable std::mutex m_lock;
    int m_iLogOn = 0;
    int m_iDebugPrinterOn = 0;
    CDebugPrinterPort m_DebugPrinterPort;  // written only while m_iDebugPrinterOn is 1
    std::string m_strLogFileName;
    tm_platform::PromptOwner m_hOwner = nullptr;

    const std::string m_strPortName;
    const std::string m_strPortAddress;    // kept, not used
    const std::string m_strPortInterrupt;  // kept, not used
    const std::string m_strBaudName;
    const std::string m_strParityName;
    const std::string m_strDataBitsName;
    const std::string m_strStopBitsName;

    const tm_platform::StringTable* m_pProgramStrings = nullptr;
};
