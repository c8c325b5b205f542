#include "platform/Paths.h"

#include <fstream>

namespace tm_platform {

namespace fs = std::filesystem;

fs::path JoinRelative(const fs::path& base, std::string_view relative) {
    fs::path joined = base;
    std::size_t start = 0;
    while (start <= relative.size()) {
        std::size_t end = relative.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = relative.size();
        const std::string_view piece = relative.substr(start, end - start);
        if (!piece.empty() && piece != ".") joined /= std::string(piece);
        start = end + 1;
    }
    return joined;
}

fs::path UserDataFile(std::string_view name) { return UserDataDir() / std::string(name); }

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const fs::path& path, std::string* error,
                                                       std::size_t limit) {
    auto fail = [&](const std::string& what) -> std::optional<std::vector<std::uint8_t>> {
        if (error) *error = what;
        return std::nullopt;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot open " + PathText(path));
    std::vector<std::uint8_t> bytes;
    char chunk[65536];
    while (in) {
        in.read(chunk, sizeof chunk);
        const std::size_t got = static_cast<std::size_t>(in.gcount());
        if (bytes.size() + got > limit) return fail(PathText(path) + " is too large");
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    if (in.bad()) return fail("cannot read " + PathText(path));
    return bytes;
}


}  // namespace tm_platform
