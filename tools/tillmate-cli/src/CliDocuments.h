#pragma once
// How the commands make and open documents: the document environment of the command line
// (installation directory, log file, settings) and the answers a new document asks for.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "CliDocumentSettings.h"
#include "cli/CliSession.h"
#include "document/TillmateDoc.h"

namespace tm_cli {

// The questions of a document answered from the command's options: the nationality, the
// currency (by default the one the dialog preselects) and the dump password (--password, else
// typed on the terminal without echo, else none).
class CliDocumentQuestions : public IDocumentQuestions {
  public:
    explicit CliDocumentQuestions(CliSession& session) : m_session(session) {}

    std::string AskNationality() override { return m_nationality; }
    CurrencyChoice AskCurrency(int nCodNazionalita) override;
    std::optional<std::string> AskDumpPassword() override;

    std::string m_nationality = "ITALY";
    bool m_bEuro = false;
    std::optional<bool> m_decimal;  // none: Integer for ITALY, Decimal for the others
    std::optional<std::string> m_password;

  private:
    CliSession& m_session;
};

class CliDocuments {
  public:
    explicit CliDocuments(CliSession& session);

    // Null when there is no installation directory (told).
    std::optional<DocumentEnvironment> Environment();
    // A new document as the GUI's New makes it; null after the message.
    std::unique_ptr<CTillmateDoc> New(CliDocumentQuestions& questions);
    // The document of a .kxn file; null after the message.
    std::unique_ptr<CTillmateDoc> Open(const std::string& path);
    // Saves through a temporary file; false after the message.
    bool Save(CTillmateDoc& doc, const std::string& path);

    CliDocumentSettings& Settings() { return m_settings; }
    // The application log: Kx400log.log in the installation directory when the program writes
    // there (a writable installation outside /usr), else in the user's data directory.
    std::string LogFilePath();

  private:
    CliSession& m_session;
    CliDocumentSettings m_settings;
};

}  // namespace tm_cli
