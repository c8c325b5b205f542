/*
 * Makes, opens and saves documents for the commands. Each New or Open first builds a document
 * environment from the session's installation directory, a log file path and the shared settings;
 * with no installation directory it gives null. The questions class answers a new document from
 * the command's options and, for the password, from the terminal.
 */
#include "CliDocuments.h"

#include "platform/Paths.h"

namespace tm_cli {

CurrencyChoice CliDocumentQuestions::AskCurrency(int nCodNazionalita) {
    CurrencyChoice choice;
    choice.bEuro = m_bEuro;
    // Euro always means decimal; otherwise the option decides, and without it nationality code 10
    // gets Integer while any other code gets Decimal (code 20 with no option gives true).
    choice.bDecimal = m_bEuro || m_decimal.value_or(nCodNazionalita != 10);
    return choice;
}

std::optional<std::string> CliDocumentQuestions::AskDumpPassword() {
    // A password given as an option wins; a run with no person at the terminal gets none instead
    // of waiting for input.
    if (m_password) return m_password;
    CliIo& io = m_session.Io();
    if (!io.interactive) return std::nullopt;
    io.err << "Password: " << std::flush;
    // Echo goes off only while the line is read and is turned on again even when the read fails;
    // the "\n" that follows stands in for the unechoed Enter.
    if (io.setEcho) io.setEcho(false);
    std::string typed;
    const bool got = static_cast<bool>(std::getline(io.in, typed));
    if (io.setEcho) io.setEcho(true);
    io.err << "\n";
    if (!got) return std::nullopt;
    // Drops a trailing carriage return left by a CRLF line end, so it does not become part of the
    // password.
    if (!typed.empty() && typed.back() == '\r') typed.pop_back();
    return typed;
}

CliDocuments::CliDocuments(CliSession& session) : m_session(session) {}

std::string CliDocuments::LogFilePath() {
    // Looked up without a message, because a missing directory only moves the log into the user's
    // data directory.
    const std::filesystem::path dir = m_session.InstallDir(false);
    if (!dir.empty() && tm_platform::CanWriteIn(dir))
        return tm_platform::PathText(dir / "Kx400log.log");
    return tm_platform::PathText(tm_platform::UserDataFile("Kx400log.log"));
}

std::optional<DocumentEnvironment> CliDocuments::Environment() {
    const std::string dir = m_session.InstallDirText();
    // Empty text means no installation directory was found, so no document can be made.
    if (dir.empty()) return std::nullopt;
    DocumentEnvironment env;
    env.strDirApp = dir;
    env.strLogFile = LogFilePath();
    env.pSettings = &m_settings;
    return env;
}

std::unique_ptr<CTillmateDoc> CliDocuments::New(CliDocumentQuestions& questions) {
    const auto env = Environment();
    if (!env) return nullptr;
    return CTillmateDoc::New(*env, questions);
}

std::unique_ptr<CTillmateDoc> CliDocuments::Open(const std::string& path) {
    const auto env = Environment();
    if (!env) return nullptr;
    auto doc = std::make_unique<CTillmateDoc>(*env);
    if (!doc->Open(path)) return nullptr;
    return doc;
}

bool CliDocuments::Save(CTillmateDoc& doc, const std::string& path) {
    // The document's Save returns nonzero on success.
    return doc.Save(path) != 0;
}

}  // namespace tm_cli
