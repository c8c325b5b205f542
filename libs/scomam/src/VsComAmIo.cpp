// VsComAm: the guarded byte writes with the stall clock, reads and the commands sent by name.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "conv/LoadCfgPrnFile.h"
#include "platform/Clock.h"
#include "scomam/SComAmStrings.h"
#include "scomam/VsComAm.h"

using namespace vlscomam;
using namespace std::chrono_literals;

namespace {
// A stalled byte is tried again after this pause (the line is looked at afresh each time).
constexpr std::chrono::milliseconds kStallRetryPause = 10ms;
// Busy reports of one stall are at least this far apart.
constexpr std::chrono::seconds kStallReportInterval = 3s;
// At most this many reads of late bytes before a command: a line that never goes quiet is
// left to the command's own reply check.
constexpr int kLateReplyReads = 8;
// Commands with the 0 byte of TEST_NewSendCommandToCom.
constexpr std::size_t kCommandBufferSize = CLoadCfgPrnFile::kMaxCommandBytes + 1;
}  // namespace

int VsComAm::Get_CTS_StatusLine(unsigned long* error) {
    ClearSystemError();
    return CtsLine(error);
}

int VsComAm::CtsLine(unsigned long* error) {
    bool high = false;
    if (!m_hComPort || !m_hComPort->GetCts(high)) {
        KeepPortError();
        *error = ERROR_COM_DEVICE_ON_CTS;
        return 0;
    }
    if (!high) {
        *error = ERROR_MS_CTS_LOW_PRN_BUSY;
        return 0;
    }
    *error = 0;
    return 1;
}

int VsComAm::WriteByte(unsigned char byte, unsigned long* error) {
    unsigned long written = 0;
    return WriteFrame(&byte, 1, &written, error);
}

int VsComAm::WriteFrame(const unsigned char* bytes, unsigned long length, unsigned long* written,
                        unsigned long* error) {
    *written = 0;
    if (m_dcbSet.ctsOutputFlow && !CtsLine(error)) return 0;
    auto xoffHeld = [this] {
        tm_platform::SerialStatus status;
        return m_dcbSet.xonXoffOutput && m_hComPort && m_hComPort->GetStatus(status) &&
               status.xoffHeld;
    };
    if (xoffHeld()) {
        *error = ERROR_XOFF_RECIVED;
        return 0;
    }
    std::size_t sent = 0;
    const bool ok = m_hComPort && m_hComPort->Write(bytes, length, sent);
    *written = static_cast<unsigned long>(sent);
    if (ok) return 1;
    KeepPortError();
    // Bytes that stopped moving: a line held by the device keeps its own code for the stall
    // clock.
    if (m_iLastSystemError == ETIMEDOUT) {
        bool cts = true;
        if (m_dcbSet.ctsOutputFlow && m_hComPort->GetCts(cts) && !cts) {
            *error = ERROR_MS_CTS_LOW_PRN_BUSY;
            return 0;
        }
        if (xoffHeld()) {
            *error = ERROR_XOFF_RECIVED;
            return 0;
        }
    }
    *error = ERROR_WRITE_FAILED;
    // A reply to a torn frame means nothing. Only the input goes: what earlier writes handed
    // to the port is still on its way to the device, and the write dropped its own rest.
    if (m_hComPort) m_hComPort->Purge(true, false);
    return 0;
}

