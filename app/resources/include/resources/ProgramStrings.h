#pragma once
// The program's own string table: the application and document-type strings, the status-bar
// texts, the help command's messages and each command's status prompt and tooltip
// ("prompt\ntooltip").

#include <string>

#include "platform/StringTable.h"

namespace tm_resources {

enum ProgramStringId : unsigned {
    IDR_MAINFRAME = 128,   // the main frame's title
    IDR_TILLMATYPE = 129,  // the document template's seven fields
    AFX_IDS_APP_TITLE = 57344,
    AFX_IDS_IDLEMESSAGE = 57345,  // "Ready"
    ID_INDICATOR_CAPS = 59137,
    ID_INDICATOR_NUM = 59138,
    ID_INDICATOR_SCRL = 59139,
    IDS_TILLMATE_CAPTION = 61447,
    // The help command's messages, by the result of opening the help file.
    IDS_SE_ERR_EXE_FORMAT = 61531,        // 11
    IDS_SE_ERR_ACCESS_DENIED = 61532,     // 5
    IDS_SE_ERR_ASSOC_INCOMPLETE = 61533,  // 27
    IDS_SE_ERR_DDE_BUSY = 61534,          // 30
    IDS_SE_ERR_DDE_FAIL = 61535,          // 29
    IDS_SE_ERR_DDE_TIMEOUT = 61536,       // 28
    IDS_SE_ERR_DLL_NOT_FOUND = 61537,     // 32
    IDS_SE_ERR_FILE_NOT_FOUND = 61538,    // 2
    IDS_SE_ERR_NO_ASSOC = 61539,          // 31
    IDS_SE_ERR_OUT_OF_RESOURCES = 61540,  // 0
    IDS_SE_ERR_PATH_NOT_FOUND = 61541,    // 3
    IDS_SE_ERR_OUT_OF_MEMORY = 61542,     // 8
    IDS_SE_ERR_UNKNOWN = 61543,
    // The framework's own prompts, which the program does not change.
    IDS_ASK_TO_SAVE = 61550,  // %s: the document's title
    IDS_NO_PRINTER = 61553,
    IDS_MAX_CHARS = 61554,  // %d: the most characters a field takes
};

const tm_platform::StringTable& ProgramStrings();
std::string ProgramString(unsigned id);

// The status-bar prompt (first line) and the tooltip (second line) of a command; both empty
// when the table has no text for it.
std::string CommandPrompt(unsigned id);
std::string CommandTooltip(unsigned id);

// The text that opening the help file shows for a failed shell result (the table's last entry,
// "No error listed.", for a result it does not list).
std::string ShellErrorText(int result);

}  // namespace tm_resources
