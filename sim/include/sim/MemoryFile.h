#pragma once
// The register's memory kept on disk between runs: which register it was (nationality,
// firmware release), its clock setting and its NVRAM image.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tm_sim {

struct MemoryFile {
    int nationality = 0;
    std::string release;
    std::int64_t clockOffsetSeconds = 0;  // the register's clock minus the local time
    std::vector<std::uint8_t> image;

    // The default place: "Kx400Sim-<NATIONALITY>.nvr" in the user's data directory.
    static std::filesystem::path DefaultPath(int nationality);

    // Written with a temporary file and a rename; false with the reason in error.
    bool Save(const std::filesystem::path& path, std::string* error = nullptr) const;
    // nullopt with the reason in error when the file is missing, short or not ours.
    static std::optional<MemoryFile> Load(const std::filesystem::path& path,
                                          std::string* error = nullptr);
};

}  // namespace tm_sim
