#pragma once
// The messages of the upgrade-file library (ids 63001-63009) and how they are shown.

#include <string>

#include "platform/StringTable.h"

namespace pswfl {

enum PswStringId : unsigned {
    kIdsCaption = 63001,       // "VlPswFl.dll Error", the caption of every box
    kIdsNotOpen = 63002,       // the file cannot be opened
    kIdsWrongVersion = 63003,  // a marker is wrong
    kIdsNoLogos = 63004,       // the file has no logo section
    kIdsNoFonts = 63005,       // the file has no font section
    kIdsEmpty = 63006,         // the file is empty
    kIdsShortRead = 63007,     // the payload could not be read whole
    kIdsByteRewrite = 63008,   // the payload or the scramble byte could not be rewritten
    kIdsGsiRewrite = 63009,    // the scramble byte or the GSI byte could not be rewritten
};

// The library's table of texts.
const tm_platform::StringTable& PswStrings();
// The text of id from the library's table (empty for an unknown id).
std::string PswStringText(unsigned id);

// The message id with its %s replaced by path, cut to the 250-character message buffer.
std::string PswMessageText(unsigned id, const std::string& path);

}  // namespace pswfl
