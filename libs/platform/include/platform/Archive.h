#pragma once
// The document-file encoding: little-endian numbers, raw bytes and length-prefixed 8-bit
// texts. Every read is bounded by what is left of the input.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tm_platform {

// A read past the end of the input, or a declared length that the input cannot hold.
class ArchiveException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Archive {
public:
    enum class Mode { Store, Load };

    static Archive ForStoring() { return Archive(Mode::Store, {}); }
    static Archive ForLoading(std::vector<std::uint8_t> bytes) {
        return Archive(Mode::Load, std::move(bytes));
    }
    // Loads a whole file; nullopt (with the reason in error) when it cannot be read.
    static std::optional<Archive> FromFile(const std::filesystem::path& path,
                                           std::string* error = nullptr);

    bool IsStoring() const { return m_mode == Mode::Store; }
    bool IsLoading() const { return m_mode == Mode::Load; }

    void WriteU8(std::uint8_t value);
    void WriteI16(std::int16_t value);
    void WriteU16(std::uint16_t value);
    void WriteI32(std::int32_t value);
    void WriteU32(std::uint32_t value);
    void WriteBytes(const void* data, std::size_t length);
    void WriteString(const std::string& text);  // length prefix + Windows-1252 bytes

    std::uint8_t ReadU8();
    std::int16_t ReadI16();
    std::uint16_t ReadU16();
    std::int32_t ReadI32();
    std::uint32_t ReadU32();
    void ReadBytes(void* data, std::size_t length);
    std::vector<std::uint8_t> ReadBytes(std::size_t length);
    std::string ReadString();
    void Skip(std::size_t length);

    std::size_t Remaining() const { return m_bytes.size() - m_position; }
    std::size_t Position() const { return m_position; }
    bool AtEnd() const { return Remaining() == 0; }

    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    // Stores the written bytes with a temporary file and a rename.
    bool SaveToFile(const std::filesystem::path& path, std::string* error = nullptr) const;

private:
    Archive(Mode mode, std::vector<std::uint8_t> bytes) : m_mode(mode), m_bytes(std::move(bytes)) {}
    void Need(std::size_t length, const char* what) const;
    void Append(std::uint64_t value, int bytes);
    std::uint64_t Take(int bytes, const char* what);

    Mode m_mode;
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_position = 0;
};

}  // namespace tm_platform
