/*
 * Keeps the state a plain context shares with other threads: the bar state, which ResetBars clears
 * together, and the port text, which only moves under m_lock so that a reader never sees it half
 * written.
 */
#include "transfer/BasicTransferContext.h"

#include "logfl/LogFile.h"

namespace tm_transfer {

BasicTransferContext::BasicTransferContext(CLogFile* log, bool autoset38400,
                                           tm_platform::PromptOwner owner)
    : m_pLog(log), m_bAutoset38400(autoset38400), m_owner(owner) {}

void BasicTransferContext::ResetBars() {
    m_nBlockSteps.store(0);
    m_bActivity.store(false);
}

void BasicTransferContext::PortTextChanged(const std::string& text) {
    std::lock_guard lock(m_lock);
    m_strPortText = text;
}

std::string BasicTransferContext::PortText() const {
    std::lock_guard lock(m_lock);
    return m_strPortText;
}

void BasicTransferContext::Log(const std::string& line) {
    // Without a log file the line is dropped.
    if (m_pLog != nullptr) m_pLog->LogToFile(line);
}

}  // namespace tm_transfer
