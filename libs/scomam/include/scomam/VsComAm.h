#pragma once
// VsComAm: one RS-232 port and the printer or register behind it. Opens the port with fixed
// defaults, derives its time-outs from the baud rate, writes each frame under CTS and XOFF
// with a stall clock, reads replies, sends the device configuration file's commands by name,
// detects the device and keeps a log of its own. Every wait goes through the Clock and ends
// on a stop request.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "conv/Conversioni.h"
#include "platform/Prompt.h"
#include "platform/SerialDevice.h"
#include "platform/StringTable.h"

class CLoadCfgPrnFile;

// The four numbers (milliseconds) from which a port's total time-outs are computed.
struct _CalcTimeout {
    std::uint32_t WriteConstant = 0;
    std::uint32_t WriteMultiplier = 0;
    std::uint32_t ReadConstant = 0;
    std::uint32_t ReadMultiplier = 0;

    bool operator==(const _CalcTimeout&) const = default;
};

class VsComAm : public CConversioni {
  public:
    // Codes written to the callers' error word (a failed read gives the system's code).
    static constexpr unsigned long ERROR_COM_DEVICE_ON_CTS = 10;
    static constexpr unsigned long ERROR_MS_CTS_LOW_PRN_BUSY = 13;
    static constexpr unsigned long ERROR_TIMEOUTS_NOT_READ = 29;
    static constexpr unsigned long ERROR_TIMEOUTS_NOT_SET = 31;
    static constexpr unsigned long ERROR_DCB = 32;
    static constexpr unsigned long ERROR_COMMPROP = 35;
    static constexpr unsigned long ERROR_XOFF_RECIVED = 39;
    static constexpr unsigned long ERROR_COMMAND_NOT_WRITTEN = 42;
    static constexpr unsigned long ERROR_OPEN_TIMEOUTS = 43;
    static constexpr unsigned long ERROR_WRITE_FAILED = 995;

    // The time-out rule installed at open.
    static constexpr _CalcTimeout kDefaultTimeout{200, 50, 200, 5};
    // A read also ends when the line has been quiet this long (plus kIdleGapCharacters
    // character times at the line's speed) unless SetIdleGapOverride asks for longer.
    static constexpr std::uint32_t kIdleGapBaseMs = 1000;
    static constexpr std::uint32_t kIdleGapCharacters = 20;
    static constexpr int kDefaultStallSeconds = 4;
    // The log used when InitThisObject is given no name (under the user's data directory).
    static constexpr const char* kDefaultLogFileName = "ComLogFl.log";

    // Sends the message that PubAutodetectBaudRate posts on success.
    using MessagePoster = std::function<void(tm_platform::PromptOwner window, unsigned int message,
                                             std::uintptr_t wParam, std::intptr_t lParam)>;

    VsComAm();
    ~VsComAm() override;
    VsComAm(const VsComAm&) = delete;
    VsComAm& operator=(const VsComAm&) = delete;

    // ---- Opening and closing.
    int InitThisObject(tm_platform::PromptOwner owner, const std::string& portName,
                       unsigned int flowControl, const std::string& logFileName,
                       CLoadCfgPrnFile* cfgFile);
    int DeInitializePort();

    // ---- Time-outs.
    int GetCurrentTimeoutSystem(_CalcTimeout* timeout) const;
    int SetNewTimeoutSystem(_CalcTimeout timeout);
    // The idle gap of reads: milliseconds, or 0 to take it from the baud rate again. Applied
    // at once when the port is open and kept across later time-out changes.
    int SetIdleGapOverride(std::uint32_t milliseconds);
    std::uint32_t GetIdleGapOverride() const { return m_uiIdleGapOverride; }
    // The idle gap taken from a baud rate.
    static std::uint32_t IdleGapFor(unsigned long baudRate);

    // ---- Stop requests. The port's reads and writes and this object's pauses look at stop
    // at least every tm_platform::kStopLook and fail once it is true (null: never).
    void SetCancel(tm_platform::StopCheck stop);
    bool StopRequested() const { return m_stop && m_stop(); }
    // Sleeps for duration unless a stop comes first: 1 when the pause ran out, 0 when stopped.
    int PauseUnlessStopped(std::chrono::milliseconds duration);

