/*
 * Joins a relative path onto a base one piece at a time, names files in the user's data directory,
 * and reads a whole file into memory under a size limit. The platform files supply UserDataDir and
 * PathText, which these functions build their results and error texts from. JoinRelative accepts
 * either slash as a separator whatever the system, so one spelling of a relative path works on
 * every platform. ReadWholeFile reports failure as an empty optional and, when asked, as a text.
 */
#include "platform/Paths.h"

#include <cctype>
#include <fstream>

namespace tm_platform {

namespace fs = std::filesystem;

// Splits on both '/' and '\', drops empty and "." pieces and keeps ".." as a piece. For example,
// base "/data" with "a//./b\c" gives "/data/a/b/c". On POSIX a leading separator only makes an
// empty first piece, so "/etc/x" still lands under the base. On Windows a drive-rooted relative
// path replaces the base.
fs::path JoinRelative(const fs::path& base, std::string_view relative) {
    fs::path joined = base;
    std::size_t start = 0;
#ifdef _WIN32
    // "C:\dir" names a folder from a drive's root, whatever the base.
    if (relative.size() >= 3 && std::isalpha(static_cast<unsigned char>(relative[0])) &&
        relative[1] == ':' && (relative[2] == '\\' || relative[2] == '/')) {
        joined = fs::path(std::string(relative.substr(0, 2)) + "\\");
        start = 3;
    }
#endif
    // The test is '<=' so the piece after the last separator is also taken; start reaches size + 1
    // and ends the loop.
    while (start <= relative.size()) {
        std::size_t end = relative.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = relative.size();
        const std::string_view piece = relative.substr(start, end - start);
        if (!piece.empty() && piece != ".") joined /= std::string(piece);
        start = end + 1;
    }
    // A base given with '/' (as settings and callers often spell it) would otherwise leave
    // mixed separators in the names users read.
    return joined.make_preferred();
}

fs::path UserDataFile(std::string_view name) {
    return UserDataDir() / std::string(name);
}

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
    // Reads 64 KiB at a time. The limit is checked before each append, so a file of exactly limit
    // bytes is accepted and one byte more fails.
    while (in) {
        in.read(chunk, sizeof chunk);
        const std::size_t got = static_cast<std::size_t>(in.gcount());
        if (bytes.size() + got > limit) return fail(PathText(path) + " is too large");
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    // The end of the file sets eof and fail but not bad, so only a real read error is reported
    // here.
    if (in.bad()) return fail("cannot read " + PathText(path));
    return bytes;
}

}  // namespace tm_platform
