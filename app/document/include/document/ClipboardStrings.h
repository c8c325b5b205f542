#pragma once
// The message texts of the clipboard sheet exchange.

#include <string>

#include "platform/StringTable.h"

namespace tm_document {

enum ClipboardStringId : unsigned {
    kStrClipSourceNotValid = 61930,
    kStrClipDestinationNotValid = 61931,
    kStrClipNationality = 61932,
    kStrClipVersionNewer = 61933,
    kStrClipNvrNotTransferredInvoice = 61934,
    kStrClipNvrNotTransferred = 61935,
    kStrClipVerifyEuro = 61936,
    kStrClipPayloadNotValid = 61937,  // %s: the reason
    kStrClipConventionVersion = 61938,
    kStrClipNotLastCopy = 61939,
};

const tm_platform::StringTable& ClipboardStrings();
std::string ClipboardString(unsigned id);

}  // namespace tm_document
