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
    kStrLoadNotConverted = 61712,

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

    // Firmware upgrade.
    kStrUpgradeCaption = 61760,
    kStrUpgradeStoppedByUser = 61761,
    kStrUpgradeReleaseNotValid = 61762,  // %s register release
    kStrUpgradeOldFirmwareAsk = 61763,   // %s file release, %s register release
    kStrUpgradeResetAsk = 61764,
    kStrUpgradeFileNotOpen = 61765,   // %s path
    kStrUpgradeBankAlloc = 61766,     // %d bank
    kStrUpgradeShortRead = 61767,     // %s path
    kStrUpgradeSizeMismatch = 61768,  // %s path, %d bytes loaded, %d binary size
    kStrUpgradeDecodeFailed = 61769,
    kStrUpgradeResetReminder = 61770,
    kStrUpgradeChecksumError = 61771,
    kStrUpgradeBankBroken = 61772,
    kStrUpgradeGenericError = 61773,
    kStrUpgradeDone = 61774,
    kStrUpgradeFailed = 61775,
    kStrUpgradeLostAfterBank = 61776,  // %d bank

    // A port that vanished, and what it means to the job.
    kStrLineLostDefault = 61780,
    kStrLineLostLoad = 61781,
    kStrLineLostSend = 61782,
    kStrLineLostUpgrade = 61783,
    kStrLineLostClock = 61784,

    // The clock read back.
    kStrClockNotSet = 61790,    // %s read back, %s set
    kStrClockReadBack = 61791,  // %s read back

    // How long a transfer will take.
    kStrDurationSeconds = 61795,        // %ld seconds, %lu baud
    kStrDurationMinute = 61796,         // %ld (1) minute, %lu baud
    kStrDurationMinutes = 61797,        // %ld minutes, %lu baud
    kStrExpectedDuration = 61798,       // %s duration
    kStrExpectedDurationParts = 61799,  // %s duration, %s what it covers
};

const tm_platform::StringTable& TransferStrings();
std::string TransferString(unsigned id);

}  // namespace tm_transfer