int VsComAm::WriteToCom(const unsigned char* bytes, unsigned long length) {
    tm_platform::Clock& clock = tm_platform::CurrentClock();
    bool stalled = false;
    tm_platform::Clock::Steady deadline{};
    tm_platform::Clock::Steady nextReport{};
    unsigned long sent = 0;
    while (sent < length) {
        unsigned long error = 0;
        unsigned long moved = 0;
        const int ok = WriteFrame(bytes + sent, length - sent, &moved, &error);
        sent += std::min(moved, length - sent);
        if (ok || sent == length) return 1;
        if (moved > 0) stalled = false;  // it moved before it stopped: a stall of its own
        const int count = static_cast<int>(sent);
        const char byte = static_cast<char>(bytes[sent]);
        if (error == ERROR_COM_DEVICE_ON_CTS) {
            LogToFile(tm_platform::FormatTableText(
                std::string("\nWriteToCom() Errore: WriteByte() -> ERROR_COM_DEVICE_ON_CTS = %d "
                            "dopo %d byte di dati inviati alla stampante. Byte non inviato: %c. "
                            "Processo trasmissione dati abortito"),
                static_cast<int>(error), count, byte));
            if (!m_strLastSystemErrorText.empty()) LogToFile("\n" + m_strLastSystemErrorText);
            return 0;
        }
        if (error == ERROR_WRITE_FAILED && m_iLastSystemError != ETIMEDOUT) {
            // Waiting does not mend it: the device went away, or a stop was asked for.
            LogToFile(tm_platform::FormatTableText(
                std::string("\nWriteToCom() Errore: Write() -> errore di sistema %d dopo %d byte "
                            "di dati inviati alla stampante. Byte non inviato: %c. Processo "
                            "trasmissione dati abortito"),
                m_iLastSystemError, count, byte));
            LogToFile("\n" + m_strLastSystemErrorText);
            return 0;
        }
        const auto now = clock.Now();
        if (!stalled) {
            stalled = true;
            deadline = now + std::chrono::seconds(m_iStallTimeout);
            nextReport = now;
        }
        if (now >= nextReport) {
            const char* state = "\nErrore di I/O: ";
            const char* detail =
                "\nWriteToCom() Errore: WriteByte() -> WAIT_TIMEOUT GetLastError() = %d dopo %d "
                "byte di dati inviati alla stampante. Byte non inviato: %c";
            int code = m_iLastSystemError;
            if (error == ERROR_MS_CTS_LOW_PRN_BUSY) {
                state = "\nStampante in Busy alle ore: ";
                detail =
                    "\nWriteToCom() Stampante in Busy. Errore: WriteByte() -> "
                    "ERROR_MS_CTS_LOW_PRN_BUSY = %d dopo %d byte di dati inviati alla stampante. "
                    "Byte non inviato: %c";
                code = static_cast<int>(error);
            } else if (error == ERROR_XOFF_RECIVED) {
                state = "\nXOFF ricevuto alle ore: ";
                detail =
                    "\nWriteToCom() XOFF ricevuto alle ore:. Errore: WriteByte() -> "
                    "ERROR_XOFF_RECIVED = %d dopo %d byte di dati inviati alla stampante. Byte "
                    "non inviato: %c";
                code = static_cast<int>(error);
            }
            LogToFile(state + TimeText());
            LogToFile(tm_platform::FormatTableText(std::string(detail), code, count, byte));
            nextReport += kStallReportInterval;
        }
        if (now > deadline) {
            LogToFile(
                "\n BREAK TRASMISSIONE. Interrotto trasmissione dati per Time Out alle ore: " +
                TimeText());
            KeepSystemError(ETIMEDOUT, m_strSerName + ": the device stayed busy; the write was " +
                                           "given up after " + std::to_string(sent) + " of " +
                                           std::to_string(length) + " bytes.");
            LogToFile("\n" + m_strLastSystemErrorText);
            return 0;
        }
        if (!PauseUnlessStopped(kStallRetryPause)) {
            KeepSystemError(ECANCELED, m_strSerName + ": stopped on request.");
            LogToFile(tm_platform::FormatTableText(
                std::string("\nWriteToCom() Interrotto su richiesta dopo %d byte di dati inviati "
                            "alla stampante"),
                count));
            return 0;
        }
    }
    return 1;
}

int VsComAm::ReadBytes(unsigned char* buffer, unsigned long* count, unsigned long* error) {
    ClearSystemError();
    std::size_t received = 0;
    const std::uint64_t given = std::uint64_t{m_toutSet.readTotalConstant} +
                                std::uint64_t{m_toutSet.readTotalMultiplier} * *count;
    if (m_hComPort && m_hComPort->Read(buffer, *count, received)) {
        if (received < *count) {
            m_bReplyShort = true;
            m_ulShortReplyTime = given;
        }
        *count = static_cast<unsigned long>(received);
        return 1;
    }
    m_bReplyShort = true;
    m_ulShortReplyTime = given;
    KeepPortError();
    *error = static_cast<unsigned long>(m_iLastSystemError);
    *count = static_cast<unsigned long>(received);
    // What came is of no use now. The output is left alone: bytes written earlier are still
    // on their way to the device.
    if (m_hComPort) {
        m_hComPort->Purge(true, false);
        tm_platform::SerialStatus cleared;
        m_hComPort->GetStatus(cleared);
    }
    return 0;
}

void VsComAm::SettleInput() {
    m_bReplyShort = true;
    m_ulShortReplyTime = 0;  // the idle gap of the line's speed
    DropLateReply();
}

