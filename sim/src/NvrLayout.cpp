/*
 * Works out where each memory area of a register model sits, from its nationality group, data
 * version and PLU and society counts. The constructor lays the areas end to end from kBaseAddress,
 * including some only for newer versions or group A, then sorts them by identifier. Find and
 * Offset look areas up, and RawIndex encodes the whole list. The checksummed range runs from the
 * PLU table up to the checksum-end area.
 */
#include "sim/NvrLayout.h"

#include <algorithm>

namespace tm_sim {

NvrLayout::NvrLayout(const RegisterModel& model)
    : m_nationality(model.Nationality()),
      m_version(model.DataVersion()),
      m_pluCount(model.PluCount()),
      m_societyCount(model.SocietyCount()) {
    const bool groupA = GroupA();
    const int v = m_version;
    std::uint32_t next = kBaseAddress;
    // Records an area at the running address and advances by its size. Zero-size areas such as the
    // first and end markers only mark a position.
    auto place = [&](std::uint16_t id, std::uint32_t size) {
        m_areas.push_back(NvrArea{id, next, size});
        next += size;
    };
    // Rounds an odd address up to the next even one (257 becomes 258) and leaves an even one
    // alone.
    auto align = [&] { next += next & 1u; };
    auto skip = [&](std::uint32_t bytes) { next += bytes; };

    place(kIdFirst, 0);
    // The header is skipped without being recorded as an area.
    skip(kHeaderSize);
    // Tables, each table on an even address.
    place(kIdPlu, static_cast<std::uint32_t>(m_pluCount * kPluStride));
    place(kIdClients, kClientCount * kClientStride);
    place(kIdOperators, kOperatorCount * kOperatorStride);
    if (groupA)
        place(kIdConventions, static_cast<std::uint32_t>(kConventionCount * ConventionStride(v)));
    align();
    place(kIdHeading, kHeadingLines * kHeadingWidth);
    align();
    place(kIdDepartments, kDepartmentCount * kDepartmentStride);
    for (const std::uint16_t id : kIdModifiers) place(id, kModifierSize);
    place(kIdVat, kVatCount * kVatStride);
    if (v >= 22 && groupA)
        place(kIdSocieties, static_cast<std::uint32_t>(m_societyCount * kSocietyStride));
    // Settings.
    place(kIdMachineNumber, 2);
    place(kIdPassword, 10);
    // Version 11 and later have seven form sizes, older versions five, so kIdFormSizes needs at
    // least seven entries.
    for (int i = 0; i < (v >= 11 ? 7 : 5); ++i) place(kIdFormSizes[i], 2);
    place(kIdRounding, 2);
    if (v >= 21) place(kIdScrolledMessage, 40);
    if (v >= 22 && groupA) {
        place(kIdParcelling, 6);
        place(kIdTicketVat, 2);
    }
    if (v >= 11) place(kIdEuroExchange, 4);
    for (const std::uint16_t id : kIdOptionBytes) place(id, 1);
    if (v >= 11) place(kIdEuroFlag, 1);
    if (v >= 14 && groupA) {
        place(kIdShowOnlyChange, 1);
        place(kIdStubDepartment, 1);
        place(kIdClientBalance, 1);
    }
    if (v >= 22 && groupA) place(kIdFiscalOptions, 2);
    align();
    // End of the checksummed programming and the three copies of its checksum, between the
    // register's own running totals.
    place(kIdChecksumEnd, 2);
    // These gaps fix where the second and third checksum copies fall relative to the first.
    skip(14);
    place(kIdChecksum2, 2);
    skip(6);
    place(kIdChecksum3, 2);
    skip(64);
    // Areas the register fills itself.
    if (v >= 20 && groupA) {
        place(kIdInvoiceArea, kInvoiceAreaSize);
        place(kIdInvoiceCounter, 2);
    }
    if (v >= 11) place(kIdMessages, kMessageAreaSize);
    // The end marker has size zero and shares this address.
    m_end = next;
    place(kIdEnd, 0);

    // The register lists its areas by identifier.
    std::stable_sort(m_areas.begin(), m_areas.end(),
                     [](const NvrArea& a, const NvrArea& b) { return a.id < b.id; });
}

std::optional<NvrArea> NvrLayout::Find(std::uint16_t id) const {
    for (const NvrArea& area : m_areas)
        if (area.id == id) return area;
    return std::nullopt;
}

std::optional<std::uint32_t> NvrLayout::Offset(std::uint16_t id) const {
    const auto area = Find(id);
    if (!area) return std::nullopt;
    // Relative to the base, so the result indexes the image directly.
    return area->address - kBaseAddress;
}

// Five bytes per area: the identifier in two big-endian bytes, then the low three bytes of the
// address, big-endian. Identifier 0x0102 at 0x012345 gives 01 02 01 23 45.
std::vector<std::uint8_t> NvrLayout::RawIndex() const {
    std::vector<std::uint8_t> raw;
    raw.reserve(m_areas.size() * 5);
    for (const NvrArea& area : m_areas) {
        raw.push_back(static_cast<std::uint8_t>(area.id >> 8));
        raw.push_back(static_cast<std::uint8_t>(area.id));
        raw.push_back(static_cast<std::uint8_t>(area.address >> 16));
        raw.push_back(static_cast<std::uint8_t>(area.address >> 8));
        raw.push_back(static_cast<std::uint8_t>(area.address));
    }
    return raw;
}

std::uint32_t NvrLayout::ChecksumOffset() const {
    // The constructor always places kIdPlu and kIdChecksumEnd, so these optionals are always set.
    return *Offset(kIdPlu);
}

std::uint32_t NvrLayout::ChecksumLength() const {
    // The range covers everything from the PLU table up to the checksum-end area, which follows an
    // align() and so starts on an even address.
    return *Offset(kIdChecksumEnd) - *Offset(kIdPlu);
}

}  // namespace tm_sim
