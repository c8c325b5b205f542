/*
 * Holds the English texts that transfer messages are looked up by, keyed by the kStr identifiers.
 * TransferStrings builds one table from fixed id and text pairs, and TransferString returns the
 * text for an id from it. Several texts are printf-style formats: callers fill them through
 * tm_platform::FormatTableText, so the number, order and kinds of the conversions in a text must
 * match the arguments its callers pass. The duration texts, for example, take a long and an
 * unsigned long, as DurationText passes them.
 */
#include "transfer/TransferStrings.h"

namespace tm_transfer {

// The table is a function-local static, so it is built on the first call, and C++ makes that first
// initialisation happen once even with concurrent callers. Every later call returns the same
// object.
const tm_platform::StringTable& TransferStrings() {
    // Changing a format text here changes what its callers must pass. kStrModelMismatch takes two
    // ints, kStrReleaseNotValid and kStrUpgradeFileNotOpen take one string each,
    // kStrUpgradeSizeMismatch takes a string and two ints, kStrClockNotSet takes two strings, and
    // kStrExpectedDurationParts takes two strings. Texts without conversions can be reworded
    // freely.
    static const tm_platform::StringTable table{
        {kStrTillmateCaption, "Tillmate"},
        {kStrCtsNotSynchronized,
         "Impossible to synchronize the CTS signal. Power down the Kx400 and try again."},
        {kStrClockSet, "Data and time are succesfully initialized."},
        {kStrClockSetCaption, "Set Data/Time"},
        {kStrCtsGeneralError, "General error on CTS data signal. Data transfert process aborted."},
        {kStrWrongNationality,
         "It is impossible to comunicate with the Kx400 device from this document nationality "
         "version.\\The document nationality version and the Kx400 nationality version must be "
         "equal."},
        {kStrModelMismatch,
         "Error on GSI detection phase.\nThe device value returned %d is different from "
         "configuration file value %d."},

        {kStrLoadCaption, "Load data from Kx400"},
        {kStrLoadAsk, "Load NVRam operation is will to begin. Do you want to continue?"},
        {kStrIndexCountError, "Error on read the number of total addres into Kx400."},
        {kStrIndexReadAborted, "Command for load address from Kx400 aborted!"},
        {kStrImageAllocError,
         "It is not possible to allocate the necessary Pc ram memory space for load data from "
         "Kx400."},
        {kStrBlockTooLong,
         "Memory allocated too many small for data read from KX400.\nOperation aborted."},
        {kStrCtsNotReady, "Data line not ready. CTS status error."},
        {kStrBlockChecksumError, "Checksum error. Operation abort!"},
        {kStrLoadStopCaption, "Stop load data process"},
        {kStrLoadStopAsk, "Do you want to break the load data process from Kx400?"},
        {kStrLoadError,
         "An error was occurred during the load data process.\nThe operation aborted."},
        {kStrLoadDone, "Load data from Kx400 succesfully completed."},
        {kStrLoadNotConverted,
         "The data read from the Kx400 do not make a valid document (its address index does not "
         "suit them). The document was not changed."},

        {kStrSendCaption, "Send data to Kx400"},
        {kStrSendAsk,
         "Send NVram operation is will to begin.\nThis operation will move the data present into "
         "document inside to your Kx400 device.\nEvery data present into Kx400 will be replaced "
         "with the data document.\nDo you want to continue?"},
        {kStrBaud38400Error,
         "Error on setting the baud rate at 38400 bps, the process abort!\nTray again. Disable the "
         "autoset baud rate detection."},
        {kStrSendStopCaption, "Stop send data process"},
        {kStrSendStopAsk,
         "You can break the send data process from Kx400. If You break this operation remember "
         "that You must complete the send data process before to use the Kx400. If the send data "
         "process is non complete and Yuo use your device, it is possible that: every Kx400 data "
         "can be loss.\n Do you want to break the send data process from Kx400?"},
        {kStrNot9600Error,
         "Error on comunication port. This device not return at 9600 baud.\nOperation abort!"},
        {kStrSendError,
         "An error was occurred during the send data process.\nThe operation aborted."},
        {kStrSendDone, "Send data from Kx400 succesfully completed."},
        {kStrBaudMismatch,
         "Kx400 Baud rate is: %d, but  Comunication Pc port baud rate is: %d! Comunication "
         "process aborted"},

        {kStrOldFirmware,
         "The your Kx400 firmware is very old.\nPlese upgrade your device with a new firmware "
         "version."},
        {kStrNewFirmwareAsk,
         "The Kx400 firmware is too many new for this program release.\nThis program could not be "
         "enabled to menage right the Kx400 data.\nDo you want to continue anyhow?"},
        {kStrReleaseNotManaged,
         "The Kx400 data are not manage by this software version.\nThis firmware version is not "
         "manage by this program version.\nThi operation is not possible!"},
        {kStrReleaseNotValid,
         "The release value get from the (%s) printer are not valid.\nVeryfy if there are the "
         "general comunications problems."},
        {kStrReleaseIncompatible,
         "Thr document data is not compatible with the Kx400 firmware release.\nThe operation "
         "aborted!"},

        {kStrUpgradeCaption, "Upgrade Kx400"},
        {kStrUpgradeStoppedByUser, "The upgrade process is stopped by user."},
        {kStrUpgradeReleaseNotValid,
         "The release value: %s returned by the device is not a valid format value. The device "
         "is bad or You have a problem on the serial comunication port."},
        {kStrUpgradeOldFirmwareAsk,
         "You are still to upgrade your device witch an old firmware version (%s). The current "
         "release version of firmware is: %s. Do you want to continue this operation?"},
        {kStrUpgradeResetAsk,
         "The upgrade operation will reset every data into non volatile ram. Before the upgrade "
         "operation print out the differrend invoice (if this option is enable).\n Also print out "
         "the day report.\nIf it is necessary get a backup of data into your device."},
        {kStrUpgradeFileNotOpen,
         "File: %s for upgrade operation not open. Verify if this file is in use by another "
         "process."},
        {kStrUpgradeBankAlloc,
         "Is not possible to load the %d esim upgrade bank flash into Pc memory. Dinamic "
         "allocation process failed."},
        {kStrUpgradeShortRead,
         "Not all file: %s for upgrade firmware is load into Pc ram. Operation aborted!"},
        {kStrUpgradeSizeMismatch, "Not all file %s is load on Pc Ram. Load %d byte instead %d."},
        {kStrUpgradeDecodeFailed, "Decoded operation failed. Operation aborted!"},
        {kStrUpgradeResetReminder,
         "You have ended the upgrade operation. Remember that: reset your KX400 (tour-off and "
         "tour-on the device)."},
        {kStrUpgradeChecksumError, "Error checksum. Operation aborted!"},
        {kStrUpgradeBankBroken, "Bank not delet or not programmed. Operation Aborted!"},
        {kStrUpgradeGenericError, "Default case. Generic comunication problem. Operation aborted!"},
        {kStrUpgradeDone, "Upgrade operation succesfully completed."},
        {kStrUpgradeFailed, "Upgrade operation not succesfully completed."},
        {kStrUpgradeLostAfterBank,
         "The %d bank flash was programmed but the Kx400 does not answer any more.\nReset your "
         "KX400 (tour-off and tour-on the device) and upgrade it again."},
        {kStrLineLostDefault, "The transfer was not completed."},
        {kStrLineLostLoad,
         "Nothing was loaded and the document was not changed. Connect the Kx400 again and load "
         "again."},
        {kStrLineLostSend, "The register's memory may be partly written; send again."},
        {kStrLineLostUpgrade,
         "The register's firmware may be partly written: reset your KX400 (tour-off and tour-on "
         "the device) and upgrade it again."},
        {kStrLineLostClock, "The register's clock was not read or set."},
        {kStrClockNotSet,
         "The Kx400 clock reads %s after it was set to %s.\nThe clock was not set."},
        {kStrClockReadBack, "The Kx400 clock now reads %s."},

        {kStrDurationSeconds, "about %ld seconds at %lu baud"},
        {kStrDurationMinute, "about %ld minute at %lu baud"},
        {kStrDurationMinutes, "about %ld minutes at %lu baud"},
        {kStrExpectedDuration, "Expected duration: %s."},
        {kStrExpectedDurationParts, "Expected duration: %s (%s)."},
    };
    // A reference is returned, so callers read the one shared table and never copy it.
    return table;
}

// Copies the text out of the shared table into a new string, which the caller then owns.
std::string TransferString(unsigned id) {
    return TransferStrings().Get(id);
}

}  // namespace tm_transfer
