/*
 * Built once on first call and kept for the life of the program. The keys map to the texts that
 * the port dialog shows in its warning.
 */
#include "dialog/DialogStrings.h"

namespace tm_dialog {

const tm_platform::StringTable& DialogStrings() {
    static const tm_platform::StringTable table{
        {IDS_VLDIALOG_CAPTION, "VlDialog.dll"},
        {IDS_NO_SYSTEM_PORT,
         "No system comunication port are not detected.\nVerify if the port are right setting on "
         "the system."},
    };
    return table;
}

}  // namespace tm_dialog
