#pragma once
// CliDocumentSettings: the document settings of the command line, read from the program's
// settings (group "App. settings") where they are set, else the defaults every new
// installation has. The dump password is kept there as a salted SHA-256 record
// ("sha256$<salt hex>$<digest hex>"), never as the password.

#include <filesystem>
#include <string>

#include "document/PlainDocumentSettings.h"

namespace tm_cli {

class CliDocumentSettings : public IDocumentSettings {
  public:
    // Reads the settings store once.
    CliDocumentSettings();
    // For tests: the given values instead of the store's (an empty record: the default).
    CliDocumentSettings(std::string defaultPassword, std::string scrolledMessage,
                        std::string dumpPasswordRecord);

    std::string DefaultPassword() const override { return m_strDefaultPassword; }
    std::string DefaultScrolledMessage() const override { return m_strScrolledMessage; }
    bool DumpPasswordMatches(const std::string& typed) const override;
    std::filesystem::path DumpFilePath() const override;

    void SetDumpFilePath(std::filesystem::path path) { m_dumpFilePath = std::move(path); }

    // Whether typed matches a "sha256$salt$digest" record (a malformed record matches nothing).
    static bool MatchesRecord(const std::string& typed, const std::string& record);

  private:
    std::string m_strDefaultPassword = PlainDocumentSettings::kDefaultPassword;
    std::string m_strScrolledMessage = PlainDocumentSettings::kDefaultScrolledMessage;
    std::string m_strDumpRecord;
    std::filesystem::path m_dumpFilePath;
};

}  // namespace tm_cli
