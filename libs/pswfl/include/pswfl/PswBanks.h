#pragma once
// Reads the firmware banks of an upgrade file into memory, in file order, as the upgrade
// procedure needs them: whole banks only, never allocating beyond what the file holds.

#include <cstdint>
#include <string>
#include <vector>

class CHeaderPsw;

namespace pswfl {

struct PswBanks {
    enum class Status { Ok, NotOpen, ShortRead };
    Status status = Status::Ok;
    // With ShortRead: the bank that the file could not fill.
    std::uint32_t failedBank = 0;
    // Bytes of the banks read whole.
    std::uint64_t bytesRead = 0;
    // The banks read whole, still scrambled.
    std::vector<std::vector<std::uint8_t>> banks;
};

// Reads number-of-banks x bank-size bytes from the payload offset of a loaded header's file.
PswBanks ReadPswBanks(const CHeaderPsw& header);

}  // namespace pswfl
