#pragma once
// The document layer's message texts and their caption.

#include <string>

#include "platform/StringTable.h"

namespace tm_document {

enum DocStringId : unsigned {
    kStrTillmateCaption = 61447,
    kStrAddressNotFound = 61900,
    kStrDebugFileNotOpen = 61901,  // %s: the dump's full path
    kStrInvoiceAllocError = 61902,
    kStrInvoiceBufferCorrupted = 61903,
};

const tm_platform::StringTable& DocStrings();
std::string DocString(unsigned id);

}  // namespace tm_document
