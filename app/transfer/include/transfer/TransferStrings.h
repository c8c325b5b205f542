#pragma once
// The message texts of the device transfer layer and their captions.

#include <string>

#include "platform/StringTable.h"

namespace tm_transfer {

enum TransferStringId : unsigned {
    kStrTillmateCaption = 61447,
    kStrCtsNotSynchronized = 61449,
    kStrClockSet = 61450,
    kStrClockSetCaption = 61451,
    kStrCtsGeneralError = 61453,
    kStrWrongNationality = 61605,
    kStrModelMismatch = 61613,  // %d reported, %d configured

    // Loading.
    kStrLoadCaption = 61700,
    kStrLoadAsk = 61701,
    kStrIndexCountError = 61702,
    kStrIndexReadAborted = 61703,
    kStrImageAllocError = 61704,
    kStrBlockTooLong = 61705,
    kStrCtsNotReady = 61706,
    kStrBlockChecksumError = 61707,
    kStrLoadStopCaption = 61708,
    kStrLoadStopAsk = 61709,
    kStrLoadError = 61710,
    kStrLoadDone = 61711,

    // Sending.
    kStrSendCaption = 61720,
    kStrSendAsk = 61721,
    kStrBaud38400Error = 61722,
    kStrSendStopCaption = 61723,
    kStrSendStopAsk = 61724,
    kStrNot9600Error = 61725,
    kStrSendError = 61726,
    kStrSendDone = 61727,
    kStrBaudMismatch = 61728,  // %d register, %d PC

    // Firmware release and data version.
    kStrOldFirmware = 61740,
    kStrNewFirmwareAsk = 61741,
    kStrReleaseNotManaged = 61742,
    kStrReleaseNotValid = 61743,  // %s release text
    kStrReleaseIncompatible = 61744,
};

const tm_platform::StringTable& TransferStrings();
std::string TransferString(unsigned id);

}  // namespace tm_transfer
