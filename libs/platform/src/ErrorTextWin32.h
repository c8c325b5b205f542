#pragma once
// What a Win32 error code means, as one line without the system's closing full stop.

#include <string>

namespace tm_platform::win32_detail {

std::string ErrorText(unsigned long code);

}  // namespace tm_platform::win32_detail
