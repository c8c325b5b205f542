#pragma once
// CliPrompt: the message boxes of the system on the command line. Every box is printed to the
// error stream as "Caption: text"; a box that offers a choice is a question, answered by the
// person at the terminal, else by --yes / --no, else with the safe answer.

#include <functional>
#include <mutex>

#include "cli/CliIo.h"
#include "platform/Prompt.h"

namespace tm_cli {

enum class AnswerPolicy { Ask, Yes, No };

class CliPrompt : public tm_platform::Prompt {
  public:
    CliPrompt(CliIo& io, AnswerPolicy policy) : m_io(io), m_policy(policy) {}

    tm_platform::PromptAnswer Show(const tm_platform::PromptRequest& request) override;

    // Called before every box (a progress bar ends its line there); empty for none.
    void SetBeforeShow(std::function<void()> hook) {
        std::lock_guard lock(m_lock);
        m_beforeShow = std::move(hook);
    }

    // The answer that goes on (Yes, OK, Retry) and the one that stops or refuses (No, Cancel,
    // Abort), for the buttons of a box.
    static tm_platform::PromptAnswer GoOnAnswer(tm_platform::PromptButtons buttons);
    static tm_platform::PromptAnswer SafeAnswer(tm_platform::PromptButtons buttons);

  private:
    tm_platform::PromptAnswer AskTerminal(const tm_platform::PromptRequest& request);

    CliIo& m_io;
    AnswerPolicy m_policy;
    std::mutex m_lock;  // transfer workers and the main thread may both show boxes
    std::function<void()> m_beforeShow;
};

}  // namespace tm_cli
