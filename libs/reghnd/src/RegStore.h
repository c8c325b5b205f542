#pragma once
// The settings store under CRegHnd: one value of one key, read or written whole. The QSettings
// store serves where Qt is present; on Windows the registry itself does.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "reghnd/RegHnd.h"

namespace vlreghnd::detail {

struct StoredValue {
    std::uint32_t type = 0;  // CRegHnd::kReg...
    // The value's bytes; a text in Windows-1252 without a terminating 0.
    std::vector<unsigned char> data;
};

// The value, or nothing when it is missing, unreadable or the names cannot be a key and value.
std::optional<StoredValue> ReadStoredValue(RegRoot root, const char* subKey,
                                           const char* valueName);
// False when the value could not be stored.
bool WriteStoredValue(RegRoot root, const char* subKey, const char* valueName,
                      std::uint32_t type, std::span<const unsigned char> data);

}  // namespace vlreghnd::detail
