#pragma once
// --lang: the register session's messages in another language, read from the program's
// translation files; the command line's own texts stay as they are (scripts read them).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Prompt.h"
#include "platform/QmCatalog.h"
#include "platform/ShownTexts.h"
#include "platform/TranslatingPrompt.h"

namespace tm_cli {

class CliLanguage {
  public:
    // Reads tillmate_<language>.qm from the first of folders that has it; false with the
    // reason for a language the program does not have.
    bool Load(const std::string& language, const std::vector<std::filesystem::path>& folders,
              std::string* problem);
    // Shows every box through shower, in the language.
    tm_platform::Prompt& Over(tm_platform::Prompt& shower);

  private:
    tm_platform::QmCatalog m_catalog;
    std::unique_ptr<tm_platform::ShownTextTranslator> m_pTexts;
    std::unique_ptr<tm_platform::TranslatingPrompt> m_pPrompt;
};

// Where the translation files stand: the installation's translations/ folder, then the
// build's when run from it.
std::vector<std::filesystem::path> TranslationFolders(const std::filesystem::path& installDir);

}  // namespace tm_cli
