/*
 * Gives each command a fixed number: the program's own from 32771 up, the framework's from 57600
 * up. The program's string table stores each command's prompt and tooltip under that same number.
 */
#pragma once
// The numbers of the program's commands: the framework's and the program's own.

namespace tm_shell {

enum CommandId : int {
    // The program's commands.
    ID_KX400_TEST = 32771,
    ID_KX400_CLOCK_LOAD = 32772,
    ID_KX400_SEND_NVRAM = 32773,
    ID_KX400_CLOCK_SET = 32774,
    ID_KX400_LOAD_NVRAM = 32775,
    ID_KX400_UPGRADE = 32777,
    ID_EDIT_COPY_ALL_DOC = 32778,
    ID_EDIT_PASTE_ALL_DOC = 32779,
    ID_HELP_HTML = 32782,
    ID_KX400_DUMP_NVRAM = 32783,
    ID_KX400_STOP = 32784,
    ID_EDIT_COPY_SHEET = 32786,
    ID_EDIT_PASTE_SHEET = 32787,
    ID_FILE_OPEN_KXD = 32790,
    ID_VIEW_GRID = 32791,
    ID_FILE_IMPORT_TABLE = 32792,
    ID_FILE_EXPORT_TABLE = 32793,
    // Neither this command, the two after it nor ID_KX400_TEST has an entry in the program's
    // string table.
    ID_KX400_RESTORE = 32794,
    ID_KX400_CHOOSE_PORT = 32795,
    ID_KX400_SEND_MANY = 32796,

    // The framework's commands.
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_PREVIEW = 57609,
    // The recent-file list takes this number and the next kRecentFileCount - 1 after it, 57616 to
    // 57619, so no other command may be given any of them.
    ID_FILE_MRU_FILE1 = 57616,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_WINDOW_NEW = 57648,
    ID_WINDOW_ARRANGE = 57649,
    ID_WINDOW_CASCADE = 57650,
    ID_WINDOW_TILE_HORZ = 57651,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
};

// The recently-used file list holds this many entries (57616 .. 57619).
inline constexpr int kRecentFileCount = 4;

}  // namespace tm_shell
