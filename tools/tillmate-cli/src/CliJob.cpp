#include "CliJob.h"

#include <chrono>

#include "SimPortSetup.h"
#include "platform/Clock.h"
#include "platform/SerialDevice.h"
#include "transfer/LineSpeed.h"

namespace tm_cli {

namespace {
// Hardware flow control, as every job opens the port.
constexpr unsigned int kHardwareFlow = 1;
constexpr std::chrono::milliseconds kEndPause{200};
}  // namespace

bool IsSimPort(const std::string& port) {
    return tm_platform::IsSimulatedPort(port) || port == "SIM" || port == "sim";
}

CliJob::CliJob(CliSession& session, CliDocuments& documents, CTillmateDoc& doc, std::string port,
               bool fast, std::string label)
    : m_session(session),
      m_doc(doc),
      m_port(std::move(port)),
      m_logFile(documents.LogFilePath()),
      m_context(session, &m_log, fast, std::move(label)) {
    m_doc.m_bIdle = 0;
    // Ctrl+C ends any wait of the port, not only the waits between blocks.
    m_printer.SetCancel([this] { return m_context.StopRequested(); });
}

CliJob::~CliJob() {
    if (m_open) Close();
    m_doc.m_bIdle = 1;
}

bool CliJob::Open() {
    RegisterCliSimPort(m_session, m_doc.m_nCodNazionalita);
    m_log.CreateLogFile(nullptr, m_logFile);
    m_doc.m_strComPort = m_port;
    m_context.PortTextChanged("Comunication port not init.");
    if (!m_doc.IsCfgLoaded()) {
        m_session.Fail("the configuration of " + m_doc.GetNazionalita() + " is not loaded");
        return false;
    }
    if (!m_printer.InitPrinterKx400(nullptr, m_port, kHardwareFlow, m_logFile,
                                    &m_doc.GetCfgPrnFile(), m_doc.m_nCodNazionalita))
        return false;
    m_open = true;
    m_context.PortTextChanged(m_printer.Get_m_strSerConfig());
    return true;
}

void CliJob::Close() {
    if (!m_open) return;
    m_context.StopActivityBar();
    m_context.BreakLine();
    tm_platform::CurrentClock().Sleep(kEndPause);
    tm_transfer::ReturnPcTo9600(m_printer, m_context);
    m_printer.DeInitializePort();
    m_context.PortTextChanged("Comunication port not init.");
    m_open = false;
}

}  // namespace tm_cli
