// The user's data directory and safe writes on Windows.

#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <random>
#include <system_error>

#include "ErrorTextWin32.h"
#include "platform/Paths.h"

namespace tm_platform {

namespace fs = std::filesystem;

namespace {

// An unset variable and an empty one both give an empty string, and callers treat both as absent.
std::wstring Environment(const wchar_t* name) {
    const wchar_t* value = _wgetenv(name);
    return value != nullptr ? std::wstring(value) : std::wstring();
}

// The folder is created if it is missing. The returned buffer must be freed with CoTaskMemFree
// even when the call fails. APPDATA is used when the call gives nothing.
fs::path RoamingAppData() {
    PWSTR folder = nullptr;
    fs::path found;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &folder)))
        found = folder;
    CoTaskMemFree(folder);
    if (found.empty()) found = Environment(L"APPDATA");
    return found;
}

}  // namespace

// Tries in order: the program's own variable, roaming AppData, then the temp directory. A failure
// to create the directory is ignored.
fs::path UserDataDir() {
    fs::path dir;
    if (const std::wstring own = Environment(L"TILLMATE_DATA_DIR"); !own.empty()) {
        dir = own;
    } else if (const fs::path roaming = RoamingAppData(); !roaming.empty()) {
        dir = roaming / "Tillmate";
    } else {
        dir = fs::temp_directory_path() / "Tillmate";
    }
    std::error_code ignored;
    fs::create_directories(dir, ignored);
    return dir;
}

// Works like the POSIX version: a temporary file beside path, flushed and then moved over it.
// CREATE_NEW fails if the name exists, and a share mode of 0 keeps others from opening the file
// meanwhile.
bool WriteFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes,
                         std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what;
        return false;
    };
    std::random_device random;
    fs::path temporary = path;
    temporary += ".tmp" + std::to_string(random() % 1000000);
    const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return fail("cannot create " + PathText(temporary) + ": " +
                    win32_detail::ErrorText(GetLastError()));
    // GetLastError is read first because CloseHandle and DeleteFileW may change it.
    auto abandon = [&](const std::string& what) {
        const DWORD code = GetLastError();
        CloseHandle(file);
        DeleteFileW(temporary.c_str());
        return fail(what + PathText(path) + ": " + win32_detail::ErrorText(code));
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        // WriteFile takes a DWORD, so at most 1 GiB (1 << 30) goes per call; 3 GiB takes three
        // writes. Counting 0 bytes written as a failure keeps the loop from spinning.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD wrote = 0;
        if (!WriteFile(file, bytes.data() + done, chunk, &wrote, nullptr) || wrote == 0)
            return abandon("cannot write ");
        done += wrote;
    }
    if (!FlushFileBuffers(file)) return abandon("cannot write ");
    // Kept apart from abandon so a handle that failed to close is not closed a second time.
    if (!CloseHandle(file)) {
        const DWORD code = GetLastError();
        DeleteFileW(temporary.c_str());
        return fail("cannot write " + PathText(path) + ": " + win32_detail::ErrorText(code));
    }
    // REPLACE_EXISTING lets the move overwrite path. WRITE_THROUGH makes the call return only
    // after the move has reached the disk.
    if (!MoveFileExW(temporary.c_str(), path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD code = GetLastError();
        DeleteFileW(temporary.c_str());
        return fail("cannot replace " + PathText(path) + ": " + win32_detail::ErrorText(code));
    }
    return true;
}

// The mode is widened one char at a time, which keeps ASCII modes such as "rb" intact.
std::FILE* OpenFile(const fs::path& path, const char* mode) {
    const std::string narrow(mode);
    return _wfopen(path.c_str(), std::wstring(narrow.begin(), narrow.end()).c_str());
}

// OPEN_ALWAYS creates the file if it is missing, and the share flags let others read and append
// while it is open. Success needs the whole text written in one WriteFile.
bool AppendToFile(const fs::path& path, std::string_view text) {
    // FILE_APPEND_DATA alone: every write goes to the end, whoever else appends.
    const HANDLE file =
        CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD wrote = 0;
    const bool ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &wrote, nullptr) &&
                    wrote == text.size();
    CloseHandle(file);
    return ok;
}

// The read-only attribute says little about a folder on Windows: try a file there.
bool CanWriteIn(const fs::path& dir) {
    // Creates a probe file with a random name that is deleted when its handle closes, so nothing
    // is left behind. Any failure to create it, a name clash included, gives false.
    std::random_device random;
    const fs::path probe = dir / (".tillmate-probe" + std::to_string(random() % 1000000));
    const HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

// When the name is cut off, GetModuleFileNameW returns the full buffer size, so the buffer doubles
// (260, 520, ...) until the name fits. It gives up with an empty path on error or past 64K
// characters.
fs::path ProgramFile() {
    std::wstring name(MAX_PATH, L'\0');
    while (true) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0 || name.size() > 64 * 1024) return fs::path();
        if (length < name.size()) {
            name.resize(length);
            return name;
        }
        name.resize(name.size() * 2);
    }
}

// The first conversion only measures the length needed; the second fills a string of exactly that
// size.
std::string PathText(const fs::path& path) {
    const std::wstring& wide = path.native();
    if (wide.empty()) return std::string();
    // Characters the code page cannot hold become '?' rather than failing the whole text.
    const int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), text.data(),
                        length, nullptr, nullptr);
    return text;
}

}  // namespace tm_platform
