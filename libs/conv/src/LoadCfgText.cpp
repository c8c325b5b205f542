/*
 * Helpers for reading configuration text. They build file paths from a work directory, compare
 * text without regard to ASCII letter case, and read lines in bounded pieces. They also recognise
 * begin and section lines and strip or split entries. The functions hold no state, so they can be
 * called in any order.
 */
#include "LoadCfgText.h"

#include <cstring>

#include "platform/InstallationPaths.h"
#include "platform/Paths.h"

namespace vlconv::loadcfg {

namespace {

// Only 'a' to 'z' are upper-cased, so bytes outside ASCII compare exactly.
char FoldCase(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::filesystem::path FilePath(const std::string& workDir, const std::string& name) {
    if (workDir.empty()) {
        const bool absolute = !name.empty() && (name.front() == '/' || name.front() == '\\');
        return tm_platform::JoinRelative(
            absolute ? std::filesystem::path("/") : std::filesystem::path(), name);
    }
    // The work directory is resolved by this same rule first, so a work directory that starts with
    // a separator stays absolute and name is joined beneath it.
    return tm_platform::JoinRelative(FilePath(std::string(), workDir), name);
}

std::filesystem::path DumpPath(const std::string& workDir, const std::string& name) {
    if (workDir.empty()) return FilePath(workDir, name);
    // The installation helper gets the resolved work directory as a string, together with the
    // unchanged name.
    return tm_platform::InstallationOutputFile(FilePath(std::string(), workDir).string(), name);
}

bool EqualNoCase(const std::string& left, const std::string& right) {
    if (left.size() != right.size()) return false;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (FoldCase(left[i]) != FoldCase(right[i])) return false;
    }
    return true;
}

bool ContainsNoCase(const std::string& text, const std::string& keyword) {
    // An empty keyword matches any text, including empty text.
    if (keyword.empty()) return true;
    if (keyword.size() > text.size()) return false;
    // Each start is tried while the keyword still fits: with text "ABC" and keyword "bc", starts 0
    // and 1 are tried, and the match is found at 1.
    for (std::size_t start = 0; start + keyword.size() <= text.size(); ++start) {
        std::size_t i = 0;
        while (i < keyword.size() && FoldCase(text[start + i]) == FoldCase(keyword[i])) ++i;
        if (i == keyword.size()) return true;
    }
    return false;
}

bool ReadPiece(std::FILE* stream, std::size_t maxChars, std::string* piece) {
    piece->clear();
    if (stream == nullptr || maxChars == 0) return false;
    bool readAny = false;
    bool ended = false;  // a 0 byte ended the text
    for (std::size_t count = 0; count < maxChars; ++count) {
        const int c = std::getc(stream);
        if (c == EOF) break;
        readAny = true;
        // Once a 0 byte is seen, later bytes up to the line feed or maxChars are still consumed,
        // so the next call begins on a new piece.
        if (c == 0) ended = true;
        if (!ended) piece->push_back(static_cast<char>(c));
        if (c == '\n') break;
    }
    // True even when the stored text is empty because the first byte was 0.
    return readAny;
}

bool IsBeginLine(const std::string& line, const std::string& keyword) {
    const std::size_t start = line.find_first_not_of('#');
    if (start == std::string::npos) return false;
    // "##Begin#x" gives start 2 and end 7, so "Begin" is tested; a line made only of '#' is no
    // begin line.
    const std::size_t end = line.find('#', start);
    return ContainsNoCase(line.substr(start, end == std::string::npos ? end : end - start),
                          keyword);
}

bool IsSectionLine(const std::string& line) {
    return !line.empty() && (line.front() == '#' || line.front() == '$');
}

std::string RemoveChars(const std::string& text, const char* set) {
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text) {
        // A 0 byte in text is always dropped, because strchr also matches the terminator of set.
        if (std::strchr(set, c) == nullptr) kept.push_back(c);
    }
    return kept;
}

std::string SqueezeLine(const std::string& line) {
    return RemoveChars(line, " \n\r");
}

std::vector<std::string> Split(const std::string& text, const char* delimiters) {
    std::vector<std::string> pieces;
    std::string current;
    for (const char c : text) {
        // The '\0' test stops strchr from matching the terminator, so 0 bytes stay inside pieces;
        // runs of delimiters yield no empty pieces.
        if (c != '\0' && std::strchr(delimiters, c) != nullptr) {
            if (!current.empty()) pieces.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) pieces.push_back(current);
    return pieces;
}

}  // namespace vlconv::loadcfg
