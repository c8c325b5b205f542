#pragma once
// The register and the document files speak Windows-1252; the desktop speaks UTF-8.

#include <string>
#include <string_view>

namespace tm_platform {

std::string Win1252ToUtf8(std::string_view text);
// Characters that Windows-1252 cannot hold, and malformed UTF-8, become '?'; ok (when given)
// tells whether every character was converted.
std::string Utf8ToWin1252(std::string_view text, bool* ok = nullptr);
// One Unicode code point, written as UTF-8.
void AppendUtf8(std::string& out, char32_t code);

}  // namespace tm_platform
