#pragma once
// The program in its user's language: the translations of the window program's own texts and
// of Qt's standard dialogs, and the plain layers' texts translated where the program shows
// them (its message boxes, the console, the table captions).

#include <QString>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "dialog/ShownText.h"
#include "platform/ShownTexts.h"
#include "platform/TranslatingPrompt.h"

class QCoreApplication;
class QLocale;

namespace tm_shell {

// The setting of the chosen language: a language code ("it"), empty for the system's.
inline constexpr const char* kLanguageValue = "Language";

struct ProgramLanguageChoice {
    const char* code;  // "it"
    const char* name;  // in its own words: "Italiano"
};
// The languages the program speaks besides its source texts, in the menu's order.
const std::vector<ProgramLanguageChoice>& ProgramLanguages();

QString LanguageSetting();
void SetLanguageSetting(const QString& code);

// The language to show: the chosen one where the program has it, else the first of the
// system's languages that it has; empty (the source texts) where none fits.
QString ShownLanguage(const QString& chosen, const QStringList& systemLanguages);

// Every plain string table's readable texts, each with its table's name.
std::vector<tm_platform::SourceText> ProgramSourceTexts();

// Loads the translations of language into the application and puts the translating prompt
// in front of the installed one, for the life of this object.
class ProgramLanguage {
  public:
    explicit ProgramLanguage(const QString& language);
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

    // Whether the program's own translation was found and loaded.
    bool Loaded() const { return m_bLoaded; }

  private:
    QTranslator m_program;
    QTranslator m_qt;
    bool m_bLoaded = false;
    std::unique_ptr<tm_platform::ShownTextTranslator> m_pTexts;
    std::unique_ptr<tm_platform::ShownTextTranslator> m_pUtf8Texts;
    std::unique_ptr<tm_platform::TranslatingPrompt> m_pPrompt;
    tm_platform::Prompt* m_pPrevious = nullptr;
};

// A plain layer's text in the shown language (the text itself without a translation); the
// same for a UTF-8 text (the fleet's messages, which may hold any file name).
using tm_dialog::ShownText;
using tm_dialog::ShownUtf8Text;

}  // namespace tm_shell
