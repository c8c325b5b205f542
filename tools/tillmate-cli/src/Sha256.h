#pragma once
// SHA-256 (FIPS 180-4), for checking the salted digest the settings keep of the dump password.

#include <array>
#include <cstdint>
#include <string_view>

namespace tm_cli {

std::array<std::uint8_t, 32> Sha256(std::string_view bytes);

}  // namespace tm_cli
