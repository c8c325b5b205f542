#pragma once
// Translates the texts of the plain C++ string tables where a front end shows them. A shown
// text is found among the tables' source texts, whole or line by line, and a formatted message
// keeps what its %d and %s parts were filled with.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/StringTable.h"

namespace tm_platform {

// A source text and the table it comes from (the table's context name).
struct SourceText {
    std::string context;
    std::string text;
};

// The source texts of the given tables that a person reads: those with a letter outside their
// printf conversions ("1", "0.05" and a bare "%s" are left to themselves).
std::vector<SourceText> ReadableTexts(const std::string& context, const StringTable& table);
bool IsReadableText(std::string_view text);

// The printf conversions of a format, in order ("%d", "%s", "%5.2f"); "%%" is none.
std::vector<std::string> PrintfConversions(std::string_view format);

class ShownTextTranslator {
  public:
    // The translation of source in context, or nothing where there is none. Both texts are
    // 8-bit Windows-1252, as every text of the system.
    using Lookup = std::function<std::optional<std::string>(const std::string& context,
                                                            const std::string& source)>;

    ShownTextTranslator(std::vector<SourceText> sources, Lookup lookup);

    // The shown text in the translation's words; parts it cannot place stay as they are.
    std::string Translate(const std::string& shown) const;

  private:
    std::optional<std::string> TranslateWhole(std::string_view text) const;
    std::optional<std::string> TranslateFormatted(const SourceText& source,
                                                  std::string_view text) const;

    std::vector<SourceText> m_sources;
    std::unordered_map<std::string, std::size_t> m_exact;  // text -> first source
    std::vector<std::size_t> m_formats;                    // sources with conversions
    std::size_t m_maxLines = 1;                            // lines of the longest source
    Lookup m_lookup;
};

}  // namespace tm_platform
