/*
 * Reads and writes a little-endian byte stream held in memory. An archive is either storing, where
 * each Write call appends to m_bytes, or loading, where each Read call consumes bytes from
 * m_position onward. Every read first goes through Need, which throws ArchiveException when the
 * archive is storing or fewer bytes remain than asked, so a short or wrong-mode read never indexes
 * past the buffer. Texts carry a length prefix of 1, 3 or 7 bytes that WriteString and ReadString
 * agree on. Files are read whole into a loading archive and written back in one atomic write.
 */
#include "platform/Archive.h"

#include <cstring>

#include "platform/Paths.h"

namespace tm_platform {

std::optional<Archive> Archive::FromFile(const std::filesystem::path& path, std::string* error) {
    auto bytes = ReadWholeFile(path, error);
    if (!bytes) return std::nullopt;
    return ForLoading(std::move(*bytes));
}

// Writes the low `bytes` bytes of value, least significant first; for example 0x1234 with bytes 2
// appends 0x34 then 0x12.
void Archive::Append(std::uint64_t value, int bytes) {
    if (!IsStoring()) throw ArchiveException("write to a loading archive");
    for (int i = 0; i < bytes; ++i) m_bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void Archive::Need(std::size_t length, const char* what) const {
    if (!IsLoading()) throw ArchiveException("read from a storing archive");
    if (length > Remaining()) {
        throw ArchiveException(std::string("unexpected end of file while reading ") + what);
    }
}

std::uint64_t Archive::Take(int bytes, const char* what) {
    Need(static_cast<std::size_t>(bytes), what);
    std::uint64_t value = 0;
    // Rebuilds the little-endian value, so bytes 0x34, 0x12 give 0x1234; the signed readers
    // reinterpret this result by casting it.
    for (int i = 0; i < bytes; ++i) value |= std::uint64_t(m_bytes[m_position + i]) << (8 * i);
    m_position += static_cast<std::size_t>(bytes);
    return value;
}

void Archive::WriteU8(std::uint8_t value) { Append(value, 1); }
void Archive::WriteI16(std::int16_t value) { Append(static_cast<std::uint16_t>(value), 2); }
void Archive::WriteU16(std::uint16_t value) { Append(value, 2); }
void Archive::WriteI32(std::int32_t value) { Append(static_cast<std::uint32_t>(value), 4); }
void Archive::WriteU32(std::uint32_t value) { Append(value, 4); }

void Archive::WriteBytes(const void* data, std::size_t length) {
    if (!IsStoring()) throw ArchiveException("write to a loading archive");
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    m_bytes.insert(m_bytes.end(), bytes, bytes + length);
}

// The length prefix: under 255 it is one byte; from 255 up to 65533 it is the marker 0xFF then a
// 16-bit length; anything larger is the markers 0xFF and 0xFFFF then a 32-bit length. A 300-byte
// text starts FF 2C 01.
void Archive::WriteString(const std::string& text) {
    const std::size_t length = text.size();
    if (length < 0xFF) {
        WriteU8(static_cast<std::uint8_t>(length));
    } else if (length < 0xFFFE) {
        WriteU8(0xFF);
        WriteU16(static_cast<std::uint16_t>(length));
    } else {
        WriteU8(0xFF);
        WriteU16(0xFFFF);
        WriteU32(static_cast<std::uint32_t>(length));
    }
    WriteBytes(text.data(), length);
}

std::uint8_t Archive::ReadU8() { return static_cast<std::uint8_t>(Take(1, "a byte")); }
std::int16_t Archive::ReadI16() { return static_cast<std::int16_t>(Take(2, "a 16-bit number")); }
std::uint16_t Archive::ReadU16() { return static_cast<std::uint16_t>(Take(2, "a 16-bit number")); }
std::int32_t Archive::ReadI32() { return static_cast<std::int32_t>(Take(4, "a 32-bit number")); }
std::uint32_t Archive::ReadU32() { return static_cast<std::uint32_t>(Take(4, "a 32-bit number")); }

void Archive::ReadBytes(void* data, std::size_t length) {
    Need(length, "a block of bytes");
    // A zero-length read copies nothing, so data may then be a null pointer.
    if (length) std::memcpy(data, m_bytes.data() + m_position, length);
    m_position += length;
}

std::vector<std::uint8_t> Archive::ReadBytes(std::size_t length) {
    Need(length, "a block of bytes");  // before allocating: a hostile length costs nothing
    std::vector<std::uint8_t> out(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position),
                                  m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position + length));
    m_position += length;
    return out;
}

std::string Archive::ReadString() {
    std::size_t length = ReadU8();
    if (length == 0xFF) {
        length = ReadU16();
        if (length == 0xFFFF) length = ReadU32();
    }
    // The length came from the file, so it is checked against what remains before the string is
    // built from it.
    Need(length, "a text");
    std::string text(reinterpret_cast<const char*>(m_bytes.data() + m_position), length);
    m_position += length;
    return text;
}

void Archive::Skip(std::size_t length) {
    Need(length, "skipped bytes");
    m_position += length;
}

bool Archive::SaveToFile(const std::filesystem::path& path, std::string* error) const {
    return WriteFileAtomically(path, m_bytes, error);
}

}  // namespace tm_platform
