#pragma once
// Makes upgrade files: a valid header, its sections and the scrambled payload from a firmware
// binary; and describes a loaded header as text.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CHeaderPsw;

namespace pswfl {

// One software bank entry: its bank number and its position in the binary.
struct PswSoftwareEntry {
    std::uint8_t bankNumber = 0;
    std::uint32_t position = 0;
};

// One logo entry; the first logo of a file must have number 1.
struct PswLogoEntry {
    std::uint8_t number = 1;
    std::array<std::uint8_t, 2> attribute1{};
    std::array<std::uint8_t, 2> attribute2{};
    std::uint32_t position = 0;
    std::uint8_t colours = 1;
};

// One font entry; the first font of a file must have number 1.
struct PswFontEntry {
    std::uint8_t number = 1;
    std::array<std::uint8_t, 4> attributesA{};
    std::uint32_t position = 0;
    std::array<std::uint8_t, 6> attributesB{};
};

struct PswFileSpec {
    std::string printerName = "KX400";  // up to 8 characters
    std::string releaseHw = "01";       // 2 characters
    std::string releaseSw = "200";      // 3 digits: "195" is release 1.95
    std::string date = "010125";        // 6 characters
    std::uint8_t initialBank = 0;
    std::uint8_t gsiModel = 0;  // stored scrambled with the scramble byte
    std::uint8_t comPortType = 0;
    // The key of the payload; none draws a random non-zero key, 0 leaves everything plain.
    std::optional<std::uint8_t> scrByte;
    // A multiple of the scramble period (16) and even, at most 131056 bytes so its word count
    // fits the bank announce.
    std::uint32_t bankSize = 32768;
    // Empty: one entry per bank, numbered from initialBank, at the bank's position.
    std::vector<PswSoftwareEntry> software;
    std::vector<PswLogoEntry> logos;
    std::vector<PswFontEntry> fonts;
    // Fills the last bank when the binary does not end on a bank boundary (erased flash).
    std::uint8_t padByte = 0xFF;
};

inline constexpr std::uint32_t kMaxBankSize = 131056;
inline constexpr std::size_t kMaxEntries = 255;

// The whole file: header blocks, binary header, scrambled payload of whole banks. When the
// file cannot carry what was asked, gives nothing and says why in error.
std::optional<std::vector<std::uint8_t>> BuildPswFile(const PswFileSpec& spec,
                                                      std::span<const std::uint8_t> binary,
                                                      std::string* error = nullptr);

// Builds the file and writes it through a temporary file and a rename.
bool WritePswFile(const std::filesystem::path& path, const PswFileSpec& spec,
                  std::span<const std::uint8_t> binary, std::string* error = nullptr);

// A loaded header as lines of text (printer block, sections, sizes, and whether the payload
// in the file matches them), for showing a file to the user.
std::string DescribeHeaderPsw(const CHeaderPsw& header);

}  // namespace pswfl
