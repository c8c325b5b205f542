#pragma once
// CliJob: one conversation with the register, as the console's jobs hold it: the document is
// busy meanwhile, the port is opened on the chosen port (SIM by default) with the document's
// configuration and the application log, and every path closes it again at 9600 baud.

#include <string>

#include "CliDocuments.h"
#include "CliTransferContext.h"
#include "Interrupt.h"
#include "logfl/LogFile.h"
#include "transfer/PrintersKx400.h"

namespace tm_cli {

class CliJob {
  public:
    // label names the operation in the progress line.
    CliJob(CliSession& session, CliDocuments& documents, CTillmateDoc& doc, std::string port,
           bool fast, std::string label);
    ~CliJob();
    CliJob(const CliJob&) = delete;
    CliJob& operator=(const CliJob&) = delete;

    // Opens the port; false after the port's messages.
    bool Open();
    // Waits a moment, returns the PC port to 9600 and closes the port.
    void Close();

    CPrintersKx400& Printer() { return m_printer; }
    const std::string& PortName() const { return m_port; }
    CliTransferContext& Context() { return m_context; }
    CLogFile* Log() { return &m_log; }

  private:
    CliSession& m_session;
    CTillmateDoc& m_doc;
    std::string m_port;
    std::string m_logFile;
    CLogFile m_log;
    CPrintersKx400 m_printer;
    CliTransferContext m_context;
    InterruptGuard m_interrupt;
    bool m_open = false;
};

// The port name as the user gave it, "SIM" matched in any case.
bool IsSimPort(const std::string& port);

}  // namespace tm_cli
