/*
 * Holds the library's message texts and looks them up by id. The table is built once, on the first
 * call, and every later lookup reads that same instance.
 */
#include "conv/ConvStrings.h"

namespace vlconv {

// A function-local static is built on first use, so callers in other files' static initialization
// still get a complete table. Several entries are printf-style formats, so the caller must supply
// one argument for each %s, in order, with that id.
const tm_platform::StringTable& ConvStrings() {
    // Texts are Windows-1252 bytes, as every string of the system.
    static const tm_platform::StringTable table{
        {kStrErrorVlConvCaption, "Error VlConv.dll"},
        {kStrTooManyChar, "Too many char into control."},
        {kStrLastCharNotValid, "The last char insert is not valid."},
        {kStrCfPiError, "Erro on the CF or PI code inserted."},
        {kStrAttentionCaption, "Attention!"},
        {kStrKeyWordNotFound, "\nImposibile trovare parola chiave:"},
        {kStrVerifyIntegrity, " verificare integrit\xE0 file di configurazione: "},
        {kStrAppCfgBadData,
         "\nDati errati in file di configurazione: %s. Non trovato parola chiave %s. Impossibile "
         "caricare dati di configurazione stampante."},
        {kStrAppCfgErrorCaption, "Errore dati in file di configurazione"},
        {kStrAppCfgNotOpen,
         "\nFile di configurazione: %s non aperto. Impossibile caricare dati di configurazione "
         "stampante."},
        {kStrAppCfgDebugNotOpen,
         "\nFile di debug per CfgFilesApp: %s non aperto. Impossibile caricare dati di "
         "configurazione stampante."},
        {kStrDebugOpenErrorCaption, "Errore apertura file di debug"},
        {kStrVlConvCaption, "VlConv"},
        {kStrCfgNotOpen, "Configuration file %s not open."},
        {kStrCfgNoValidData, "Configuration file %s has no valid data."},
        {kStrDebugNotOpen, "Debug file %s not open."},
        {kStrBadCommandSize,
         "Bad size for command %s.  Verify integrity of configuration file %s."},
        {kStrOptionNotLoaded,
         "Impossible to load option %s. Verify integrity of configuration file %s."},
        {kStrKeyWordNotLoaded,
         "Impossible to load key word %s. Verify integrity of configuration file %s."},
    };
    return table;
}

// An id that is not in the table gets whatever StringTable::Get returns for it; nothing is checked
// here.
std::string ConvString(unsigned id) {
    return ConvStrings().Get(id);
}

}  // namespace vlconv
