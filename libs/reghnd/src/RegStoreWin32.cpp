// The settings store in the Windows registry, where an installation writes the program's key:
// a key path "[Software\]<organisation>\<application>\<group>..." stands under
// HKEY_CURRENT_USER\Software (or HKEY_LOCAL_MACHINE\Software), as QSettings would place it.
// Strings are REG_SZ, numbers REG_DWORD; texts cross as Windows-1252 on our side and UTF-16
// in the registry.

#include <windows.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "RegStore.h"

namespace {

using vlreghnd::RegRoot;

constexpr UINT kCodePage = 1252;
// Larger values are not ours: an installation writes paths and names.
constexpr DWORD kLargestValue = 1u << 20;

std::wstring Wide(const std::string& text) {
    if (text.empty()) return std::wstring();
    const int length = MultiByteToWideChar(kCodePage, 0, text.data(),
                                           static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(kCodePage, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    return wide;
}

// Characters that Windows-1252 cannot hold become '?'.
std::string Narrow(const wchar_t* text, std::size_t count) {
    if (count == 0) return std::string();
    const int length = WideCharToMultiByte(kCodePage, 0, text, static_cast<int>(count), nullptr,
                                           0, "?", nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(kCodePage, 0, text, static_cast<int>(count), narrow.data(), length, "?",
                        nullptr);
    return narrow;
}

bool IsText(std::uint32_t type) {
    return type == CRegHnd::kRegSz || type == CRegHnd::kRegExpandSz ||
           type == CRegHnd::kRegMultiSz;
}

// The key under the root's Software key, or nothing when the path names no organisation or
// the value name cannot be a single value of it.
std::optional<std::wstring> KeyOf(const char* subKey, const char* valueName) {
    if (subKey == nullptr || valueName == nullptr) return std::nullopt;
    const std::string name(valueName);
    if (name.empty() || name.find_first_of("\\/") != std::string::npos) return std::nullopt;
    std::vector<std::string> pieces;
    std::string piece;
    for (const char c : std::string(subKey) + '\\') {
        if (c == '\\' || c == '/') {
            if (!piece.empty()) pieces.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!pieces.empty() && CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, pieces[0].c_str(),
                                          -1, "Software", -1) == CSTR_EQUAL)
        pieces.erase(pieces.begin());
    if (pieces.empty()) return std::nullopt;
    std::string path = "Software";
    for (const std::string& each : pieces) path += "\\" + each;
    return Wide(path);
}

HKEY RootKey(RegRoot root) {
    return root == RegRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

class OpenKey {
  public:
    OpenKey() = default;
    ~OpenKey() {
        if (m_key) RegCloseKey(m_key);
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    HKEY* Out() { return &m_key; }
    HKEY Get() const { return m_key; }

  private:
    HKEY m_key = nullptr;
};

}  // namespace

namespace vlreghnd::detail {

std::optional<StoredValue> ReadStoredValue(RegRoot root, const char* subKey,
                                           const char* valueName) {
    const std::optional<std::wstring> path = KeyOf(subKey, valueName);
    if (!path) return std::nullopt;
    OpenKey key;
    if (RegOpenKeyExW(RootKey(root), path->c_str(), 0, KEY_QUERY_VALUE, key.Out()) !=
        ERROR_SUCCESS)
        return std::nullopt;
    const std::wstring name = Wide(valueName);
    std::vector<BYTE> bytes;
    DWORD type = REG_NONE;
    // The value may grow between asking its size and reading it: ask again, a few times.
    for (int attempt = 0; attempt < 4; ++attempt) {
        DWORD size = 0;
        if (RegQueryValueExW(key.Get(), name.c_str(), nullptr, &type, nullptr, &size) !=
            ERROR_SUCCESS)
            return std::nullopt;
        if (size > kLargestValue) return std::nullopt;
        bytes.assign(size, 0);
        const LONG result = RegQueryValueExW(key.Get(), name.c_str(), nullptr, &type,
                                             bytes.data(), &size);
        if (result == ERROR_MORE_DATA) continue;
        if (result != ERROR_SUCCESS) return std::nullopt;
        bytes.resize(size);
        break;
    }
    if (type == REG_NONE) return std::nullopt;
    StoredValue stored;
    stored.type = type;
    if (IsText(type)) {
        std::size_t count = bytes.size() / sizeof(wchar_t);
        std::wstring text(count, L'\0');
        std::memcpy(text.data(), bytes.data(), count * sizeof(wchar_t));
        // A single text ends at its first 0; a multi-string keeps its inner 0s and its closing one.
        if (type != REG_MULTI_SZ) {
            const std::size_t zero = text.find(L'\0');
            if (zero != std::wstring::npos) text.resize(zero);
        }
        const std::string narrow = Narrow(text.data(), text.size());
        stored.data.assign(narrow.begin(), narrow.end());
    } else {
        stored.data.assign(bytes.begin(), bytes.end());
    }
    return stored;
}

bool WriteStoredValue(RegRoot root, const char* subKey, const char* valueName,
                      std::uint32_t type, std::span<const unsigned char> data) {
    const std::optional<std::wstring> path = KeyOf(subKey, valueName);
    if (!path) return false;
    OpenKey key;
    if (RegCreateKeyExW(RootKey(root), path->c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, key.Out(), nullptr) != ERROR_SUCCESS)
        return false;
    const std::wstring name = Wide(valueName);
    std::vector<BYTE> bytes;
    if (IsText(type)) {
        std::string text(data.begin(), data.end());
        // A single text ends at its first 0, as the registry's readers see it.
        if (type != CRegHnd::kRegMultiSz) text = text.substr(0, text.find('\0'));
        std::wstring wide = Wide(text);
        // Terminated as the registry's readers expect: one 0 after a text, two after a list.
        const std::size_t zeros = type == CRegHnd::kRegMultiSz ? 2 : 1;
        while (wide.size() < zeros || wide.compare(wide.size() - zeros, zeros,
                                                   std::wstring(zeros, L'\0')) != 0)
            wide.push_back(L'\0');
        const auto* raw = reinterpret_cast<const BYTE*>(wide.data());
        bytes.assign(raw, raw + wide.size() * sizeof(wchar_t));
    } else {
        bytes.assign(data.begin(), data.end());
    }
    return RegSetValueExW(key.Get(), name.c_str(), 0, type, bytes.data(),
                          static_cast<DWORD>(bytes.size())) == ERROR_SUCCESS;
}

}  // namespace vlreghnd::detail
