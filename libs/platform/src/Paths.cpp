#include "platform/Paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>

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

fs::path UserDataDir() {
    fs::path dir;
    if (const char* own = std::getenv("TILLMATE_DATA_DIR"); own && *own) {
        dir = own;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        dir = fs::path(xdg) / "Tillmate";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dir = fs::path(home) / ".local" / "share" / "Tillmate";
    } else {
        dir = fs::temp_directory_path() / "Tillmate";
    }
    std::error_code ignored;
    fs::create_directories(dir, ignored);
    return dir;
}

fs::path UserDataFile(std::string_view name) { return UserDataDir() / std::string(name); }

bool WriteFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes,
                         std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what;
        return false;
    };
    std::random_device random;
    fs::path temporary = path;
    temporary += ".tmp" + std::to_string(random() % 1000000);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return fail(std::string("cannot create ") + temporary.string() + ": " + std::strerror(errno));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0) {
            if (errno == EINTR) continue;
            const std::string reason = std::strerror(errno);
            ::close(fd);
            ::unlink(temporary.c_str());
            return fail("cannot write " + path.string() + ": " + reason);
        }
        done += static_cast<std::size_t>(wrote);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(temporary.c_str());
        return fail("cannot write " + path.string() + ": " + reason);
    }
    std::error_code renameError;
    fs::rename(temporary, path, renameError);
    if (renameError) {
        ::unlink(temporary.c_str());
        return fail("cannot replace " + path.string() + ": " + renameError.message());
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const fs::path& path, std::string* error,
                                                       std::size_t limit) {
    auto fail = [&](const std::string& what) -> std::optional<std::vector<std::uint8_t>> {
        if (error) *error = what;
        return std::nullopt;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot open " + path.string());
    std::vector<std::uint8_t> bytes;
    char chunk[65536];
    while (in) {
        in.read(chunk, sizeof chunk);
        const std::size_t got = static_cast<std::size_t>(in.gcount());
        if (bytes.size() + got > limit) return fail(path.string() + " is too large");
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    if (in.bad()) return fail("cannot read " + path.string());
    return bytes;
}

std::string PathText(const fs::path& path) { return path.string(); }

}  // namespace tm_platform
