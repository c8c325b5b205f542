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
    kStrClipPasteDocument = 61940,
    kStrClipSheetOtherPage = 61941,  // %s twice: the copied table's page
    kStrClipSheetNoPage = 61942,     // %s: the copied table's page
};

const tm_platform::StringTable& ClipboardStrings();
std::string ClipboardString(unsigned id);

}  // namespace tm_document
