/*
 * Builds the library's id-to-text table on first use and keeps it until the program ends; lookups
 * read texts from it by id. The texts with %d are formats: DebugPrinterPort fills them through
 * FormatTableText, and MessageS fills them through FormatChecked.
 */
#include "logfl/LogFlStrings.h"

namespace vllogfl {

const tm_platform::StringTable& LogFlStrings() {
    // A function-local static is initialized once, even when first reached from several threads.
    // Id 62106 has no entry.
    static const tm_platform::StringTable table{
        {kStrLogFlErrorCaption, "VlLogFl.dll Error"},
        {kStrComNotInitialized,
         "Error %d. The com port is not initialized.\nVerify if the settings parameret are "
         "correct."},
        {kStrPortNotOpened,
         "System error %d.\nComunication port not initialized. Function aborted."},
        {kStrRestoreStateNotRead,
         "System error %d.\nDCB structure for restore configuration port not loaded. Function "
         "aborted."},
        {kStrWorkStateNotRead,
         "System error %d.\nDCB structure for configuration port not loaded. Function aborted."},
        {kStrTimeoutsNotRead,
         "System error %d.\nCOMMTIMEOUTS structure for configuration port not loaded. Function "
         "aborted."},
        {kStrRestoreStateNotSet,
         "System error %d.\nDCB structure for restore configuration port not setting. Old "
         "configuration are not restored."},
        {kStrRestoreTimeoutsNotSet,
         "System error %d.\nCOMMTIMEOUTS structure for restore configuration port not setting. Old "
         "configuration are not restored."},
        {kStrTimeoutsNotSet, "System error %d.\nCOMMTIMEOUTS structure not set. Function aborted."},
        {kStrStateNotSet, "System error %d.\nDCB structure not set. Function aborted."},
        {kStrPortNotClosed, "Comunicatio port not propertly closed."},
        {kStrNoLogFileCreated, "NO log file created."},
        {kStrErrorCaption, "Error"},
    };
    return table;
}

std::string LogFlString(unsigned id) {
    // Every lookup reads the same static table, so repeated calls build nothing new.
    return LogFlStrings().Get(id);
}

}  // namespace vllogfl
