#pragma once
// A prompt that shows every box through another one in the user's language: the caption and
// the text go through a ShownTextTranslator on their way.

#include "platform/Prompt.h"
#include "platform/ShownTexts.h"

namespace tm_platform {

class TranslatingPrompt : public Prompt {
  public:
    // Neither is owned; both outlive this prompt.
    TranslatingPrompt(Prompt& shower, const ShownTextTranslator& translator)
        : m_shower(shower), m_translator(translator) {}

    PromptAnswer Show(const PromptRequest& request) override;
    void ShowAssertionReport(const AssertionReport& report) override;

  private:
    Prompt& m_shower;
    const ShownTextTranslator& m_translator;
};

}  // namespace tm_platform