    // ---- The system's own word on the last failure of a port call (write, read, CTS read):
    // its error number (errno values; ECANCELED for a stop, ETIMEDOUT for a line that stayed
    // busy) and the port's sentence, which names the port. 0 and empty when the last call
    // through ReadBytes, SendCommandToComm or Get_CTS_StatusLine did not fail on the port.
    int LastSystemError() const { return m_iLastSystemError; }
    const std::string& LastSystemErrorText() const { return m_strLastSystemErrorText; }

    // ---- Reading and sending. Counts are in/out: bytes wanted, bytes received.
    int ReadBytes(unsigned char* buffer, unsigned long* count, unsigned long* error);
    // Lets whatever is still on its way from the device arrive and drops it with all that
    // waits unread: the line is quiet before the next command (a reply read again after a
    // stray or doubled byte must not start with one).
    void SettleInput();
    int SendCommandToComm(const unsigned char* bytes, unsigned long length);
    int SendCommandToComm(const unsigned char* zeroTerminated);
    int SendCommandToComm(const unsigned char* bytes, unsigned long length, unsigned char* reply,
                          unsigned long* replyCount, unsigned long* error);
    int NewSendCommandToCom(const std::string& command);
    // Reads the reply length the configuration file declares, at most capacity bytes (the
    // reply buffer's size); count receives the bytes that came.
    int NewSendCommandToCom(const std::string& command, unsigned char* reply, unsigned long* count,
                            std::size_t capacity);
    template <std::size_t N>
    int NewSendCommandToCom(const std::string& command, unsigned char (&reply)[N],
                            unsigned long* count) {
        return NewSendCommandToCom(command, reply, count, N);
    }
    int TEST_NewSendCommandToCom(const std::string& command);

    // ---- Settings.
    std::string Get_m_strSerName() const { return m_strSerName; }
    std::string Get_m_strSerConfig() const { return m_strSerConfig; }
    unsigned long Get_m_ucBaudRate() const { return m_ucBaudRate; }
    void Set_m_ucBaudRate(unsigned long baudRate) { m_ucBaudRate = baudRate; }
    void Set_m_bfIsUpgrade(int isUpgrade) { m_bfIsUpgrade = isUpgrade; }
    int PubSetBaudRate(unsigned long baudRate) { return SetBaudRate(baudRate); }
    int IsPortOpen() const { return m_iPortOpen; }

    // ---- Device detection and status.
    int GetModelPrinter(unsigned char model, int show);
    int GetModelPrinter(int show);
    int VerificaComToPrn(unsigned char model);
    int VerificaComToPrn();
    int AutodetectBaudRate(unsigned char model);
    int AutodetectBaudRate();
    int PubAutodetectBaudRate(unsigned char model, tm_platform::PromptOwner window,
                              std::uintptr_t wParam, std::intptr_t lParam, unsigned int message);
    int GetStatusPrinter(int show);
    int IsPrinterOn(int show);
    std::string GetReleaseSwStampante();
    int SendCommandDefConfigPrn(const unsigned char* bytes, unsigned long length);
    // status: 0 success, 1 not found, 2 not acknowledged.
    int NewSendCommandDefConfigPrn(const std::string& command, unsigned int* index,
                                   unsigned int* status);
    // Switches the device's serial setting and waits for it to answer; up to 10000 model
    // checks 50 ms apart, or until stop (when given) becomes true.
    int SetAutomaticComPort(const std::string& command, const std::atomic<bool>* stop = nullptr);
    int NLfOutput(int count);
    int PrintLineToPrn(const std::string& text, int alignment);

    // ---- Messages and the log.
    // The program's string table, searched before this library's for the ids of MessageS
    // (not owned; null for none).
    void SetProgramStrings(const tm_platform::StringTable* table) { m_pProgramStrings = table; }
    void SetMessagePoster(MessagePoster poster) { m_postMessage = std::move(poster); }
    std::string Get_m_strLogFileName() const { return m_strLogFileName; }

    int LogToFile(const char* text);
    int LogToFile(const std::string& text) { return LogToFile(text.c_str()); }
    int LogToFile(unsigned int textId);
    int LogToFile(const std::string& format, int number);
    int LogToFile(const std::string& format, const char* text);

