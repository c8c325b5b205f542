/*
 * Keeps the program's strings in one table built on first use and answers every lookup from it. A
 * command's text holds its status-bar prompt and its tooltip, split at the first line feed; the
 * prompt and tooltip functions cut that text apart. Shell results from opening the help file map
 * onto fixed message numbers, and any result not listed gets the unknown-error message.
 */
#include "resources/ProgramStrings.h"

namespace tm_resources {

const tm_platform::StringTable& ProgramStrings() {
    // A function-local static, so the table is built once, on the first call of any function here,
    // and the language makes that first initialisation thread-safe.
    static const tm_platform::StringTable table{
        {IDR_MAINFRAME, "Tillmate"},
        {IDR_TILLMATYPE,
         "\nTillmate\nTillmate\nFile Tillmate (*.kxn)\n.kxn\nTillmate.Document\nTillmate "
         "Document"},
        {AFX_IDS_APP_TITLE, "Tillmate"},
        {AFX_IDS_IDLEMESSAGE, "Ready"},
        {ID_INDICATOR_CAPS, "CAP"},
        {ID_INDICATOR_NUM, "NUM"},
        {ID_INDICATOR_SCRL, "SCRL"},
        {IDS_TILLMATE_CAPTION, "Tillmate"},

        {IDS_SE_ERR_OUT_OF_RESOURCES, "The operating system is out of memory or resources. "},
        {IDS_SE_ERR_FILE_NOT_FOUND, "The specified file was not found."},
        {IDS_SE_ERR_PATH_NOT_FOUND, "The specified path was not found. "},
        {IDS_SE_ERR_ACCESS_DENIED, "The operating system denied access to the specified file. "},
        {IDS_SE_ERR_OUT_OF_MEMORY, "There was not enough memory to complete the operation."},
        {IDS_SE_ERR_EXE_FORMAT,
         "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image)."},
        {IDS_SE_ERR_ASSOC_INCOMPLETE, "The file name association is incomplete or invalid."},
        {IDS_SE_ERR_DDE_TIMEOUT,
         "The DDE transaction could not be completed because the request timed out."},
        {IDS_SE_ERR_DDE_FAIL, "The DDE transaction failed."},
        {IDS_SE_ERR_DDE_BUSY,
         "The DDE transaction could not be completed because other DDE transactions were being "
         "processed."},
        {IDS_SE_ERR_NO_ASSOC,
         "There is no application associated with the given file name extension. "},
        {IDS_SE_ERR_DLL_NOT_FOUND, "The specified dynamic-link library was not found."},
        {IDS_SE_ERR_UNKNOWN, "No error listed."},

        {IDS_ASK_TO_SAVE, "Save changes to %s?"},
        {IDS_NO_PRINTER, "No printer is installed."},
        {IDS_MAX_CHARS, "Please enter no more than %d characters."},

        // Program commands: the prompt and the tooltip are the same text.
        {32772, "Load data and time from Kx400\nLoad data and time from Kx400"},
        {32773, "Send NVram to Kx400\nSend NVram to Kx400"},
        {32774, "Set system data and time into Kx400\nSet system data and time into Kx400"},
        {32775, "Load NVram from Kx400\nLoad NVram from Kx400"},
        {32777, "Kx400 Upgrade\nKx400 Upgrade"},
        {32778, "Copy all document sheet data\nCopy all document sheet data"},
        {32779, "Paste all document sheet data\nPaste all document sheet data"},
        {32782, "Html Help\nHtml Help"},
        {32783, "DumpNvram\nDumpNvram"},
        {32784, "Stop data transfert process\nStop data transfert process"},
        {32786, "Copy all selected sheet type\nCopy all selected sheet type"},
        {32787, "Paste all selected sheet type\nPaste all selected sheet type"},
        {32790, "Open *.kxd format file\nOpen *.kxd"},
        {32791, "Show the record tables as grids, or the pages again\nGrid"},
        {32792, "Replace records of a table from a CSV or JSON file\nImport table"},
        {32793, "Write a table to a CSV or JSON file\nExport table"},

        // The framework's commands.
        {57600, "Create a new document\nNew"},
        {57601, "Open an existing document\nOpen"},
        {57602, "Close the active document\nClose"},
        {57603, "Save the active document\nSave"},
        {57604, "Save the active document with a new name\nSave As"},
        {57606, "Change the printer and printing options\nPrint Setup"},
        {57607, "Print the active document\nPrint"},
        {57609, "Display full pages\nPrint Preview"},
        {57616, "Open this document"},
        {57634, "Copy the selection and put it on the Clipboard\nCopy"},
        {57635, "Cut the selection and put it on the Clipboard\nCut"},
        {57637, "Insert Clipboard contents\nPaste"},
        {57643, "Undo the last action\nUndo"},
        {57644, "Redo the previously undone action\nRedo"},
        {57648, "Open another window for the active document\nNew Window"},
        {57649, "Arrange icons at the bottom of the window\nArrange Icons"},
        {57650, "Arrange windows so they overlap\nCascade Windows"},
        {57651, "Arrange windows as non-overlapping tiles\nTile Windows"},
        {57664, "Display program information, version number and copyright\nAbout"},
        {57665, "Quit the application; prompts to save documents\nExit"},
        {57680, "Switch to the next window pane\nNext Pane"},
        {57681, "Switch back to the previous window pane\nPrevious Pane"},
        {59392, "Show or hide the toolbar\nToggle ToolBar"},
        {59393, "Show or hide the status bar\nToggle StatusBar"},
    };
    // The table lives until the program ends, so a caller may keep this reference.
    return table;
}

// Every lookup in this file passes through here, so the table is reached only through
// ProgramStrings().
std::string ProgramString(unsigned id) {
    return ProgramStrings().Get(id);
}

namespace {

// which 0 gives the text before the first line feed, and any other value gives the text after it.
// For "Copy the selection and put it on the Clipboard\nCopy" that is the prompt "Copy the
// selection and put it on the Clipboard" and the tooltip "Copy". For 57616's "Open this document"
// it is the whole text and an empty tooltip.
std::string Line(unsigned id, int which) {
    const std::string text = ProgramString(id);
    const std::size_t feed = text.find('\n');
    // With no line feed, feed is npos and substr(0, npos) returns the whole text, so a one-line
    // entry is its own prompt.
    if (which == 0) return text.substr(0, feed);
    // feed + 1 is only computed once a line feed was found. Only the first line feed splits, so
    // any later ones stay in the tooltip.
    return feed == std::string::npos ? std::string() : text.substr(feed + 1);
}

}  // namespace

std::string CommandPrompt(unsigned id) {
    return Line(id, 0);
}
std::string CommandTooltip(unsigned id) {
    return Line(id, 1);
}

// The cases are the only link between result numbers and message ids; the numbers beside the ids
// in the header repeat them. For example, result 2 gives "The specified file was not found.",
// while 4 falls to the default.
std::string ShellErrorText(int result) {
    switch (result) {
        case 0:
            return ProgramString(IDS_SE_ERR_OUT_OF_RESOURCES);
        case 2:
            return ProgramString(IDS_SE_ERR_FILE_NOT_FOUND);
        case 3:
            return ProgramString(IDS_SE_ERR_PATH_NOT_FOUND);
        case 5:
            return ProgramString(IDS_SE_ERR_ACCESS_DENIED);
        case 8:
            return ProgramString(IDS_SE_ERR_OUT_OF_MEMORY);
        case 11:
            return ProgramString(IDS_SE_ERR_EXE_FORMAT);
        case 27:
            return ProgramString(IDS_SE_ERR_ASSOC_INCOMPLETE);
        case 28:
            return ProgramString(IDS_SE_ERR_DDE_TIMEOUT);
        case 29:
            return ProgramString(IDS_SE_ERR_DDE_FAIL);
        case 30:
            return ProgramString(IDS_SE_ERR_DDE_BUSY);
        case 31:
            return ProgramString(IDS_SE_ERR_NO_ASSOC);
        case 32:
            return ProgramString(IDS_SE_ERR_DLL_NOT_FOUND);
        // Covers every result not listed, negatives and values above 32 included, so the text is
        // never left unchosen.
        default:
            return ProgramString(IDS_SE_ERR_UNKNOWN);
    }
}

}  // namespace tm_resources
