#pragma once
// The commands the register understands, with the bytes that the device configuration file
// gives them, so that the register and the program agree on every command byte. The
// register's fixed frames (clock, index, NVRAM blocks, firmware banks) are not in the file.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tm_sim {

enum class CommandRole {
    Model,          // "Cmodel": answers its model code
    Release,        // "Crelease": answers its 4-character release
    ClockRead,      // "Dataoraread": answers DDMMYYhhmm
    IndexCount,     // "Loadnumind": answers the number of index entries (2 bytes)
    Baud38400,      // "C0384XXnoP8bt": answers nothing, talks at 38400 from then on
    NoPrintOutput,  // "Noprintoutput": drops what waits to be printed
    LineFeed,       // "LF": prints the line
    AlignLeft,      // "Leftprntext"
    AlignCenter,    // "Centerprntext"
    AlignRight,     // "Rightprntext"
    DefaultConfig,  // an entry of the default configuration: ACK, then busy for a while
};

struct DeviceCommand {
    std::string name;
    CommandRole role = CommandRole::DefaultConfig;
    std::vector<std::uint8_t> bytes;
    std::uint32_t replyCount = 0;  // what the file declares the register answers
};

class CommandSet {
  public:
    // The configuration-file name of each role except DefaultConfig.
    static const char* NameOf(CommandRole role);

    CommandSet() = default;
    CommandSet(std::vector<DeviceCommand> commands, std::optional<std::uint32_t> modelOption,
               std::optional<std::uint32_t> charsPerLine);

    // Reads the commands of cfgFile with the system's configuration parser. workDir is where
    // the parser writes its debug dumps (its DebugFile folder is created). nullopt, with the
    // reason in error, when the file does not load or lacks one of the register's answering
    // commands.
    static std::optional<CommandSet> Load(const std::filesystem::path& cfgFile,
                                          const std::filesystem::path& workDir,
                                          std::string* error = nullptr);

    const std::vector<DeviceCommand>& Commands() const { return m_commands; }
    const DeviceCommand* Find(CommandRole role) const;
    // The "GSImodel" option and the printer's "Char/line", when the file has them.
    std::optional<std::uint32_t> ModelOption() const { return m_modelOption; }
    std::optional<std::uint32_t> CharsPerLine() const { return m_charsPerLine; }

    // Commands that the register can never tell apart: one that is the start of another or
    // of a fixed frame. Each line names both.
    std::vector<std::string> Ambiguities() const;

  private:
    std::vector<DeviceCommand> m_commands;
    std::optional<std::uint32_t> m_modelOption;
    std::optional<std::uint32_t> m_charsPerLine;
};

// The first bytes of the register's fixed frames.
inline constexpr std::uint8_t kGs = 0x1D;
inline constexpr std::uint8_t kEsc = 0x1B;
inline constexpr std::uint8_t kFrameClockSet = 0xFC;
inline constexpr std::uint8_t kFrameIndex = 0xFA;
inline constexpr std::uint8_t kFrameRead = 0xFE;
inline constexpr std::uint8_t kFrameWrite = 0xFD;
inline constexpr std::uint8_t kFrameBankAnnounce = 0xFD;  // after ESC
inline constexpr std::uint8_t kFrameBankProgram = 0xFF;   // after ESC

}  // namespace tm_sim
