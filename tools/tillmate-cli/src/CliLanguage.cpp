/*
 * Loads a translation for the session: Load checks the code, reads the first tillmate_<code>.qm it
 * finds into the catalog and builds a text translator over it; Over then wraps a prompt so its
 * boxes show the translated texts.
 */
#include "CliLanguage.h"

#include <algorithm>
#include <cctype>

#include "platform/Windows1252.h"
#include "transfer/PlainTexts.h"

namespace tm_cli {

namespace {

// "it", "pt", "sv": a language code names a file, so nothing else is taken for one.
bool IsLanguageCode(const std::string& language) {
    // Two or three letters that std::islower accepts: "pt" passes, while "PT", "pt-BR" and "p"
    // fail, so no dot or slash can reach the file name.
    return language.size() >= 2 && language.size() <= 3 &&
           std::all_of(language.begin(), language.end(),
                       [](unsigned char c) { return std::islower(c) != 0; });
}

}  // namespace

std::vector<std::filesystem::path> TranslationFolders(const std::filesystem::path& installDir) {
    std::vector<std::filesystem::path> folders;
    // An empty installation directory adds no folder; the build's folder comes after it, so an
    // installed file wins.
    if (!installDir.empty()) folders.push_back(installDir / "translations");
#ifdef TILLMATE_CLI_BUILD_TRANSLATIONS
    folders.emplace_back(TILLMATE_CLI_BUILD_TRANSLATIONS);
#endif
    return folders;
}

bool CliLanguage::Load(const std::string& language,
                       const std::vector<std::filesystem::path>& folders, std::string* problem) {
    if (!IsLanguageCode(language)) {
        *problem = "--lang takes a language code such as it, es, pt, fr, sv or en";
        return false;
    }
    const std::string name = "tillmate_" + language + ".qm";
    for (const std::filesystem::path& folder : folders) {
        std::error_code ignored;
        // A folder without the file is skipped, but a file there that fails to read ends the
        // search with an error instead of trying later folders.
        if (!std::filesystem::is_regular_file(folder / name, ignored)) continue;
        std::string error;
        if (!m_catalog.ReadFile(folder / name, &error)) {
            *problem = "the translation " + (folder / name).string() + " cannot be read: " + error;
            return false;
        }
        m_pTexts = std::make_unique<tm_platform::ShownTextTranslator>(
            tm_transfer::PlainSourceTexts(),
            [this](const std::string& context,
                   const std::string& source) -> std::optional<std::string> {
                // Source texts are Windows-1252 and the catalog is UTF-8, so the key is converted
                // in and the found text converted back.
                const auto found = m_catalog.Find(context, tm_platform::Win1252ToUtf8(source));
                if (!found) return std::nullopt;
                return tm_platform::Utf8ToWin1252(*found);
            });
        return true;
    }
    *problem = "there is no translation for the language " + language;
    return false;
}

tm_platform::Prompt& CliLanguage::Over(tm_platform::Prompt& shower) {
    // Needs a successful Load first, since it dereferences the translator; each call replaces the
    // prompt it built before.
    m_pPrompt = std::make_unique<tm_platform::TranslatingPrompt>(shower, *m_pTexts);
    return *m_pPrompt;
}

}  // namespace tm_cli
