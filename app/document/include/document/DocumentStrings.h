#pragma once
// The document layer's message texts and their caption.

#include <string>

#include "platform/StringTable.h"

namespace tm_document {

enum DocStringId : unsigned {
    kStrTillmateCaption = 61447,
    kStrAddressNotFound = 61900,
    kStrDebugFileNotOpen = 61901,  // %s: the dump's full path
    kStrInvoiceAllocError = 61902,
    kStrInvoiceBufferCorrupted = 61903,
    kStrNoFreeMemory = 61904,
    kStrIndexAllocError = 61905,
    kStrImageAllocError = 61906,
    kStrCloseWhileRunning = 61907,
    kStrDumpNotCreated = 61909,         // %s: the dump's full path
    kStrDumpNotCreatedCaption = 61910,  // %s: the dump's full path
    kStrDumpCreated = 61911,            // %s: the dump's full path
    kStrDumpCreatedCaption = 61912,     // %s: the dump's full path
    kStrPasswordWrong = 61913,
    kStrPasswordCaption = 61914,
    kStrFileNotRead = 61915,         // %s the file, %s the reason
    kStrFileNotSaved = 61916,        // %s the file, %s the reason
    kStrKxdNotImported = 61917,      // %s the file, %s the reason
    kStrUnknownNationality = 61918,  // %s: the name
    kStrKxdNotAllowed = 61919,
    kStrNoSave = 61920,
    kStrNoteNew = 61921,

    // Why a record rule refuses a value.
    kStrRuleVatRate = 61930,        // %s the rate
    kStrRulePriceAboveMax = 61931,  // %s the price, %s the maximum
    kStrRuleDepartmentDescription = 61932,
    kStrRulePluDescription = 61933,
    kStrRulePluDepartment = 61934,   // %lld the department, %d (1) the document's count
    kStrRulePluDepartments = 61935,  // %lld the department, %d the document's count
};

const tm_platform::StringTable& DocStrings();
std::string DocString(unsigned id);

}  // namespace tm_document
