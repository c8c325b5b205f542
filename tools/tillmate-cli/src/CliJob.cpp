/*
 * Runs one register session for a command: the constructor hands the session the job's port,
 * document and log and marks the document busy; Ready prepares the port and the log and checks the
 * configuration; the destructor ends the session, then frees the document.
 */
#include "CliJob.h"

#include "CliSendPreview.h"
#include "SimPortSetup.h"
#include "platform/SerialDevice.h"

namespace tm_cli {

// Besides the platform's own simulated names, only the exact spellings "SIM" and "sim" count.
bool IsSimPort(const std::string& port) {
    return tm_platform::IsSimulatedPort(port) || port == "SIM" || port == "sim";
}

// The session's questions on the command line: the preview asks like every question; the
// bar that is drawn ends before the port closes.
class CliJob::Ui : public tm_transfer::SessionUi {
  public:
    explicit Ui(CliTransferContext& context) : m_context(context) {}

    void ClosingPort() override {
        m_context.StopActivityBar();
        m_context.BreakLine();
    }
    bool ConfirmSend(const tm_transfer::SendPreview& preview) override {
        return m_preview.ConfirmSend(preview);
    }

  private:
    CliTransferContext& m_context;
    CliSendPreview m_preview;
};

CliJob::CliJob(CliSession& session, CliDocuments& documents, CTillmateDoc& doc, std::string port,
               bool fast, std::string label, tm_transfer::SessionInputs inputs)
    : m_session(session),
      m_doc(doc),
      m_port(std::move(port)),
      m_logFile(documents.LogFilePath()),
      m_context(session, &m_log, fast, std::move(label)),
      m_pUi(std::make_unique<Ui>(m_context)) {
    // Busy from construction on; the destructor clears it only after the session is gone.
    m_doc.m_bIdle = 0;
    inputs.port = m_port;
    inputs.document = &m_doc;
    inputs.logFile = m_logFile;
    inputs.log = &m_log;
    m_pSession = std::make_unique<tm_transfer::RegisterSession>(std::move(inputs), m_context, *m_pUi);
}

CliJob::~CliJob() {
    m_pSession.reset();
    m_doc.m_bIdle = 1;
}

bool CliJob::Ready() {
    // These setup steps run before the configuration check, so they happen even when Ready returns
    // false.
    RegisterCliSimPort(m_session, m_doc.m_nCodNazionalita);
    m_log.CreateLogFile(nullptr, m_logFile);
    m_doc.m_strComPort = m_port;
    m_context.PortTextChanged(tm_transfer::RegisterSession::kPortNotInit);
    if (!m_doc.IsCfgLoaded()) {
        m_session.Fail("the configuration of " + m_doc.GetNazionalita() + " is not loaded");
        return false;
    }
    return true;
}

}  // namespace tm_cli
