/*
 * Holds the general document messages, used for load, save, dump, password and validation prompts,
 * in one table built on first use. DocString returns a copy of one text by id.
 */
#include "document/DocumentStrings.h"

namespace tm_document {

// The table is a function-local static, built once and shared by every later call.
const tm_platform::StringTable& DocStrings() {
    // Several texts are format strings whose slots the caller fills in order. kStrFileNotRead and
    // kStrFileNotSaved take the file name and then the reason. kStrRuleVatRate uses %% for a
    // literal percent sign. kStrRulePluDepartment and kStrRulePluDepartments need a long long and
    // then an int; they differ only in singular and plural.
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
        {kStrNoFreeMemory,
         "No free memory space for allocate data struct needed.\nDocument creation aborted!"},
        {kStrIndexAllocError,
         "Impossible to allocate the ram space for the address data struct.\nReboot your Pc and "
         "try again."},
        {kStrImageAllocError,
         "It is not possible to allocate the necessary Pc ram memory space for load data from "
         "Kx400."},
        {kStrCloseWhileRunning,
         "The Load/Save data process is in running mode. Is not possible to close the Document "
         "when every process is running.\nFirst close it and after close the docoment."},
        {kStrDumpNotCreated, "NOT create succesfully file %s"},
        {kStrDumpNotCreatedCaption, "%s NOT succesfully activated"},
        {kStrDumpCreated, "File %s creato con successo"},
        {kStrDumpCreatedCaption, "%s"},
        {kStrPasswordWrong, "Password errata"},
        {kStrPasswordCaption, "Password"},
        {kStrFileNotRead, "The document file %s cannot be read: %s.\nThe document is not opened."},
        {kStrFileNotSaved,
         "The document file %s cannot be saved: %s.\nThe file on disk is left as it was."},
        {kStrKxdNotImported,
         "The file %s cannot be imported: %s.\nThe document is left as it was."},
        {kStrUnknownNationality,
         "The nationality \"%s\" is not known.\nThe nationalities are ITALY, ENGLISH, SWEDISH, "
         "ESPANA, PORTUGAL and FRANCE."},
        {kStrKxdNotAllowed, "A *.kxd file can be imported only into a new ITALY document."},
        {kStrNoSave, "No save"},
        {kStrNoteNew, "Note.."},
        {kStrRuleVatRate, "the VAT rate %s %% is outside 0 to 100 %%"},
        {kStrRulePriceAboveMax, "the price %s is greater than maxAmount %s"},
        {kStrRuleDepartmentDescription,
         "a department with a price needs a description (description1)"},
        {kStrRulePluDescription, "a PLU with a price needs a description"},
        {kStrRulePluDepartment,
         "department %lld is not one of the document's %d department (0 is none)"},
        {kStrRulePluDepartments,
         "department %lld is not one of the document's %d departments (0 is none)"},
    };
    return table;
}

// Returns a copy of the text stored under id.
std::string DocString(unsigned id) {
    return DocStrings().Get(id);
}

}  // namespace tm_document
