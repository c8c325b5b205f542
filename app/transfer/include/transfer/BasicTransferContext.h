#pragma once
// BasicTransferContext: a job context without a window. It counts the block steps, keeps the
// activity bar's state and a thread-safe stop request, and logs into a CLogFile. The command
// line uses it as it stands; a front end overrides what it shows.

#include <atomic>
#include <mutex>
#include <string>

#include "transfer/TransferContext.h"

class CLogFile;

namespace tm_transfer {

class BasicTransferContext : public TransferContext {
  public:
    // log may be null (no log); it is not owned.
    explicit BasicTransferContext(CLogFile* log = nullptr, bool autoset38400 = true,
                                  tm_platform::PromptOwner owner = nullptr);

    void StepBlockBar() override { ++m_nBlockSteps; }
    void SetBlockBarRange(int maximum) override { m_nBlockRange.store(maximum); }
    void ResetBars() override;
    void StartActivityBar() override { m_bActivity = true; }
    void StopActivityBar() override { m_bActivity = false; }

    bool StopRequested() override { return m_bStop.load(); }
    void ClearStopRequest() override { m_bStop.store(false); }
    // Called from any thread.
    void RequestStop() { m_bStop.store(true); }

    bool Autoset38400() override { return m_bAutoset38400.load(); }
    void SetAutoset38400(bool on) override { m_bAutoset38400.store(on); }
    void PortTextChanged(const std::string& text) override;
    std::string PortText() const;

    tm_platform::PromptOwner Owner() override { return m_owner; }
    void Log(const std::string& line) override;

    int BlockSteps() const { return m_nBlockSteps.load(); }
    int BlockBarRange() const { return m_nBlockRange.load(); }
    bool ActivityRunning() const { return m_bActivity.load(); }

  private:
    CLogFile* m_pLog;
    std::atomic<bool> m_bAutoset38400;
    tm_platform::PromptOwner m_owner;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bActivity{false};
    std::atomic<int> m_nBlockSteps{0};
    std::atomic<int> m_nBlockRange{100};
    mutable std::mutex m_lock;  // guards the port text
    std::string m_strPortText;
};

}  // namespace tm_transfer
