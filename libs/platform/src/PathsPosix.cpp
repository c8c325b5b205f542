// The user's data directory and safe writes on POSIX systems.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <system_error>

#include "platform/Paths.h"

namespace tm_platform {

namespace fs = std::filesystem;

// Tries in order: the program's own variable, XDG_DATA_HOME, HOME/.local/share, then the temp
// directory; variables that are unset or empty are skipped. A failure to create the directory is
// ignored, so the path returned may not exist.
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

// Writes into a sibling temporary file and then renames it over path, so readers see either the
// old whole file or the new whole file. The suffix is a random number below one million. O_EXCL
// makes the open fail, rather than overwrite, if that name already exists.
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
        // write may take fewer bytes than asked, so the loop continues from done; EINTR simply
        // retries.
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0) {
            if (errno == EINTR) continue;
            // The reason is taken before close and unlink, which may change errno.
            const std::string reason = std::strerror(errno);
            ::close(fd);
            ::unlink(temporary.c_str());
            return fail("cannot write " + path.string() + ": " + reason);
        }
        done += static_cast<std::size_t>(wrote);
    }
    // fsync puts the contents on disk before the rename makes the name point at them.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(temporary.c_str());
        return fail("cannot write " + path.string() + ": " + reason);
    }
    std::error_code renameError;
    // The temporary file sits in the same directory as path, so the rename replaces path in one
    // step on POSIX.
    fs::rename(temporary, path, renameError);
    if (renameError) {
        ::unlink(temporary.c_str());
        return fail("cannot replace " + path.string() + ": " + renameError.message());
    }
    return true;
}

std::FILE* OpenFile(const fs::path& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}

// With O_APPEND every write lands at the current end, even with other writers. Returns true only
// if every byte went out; a write of 0 bytes ends the loop.
bool AppendToFile(const fs::path& path, std::string_view text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) break;
        done += static_cast<std::size_t>(wrote);
    }
    ::close(fd);
    return done == text.size();
}

// access() checks with the real user and group IDs, not the effective ones.
bool CanWriteIn(const fs::path& dir) { return ::access(dir.c_str(), W_OK) == 0; }

// Relies on /proc; where it is missing the error is ignored and the path comes back empty.
fs::path ProgramFile() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored);
}

// The native narrow string is returned unchanged.
std::string PathText(const fs::path& path) { return path.string(); }

}  // namespace tm_platform
