#pragma once
// IDocumentSettings: the settings a document reads: the register password and scrolled message
// of a new document, the NVRAM dump's password check and the dump file's path. The GUI backs it
// with the program's settings; the command line and the tests with PlainDocumentSettings.

#include <filesystem>
#include <string>

class IDocumentSettings {
  public:
    virtual ~IDocumentSettings() = default;

    // "DefaultPassword": the register password of a new document, 2 to 9 characters.
    virtual std::string DefaultPassword() const = 0;
    // "DefaultScrolledMessage": the client scrolled message of a new document, at most 39
    // characters.
    virtual std::string DefaultScrolledMessage() const = 0;
    // Whether typed is the "DumpPassword" (exact, case-sensitive); the setting itself never
    // leaves the store.
    virtual bool DumpPasswordMatches(const std::string& typed) const = 0;
    // Where the NVRAM dump goes.
    virtual std::filesystem::path DumpFilePath() const = 0;
};
