#pragma once
// The library's own message texts (VlDialog 62261 and 62262).

#include <string>

#include "platform/StringTable.h"

namespace tm_dialog {

inline constexpr unsigned IDS_VLDIALOG_CAPTION = 62261;
inline constexpr unsigned IDS_NO_SYSTEM_PORT = 62262;

const tm_platform::StringTable& DialogStrings();

}  // namespace tm_dialog
