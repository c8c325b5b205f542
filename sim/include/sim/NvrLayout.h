#pragma once
// The register's memory map: where each data area of its NVRAM lies, and the address index
// (2-byte identifier, 3-byte address, big-endian, in the register's own order) that it
// sends so that the program can find them.

#include <cstdint>
#include <optional>
#include <vector>

#include "sim/RegisterModel.h"

namespace tm_sim {

struct NvrArea {
    std::uint16_t id = 0;
    std::uint32_t address = 0;  // NVRAM address
    std::uint32_t size = 0;     // bytes that belong to the area (0 for the two end marks)
};

class NvrLayout {
  public:
    static constexpr std::uint32_t kBaseAddress = 0x020000;
    static constexpr std::uint32_t kHeaderSize = 32;  // the register's own bytes before id 10
    static constexpr std::uint32_t kMessageAreaSize = 1536;
    static constexpr std::uint32_t kInvoiceAreaSize = 90000;

    static constexpr int kVatCount = 5;
    static constexpr int kDepartmentCount = 20;
    static constexpr int kOperatorCount = 15;
    static constexpr int kClientCount = 100;
    static constexpr int kConventionCount = 30;
    static constexpr int kModifierCount = 4;
    static constexpr int kHeadingLines = 15;

    static constexpr int kVatStride = 26;
    static constexpr int kDepartmentStride = 106;
    static constexpr int kPluStride = 42;
    static constexpr int kOperatorStride = 54;
    static constexpr int kClientStride = 102;
    static constexpr int kSocietyStride = 90;
    static constexpr int kModifierSize = 28;
    static constexpr int kHeadingWidth = 33;
    static int ConventionStride(int version) {
        return version <= 20 ? 26 : version == 21 ? 30 : 36;
    }

    // Fixed identifiers.
    static constexpr std::uint16_t kIdFirst = 0;
    static constexpr std::uint16_t kIdEnd = 0xFFFF;
    static constexpr std::uint16_t kIdPlu = 10;
    static constexpr std::uint16_t kIdClients = 20;
    static constexpr std::uint16_t kIdOperators = 30;
    static constexpr std::uint16_t kIdConventions = 40;
    static constexpr std::uint16_t kIdInvoiceArea = 50;
    static constexpr std::uint16_t kIdMachineNumber = 60;
    static constexpr std::uint16_t kIdHeading = 70;
    static constexpr std::uint16_t kIdDepartments = 80;
    static constexpr std::uint16_t kIdModifiers[kModifierCount] = {90, 100, 110, 120};
    static constexpr std::uint16_t kIdVat = 130;
    static constexpr std::uint16_t kIdPassword = 140;
    static constexpr std::uint16_t kIdFormSizes[7] = {150, 160, 170, 180, 190, 191, 192};
    static constexpr std::uint16_t kIdRounding = 200;
    static constexpr std::uint16_t kIdScrolledMessage = 210;
    static constexpr std::uint16_t kIdParcelling = 220;
    static constexpr std::uint16_t kIdTicketVat = 230;
    static constexpr std::uint16_t kIdSocieties = 240;
    static constexpr std::uint16_t kIdInvoiceCounter = 2410;
    static constexpr std::uint16_t kIdEuroExchange = 2420;
    static constexpr std::uint16_t kIdOptionBytes[15] = {
        5000, 5010, 5020, 5030, 5040, 5050, 5060, 5070, 5080, 5090, 5100, 5110, 5120, 5140, 5150};
    static constexpr std::uint16_t kIdEuroFlag = 5160;
    static constexpr std::uint16_t kIdShowOnlyChange = 5170;
    static constexpr std::uint16_t kIdStubDepartment = 5180;
    static constexpr std::uint16_t kIdClientBalance = 5200;
    static constexpr std::uint16_t kIdFiscalOptions = 5210;
    static constexpr std::uint16_t kIdChecksumEnd = 10000;
    static constexpr std::uint16_t kIdChecksum2 = 12000;
    static constexpr std::uint16_t kIdChecksum3 = 12010;
    static constexpr std::uint16_t kIdMessages = 20000;

    explicit NvrLayout(const RegisterModel& model);

    int Nationality() const { return m_nationality; }
    int Version() const { return m_version; }
    bool GroupA() const { return RegisterModel::IsGroupA(m_nationality); }
    int PluCount() const { return m_pluCount; }
    int SocietyCount() const { return m_societyCount; }

    std::uint32_t BaseAddress() const { return kBaseAddress; }
    std::uint32_t EndAddress() const { return m_end; }
    std::uint32_t ImageSize() const { return m_end - kBaseAddress; }

    // The areas in the order of the address index.
    const std::vector<NvrArea>& Areas() const { return m_areas; }
    std::optional<NvrArea> Find(std::uint16_t id) const;
    // Image offset of an area, nullopt when the register has no such area.
    std::optional<std::uint32_t> Offset(std::uint16_t id) const;

    // The address index as the register sends it: 5 bytes an entry.
    std::vector<std::uint8_t> RawIndex() const;
    std::uint16_t EntryCount() const { return static_cast<std::uint16_t>(m_areas.size()); }

    // The region whose word checksum the program stamps at ids 10000, 12000 and 12010.
    std::uint32_t ChecksumOffset() const;
    std::uint32_t ChecksumLength() const;

  private:
    int m_nationality;
    int m_version;
    int m_pluCount;
    int m_societyCount;
    std::uint32_t m_end = 0;
    std::vector<NvrArea> m_areas;
};

}  // namespace tm_sim
