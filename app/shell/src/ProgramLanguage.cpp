/*
 * Installs the program's own translations and Qt's translations for one language, and routes the
 * program's Windows-1252 texts through them. ProgramLanguages lists the offered codes, and
 * ShownLanguage picks the chosen code or else the first matching system language.
 * ProgramSourceTexts gathers the readable texts of the string tables as (context, text) pairs. A
 * ProgramLanguage object builds two translators over those pairs, one keyed by the system-encoded
 * text and one by its UTF-8 form. For as long as the object lives it installs a translating prompt
 * and the dialog translators, and its destructor puts the previous prompt back.
 */
#include "shell/ProgramLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <set>

#include "dialog/DialogStrings.h"
#include "dialog/SysText.h"
#include "fleet/FleetStrings.h"
#include "pages/PageStrings.h"
#include "platform/Prompt.h"
#include "platform/Windows1252.h"
#include "reghnd/RegHndStrings.h"
#include "resources/ProgramStrings.h"
#include "shell/SettingsStore.h"
#include "tables/ColumnTitles.h"
#include "tables/FieldRuleStrings.h"
#include "transfer/PlainTexts.h"

// Outside any namespace, as the resource initialiser must be.
static void InitTranslationResources() {
    Q_INIT_RESOURCE(tillmate_i18n);
}

