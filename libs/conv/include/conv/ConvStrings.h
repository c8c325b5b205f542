#pragma once
// VlConv's own message texts (ids 62151 to 62171) and its captions.

#include <string>

#include "platform/StringTable.h"

namespace vlconv {

enum ConvStringId : unsigned {
    kStrErrorVlConvCaption = 62151,  // caption of the keystroke messages
    kStrTooManyChar = 62152,         // %d: the control's maximum length
    kStrLastCharNotValid = 62153,
    kStrCfPiError = 62154,
    kStrAttentionCaption = 62156,
    kStrKeyWordNotFound = 62158,  // application configuration: head of the lookup message
    kStrVerifyIntegrity = 62159,  // ... and its middle, before the file name
    kStrAppCfgBadData = 62160,    // %s file, %s keyword
    kStrAppCfgErrorCaption = 62161,
    kStrAppCfgNotOpen = 62162,       // %s path
    kStrAppCfgDebugNotOpen = 62163,  // %s path
    kStrDebugOpenErrorCaption = 62164,
    kStrVlConvCaption = 62165,     // caption of the device configuration messages
    kStrCfgNotOpen = 62166,        // %s path
    kStrCfgNoValidData = 62167,    // %s file
    kStrDebugNotOpen = 62168,      // %s path
    kStrBadCommandSize = 62169,    // %s command, %s file
    kStrOptionNotLoaded = 62170,   // %s name, %s file
    kStrKeyWordNotLoaded = 62171,  // %s keyword, %s file
};

// The library's string table.
const tm_platform::StringTable& ConvStrings();
// The text of id, or an empty string when the table has none.
std::string ConvString(unsigned id);

}  // namespace vlconv
