#pragma once
// What export and import share: reading and writing files or the standard streams, and the
// words for a table missing in a document.

#include <optional>
#include <string>

#include "cli/CliSession.h"

class CTillmateDoc;

namespace tm_cli {

// The whole text of a file ("-": the input stream); nullopt after the message.
std::optional<std::string> ReadInput(CliSession& session, const std::string& path);
// Writes text to a file through a temporary file ("" or "-": the output stream).
bool WriteOutput(CliSession& session, const std::string& path, const std::string& text);
// "the table societies is not in this document (ESPANA, version 2.1)".
std::string MissingTableText(const std::string& table, const CTillmateDoc& doc);

}  // namespace tm_cli
