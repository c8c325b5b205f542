/*
 * Returns the dump path that was set when it is not empty, else kDumpFileName among the user data
 * files.
 */
#include "document/PlainDocumentSettings.h"

#include "platform/Paths.h"

std::filesystem::path PlainDocumentSettings::DumpFilePath() const {
    if (!m_DumpFilePath.empty()) return m_DumpFilePath;
    return tm_platform::UserDataFile(kDumpFileName);
}
