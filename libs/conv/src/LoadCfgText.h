#pragma once
// The line syntax shared by the configuration file parsers: lines read in bounded pieces,
// begin lines found by keyword, case-blind keyword tests, and entries split at their marks.

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace vlconv::loadcfg {

// workDir followed by name, where name may use '\' or '/' between its parts; a name that
// starts with a separator and has no work directory in front stays absolute.
std::filesystem::path FilePath(const std::string& workDir, const std::string& name);

// Where a debug dump named relative to the work directory ("DebugFile\\...") is written: as
// FilePath, except that a read-only installation's dumps go to the user's data directory.
std::filesystem::path DumpPath(const std::string& workDir, const std::string& name);

// Comparisons without regard to case (letters A-Z only; other bytes compare as they are).
bool EqualNoCase(const std::string& left, const std::string& right);
bool ContainsNoCase(const std::string& text, const std::string& keyword);

// Reads the next piece of a line: at most maxChars characters, up to and including a line
// feed. A 0 byte ends the piece's text (the rest of the piece is read and dropped). False at
// the end of the stream when nothing was read.
bool ReadPiece(std::FILE* stream, std::size_t maxChars, std::string* piece);

// A begin line: the first run of characters after the leading '#' characters, up to the
// next '#', contains keyword (without regard to case).
bool IsBeginLine(const std::string& line, const std::string& keyword);

// Lines of a section that count start with '#' or '$'; all others are skipped.
bool IsSectionLine(const std::string& line);

// text without the characters of set.
std::string RemoveChars(const std::string& text, const char* set);

// Spaces and line ends removed, as section lines are compared and split. A carriage return
// counts as part of the line end, so files written with CR LF read as they do in text mode.
std::string SqueezeLine(const std::string& line);

// The non-empty pieces of text between any of the delimiters.
std::vector<std::string> Split(const std::string& text, const char* delimiters);

}  // namespace vlconv::loadcfg
