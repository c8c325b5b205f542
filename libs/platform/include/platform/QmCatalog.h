#pragma once
// The translations of a Qt Linguist .qm file, read without Qt, for front ends that have no Qt:
// each translation by its context and its source text.

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tm_platform {

class QmCatalog {
  public:
    // Reads a .qm file's bytes; false with the reason for anything that is not one, and then
    // nothing is kept. Every length is checked against what is left of the input.
    bool Read(std::string_view bytes, std::string* error);
    bool ReadFile(const std::filesystem::path& path, std::string* error);

    // The translation (UTF-8) of source (UTF-8) in context, or nothing.
    std::optional<std::string> Find(const std::string& context, const std::string& source) const;
    std::size_t Size() const { return m_texts.size(); }

  private:
    std::map<std::pair<std::string, std::string>, std::string> m_texts;
};

}  // namespace tm_platform
