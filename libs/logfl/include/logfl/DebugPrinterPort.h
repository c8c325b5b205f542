#pragma once
// CDebugPrinterPort: the serial port of the log's debug printer. Opens a port with the
// settings named in the log's configuration (BAUD9600, PAR_NONE, LENGTH_8, STOPBIT_1, ...),
// writes raw bytes to it and puts the port back as it was found when closed.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Prompt.h"
#include "platform/SerialDevice.h"

class CDebugPrinterPort {
  public:
    // The value of a setting name outside its table.
    static constexpr long kUnknownSetting = -1;

    CDebugPrinterPort();
    // Restores and closes the port when it is open.
    virtual ~CDebugPrinterPort();
    CDebugPrinterPort(const CDebugPrinterPort&) = delete;
    CDebugPrinterPort& operator=(const CDebugPrinterPort&) = delete;

    // Setting names, compared without regard to case; kUnknownSetting outside the tables.
    static long BaudRateOf(const std::string& name);
    static long ParityOf(const std::string& name);
    static long DataBitsOf(const std::string& name);
    static long StopBitsOf(const std::string& name);

    void Set_m_hOwner(tm_platform::PromptOwner owner) { m_hOwner = owner; }
    // Opens portName and applies the named settings with RTS raised while sending. On failure
    // the step's message has been shown, systemError holds its code, the port is released and
    // 0 is returned.
    int InitPort(const std::string& portName, const std::string& baudName,
                 const std::string& parityName, const std::string& dataBitsName,
                 const std::string& stopBitsName, int* systemError);
    // Puts back the saved state and time-outs and closes; each failure is shown, the next step
    // still runs. 1.
    int DeInitPort();
    // One write of the bytes; what it gives is not examined.
    int Write(const unsigned char* data, std::size_t length);

    int Get_m_iOpen() const { return m_iOpen; }
    const std::string& Get_m_strPortName() const { return m_strPortName; }
    const tm_platform::SerialSettings& Get_m_dcbSet() const { return m_dcbSet; }

  private:
    int Fail(unsigned textId, int code, const std::string& detail = std::string());
    void Show(const std::string& text) const;

    std::unique_ptr<tm_platform::SerialDevice> m_hPort;
    std::string m_strPortName;
    int m_iOpen = 0;
    tm_platform::SerialSettings m_dcbOrig;
    tm_platform::SerialSettings m_dcbSet;
    tm_platform::SerialTimeouts m_toutOrig;
    tm_platform::SerialTimeouts m_toutSet;
    tm_platform::PromptOwner m_hOwner = nullptr;
};
