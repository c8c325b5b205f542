/*
 * Builds the library's message texts, keyed by id, and looks them up by id. The table is a
 * function-local static, so it is built on the first call and every later caller shares that one
 * instance. Texts with %d, %s or %u are formats: the caller fills them, as VsComAm's MessageS and
 * LogToFile do through FormatTableText, and supplies the arguments in the order the placeholders
 * appear.
 */
#include "scomam/SComAmStrings.h"

namespace vlscomam {

// Hands out the shared table itself, so a caller can test for an id or fetch its text without
// building anything.
const tm_platform::StringTable& SComAmStrings() {
    // C++ runs the initialiser of a function-local static once, even when the first calls race, so
    // the table is never built twice.
    static const tm_platform::StringTable table{
        {kStrVsComAmErrorCaption, "VsComAm Error"},
        {kStrDcbBackupNotRead, "Error %d: not initialized DCB system for backup.\nVariable %s"},
        {kStrDcbSetNotRead, "Error %d: not initialized DCB used by serial port.\n Variable %s"},
        {kStrCommPropNotRead, "Error %d. Load COMMPROP struct failed.\nVariable: %s."},
        {kStrTimeoutsNotSet, "Error %d. The timeou value not setting.\nVariable %s."},
        {kStrTimeoutsNotRead, "Error %d. Default system timeou value not loaded.\nVariable %s."},
        {kStrDcbNotRestored, "System error %d.\nNot restore the original DCB structure."},
        {kStrHandleNotClosed, "System error%d.\nThe comunication port handle not closed."},
        {kStrLogNotCreated, "System error: %d. Debug file %s not created."},
        {kStrBaudRateNotSet, "Error impossible to set a new baud rate value."},
        {kStrPortTimeoutsNotSet,
         "Error %d.\nImpossible to set the timeout value for this port (%s)."},
        {kStrDcbNotSet, "Error %d.\nImpossible to set the DCB structure.\nVariable: %s."},
        {kStrTimeoutsNotRestored,
         "System error %d.\\Original timeout structure value not restored."},
        {kStrPortNotOpened, "System Error: %d on comunication port: %s."},
        {kStrBaudNotDetected, "Impossible to detect the right baud rate for this device."},
        {kStrDeviceNotDetected,
         "Error on comunication device phase.\nVeryfy the correct device model or if the data "
         "cable is right."},
        {kStrDeviceStateNotSet,
         "Error system: %d. Impossible to set the new value into DCB structure for this device."},
        {kStrCtsLowBusy,
         "Error: %d (ERROR_MS_CTS_LOW_PRN_BUSY) on CTS line (for example the  CTS is higth on the "
         "contrary is low)."},
        {kStrCtsUnreadable, "Error: %d (ERROR_COM_DEVICE_ON_CTS). Data transfer interrupted"},
        {kStrModelMismatch,
         "Error on GSI detection phase.\nThe device value returned %d is different from "
         "configuration file value %d."},
        {kStrGenericDeviceError, "Generic error on comunication device.\nOperation aborted."},
        {kStrDefConfigNotLoaded, "Error. I have a problem to load the %u command %s"},
        {kStrPrinterNotReady, "Verify that the printer is ON or it is connected to PC"},
        {kStrWrongPrinterModel,
         "The model printer detected is wrong!\nVerify if the printer is able to comunicate with "
         "PC or the model printer selected is wrong."},
    };
    return table;
}

// Looks the id up in the shared table. VsComAm::ResourceText calls it only after the program's own
// table has no entry for that id.
std::string SComAmString(unsigned id) {
    return SComAmStrings().Get(id);
}

}  // namespace vlscomam