namespace tm_shell {

namespace {

// The catalogue keys are UTF-8, so the Windows-1252 source is converted before the lookup, and the
// answer is converted back to the system encoding. An empty or unchanged translation counts as
// none, so the caller keeps its own text.
std::optional<std::string> LookUp(const std::string& context, const std::string& source) {
    const std::string key = tm_platform::Win1252ToUtf8(source);
    const QString translated = QCoreApplication::translate(context.c_str(), key.c_str());
    if (translated.isEmpty() || translated == QString::fromUtf8(key)) return std::nullopt;
    return tm_dialog::ToSys(translated);
}

// Does the same as LookUp for sources already in UTF-8, and answers in UTF-8.
std::optional<std::string> LookUpUtf8(const std::string& context, const std::string& source) {
    const QString translated = QCoreApplication::translate(context.c_str(), source.c_str());
    if (translated.isEmpty() || translated == QString::fromUtf8(source)) return std::nullopt;
    return translated.toStdString();
}

void Append(std::vector<tm_platform::SourceText>& texts, const char* context,
            const tm_platform::StringTable& table) {
    for (tm_platform::SourceText& text : tm_platform::ReadableTexts(context, table))
        texts.push_back(std::move(text));
}

}  // namespace

// Each code names a tillmate_<code>.qm catalogue, and each name is written in its own language.
const std::vector<ProgramLanguageChoice>& ProgramLanguages() {
    static const std::vector<ProgramLanguageChoice> languages{
        {"en", "English"},  {"es", "Español"},   {"fr", "Français"},
        {"it", "Italiano"}, {"pt", "Português"}, {"sv", "Svenska"},
    };
    return languages;
}

QString LanguageSetting() {
    return ProgramSettingValue(QString::fromLatin1(kLanguageValue)).toString();
}

void SetLanguageSetting(const QString& code) {
    SetProgramSettingValue(QString::fromLatin1(kLanguageValue), code);
}

// Returns the chosen code if it is offered, else the first system language that is offered, else
// an empty string. For example, chosen "" with system list {"de-DE", "pt_BR"} tries "de", which is
// unknown, then "pt", which is known, and returns "pt".
QString ShownLanguage(const QString& chosen, const QStringList& systemLanguages) {
    auto known = [](const QString& code) {
        for (const ProgramLanguageChoice& language : ProgramLanguages())
            if (code == QLatin1String(language.code)) return true;
        return false;
    };
    if (known(chosen)) return chosen;
    for (const QString& system : systemLanguages) {
        // "it-IT", "pt_BR", "sv": the language without its country.
        const QString code =
            system.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (known(code)) return code;
    }
    return QString();
}

std::vector<tm_platform::SourceText> ProgramSourceTexts() {
    std::vector<tm_platform::SourceText> texts = tm_transfer::PlainSourceTexts();
    Append(texts, "RegHndStrings", vlreghnd::RegHndStrings());
    Append(texts, "DialogStrings", tm_dialog::DialogStrings());
    Append(texts, "PageStrings", tm_pages::PageStrings());
    Append(texts, "FieldRuleStrings", tm_tables::FieldRuleStrings());
    Append(texts, "FleetStrings", tm_fleet::FleetStrings());
    // A command's entry holds its status prompt and its tooltip, shown apart: one text each.
    for (const tm_platform::SourceText& text :
         tm_platform::ReadableTexts("ProgramStrings", tm_resources::ProgramStrings())) {
        const std::string& entry = text.text;
        std::size_t from = 0;
        // Splits the entry on newlines and keeps the text after the last one. For "Open\nOpen a
        // file", the first pass cuts at 4 and gives "Open"; the next finds no newline, so cut
        // becomes the size and gives "Open a file". from then passes the size and the loop stops.
        for (std::size_t cut; from <= entry.size(); from = cut + 1) {
            cut = entry.find('\n', from);
            if (cut == std::string::npos) cut = entry.size();
            const std::string line = entry.substr(from, cut - from);
            if (tm_platform::IsReadableText(line)) texts.push_back({"ProgramStrings", line});
        }
    }
    for (const std::string& title : tm_tables::TitleTexts())
        if (tm_platform::IsReadableText(title)) texts.push_back({"ColumnTitles", title});
    // Each text once per table.
    std::vector<tm_platform::SourceText> unique;
    // Keeps the first of each (context, text) pair in the order gathered. The same text under two
    // contexts stays twice.
    std::set<std::pair<std::string, std::string>> seen;
    for (tm_platform::SourceText& text : texts)
        if (seen.emplace(text.context, text.text).second) unique.push_back(std::move(text));
    return unique;
}

ProgramLanguage::ProgramLanguage(const QString& language) {
    // An empty code installs no translator, so texts are shown as written.
    if (language.isEmpty()) return;
    InitTranslationResources();
    // The source-text translators below are built only when the program's own catalogue loaded.
    m_bLoaded = m_program.load(QStringLiteral(":/i18n/tillmate_%1.qm").arg(language));
    if (m_bLoaded) QCoreApplication::installTranslator(&m_program);
    // Qt's own words (standard buttons, file dialogs): from Qt's translations, or from beside
    // the program where Qt stands beside it.
    const QLocale locale(language);
    // Qt has no Swedish: the program brings the words of the standard buttons itself.
    if (m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QCoreApplication::applicationDirPath() + QStringLiteral("/translations")) ||
        m_qt.load(QStringLiteral(":/i18n/qt_%1.qm").arg(language)))
        QCoreApplication::installTranslator(&m_qt);
    // Without the program's catalogue, Qt's own words may still be translated, but the program's
    // texts are left untouched.
    if (!m_bLoaded) return;
    std::vector<tm_platform::SourceText> sources = ProgramSourceTexts();
    std::vector<tm_platform::SourceText> utf8Sources;
    for (const tm_platform::SourceText& source : sources)
        utf8Sources.push_back({source.context, tm_platform::Win1252ToUtf8(source.text)});
    m_pTexts = std::make_unique<tm_platform::ShownTextTranslator>(std::move(sources), LookUp);
    m_pUtf8Texts =
        std::make_unique<tm_platform::ShownTextTranslator>(std::move(utf8Sources), LookUpUtf8);
    m_pPrompt =
        std::make_unique<tm_platform::TranslatingPrompt>(tm_platform::CurrentPrompt(), *m_pTexts);
    // The previous prompt is kept so the destructor can restore it; the new prompt wraps the
    // current one and translates its texts.
    m_pPrevious = tm_platform::SetPrompt(m_pPrompt.get());
    tm_dialog::SetShownTextTranslators(m_pTexts.get(), m_pUtf8Texts.get());
}

ProgramLanguage::~ProgramLanguage() {
    // m_pPrompt exists only when the catalogue loaded, and only then were the prompt and the
    // dialog translators replaced.
    if (m_pPrompt) {
        tm_dialog::SetShownTextTranslators(nullptr, nullptr);
        tm_platform::SetPrompt(m_pPrevious);
    }
    // Both translators are removed before the members die, so QCoreApplication keeps no pointer to
    // a destroyed translator.
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_program);
}

}  // namespace tm_shell