    void MessageS(int textId, int titleId);
    void MessageS(int textId, int titleId, int number);
    void MessageS(int textId, int titleId, int first, int second);
    void MessageS(int textId, int titleId, int number, const std::string& text);
    void MessageA(int textId, int titleId);

  protected:
    int SetBaudRate(unsigned long baudRate);
    void Set_m_StringComConfig();
    void Set_m_StringComConfig(const std::string& text) { m_strSerConfig = text; }
    int Get_CTS_StatusLine(unsigned long* error);
    int SetComPort(unsigned char configuration);
    int InitComPort(unsigned int flowControl);
    int GetDefaultConfig(unsigned int flowControl, unsigned long* error);
    int InitTimeoutSystem(unsigned long* error);
    int SetTimeoutSystem(unsigned long baudRate, unsigned long* error);
    int WriteByte(unsigned char byte, unsigned long* error);
    // The guarded write of a frame, or what is left of it: the line is tested as for one
    // byte, then the port takes every byte in one call. written: how many left the port.
    int WriteFrame(const unsigned char* bytes, unsigned long length, unsigned long* written,
                   unsigned long* error);
    int WriteToCom(const unsigned char* bytes, unsigned long length);
    int CreateLogFile();

    // Where the configuration file and the owner window are kept.
    CLoadCfgPrnFile* Get_m_pCfgFile() const { return m_pCfgFile; }
    tm_platform::PromptOwner Get_m_hWndParent() const { return m_hWndParent; }
    void Set_m_hWndParent(tm_platform::PromptOwner owner) { m_hWndParent = owner; }
    const tm_platform::SerialSettings& Get_m_dcbSet() const { return m_dcbSet; }
    const tm_platform::SerialTimeouts& Get_m_toutSet() const { return m_toutSet; }

  private:
    int Autodetect(int withModel, unsigned char model);
    int CtsLine(unsigned long* error);
    void ClearSystemError();
    // Takes the port's last error as the system's word on this failure.
    void KeepPortError();
    void KeepSystemError(int code, std::string text);
    std::uint32_t IdleGapNow(unsigned long baudRate) const;
    // After a reply that came short, reads until the line has been quiet for as long again as
    // that reply was given (at most one idle gap) and drops what came: a register that answers
    // late must not have its answer taken for the next command's.
    void DropLateReply();
    void LogDetectedLine(int withModel);
    // Restores the saved state and releases the port; keeps the name.
    void ClosePort();
    int PortError() const;
    std::string ResourceText(int id) const;
    void Show(const std::string& text, int titleId, tm_platform::PromptIcon icon);
    void WriteLogLine(const std::string& text);
    std::string TimeText() const;

    std::unique_ptr<tm_platform::SerialDevice> m_hComPort;
    tm_platform::SerialProperties m_cmmpOrig;
    tm_platform::SerialSettings m_dcbSet;
    tm_platform::SerialSettings m_dcbOrig;
    tm_platform::SerialTimeouts m_toutSet;
    tm_platform::SerialTimeouts m_toutOrig;
    int m_iStallTimeout = kDefaultStallSeconds;
    _CalcTimeout m_CalcTimeout = kDefaultTimeout;
    int m_iPortOpen = 0;
    std::string m_strSerName;
    std::string m_strSerConfig;
    unsigned int m_uiFlowControl = 0;
    CLoadCfgPrnFile* m_pCfgFile = nullptr;
    int m_bfIsUpgrade = 0;
    tm_platform::PromptOwner m_hWndParent = nullptr;
    unsigned long m_ucBaudRate = 9600;
    int m_iLogCreated = 0;
    std::string m_strLogFileName;

    const tm_platform::StringTable* m_pProgramStrings = nullptr;
    MessagePoster m_postMessage;

    tm_platform::StopCheck m_stop;
    std::uint32_t m_uiIdleGapOverride = 0;
    bool m_bReplyShort = false;
    std::uint64_t m_ulShortReplyTime = 0;  // ms the short reply was given
    int m_iLastSystemError = 0;
    std::string m_strLastSystemErrorText;
};
