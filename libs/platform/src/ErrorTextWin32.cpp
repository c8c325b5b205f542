/*
 * Turns a Win32 error code into the system's message text, letting FormatMessageA allocate the
 * buffer and freeing that buffer with LocalFree.
 */
#include "ErrorTextWin32.h"

#include <windows.h>

namespace tm_platform::win32_detail {

std::string ErrorText(unsigned long code) {
    char* text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<char*>(&text),
        0, nullptr);
    std::string result = length > 0 && text != nullptr ? std::string(text, length) : std::string();
    if (text != nullptr) LocalFree(text);
    // Trailing line breaks, spaces and full stops are removed, so "Access is denied.\r\n" becomes
    // "Access is denied"; an empty result falls back to the code number.
    while (!result.empty() && (result.back() == '\n' || result.back() == '\r' ||
                               result.back() == ' ' || result.back() == '.'))
        result.pop_back();
    if (result.empty()) result = "system error " + std::to_string(code);
    return result;
}

}  // namespace tm_platform::win32_detail
