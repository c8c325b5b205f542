#pragma once
// The fixed layout of an upgrade file (.psw): 32-byte header blocks, each opened by a marker
// byte, an 8-byte binary header, then the scrambled firmware payload.

#include <cstddef>
#include <cstdint>

namespace pswfl {

inline constexpr std::uint32_t kBlockSize = 32;
inline constexpr std::uint32_t kBinHeaderSize = 8;
inline constexpr std::uint32_t kPrnBlockBytes = 24;  // bytes of the printer block that are read

// Marker bytes that open the blocks.
inline constexpr unsigned char kMarkerPrinter = 0x50;   // 'P'
inline constexpr unsigned char kMarkerSoftware = 0x53;  // 'S'
inline constexpr unsigned char kMarkerLogo = 0x4C;      // 'L'
inline constexpr unsigned char kMarkerFont = 0x46;      // 'F'
inline constexpr unsigned char kMarkerC = 0x43;         // 'C', taken as "no logos / no fonts"
inline constexpr unsigned char kMarkerBinary = 0x40;    // '@'

// Printer block fields (offset, size).
inline constexpr std::uint32_t kPrnNameOffset = 1;
inline constexpr std::uint32_t kPrnNameSize = 8;
inline constexpr std::uint32_t kPrnReleaseHwOffset = 9;
inline constexpr std::uint32_t kPrnReleaseHwSize = 2;
inline constexpr std::uint32_t kPrnReleaseSwOffset = 11;
inline constexpr std::uint32_t kPrnReleaseSwSize = 3;
inline constexpr std::uint32_t kPrnDateOffset = 14;
inline constexpr std::uint32_t kPrnDateSize = 6;
inline constexpr std::uint32_t kPrnInitBankOffset = 20;
inline constexpr std::uint32_t kGsiByteOffset = 21;
inline constexpr std::uint32_t kPrnComPortOffset = 22;
inline constexpr std::uint32_t kScrByteOffset = 23;

// Section entries: bytes read per entry.
inline constexpr std::size_t kSwEntrySize = 6;
inline constexpr std::size_t kLogoEntrySize = 11;
inline constexpr std::size_t kFontEntrySize = 16;

// Positions of the counts inside the first block of a section.
inline constexpr std::uint32_t kEntryNumberOffset = 1;
inline constexpr std::uint32_t kEntryCountOffset = 2;

// The largest value of a 3-byte big-endian field.
inline constexpr std::uint32_t kMax24Bit = 0xFFFFFF;

// Header size for the given entry counts: 32 x (HSW + LSW + FSW) + 40.
constexpr std::uint32_t HeaderSize(unsigned hsw, unsigned lsw, unsigned fsw) {
    return (hsw + lsw + fsw) * kBlockSize + kBlockSize + kBinHeaderSize;
}

// Big-endian 3-byte fields.
constexpr std::uint32_t Read24(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 16) | (std::uint32_t{bytes[1]} << 8) | bytes[2];
}
constexpr void Write24(std::uint32_t value, unsigned char* bytes) {
    bytes[0] = static_cast<unsigned char>(value >> 16);
    bytes[1] = static_cast<unsigned char>(value >> 8);
    bytes[2] = static_cast<unsigned char>(value);
}

}  // namespace pswfl
