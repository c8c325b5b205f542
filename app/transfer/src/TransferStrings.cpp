#include "transfer/TransferStrings.h"

namespace tm_transfer {

const tm_platform::StringTable& TransferStrings() {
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
    };
    return table;
}

std::string TransferString(unsigned id) {
    return TransferStrings().Get(id);
}

}  // namespace tm_transfer
