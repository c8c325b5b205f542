#pragma once
// Formats that callers hand in are checked against the arguments before printf sees them: a
// format whose conversions do not fit is written as it stands instead of being expanded.

#include <cstdio>
#include <initializer_list>
#include <string>

#include "platform/StringTable.h"

namespace vllogfl::detail {

enum class FormatArg { Int, Text };

// True when the conversions of format take, in order, the kinds in args (trailing arguments
// may stay unused). Only plain int and text conversions are accepted: flags, a width and a
// precision written as digits, and the hh/h length for ints.
bool FormatFits(const std::string& format, std::initializer_list<FormatArg> args);

// The format expanded into the 250-character message buffer, or the format itself when its
// conversions do not fit the arguments.
template <typename... Args>
std::string FormatChecked(const std::string& format, std::initializer_list<FormatArg> kinds,
                          Args... args) {
    if (!FormatFits(format, kinds)) return format;
    char buffer[tm_platform::kMessageBufferSize];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    const int written = std::snprintf(buffer, sizeof buffer, format.c_str(), args...);
#pragma GCC diagnostic pop
    if (written < 0) return std::string();
    return std::string(buffer);
}

}  // namespace vllogfl::detail
