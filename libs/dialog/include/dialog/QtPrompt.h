#pragma once
// The desktop's answer to the Prompt service: every box of every layer becomes a QMessageBox
// on the GUI thread (a worker waits for the answer), owned by the widget its owner stands for,
// or by the main window. The report of a failed internal check is dialog 2151.

#include <QMessageBox>

#include "platform/Prompt.h"

namespace tm_dialog {

class QtPrompt : public tm_platform::Prompt {
  public:
    tm_platform::PromptAnswer Show(const tm_platform::PromptRequest& request) override;
    void ShowAssertionReport(const tm_platform::AssertionReport& report) override;
};

// The pieces of a box, for the prompt and for tests that look at a box on screen.
QMessageBox::Icon QtIconOf(tm_platform::PromptIcon icon);
QMessageBox::StandardButtons QtButtonsOf(tm_platform::PromptButtons buttons);
tm_platform::PromptAnswer AnswerOf(QMessageBox::StandardButton button,
                                   tm_platform::PromptButtons offered);

// Installs a QtPrompt for the life of the GUI (restores the previous prompt afterwards).
class ScopedQtPrompt {
  public:
    ScopedQtPrompt() : m_installed(m_prompt) {}

  private:
    QtPrompt m_prompt;
    tm_platform::ScopedPrompt m_installed;
};

}  // namespace tm_dialog
