/*
 * Reads command input from a file or the session's input stream, writes output to a file or the
 * session's output stream, and words the message for a table a document lacks. File problems go to
 * session.Fail, prefixed with the path.
 */
#include "TableCommandText.h"

#include <iterator>

#include "document/TillmateDoc.h"
#include "platform/Paths.h"

namespace tm_cli {

std::optional<std::string> ReadInput(CliSession& session, const std::string& path) {
    if (path == "-") {
        std::string text((std::istreambuf_iterator<char>(session.Io().in)),
                         std::istreambuf_iterator<char>());
        return text;
    }
    std::string problem;
    // The third argument is 64u << 20, which is 67,108,864 bytes (64 MiB).
    const auto bytes = tm_platform::ReadWholeFile(path, &problem, 64u << 20);
    if (!bytes) {
        session.Fail(path + ": " + problem);
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

bool WriteOutput(CliSession& session, const std::string& path, const std::string& text) {
    if (path.empty() || path == "-") {
        session.Out() << text << std::flush;
        return true;
    }
    std::string problem;
    // The file API takes bytes, so the string's characters are viewed as uint8_t in place and
    // passed with the string's size.
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    if (!tm_platform::WriteFileAtomically(path, {data, text.size()}, &problem)) {
        session.Fail(path + ": " + problem);
        return false;
    }
    return true;
}

std::string MissingTableText(const std::string& table, const CTillmateDoc& doc) {
    if (table == "messages")
        return "the document holds no messages; they come with a load from the register";
    return "the table " + table + " is not in this document (" + doc.GetNazionalita() +
           ", version " + doc.GetVersione() + ")";
}

}  // namespace tm_cli
