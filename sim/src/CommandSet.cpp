/*
 * Reads a printer configuration file into the byte sequences the simulated register answers to,
 * and checks that set for sequences that could be confused with one another. Load first has the
 * parser open the file, then walks the fixed role table. A role whose name no entry line carries
 * is skipped, or fails the load if the register needs it; each remaining role is fetched from the
 * parser with its bytes and reply count. Entries of a default-configuration section and the model
 * and characters-per-line options are added after that. Find and Ambiguities then work only on the
 * stored list.
 */
#include "sim/CommandSet.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <set>
#include <system_error>

#include "conv/LoadCfgPrnFile.h"
#include "platform/Paths.h"

namespace tm_sim {

namespace {

// Ties a role to the entry name the configuration file uses for it; Load matches that name without
// regard to case.
struct RoleName {
    CommandRole role;
    const char* name;
    bool required;  // the register cannot serve the program without it
};

// Load visits the rows in this order, so the stored commands keep it; the first five rows are
// required, and a file lacking any of them fails to load.
constexpr std::array<RoleName, 10> kRoles{{{CommandRole::Model, "Cmodel", true},
                                           {CommandRole::Release, "Crelease", true},
                                           {CommandRole::ClockRead, "Dataoraread", true},
                                           {CommandRole::IndexCount, "Loadnumind", true},
                                           {CommandRole::Baud38400, "C0384XXnoP8bt", true},
                                           {CommandRole::NoPrintOutput, "Noprintoutput", false},
                                           {CommandRole::LineFeed, "LF", false},
                                           {CommandRole::AlignLeft, "Leftprntext", false},
                                           {CommandRole::AlignCenter, "Centerprntext", false},
                                           {CommandRole::AlignRight, "Rightprntext", false}}};

// Lower-cases byte by byte through unsigned char, so bytes above 127 reach tolower without a
// negative value; all name matching in Load goes through it.
std::string Folded(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The names that entry lines of the file carry, folded. The parser itself reports a name it
// cannot find with a message box; asking it only for names that are there keeps the
// register's start quiet when the file simply has no printer commands.
std::set<std::string> NamesInFile(const std::filesystem::path& file) {
    std::set<std::string> names;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        std::size_t start = 0;
        // Skips leading markers and blanks, so the name starts at its first letter whether or not
        // the line is marked.
        while (start < line.size() && (line[start] == '#' || line[start] == '$' ||
                                       line[start] == ' ' || line[start] == '\t'))
            ++start;
        std::string name;
        // The name runs up to the first '$', '&', '%', '=' or the byte 0xA3, with blanks, tabs and
        // carriage returns dropped even inside it: a line '#Cmodel = 1B' gives 'cmodel'.
        for (std::size_t i = start; i < line.size(); ++i) {
            const char c = line[i];
            if (c == '$' || c == '&' || c == '%' || c == '=' ||
                static_cast<unsigned char>(c) == 0xA3)
                break;
            if (c != ' ' && c != '\t' && c != '\r') name += c;
        }
        // Empty lines and lines holding only markers add nothing; duplicates collapse in the set.
        if (!name.empty()) names.insert(Folded(name));
    }
    return names;
}

// Case-insensitive search line by line; it stops at the first line holding the keyword and is
// false for a file that cannot be opened.
bool FileMentions(const std::filesystem::path& file, const std::string& keyword) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    const std::string folded = Folded(keyword);
    while (std::getline(in, line))
        if (Folded(line).find(folded) != std::string::npos) return true;
    return false;
}

// The parser with its full load of the default-configuration section opened up.
class RegisterCfgFile : public CLoadCfgPrnFile {
  public:
    // Exposes the protected loader of the default-configuration section; Load treats a nonzero
    // result as success.
    int LoadDefaultConfiguration(const std::string& path) { return LoadDefaultConfigInfo(path); }
};

// Stores the reason only when the caller passed somewhere to put it, and always returns false.
bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// True when every byte of shorter opens longer; an empty sequence is a prefix of anything, and two
// equal sequences are prefixes of each other.
bool IsPrefix(const std::vector<std::uint8_t>& shorter, const std::vector<std::uint8_t>& longer) {
    return shorter.size() <= longer.size() &&
           std::equal(shorter.begin(), shorter.end(), longer.begin());
}

// Upper-case hex pairs separated by single blanks: {0x1B, 0x40} gives '1B 40', and empty input
// gives an empty string.
std::string HexText(const std::vector<std::uint8_t>& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t b : bytes) {
        if (!text.empty()) text += ' ';
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

}  // namespace

// Returns an empty string for a role not in the table.
const char* CommandSet::NameOf(CommandRole role) {
    for (const RoleName& row : kRoles)
        if (row.role == role) return row.name;
    return "";
}

CommandSet::CommandSet(std::vector<DeviceCommand> commands,
                       std::optional<std::uint32_t> modelOption,
                       std::optional<std::uint32_t> charsPerLine)
    : m_commands(std::move(commands)), m_modelOption(modelOption), m_charsPerLine(charsPerLine) {}

// Gives no value, with the reason in error when one was passed, if the file is not a regular file,
// the parser rejects it, or a required command is absent or has no bytes.
std::optional<CommandSet> CommandSet::Load(const std::filesystem::path& cfgFile,
                                           const std::filesystem::path& workDir,
                                           std::string* error) {
    std::error_code ignored;
    // The filesystem calls here use error_code overloads so none of them throws; this regular-file
    // test is the only one whose failure stops the load.
    if (!std::filesystem::is_regular_file(cfgFile, ignored)) {
        Fail(error, "configuration file " + tm_platform::PathText(cfgFile) + " not found");
        return std::nullopt;
    }
    // The DebugFile subdirectory is made before the parser is set up; if it cannot be made,
    // loading goes on.
    std::filesystem::create_directories(workDir / "DebugFile", ignored);
    // The parser puts its work directory in front of the file name, unless the name carries
    // its own drive: a file with no way there from the work directory (on Windows, another
    // drive) is named whole.
    std::filesystem::path relative = std::filesystem::relative(cfgFile, workDir, ignored);
    if (relative.empty()) relative = std::filesystem::absolute(cfgFile, ignored);
    RegisterCfgFile parser;
    // The work directory gets a trailing slash because the parser joins it directly in front of
    // the name.
    if (!parser.InitCCfgFl(nullptr, tm_platform::PathText(workDir) + "/",
                           tm_platform::PathText(relative))) {
        Fail(error, "configuration file " + tm_platform::PathText(cfgFile) + " does not load");
        return std::nullopt;
    }

    // Each required role is checked twice: here for its name in the file, and after the loop for
    // bytes, since a named entry can still yield none.
    const std::set<std::string> names = NamesInFile(cfgFile);
    std::vector<DeviceCommand> commands;
    for (const RoleName& row : kRoles) {
        if (!names.count(Folded(row.name))) {
            if (row.required) {
                Fail(error, std::string("configuration file ") + tm_platform::PathText(cfgFile) +
                                " has no command " + row.name);
                return std::nullopt;
            }
            continue;
        }
        // Zeroed and sized to the parser's maximum; only the first byteCount bytes are copied out.
        unsigned char bytes[CLoadCfgPrnFile::kMaxCommandBytes] = {};
        std::uint32_t byteCount = 0;
        std::uint32_t replyCount = 0;
        // An entry the parser cannot read, or one with no bytes, is skipped; for a required role
        // the check after the loop then fails the load.
        if (!parser.GetCommandPrinters(row.name, bytes, &byteCount, &replyCount) || byteCount == 0)
            continue;
        commands.push_back(DeviceCommand{
            row.name, row.role, std::vector<std::uint8_t>(bytes, bytes + byteCount), replyCount});
    }
    // Only the role table is checked here; the default-configuration commands added below never
    // decide success.
    for (const RoleName& row : kRoles) {
        const bool present =
            std::any_of(commands.begin(), commands.end(),
                        [&](const DeviceCommand& c) { return c.role == row.role; });
        if (row.required && !present) {
            Fail(error, std::string("configuration file ") + tm_platform::PathText(cfgFile) +
                            " has no bytes for command " + row.name);
            return std::nullopt;
        }
    }

    // The keyword search gates the section loader, which only runs on files that mention the
    // section; a failed section load keeps the commands gathered so far.
    if (FileMentions(cfgFile, "BeginDefaultConfig") &&
        parser.LoadDefaultConfiguration(tm_platform::PathText(cfgFile))) {
        for (const auto& entry : parser.Get_ptrPrnDefConfig()) {
            // Entries with no bytes are dropped, as for named commands.
            if (entry->byteCount == 0) continue;
            commands.push_back(DeviceCommand{
                entry->name, CommandRole::DefaultConfig,
                std::vector<std::uint8_t>(entry->bytes, entry->bytes + entry->byteCount),
                entry->replyCount});
        }
    }

    std::optional<std::uint32_t> model;
    std::optional<std::uint32_t> charsPerLine;
    // Reads options in index order until the parser refuses one; for each of the two option names
    // only the first match is kept, so a later duplicate does not override it.
    for (int i = 0; i < parser.Get_ptrOptionPrintersSize(); ++i) {
        std::string name;
        char kind = 0;
        std::uint32_t value = 0;
        std::string text;
        if (!parser.GetOptionPrintersToTest(i, &name, &kind, &value, &text)) break;
        if (Folded(name) == "gsimodel" && !model) model = value;
        if (Folded(name) == "char/line" && !charsPerLine) charsPerLine = value;
    }
    return CommandSet(std::move(commands), model, charsPerLine);
}

// Returns the first stored command of the role, or null; when several default-configuration
// commands share that role, only the first is reachable this way.
const DeviceCommand* CommandSet::Find(CommandRole role) const {
    for (const DeviceCommand& command : m_commands)
        if (command.role == role) return &command;
    return nullptr;
}

// Lists every pair where one byte sequence opens another, since the shorter could be taken for the
// start of the longer. Each command is tested against the six fixed frame headers in both
// directions, and against every other command in one direction.
std::vector<std::string> CommandSet::Ambiguities() const {
    std::vector<std::string> found;
    const std::array<std::pair<const char*, std::vector<std::uint8_t>>, 6> frames{{
        {"clock frame", {kGs, kFrameClockSet}},
        {"index frame", {kGs, kFrameIndex}},
        {"read frame", {kGs, kFrameRead}},
        {"write frame", {kGs, kFrameWrite}},
        {"bank announce frame", {kEsc, kFrameBankAnnounce}},
        {"bank program frame", {kEsc, kFrameBankProgram}},
    }};
    for (std::size_t i = 0; i < m_commands.size(); ++i) {
        const DeviceCommand& a = m_commands[i];
        for (const auto& [frame, header] : frames) {
            if (IsPrefix(a.bytes, header) || IsPrefix(header, a.bytes))
                found.push_back(a.name + " (" + HexText(a.bytes) + ") and the " + frame);
        }
        for (std::size_t j = 0; j < m_commands.size(); ++j) {
            const DeviceCommand& b = m_commands[j];
            if (i == j) continue;
            // Equal sequences are prefixes both ways, so their pair is kept only when i < j; a
            // strict prefix is caught only from its shorter side, so '1B 40' against '1B 40 01'
            // gives one line naming the shorter first.
            if (a.bytes == b.bytes && i > j) continue;  // reported once
            if (IsPrefix(a.bytes, b.bytes))
                found.push_back(a.name + " (" + HexText(a.bytes) + ") and " + b.name + " (" +
                                HexText(b.bytes) + ")");
        }
    }
    return found;
}

}  // namespace tm_sim
