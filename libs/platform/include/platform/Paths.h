#pragma once
// Portable file names for the system's Windows-style relative names, the user's data
// directory that replaces the fixed C:\ places, and whole-file reads and safe writes.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tm_platform {

// Joins a relative name written with '\' or '/' (for example "CfgFile\Kx400.cfg") onto base;
// the result has the system's own separators.
std::filesystem::path JoinRelative(const std::filesystem::path& base, std::string_view relative);

// Where files of the fixed C:\ places live: $TILLMATE_DATA_DIR, else $XDG_DATA_HOME/Tillmate,
// else ~/.local/share/Tillmate; on Windows $TILLMATE_DATA_DIR, else %APPDATA%\Tillmate.
// Created on first use.
std::filesystem::path UserDataDir();
std::filesystem::path UserDataFile(std::string_view name);

// Writes bytes to a temporary file beside path, flushes it and renames it over path, so a
// failure never leaves a half-written file in place of a good one.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string* error = nullptr);

// Opens a file as std::fopen does, taking the name as the system spells it (on Windows a
// wide name, so any name the file system holds can be opened).
std::FILE* OpenFile(const std::filesystem::path& path, const char* mode);

// Appends text to the file (created when missing) in one write, so lines of other writers
// of the same file cannot split it. False when it could not be appended.
bool AppendToFile(const std::filesystem::path& path, std::string_view text);

// Whether this program may create files in dir.
bool CanWriteIn(const std::filesystem::path& dir);

// The running program's own file; empty when the system does not say.
std::filesystem::path ProgramFile();

// Reads a whole file; refuses files larger than limit bytes.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path,
                                                       std::string* error = nullptr,
                                                       std::size_t limit = 256u << 20);

// The path as the system's 8-bit text (for messages and settings); on Windows in the ANSI code
// page, which is also how a path given as 8-bit text is read back.
std::string PathText(const std::filesystem::path& path);

}  // namespace tm_platform