void VsComAm::DropLateReply() {
    if (!m_bReplyShort || !m_hComPort) return;
    m_bReplyShort = false;
    tm_platform::SerialSettings state;
    const unsigned long baudRate = m_hComPort->GetSettings(state) ? state.baudRate : m_ucBaudRate;
    // Never longer than the idle gap of the line's speed, whatever the short reply was given
    // (an upgrade's programming reply is given minutes).
    std::uint32_t window = IdleGapFor(baudRate);
    if (m_ulShortReplyTime > 0 && m_ulShortReplyTime < window)
        window = static_cast<std::uint32_t>(m_ulShortReplyTime);
    tm_platform::SerialTimeouts quiet = m_toutSet;
    quiet.readInterval = 0;
    quiet.readTotalMultiplier = 0;
    quiet.readTotalConstant = window;
    quiet.readIdleGap = window;
    if (!m_hComPort->SetTimeouts(quiet)) return;
    std::size_t dropped = 0;
    for (int read = 0; read < kLateReplyReads && !StopRequested(); ++read) {
        unsigned char late[256];
        std::size_t received = 0;
        if (!m_hComPort->Read(late, sizeof late, received) || received == 0) break;
        dropped += received;
    }
    m_hComPort->SetTimeouts(m_toutSet);
    m_hComPort->Purge(true, false);
    if (dropped > 0)
        LogToFile(tm_platform::FormatTableText(
            std::string("%d bytes came after their reply's time had run out; dropped"),
            static_cast<int>(dropped)));
}

int VsComAm::SendCommandToComm(const unsigned char* bytes, unsigned long length) {
    ClearSystemError();
    DropLateReply();
    ClearSystemError();
    if (!WriteToCom(bytes, length)) {
        LogToFile(static_cast<unsigned int>(kStrGenericDeviceError));
        return 0;
    }
    return 1;
}

int VsComAm::SendCommandToComm(const unsigned char* zeroTerminated) {
    return SendCommandToComm(
        zeroTerminated,
        static_cast<unsigned long>(std::strlen(reinterpret_cast<const char*>(zeroTerminated))));
}

int VsComAm::SendCommandToComm(const unsigned char* bytes, unsigned long length,
                               unsigned char* reply, unsigned long* replyCount,
                               unsigned long* error) {
    if (m_hComPort) m_hComPort->Purge(true, false);
    if (!SendCommandToComm(bytes, length)) {
        *error = ERROR_COMMAND_NOT_WRITTEN;
        return 0;
    }
    return ReadBytes(reply, replyCount, error);
}

int VsComAm::NewSendCommandToCom(const std::string& command) {
    if (m_pCfgFile == nullptr) return 0;
    unsigned char bytes[kCommandBufferSize] = {};
    std::uint32_t byteCount = 0;
    std::uint32_t replyCount = 0;
    if (!m_pCfgFile->GetCommandPrinters(command, bytes, &byteCount, &replyCount)) return 0;
    return SendCommandToComm(bytes, byteCount);
}

int VsComAm::NewSendCommandToCom(const std::string& command, unsigned char* reply,
                                 unsigned long* count, std::size_t capacity) {
    *count = 0;
    if (m_pCfgFile == nullptr) return 0;
    unsigned char bytes[kCommandBufferSize] = {};
    std::uint32_t byteCount = 0;
    std::uint32_t replyCount = 0;
    if (!m_pCfgFile->GetCommandPrinters(command, bytes, &byteCount, &replyCount)) return 0;
    // The file declares the reply's length; the buffer bounds what is taken of it.
    unsigned long wanted =
        replyCount < capacity ? replyCount : static_cast<unsigned long>(capacity);
    unsigned long error = 0;
    if (!SendCommandToComm(bytes, byteCount, reply, &wanted, &error)) return 0;
    *count = wanted;
    return 1;
}

int VsComAm::TEST_NewSendCommandToCom(const std::string& command) {
    if (m_pCfgFile == nullptr) return 0;
    unsigned char bytes[kCommandBufferSize] = {};
    std::uint32_t byteCount = 0;
    std::uint32_t replyCount = 0;
    if (!m_pCfgFile->GetCommandPrinters(command, bytes, &byteCount, &replyCount)) return 0;
    byteCount = std::min<std::uint32_t>(byteCount, CLoadCfgPrnFile::kMaxCommandBytes);
    bytes[byteCount] = 0;
    return SendCommandToComm(bytes, byteCount + 1);
}
