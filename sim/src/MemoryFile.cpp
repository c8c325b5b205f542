/*
 * Writes and reads a simulated register's memory image, together with its nationality, release and
 * clock offset, through a tm_platform::Archive. Save writes a fixed signature and format number,
 * then the fields in one order, and Load reads them back in that same order, so the two must
 * change together. Load turns bad signatures, oversized images and archive read exceptions into an
 * empty optional plus error text.
 */
#include "sim/MemoryFile.h"

#include <cstring>

#include "platform/Archive.h"
#include "platform/Paths.h"
#include "sim/RegisterModel.h"

namespace tm_sim {

namespace {

// Compared with memcmp over all eight bytes; there is no terminator.
constexpr char kMagic[8] = {'K', 'X', '4', '0', '0', 'S', 'I', 'M'};
// Load refuses any file whose format number differs from this one.
constexpr std::uint16_t kFormat = 1;
// No layout of the register comes near this; a larger count means the file is not ours.
constexpr std::uint32_t kMaxImage = 1u << 20;

}  // namespace

// Each nationality gets its own file in the user data folder. An unknown code gets an empty name
// part, because NationalityName returns an empty string for it.
std::filesystem::path MemoryFile::DefaultPath(int nationality) {
    return tm_platform::UserDataFile("Kx400Sim-" + RegisterModel::NationalityName(nationality) +
                                     ".nvr");
}

bool MemoryFile::Save(const std::filesystem::path& path, std::string* error) const {
    tm_platform::Archive archive = tm_platform::Archive::ForStoring();
    archive.WriteBytes(kMagic, sizeof kMagic);
    archive.WriteU16(kFormat);
    archive.WriteU16(static_cast<std::uint16_t>(nationality));
    archive.WriteString(release);
    // The signed 64-bit offset is split into two 32-bit words, low word first. Going through
    // uint64 keeps the two's-complement bits, so -1 writes 0xFFFFFFFF twice.
    archive.WriteU32(static_cast<std::uint32_t>(static_cast<std::uint64_t>(clockOffsetSeconds)));
    archive.WriteU32(
        static_cast<std::uint32_t>(static_cast<std::uint64_t>(clockOffsetSeconds) >> 32));
    // The size is stored in 32 bits, and Load rejects anything above kMaxImage.
    archive.WriteU32(static_cast<std::uint32_t>(image.size()));
    archive.WriteBytes(image.data(), image.size());
    return archive.SaveToFile(path, error);
}

std::optional<MemoryFile> MemoryFile::Load(const std::filesystem::path& path, std::string* error) {
    auto archive = tm_platform::Archive::FromFile(path, error);
    if (!archive) return std::nullopt;
    try {
        char magic[sizeof kMagic];
        archive->ReadBytes(magic, sizeof magic);
        // Because of short-circuiting, the format word is read only after the signature matches.
        if (std::memcmp(magic, kMagic, sizeof kMagic) != 0 || archive->ReadU16() != kFormat) {
            if (error)
                *error = tm_platform::PathText(path) + " is not a simulated register's memory";
            return std::nullopt;
        }
        MemoryFile file;
        file.nationality = archive->ReadU16();
        file.release = archive->ReadString();
        const std::uint64_t low = archive->ReadU32();
        const std::uint64_t high = archive->ReadU32();
        // Undoes the split in Save: high << 32 | low, cast back to signed, so -1 round-trips.
        file.clockOffsetSeconds = static_cast<std::int64_t>(high << 32 | low);
        const std::uint32_t size = archive->ReadU32();
        // Checked before ReadBytes, so a corrupt count never asks for a huge buffer.
        if (size > kMaxImage) {
            if (error)
                *error = tm_platform::PathText(path) + " declares an image that is too large";
            return std::nullopt;
        }
        file.image = archive->ReadBytes(size);
        return file;
    } catch (const tm_platform::ArchiveException& problem) {
        if (error) *error = tm_platform::PathText(path) + ": " + problem.what();
        return std::nullopt;
    }
}

}  // namespace tm_sim
