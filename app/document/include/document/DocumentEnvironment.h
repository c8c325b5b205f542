#pragma once
// DocumentEnvironment: what a document takes from the program that makes it: the application
// directory, the log file, the main window (owner of its message boxes), its settings and how
// the front end shows the wait cursor.

#include <functional>
#include <string>

#include "platform/Prompt.h"

class IDocumentSettings;

struct DocumentEnvironment {
    // The "Path" setting: the installation directory, with its trailing separator.
    std::string strDirApp;
    // The application's log file.
    std::string strLogFile;
    tm_platform::PromptOwner hWndMain = nullptr;
    // Not owned; null means the defaults of PlainDocumentSettings.
    const IDocumentSettings* pSettings = nullptr;
    // Called with true before a long operation and with false after it; may be empty.
    std::function<void(bool bBusy)> waitCursor;
};
