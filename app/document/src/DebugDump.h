#pragma once
// The debug dump files that the index and the message table write under DebugFile of the
// work directory, replaced on every load.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Prompt.h"

namespace tm_document {

// <workDir>/DebugFile/<name>, or DebugFile/<name> in the user's data directory when the work
// directory is a read-only installation.
std::filesystem::path DebugFilePath(const std::string& workDir, const std::string& name);

// Writes the lines to path, replacing the file. When the file cannot be written shows
// "Debug file %s not open." (warning, owner) and returns false.
bool WriteDebugFile(const std::filesystem::path& path, const std::vector<std::string>& parts,
                    tm_platform::PromptOwner owner);

}  // namespace tm_document
