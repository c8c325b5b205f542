#pragma once
// The document's settings from the program's settings group, each with its default: the
// register password and scrolled message of a new document, the dump password (kept as a
// salted digest) and the place of the NVRAM dump.

#include "document/DocumentSettings.h"

namespace tm_shell {

class QtDocumentSettings : public IDocumentSettings {
  public:
    std::string DefaultPassword() const override;
    std::string DefaultScrolledMessage() const override;
    bool DumpPasswordMatches(const std::string& typed) const override;
    std::filesystem::path DumpFilePath() const override;
};

// The one instance the program's documents share.
const QtDocumentSettings& ProgramDocumentSettings();

}  // namespace tm_shell
