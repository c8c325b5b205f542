/*
 * Translates each request's caption and text before passing it to the wrapped shower, and returns
 * that shower's answer; assertion reports pass through untranslated.
 */
#include "platform/TranslatingPrompt.h"

namespace tm_platform {

PromptAnswer TranslatingPrompt::Show(const PromptRequest& request) {
    PromptRequest shown = request;
    shown.caption = m_translator.Translate(request.caption);
    shown.text = m_translator.Translate(request.text);
    return m_shower.Show(shown);
}

void TranslatingPrompt::ShowAssertionReport(const AssertionReport& report) {
    m_shower.ShowAssertionReport(report);
}

}  // namespace tm_platform
