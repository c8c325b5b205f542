#include "platform/ShownTexts.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace tm_platform {

namespace {

// One piece of a printf format: plain text (with "%%" already made "%") or a conversion.
struct FormatPiece {
    bool conversion = false;
    std::string text;  // the literal, or the whole conversion ("%-5d")
    char kind = 0;     // the conversion's letter
};

constexpr unsigned kLastStringId = 0xFFFF;
constexpr const char* kConversionLetters = "diouxXcsfFeEgGaAp";

// The length of the conversion that starts at format[at] ('%'), 0 where none does.
std::size_t ConversionLength(std::string_view format, std::size_t at) {
    std::size_t i = at + 1;
    while (i < format.size() && std::strchr("-+ #0", format[i]) != nullptr) ++i;
    while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) ++i;
    if (i < format.size() && format[i] == '.') {
        ++i;
        while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) ++i;
    }
    while (i < format.size() && std::strchr("hlLqjzt", format[i]) != nullptr) ++i;
    if (i < format.size() && std::strchr(kConversionLetters, format[i]) != nullptr)
        return i + 1 - at;
    return 0;
}

std::vector<FormatPiece> SplitFormat(std::string_view format) {
    std::vector<FormatPiece> pieces;
    std::string literal;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            literal += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            literal += '%';
            ++i;
            continue;
        }
        const std::size_t length = ConversionLength(format, i);
        if (length == 0) {
            literal += '%';
            continue;
        }
        if (!literal.empty()) pieces.push_back({false, std::move(literal), 0});
        literal.clear();
        pieces.push_back({true, std::string(format.substr(i, length)), format[i + length - 1]});
        i += length - 1;
    }
    if (!literal.empty()) pieces.push_back({false, std::move(literal), 0});
    return pieces;
}

std::string Kinds(const std::vector<FormatPiece>& pieces) {
    std::string kinds;
    for (const FormatPiece& piece : pieces)
        if (piece.conversion) kinds += piece.kind;
    return kinds;
}

bool HasConversion(const std::vector<FormatPiece>& pieces) {
    for (const FormatPiece& piece : pieces)
        if (piece.conversion) return true;
    return false;
}

std::size_t LiteralLength(const std::vector<FormatPiece>& pieces) {
    std::size_t length = 0;
    for (const FormatPiece& piece : pieces)
        if (!piece.conversion) length += piece.text.size();
    return length;
}

// What a conversion may have printed: numbers print no letters beyond their own.
bool Fits(char kind, std::string_view printed) {
    if (printed.empty()) return kind == 's';
    if (std::strchr("di", kind) != nullptr) {
        for (std::size_t i = 0; i < printed.size(); ++i) {
            const char c = printed[i];
            if (!(std::isdigit(static_cast<unsigned char>(c)) || c == ' ' ||
                  ((c == '-' || c == '+') && i == printed.find_first_not_of(' '))))
                return false;
        }
        return true;
    }
    if (std::strchr("ouxXp", kind) != nullptr) {
        for (char c : printed)
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ' ' && c != 'x' && c != 'X')
                return false;
        return true;
    }
    if (kind == 'c') return printed.size() == 1;
    return true;
}

// Matches text from pos against the pieces from index, shortest conversions first; captures
// collects what each conversion printed.
bool Match(const std::vector<FormatPiece>& pieces, std::size_t index, std::string_view text,
           std::size_t pos, std::vector<std::string_view>& captures) {
    if (index == pieces.size()) return pos == text.size();
    const FormatPiece& piece = pieces[index];
    if (!piece.conversion) {
        if (text.substr(pos, piece.text.size()) != piece.text) return false;
        return Match(pieces, index + 1, text, pos + piece.text.size(), captures);
    }
    for (std::size_t end = pos; end <= text.size(); ++end) {
        const std::string_view printed = text.substr(pos, end - pos);
        if (!Fits(piece.kind, printed)) {
            if (end > pos) break;  // a longer piece cannot fit where a shorter one failed
            continue;
        }
        captures.push_back(printed);
        if (Match(pieces, index + 1, text, end, captures)) return true;
        captures.pop_back();
    }
    return false;
}

std::string JoinLines(const std::vector<std::string_view>& lines, std::size_t from,
                      std::size_t to) {
    std::string joined;
    for (std::size_t k = from; k < to; ++k) {
        if (k > from) joined += '\n';
        joined += lines[k];
    }
    return joined;
}

}  // namespace

std::vector<std::string> PrintfConversions(std::string_view format) {
    std::vector<std::string> conversions;
    for (const FormatPiece& piece : SplitFormat(format))
        if (piece.conversion) conversions.push_back(piece.text);
    return conversions;
}

