#pragma once
// The two cryptographic services the password records need, from the platform's library:
// QtCore where Qt is present, the system's CNG (bcrypt) on Windows.

#include <cstdint>
#include <span>
#include <vector>

namespace vlreghnd::detail {

std::vector<std::uint8_t> Sha256(std::span<const std::uint8_t> first,
                                 std::span<const std::uint8_t> second);
// Bytes from the system's secure random source.
std::vector<std::uint8_t> SecureRandomBytes(std::size_t count);

}  // namespace vlreghnd::detail
