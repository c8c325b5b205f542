#pragma once
// The few POSIX calls the tests use to set up their fixtures (environment variables and
// fresh temporary folders), for the Windows build, which puts this header before every test
// source. The code under test never uses them.

#ifdef _WIN32

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

inline int setenv(const char* name, const char* value, int overwrite) {
    if (overwrite == 0 && std::getenv(name) != nullptr) return 0;
    return _putenv_s(name, value) == 0 ? 0 : -1;
}

// A path's own characters (std::filesystem::path::c_str() is wide on Windows).
inline int setenv(const char* name, const wchar_t* value, int overwrite) {
    if (overwrite == 0 && std::getenv(name) != nullptr) return 0;
    const std::string narrow(name);
    return _wputenv_s(std::wstring(narrow.begin(), narrow.end()).c_str(), value) == 0 ? 0 : -1;
}

// An empty value removes the variable on Windows.
inline int unsetenv(const char* name) { return _putenv_s(name, "") == 0 ? 0 : -1; }

// Replaces the trailing "XXXXXX" of pattern and creates that folder.
inline char* mkdtemp(char* pattern) {
    const std::size_t length = std::strlen(pattern);
    if (length < 6 || std::strcmp(pattern + length - 6, "XXXXXX") != 0) return nullptr;
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (std::size_t i = length - 6; i < length; ++i)
            pattern[i] = kLetters[random() % (sizeof kLetters - 1)];
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(pattern).parent_path(), error);
        if (std::filesystem::create_directory(pattern, error)) return pattern;
    }
    return nullptr;
}

#endif
