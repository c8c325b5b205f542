#include "document/DocumentStrings.h"

namespace tm_document {

const tm_platform::StringTable& DocStrings() {
    static const tm_platform::StringTable table{
        {kStrTillmateCaption, "Tillmate"},
        {kStrAddressNotFound, "Address not found."},
        {kStrDebugFileNotOpen, "Debug file %s not open."},
        {kStrInvoiceAllocError,
         "Memory allocation error! Impossible to create  invoice recording buffer. Close program "
         "(before store all data)!"},
        {kStrInvoiceBufferCorrupted,
         "Invoice recording buffer is corrupted. This buffer is not copied into nvr of your "
         "Kx400."},
    };
    return table;
}

std::string DocString(unsigned id) {
    return DocStrings().Get(id);
}

}  // namespace tm_document
