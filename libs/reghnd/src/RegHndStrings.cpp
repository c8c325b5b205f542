/*
 * Holds the library's message texts in one table that is built on the first call and kept for the
 * rest of the run. RegHndString looks an id up in it, and CRegHnd fills the %s markers.
 */
#include "reghnd/RegHndStrings.h"

namespace vlreghnd {

const tm_platform::StringTable& RegHndStrings() {
    static const tm_platform::StringTable table{
        {kStrRegHndCaption, "VlRegHnd.dll"},
        {kStrLastUseNotWritten, "Error, not write the the subkey %s..%s into registry."},
        {kStrValueNotPresent,
         "The sub registry key:..\\%s is not present.\nVeryfy the registry configuration "
         "integrity."},
        {kStrValueNotWritten,
         "It is not possible to write the:..%s sub key.\nVerify the registry integrity."},
    };
    return table;
}

std::string RegHndString(unsigned id) {
    return RegHndStrings().Get(id);
}

}  // namespace vlreghnd
