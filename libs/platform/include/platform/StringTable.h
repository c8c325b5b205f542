#pragma once
// Per-library message texts (id -> text) and the bounded printf-style formatting of the
// system's messages.

#include <cstdarg>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace tm_platform {

// Messages are formatted into buffers of this many characters (terminator included);
// longer results are cut, never overflowed.
inline constexpr std::size_t kMessageBufferSize = 250;

class StringTable {
  public:
    StringTable(std::initializer_list<std::pair<const unsigned, const char*>> entries);
    // The text of id, or an empty string when the table has none.
    std::string Get(unsigned id) const;
    bool Has(unsigned id) const;

  private:
    std::map<unsigned, std::string> m_texts;
};

// printf-style formatting into a bounded buffer (kMessageBufferSize by default).
std::string FormatBounded(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatBoundedV(std::size_t capacity, const char* format, va_list args);

// Formats a text taken from a string table. The format is ours, never outside input.
template <typename... Args>
std::string FormatTableText(const std::string& format, Args... args) {
    char buffer[kMessageBufferSize];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    const int written = std::snprintf(buffer, sizeof buffer, format.c_str(), args...);
#pragma GCC diagnostic pop
    if (written < 0) return std::string();
    return std::string(buffer);
}

// A table's text with its %s and %d (%i, %u, any length: "%lld") filled by values in their
// order, whole however long it comes out (for texts that name paths and ports); "%%" is "%". A
// value is never read as a format.
std::string FillText(const std::string& format, const std::vector<std::string>& values);

template <typename... Values>
std::string FillTableText(const std::string& format, const Values&... values) {
    [[maybe_unused]] const auto text = [](const auto& value) {
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(value)>>)
            return std::to_string(value);
        else
            return std::string(value);
    };
    return FillText(format, {text(values)...});
}

}  // namespace tm_platform
