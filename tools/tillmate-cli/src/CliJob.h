#pragma once
// CliJob: one conversation with the register on the command line: a register session on the
// chosen port (SIM by default) with the document's configuration and the application log,
// its progress on standard error and Ctrl+C as its stop request. The document is busy while
// the job lives.

#include <memory>
#include <string>

#include "CliDocuments.h"
#include "CliTransferContext.h"
#include "Interrupt.h"
#include "logfl/LogFile.h"
#include "transfer/RegisterSession.h"

namespace tm_cli {

class CliJob {
  public:
    // label names the operation in the progress line; inputs carry what the operation needs
    // besides the port, the document and the log (the send's options, the upgrade file ...).
    CliJob(CliSession& session, CliDocuments& documents, CTillmateDoc& doc, std::string port,
           bool fast, std::string label, tm_transfer::SessionInputs inputs = {});
    ~CliJob();
    CliJob(const CliJob&) = delete;
    CliJob& operator=(const CliJob&) = delete;

    // Makes the port and the log ready and checks that the document can speak to the
    // register; false after the message.
    bool Ready();

    tm_transfer::RegisterSession& Session() { return *m_pSession; }
    CPrintersKx400& Printer() { return m_pSession->Printer(); }
    const std::string& PortName() const { return m_port; }
    CTillmateDoc& Document() { return m_doc; }
    CliTransferContext& Context() { return m_context; }
    CLogFile* Log() { return &m_log; }

  private:
    class Ui;

    CliSession& m_session;
    CTillmateDoc& m_doc;
    std::string m_port;
    std::string m_logFile;
    CLogFile m_log;
    CliTransferContext m_context;
    InterruptGuard m_interrupt;
    std::unique_ptr<Ui> m_pUi;
    std::unique_ptr<tm_transfer::RegisterSession> m_pSession;
};

// The port name as the user gave it, "SIM" matched in any case.
bool IsSimPort(const std::string& port);

}  // namespace tm_cli
