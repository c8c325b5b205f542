/*
 * Runs shown text through optional translators before turning it into a QString: one translator
 * for texts in the system's 8-bit encoding, one for UTF-8 texts. The translators are installed at
 * run time as atomic pointers, so any thread reads either null or an installed translator. They
 * are not owned here.
 */
#include "dialog/ShownText.h"

#include <atomic>

#include "dialog/SysText.h"

namespace tm_dialog {

namespace {

std::atomic<const tm_platform::ShownTextTranslator*> g_pSysTexts{nullptr};
std::atomic<const tm_platform::ShownTextTranslator*> g_pUtf8Texts{nullptr};

}  // namespace

void SetShownTextTranslators(const tm_platform::ShownTextTranslator* sysTexts,
                             const tm_platform::ShownTextTranslator* utf8Texts) {
    // The two stores are separate, so a reader between them can see the new system translator
    // together with the old UTF-8 one.
    g_pSysTexts.store(sysTexts);
    g_pUtf8Texts.store(utf8Texts);
}

QString ShownText(const std::string& text) {
    const tm_platform::ShownTextTranslator* texts = g_pSysTexts.load();
    // With no translator installed, the text is converted unchanged.
    return FromSys(texts != nullptr ? texts->Translate(text) : text);
}

QString ShownUtf8Text(const std::string& text) {
    const tm_platform::ShownTextTranslator* texts = g_pUtf8Texts.load();
    return QString::fromStdString(texts != nullptr ? texts->Translate(text) : text);
}

}  // namespace tm_dialog
