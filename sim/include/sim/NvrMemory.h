#pragma once
// The register's battery-backed memory: an image of the layout's size, addressed by NVRAM
// address, with the word checksum of its programming.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "sim/NvrLayout.h"

namespace tm_sim {

class NvrMemory {
  public:
    // A zeroed memory with the layout of model.
    explicit NvrMemory(const RegisterModel& model);

    const NvrLayout& Layout() const { return m_layout; }
    std::vector<std::uint8_t>& Image() { return m_image; }
    const std::vector<std::uint8_t>& Image() const { return m_image; }

    // True when [address, address + length) lies inside the memory.
    bool Contains(std::uint32_t address, std::size_t length) const;
    // False (nothing copied) when the range is not inside the memory.
    bool Read(std::uint32_t address, std::size_t length, std::vector<std::uint8_t>& out) const;
    bool Write(std::uint32_t address, std::span<const std::uint8_t> data);

    // The bytes of an area (its declared size); empty when the register has no such area.
    std::span<std::uint8_t> Area(std::uint16_t id);
    std::span<const std::uint8_t> Area(std::uint16_t id) const;

    // Field writers used to lay down contents; texts are zero-filled to width and hold at
    // most width - 1 characters, numbers are big-endian.
    void PutText(std::uint16_t id, std::size_t offset, std::size_t width, std::string_view text);
    void PutU16(std::uint16_t id, std::size_t offset, std::uint16_t value);
    void PutU32(std::uint16_t id, std::size_t offset, std::uint32_t value);
    void PutByte(std::uint16_t id, std::size_t offset, std::uint8_t value);

    // The word checksum (sum of big-endian 16-bit words, low 16 bits) of the programming,
    // from id 10 up to id 10000.
    std::uint16_t ComputeChecksum() const;
    std::uint16_t StoredChecksum(std::uint16_t id) const;  // the copy at id 10000, 12000 or 12010
    void StampChecksum();
    // True when all three copies hold the checksum of the programming.
    bool ChecksumValid() const;

  private:
    NvrLayout m_layout;
    std::vector<std::uint8_t> m_image;
};

}  // namespace tm_sim
