#pragma once
// PlainDocumentSettings: the document settings as plain values, each starting at its default.

#include <string>

#include "document/DocumentSettings.h"

class PlainDocumentSettings : public IDocumentSettings {
  public:
    static constexpr const char* kDefaultPassword = "1234";
    static constexpr const char* kDefaultScrolledMessage = "Grazie e arrivederci";
    static constexpr const char* kDefaultDumpPassword = "pemirokanvu";
    static constexpr const char* kDumpFileName = "NNvrKx400.txt";

    std::string DefaultPassword() const override { return m_strDefaultPassword; }
    std::string DefaultScrolledMessage() const override { return m_strDefaultScrolledMessage; }
    bool DumpPasswordMatches(const std::string& typed) const override {
        return typed == m_strDumpPassword;
    }
    // m_DumpFilePath, or NNvrKx400.txt in the user's data directory while it is empty.
    std::filesystem::path DumpFilePath() const override;

    std::string m_strDefaultPassword = kDefaultPassword;
    std::string m_strDefaultScrolledMessage = kDefaultScrolledMessage;
    std::string m_strDumpPassword = kDefaultDumpPassword;
    std::filesystem::path m_DumpFilePath;
};