bool IsReadableText(std::string_view text) {
    for (const FormatPiece& piece : SplitFormat(text)) {
        if (piece.conversion) continue;
        for (char c : piece.text)
            if (std::isalpha(static_cast<unsigned char>(c))) return true;
    }
    return false;
}

std::vector<SourceText> ReadableTexts(const std::string& context, const StringTable& table) {
    // String resource ids are 16-bit: the table's texts are those it has below 0x10000.
    std::vector<SourceText> texts;
    for (unsigned id = 0; id <= kLastStringId; ++id) {
        if (!table.Has(id)) continue;
        std::string text = table.Get(id);
        if (IsReadableText(text)) texts.push_back({context, std::move(text)});
    }
    return texts;
}

ShownTextTranslator::ShownTextTranslator(std::vector<SourceText> sources, Lookup lookup)
    : m_sources(std::move(sources)), m_lookup(std::move(lookup)) {
    for (std::size_t i = 0; i < m_sources.size(); ++i) {
        m_exact.emplace(m_sources[i].text, i);
        if (HasConversion(SplitFormat(m_sources[i].text))) m_formats.push_back(i);
        const auto lines = static_cast<std::size_t>(
            std::count(m_sources[i].text.begin(), m_sources[i].text.end(), '\n') + 1);
        m_maxLines = std::max(m_maxLines, lines);
    }
    // "Expected duration: %s (%s)." before "Expected duration: %s.": where two formats fit a
    // text, the one that says more of it is the one it was made from.
    std::stable_sort(m_formats.begin(), m_formats.end(), [this](std::size_t a, std::size_t b) {
        return LiteralLength(SplitFormat(m_sources[a].text)) >
               LiteralLength(SplitFormat(m_sources[b].text));
    });
}

std::optional<std::string> ShownTextTranslator::TranslateFormatted(const SourceText& source,
                                                                   std::string_view text) const {
    const std::vector<FormatPiece> pieces = SplitFormat(source.text);
    std::vector<std::string_view> captures;
    if (!Match(pieces, 0, text, 0, captures)) return std::nullopt;
    const std::optional<std::string> translation = m_lookup(source.context, source.text);
    if (!translation) return std::nullopt;
    // A translation that asks for other values than its source had cannot be filled.
    const std::vector<FormatPiece> translated = SplitFormat(*translation);
    if (Kinds(translated) != Kinds(pieces)) return std::nullopt;
    // What a %s was filled with may be a text of the tables itself ("about 5 minutes at 9600
    // baud"); it is always shorter than the text, so this ends.
    std::string result;
    std::size_t next = 0;
    for (const FormatPiece& piece : translated) {
        if (!piece.conversion) {
            result += piece.text;
            continue;
        }
        const std::string_view printed = captures[next++];
        std::optional<std::string> inner;
        if (piece.kind == 's' && IsReadableText(printed)) inner = TranslateWhole(printed);
        result += inner ? *inner : std::string(printed);
    }
    return result;
}

std::optional<std::string> ShownTextTranslator::TranslateWhole(std::string_view text) const {
    if (const auto found = m_exact.find(std::string(text)); found != m_exact.end()) {
        const SourceText& source = m_sources[found->second];
        if (auto translation = m_lookup(source.context, source.text)) return translation;
    }
    for (std::size_t index : m_formats)
        if (auto translation = TranslateFormatted(m_sources[index], text)) return translation;
    // A text its composer ended with a full stop ("...: " + why + ".").
    if (text.size() > 1 && text.back() == '.' && text[text.size() - 2] != '.') {
        text.remove_suffix(1);
        if (auto translation = TranslateWhole(text)) return *translation + '.';
    }
    return std::nullopt;
}

std::string ShownTextTranslator::Translate(const std::string& shown) const {
    if (shown.empty()) return shown;
    if (auto whole = TranslateWhole(shown)) return *whole;
    // A message built of several texts: the longest run of lines that is one text, from the
    // top down; a line that is none stays as it is.
    std::vector<std::string_view> lines;
    std::string_view rest(shown);
    for (std::size_t cut; (cut = rest.find('\n')) != std::string_view::npos;) {
        lines.push_back(rest.substr(0, cut));
        rest.remove_prefix(cut + 1);
    }
    lines.push_back(rest);
    std::string result;
    for (std::size_t from = 0; from < lines.size();) {
        if (from > 0) result += '\n';
        // A run of lines is one text of the tables at most as long as the longest of them: a
        // message of many lines is never tried in all its runs.
        std::size_t to = std::min(lines.size(), from + m_maxLines);
        std::optional<std::string> translation;
        for (; to > from; --to) {
            if (to - from == lines.size()) continue;  // the whole text was tried
            if ((translation = TranslateWhole(JoinLines(lines, from, to)))) break;
        }
        if (translation) {
            result += *translation;
            from = to;
        } else {
            result += lines[from];
            ++from;
        }
    }
    return result;
}

}  // namespace tm_platform
