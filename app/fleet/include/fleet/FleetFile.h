#pragma once
// The fleet file: the registers to program at once, as a CSV table a spreadsheet edits. Its
// header names the columns name, port and document (in any order; other columns are left
// alone); a document is named relative to the fleet file. Every problem of the file is found
// before any register is touched.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tm_fleet {

struct FleetRegister {
    std::string name;      // a plain file name: the loaded document is NAME.kxn
    std::string port;      // as every command takes it: a device, SIM or a network address
    std::string document;  // as written in the file; may be empty
    int line = 0;          // where the row stands in the file (0 for a row not read from one)
};

struct FleetFile {
    std::vector<FleetRegister> registers;
};

struct FleetProblem {
    int line = 0;  // 0: the file as a whole
    std::string text;
};

// More registers than this are refused: each one may get a thread of its own.
inline constexpr std::size_t kMaxFleetRegisters = 256;
// A fleet file is a short table; anything much larger is not one.
inline constexpr std::size_t kMaxFleetFileBytes = 1u << 20;

// The registers of a fleet file's text (comma or, as spreadsheets write where the decimal
// separator is a comma, semicolon separated). Null with every problem found.
std::optional<FleetFile> ReadFleetText(std::string_view text, std::vector<FleetProblem>* problems);

// The same from a file; the problems read "FILE: line N: text", one per line.
std::optional<FleetFile> ReadFleetFile(const std::filesystem::path& path, std::string* problems);

// The file's text: the header and one row per register.
std::string FleetFileText(const FleetFile& fleet);
// Writes it through a temporary file; false with the reason.
bool SaveFleetFile(const std::filesystem::path& path, const FleetFile& fleet, std::string* error);

// Why name cannot name a register (empty when it can): it must be a plain file name that
// stays inside the folder it is written to, on every system the program runs on.
std::string RegisterNameProblem(std::string_view name);

// The register's document: relative names are taken from the fleet file's folder.
std::filesystem::path DocumentPath(const std::filesystem::path& fleetFile,
                                   const FleetRegister& reg);

// How a document is best written in the fleet file: relative to its folder when it lies
// beneath it, else as it stands.
std::string DocumentText(const std::filesystem::path& fleetFile,
                         const std::filesystem::path& document);

}  // namespace tm_fleet
