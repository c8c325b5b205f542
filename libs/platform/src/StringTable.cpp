/*
 * Keeps a map from numeric ids to texts, with an empty string for an unknown id. It also offers
 * two ways to build messages: printf-style formatting into a fixed-size buffer, and a simpler fill
 * that puts caller-supplied strings into a format's integer and string conversions in order.
 */
#include "platform/StringTable.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace tm_platform {

// emplace does not overwrite, so when an id appears twice the first text is kept.
StringTable::StringTable(std::initializer_list<std::pair<const unsigned, const char*>> entries) {
    for (const auto& [id, text] : entries) m_texts.emplace(id, text);
}

std::string StringTable::Get(unsigned id) const {
    const auto found = m_texts.find(id);
    return found == m_texts.end() ? std::string() : found->second;
}

bool StringTable::Has(unsigned id) const {
    return m_texts.count(id) != 0;
}

std::string FormatBoundedV(std::size_t capacity, const char* format, va_list args) {
    // A zero-size buffer would leave nothing for vsnprintf to terminate.
    if (capacity == 0 || format == nullptr) return std::string();
    std::vector<char> buffer(capacity);
    const int written = std::vsnprintf(buffer.data(), buffer.size(), format, args);
    if (written < 0) return std::string();
    // vsnprintf truncates to capacity-1 characters and terminates the buffer, so output that is
    // too long is cut rather than failing. For example, capacity 8 with "%s" and "abcdefghij"
    // gives "abcdefg".
    return std::string(buffer.data());
}

std::string FormatBounded(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = FormatBoundedV(kMessageBufferSize, format, args);
    va_end(args);
    return text;
}

std::string FillText(const std::string& format, const std::vector<std::string>& values) {
    std::string text;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // %s, %d, %i, %u with any length ("%lld", "%zu"), as the printf tables write them.
        std::size_t end = i + 1;
        while (end < format.size() && std::strchr("hlLqjzt", format[end]) != nullptr) ++end;
        // For "%lld", end skips both l's and stops on d. Setting i to end then lets the loop's ++i
        // step past the d.
        const bool conversion = format[i] == '%' && end < format.size() &&
                                std::strchr("sdiu", format[end]) != nullptr;
        // Once the values run out, a conversion is copied character by character, so it stays in
        // the text unfilled.
        if (conversion && next < values.size()) {
            text += values[next++];
            i = end;
        } else if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%') {
            text += '%';
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

}  // namespace tm_platform
