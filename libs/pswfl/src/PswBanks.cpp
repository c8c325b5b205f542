/*
 * Reads every payload bank of an upgrade file into memory. It takes the file name, header size,
 * bank size and bank count from a loaded CHeaderPsw. The banks start right after the header and
 * follow one another with no gap.
 */
#include "pswfl/PswBanks.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "pswfl/HeaderPsw.h"

namespace pswfl {

PswBanks ReadPswBanks(const CHeaderPsw& header) {
    PswBanks result;
    const std::filesystem::path path(header.GetstrNomePswFile());
    std::ifstream input(path, std::ios::in | std::ios::binary);
    std::error_code sizeError;
    const std::uintmax_t fileSize = std::filesystem::file_size(path, sizeError);
    if (!input.is_open() || sizeError) {
        result.status = PswBanks::Status::NotOpen;
        return result;
    }
    const std::uint64_t bankSize = header.GetuiDimBancoBin();
    std::uint64_t offset = header.GetuiDimHeaderPsw();
    // The first bank starts right after the header, and each later bank follows the one read
    // before it, so the stream position and offset stay in step.
    input.seekg(static_cast<std::streamoff>(offset), std::ios::beg);
    for (std::uint32_t bank = 0; bank < header.GetuiNumBanchi(); ++bank, offset += bankSize) {
        // A bank the file cannot fill is never allocated.
        if (offset > fileSize || fileSize - offset < bankSize) {
            result.status = PswBanks::Status::ShortRead;
            // failedBank is the zero-based index of the bank that could not be read; the banks
            // before it stay in result.banks.
            result.failedBank = bank;
            return result;
        }
        std::vector<std::uint8_t> data(bankSize);
        input.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(bankSize));
        // The size check can pass while the read still falls short, so the count actually read is
        // checked as well.
        if (static_cast<std::uint64_t>(input.gcount()) != bankSize) {
            result.status = PswBanks::Status::ShortRead;
            result.failedBank = bank;
            return result;
        }
        result.bytesRead += bankSize;
        result.banks.push_back(std::move(data));
    }
    return result;
}

}  // namespace pswfl
