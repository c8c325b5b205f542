#pragma once
// VlLogFl's own message texts (ids 62100 to 62113).

#include <string>

#include "platform/StringTable.h"

namespace vllogfl {

enum LogFlStringId : unsigned {
    kStrLogFlErrorCaption = 62100,      // caption of every message of the library
    kStrComNotInitialized = 62101,      // %d system error code
    kStrPortNotOpened = 62102,          // %d
    kStrRestoreStateNotRead = 62103,    // %d
    kStrWorkStateNotRead = 62104,       // %d
    kStrTimeoutsNotRead = 62105,        // %d
    kStrRestoreStateNotSet = 62107,     // %d
    kStrRestoreTimeoutsNotSet = 62108,  // %d
    kStrTimeoutsNotSet = 62109,         // %d
    kStrStateNotSet = 62110,            // %d
    kStrPortNotClosed = 62111,
    kStrNoLogFileCreated = 62112,
    kStrErrorCaption = 62113,
};

// The library's string table.
const tm_platform::StringTable& LogFlStrings();
// The text of id, or an empty string when the table has none.
std::string LogFlString(unsigned id);

}  // namespace vllogfl
