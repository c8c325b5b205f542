/*
 * Holds a zero-filled byte image sized by NvrLayout, reachable by absolute address or by area
 * identifier. Read and Write range-check against the whole image and report failure. The Put
 * helpers write big-endian numbers or text inside one area and silently ignore requests that do
 * not fit. A 16-bit sum over the checksummed range is stored in three places: StampChecksum writes
 * all three, and ChecksumValid requires all three to match.
 */
#include "sim/NvrMemory.h"

#include <algorithm>

namespace tm_sim {

NvrMemory::NvrMemory(const RegisterModel& model)
    : m_layout(model), m_image(m_layout.ImageSize(), 0) {}

// Addresses below the base are refused. The 64-bit offset keeps offset + length from wrapping, and
// a zero length exactly at the image end is accepted.
bool NvrMemory::Contains(std::uint32_t address, std::size_t length) const {
    if (address < m_layout.BaseAddress()) return false;
    const std::uint64_t offset = address - m_layout.BaseAddress();
    return offset + length <= m_image.size();
}

bool NvrMemory::Read(std::uint32_t address, std::size_t length,
                     std::vector<std::uint8_t>& out) const {
    if (!Contains(address, length)) return false;
    const auto first = m_image.begin() + (address - m_layout.BaseAddress());
    // Replaces the contents of out rather than appending; out is untouched on failure.
    out.assign(first, first + static_cast<std::ptrdiff_t>(length));
    return true;
}

bool NvrMemory::Write(std::uint32_t address, std::span<const std::uint8_t> data) {
    if (!Contains(address, data.size())) return false;
    std::copy(data.begin(), data.end(), m_image.begin() + (address - m_layout.BaseAddress()));
    return true;
}

std::span<std::uint8_t> NvrMemory::Area(std::uint16_t id) {
    const auto area = m_layout.Find(id);
    // An unknown identifier gives an empty span, so the Put helpers then write nothing.
    if (!area) return {};
    return std::span<std::uint8_t>(m_image).subspan(area->address - m_layout.BaseAddress(),
                                                    area->size);
}

std::span<const std::uint8_t> NvrMemory::Area(std::uint16_t id) const {
    const auto area = m_layout.Find(id);
    if (!area) return {};
    return std::span<const std::uint8_t>(m_image).subspan(area->address - m_layout.BaseAddress(),
                                                          area->size);
}

void NvrMemory::PutText(std::uint16_t id, std::size_t offset, std::size_t width,
                        std::string_view text) {
    const auto area = Area(id);
    // A zero width or a field past the area end is ignored. Otherwise the field is zeroed, and at
    // most width - 1 characters are copied, so it always ends in a zero: width 5 and "HELLO!"
    // store "HELL" then 0.
    if (width == 0 || offset + width > area.size()) return;
    const std::size_t count = std::min(text.size(), width - 1);
    std::fill_n(area.begin() + static_cast<std::ptrdiff_t>(offset), width, std::uint8_t{0});
    std::copy_n(text.begin(), count, area.begin() + static_cast<std::ptrdiff_t>(offset));
}

void NvrMemory::PutU16(std::uint16_t id, std::size_t offset, std::uint16_t value) {
    const auto area = Area(id);
    if (offset + 2 > area.size()) return;
    // Big-endian: 0x1234 is stored as 12 34.
    area[offset] = static_cast<std::uint8_t>(value >> 8);
    area[offset + 1] = static_cast<std::uint8_t>(value);
}

void NvrMemory::PutU32(std::uint16_t id, std::size_t offset, std::uint32_t value) {
    const auto area = Area(id);
    if (offset + 4 > area.size()) return;
    // Most significant byte first: 0x01020304 is stored as 01 02 03 04.
    for (int i = 0; i < 4; ++i) area[offset + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

void NvrMemory::PutByte(std::uint16_t id, std::size_t offset, std::uint8_t value) {
    const auto area = Area(id);
    if (offset < area.size()) area[offset] = value;
}

std::uint16_t NvrMemory::ComputeChecksum() const {
    const std::uint32_t first = m_layout.ChecksumOffset();
    // Whole words only, so an odd trailing byte would not be summed.
    const std::uint32_t words = m_layout.ChecksumLength() / 2;
    std::uint32_t sum = 0;
    for (std::uint32_t i = 0; i < words; ++i)
        sum += static_cast<std::uint32_t>(m_image[first + 2 * i] << 8 | m_image[first + 2 * i + 1]);
    return static_cast<std::uint16_t>(sum);
}

std::uint16_t NvrMemory::StoredChecksum(std::uint16_t id) const {
    const auto area = Area(id);
    // A missing or too-short area reads as 0.
    if (area.size() < 2) return 0;
    return static_cast<std::uint16_t>(area[0] << 8 | area[1]);
}

void NvrMemory::StampChecksum() {
    const std::uint16_t checksum = ComputeChecksum();
    // The same value goes into all three copies, the first at the start of the checksum-end area.
    for (const std::uint16_t id :
         {NvrLayout::kIdChecksumEnd, NvrLayout::kIdChecksum2, NvrLayout::kIdChecksum3})
        PutU16(id, 0, checksum);
}

bool NvrMemory::ChecksumValid() const {
    const std::uint16_t checksum = ComputeChecksum();
    return StoredChecksum(NvrLayout::kIdChecksumEnd) == checksum &&
           StoredChecksum(NvrLayout::kIdChecksum2) == checksum &&
           StoredChecksum(NvrLayout::kIdChecksum3) == checksum;
}

}  // namespace tm_sim
