/*
 * Builds the path of a debug dump file under the work directory and writes it in one pass, warning
 * the user with the file's path when the write fails.
 */
#include "DebugDump.h"

#include <fstream>

#include "document/DocumentStrings.h"
#include "platform/InstallationPaths.h"
#include "platform/Paths.h"

namespace tm_document {

std::filesystem::path DebugFilePath(const std::string& workDir, const std::string& name) {
    // The name is joined to "DebugFile\\" with a backslash before InstallationOutputFile picks the
    // folder.
    return tm_platform::InstallationOutputFile(workDir, "DebugFile\\" + name);
}

bool WriteDebugFile(const std::filesystem::path& path, const std::vector<std::string>& parts,
                    tm_platform::PromptOwner owner) {
    // trunc empties any earlier file, so every dump replaces the last one.
    std::ofstream file(path, std::ios::out | std::ios::trunc);
    if (file.is_open()) {
        // The parts are written back to back; no separator or newline is added, so each part must
        // carry its own.
        for (const std::string& part : parts) file << part;
        file.close();
        // Failure is checked after close, so an error that only shows when buffered output is
        // flushed also counts as a failed write.
        if (!file.fail()) return true;
    }
    const std::string text = tm_platform::FormatTableText(DocString(kStrDebugFileNotOpen),
                                                          tm_platform::PathText(path).c_str());
    tm_platform::ShowMessage(text, DocString(kStrTillmateCaption), tm_platform::PromptIcon::Warning,
                             tm_platform::PromptButtons::Ok, owner);
    return false;
}

}  // namespace tm_document
