#pragma once
// VlRegHnd's own message texts (ids 62126 to 62129).

#include <string>

#include "platform/StringTable.h"

namespace vlreghnd {

enum RegHndStringId : unsigned {
    kStrRegHndCaption = 62126,      // caption of every message of the library
    kStrLastUseNotWritten = 62127,  // %s key path, %s value name
    kStrValueNotPresent = 62128,    // %s key path and value name
    kStrValueNotWritten = 62129,    // %s key path and value name
};

// The library's string table.
const tm_platform::StringTable& RegHndStrings();
// The text of id, or an empty string when the table has none.
std::string RegHndString(unsigned id);

}  // namespace vlreghnd
