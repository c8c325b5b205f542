#pragma once
// VlSComAm's own message texts (ids 62200 to 62234).

#include <string>

#include "platform/StringTable.h"

namespace vlscomam {

enum SComAmStringId : unsigned {
    kStrVsComAmErrorCaption = 62200,  // caption of every message of the library
    kStrDcbBackupNotRead = 62201,     // %d code, %s variable
    kStrDcbSetNotRead = 62202,        // %d code, %s variable
    kStrCommPropNotRead = 62204,      // %d code, %s variable
    kStrTimeoutsNotSet = 62205,       // %d code, %s variable
    kStrTimeoutsNotRead = 62206,      // %d code, %s variable
    kStrDcbNotRestored = 62209,       // %d system error
    kStrHandleNotClosed = 62210,      // %d system error
    kStrLogNotCreated = 62211,        // %d system error, %s file
    kStrBaudRateNotSet = 62212,
    kStrPortTimeoutsNotSet = 62213,   // %d code, %s port
    kStrDcbNotSet = 62214,            // %d code, %s variable
    kStrTimeoutsNotRestored = 62219,  // %d system error
    kStrPortNotOpened = 62221,        // %d system error, %s port
    kStrBaudNotDetected = 62222,
    kStrDeviceNotDetected = 62223,
    kStrDeviceStateNotSet = 62224,  // %d system error
    kStrCtsLowBusy = 62225,         // %d code
    kStrCtsUnreadable = 62226,      // %d code
    kStrModelMismatch = 62227,      // %d device, %d configuration
    kStrGenericDeviceError = 62229,
    kStrDefConfigNotLoaded = 62230,  // %u index, %s command
    kStrPrinterNotReady = 62233,
    kStrWrongPrinterModel = 62234,
};

// The library's string table.
const tm_platform::StringTable& SComAmStrings();
// The text of id, or an empty string when the table has none.
std::string SComAmString(unsigned id);

}  // namespace vlscomam
