#pragma once
// What a transfer operation needs of the job that runs it: the two progress bars, the stop
// request, the 38400 option, the port text, the owner of its message boxes and the
// application log. The GUI's console and the command line each implement it.

#include <string>

#include "platform/Prompt.h"

namespace tm_transfer {

// The stages of a job that reads the register before and after it writes.
enum class TransferPhase { Load, Backup, Send, Verify };

class TransferContext {
  public:
    virtual ~TransferContext() = default;

    // ---- The block progress bar and the activity bar.
    virtual void StepBlockBar() = 0;
    // The block bar counts from 0 to maximum in steps of 1 (100 at the start of every job).
    virtual void SetBlockBarRange(int maximum) = 0;
    // Both bars back to their start (the block bar empty, the activity bar still).
    virtual void ResetBars() = 0;
    virtual void StartActivityBar() = 0;
    virtual void StopActivityBar() = 0;

    // A stage of the job begins that steps the block bar this many times; the bar starts again.
    virtual void BeginPhase(TransferPhase /*phase*/, int /*steps*/) {}

    // ---- The stop request, read between blocks; set by another thread.
    virtual bool StopRequested() = 0;
    virtual void ClearStopRequest() = 0;

    // ---- The console's settings and fields.
    // The option "Autoset baud rate 38400 bps".
    virtual bool Autoset38400() = 0;
    // Sets or clears the option (the upgrade clears it for firmware that cannot take 38400);
    // the console shows the new state.
    virtual void SetAutoset38400(bool on) = 0;
    // The port's configuration string changed (the console's port field).
    virtual void PortTextChanged(const std::string& text) = 0;

    // ---- Messages and the log.
    // The window the job's message boxes belong to.
    virtual tm_platform::PromptOwner Owner() = 0;
    // Shows a box of the transfer; by default through the process's Prompt. (Within a
    // register session the port object's own boxes come here too; outside one they go
    // through the installed Prompt, owned by the same window.)
    virtual tm_platform::PromptAnswer Ask(const tm_platform::PromptRequest& request) {
        return tm_platform::ProcessPrompt().Show(request);
    }
    // One line of the application log (the stamp is the log's).
    virtual void Log(const std::string& line) = 0;
};

}  // namespace tm_transfer
