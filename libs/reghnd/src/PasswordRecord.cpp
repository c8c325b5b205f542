/*
 * Builds and checks password records of the form "sha256$<salt hex>$<digest hex>", where the
 * digest is SHA-256 over the salt's bytes followed by the password's bytes. NewPasswordRecord
 * draws a random salt and hands it to PasswordRecord. MatchesPasswordRecord splits a stored
 * record, recomputes the digest from the typed password and the record's own salt, and compares
 * the two.
 */
#include "reghnd/PasswordRecord.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "Sha256.h"

namespace vlreghnd {

namespace {

constexpr std::size_t kSaltSize = 8;
constexpr std::size_t kDigestSize = 32;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Pairs of hexadecimal digits taken from the end; other characters are skipped and a lone
// leading digit is a byte of its own (records written by earlier versions read the same).
std::vector<std::uint8_t> FromHex(std::string_view hex) {
    // Example: "abc" is read as 'c', then 'b' joining it as its high half (0xbc), then a lone 'a'
    // (0x0a); reversing gives {0x0a, 0xbc}.
    std::vector<std::uint8_t> reversed;
    bool low = true;
    for (auto it = hex.rbegin(); it != hex.rend(); ++it) {
        const int digit = HexDigit(*it);
        if (digit < 0) continue;
        if (low) {
            reversed.push_back(static_cast<std::uint8_t>(digit));
        } else {
            reversed.back() = static_cast<std::uint8_t>(reversed.back() | digit << 4);
        }
        low = !low;
    }
    return std::vector<std::uint8_t>(reversed.rbegin(), reversed.rend());
}

std::string ToHex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    return hex;
}

std::vector<std::uint8_t> Digest(const std::string& password, const std::vector<std::uint8_t>& salt) {
    return detail::Sha256(salt, std::span(reinterpret_cast<const std::uint8_t*>(password.data()),
                                          password.size()));
}

// Empty parts are kept: "a$$b" gives three parts, "a$b$" ends with an empty one, and an empty text
// gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

std::string PasswordRecord(const std::string& password, const std::string& saltHex) {
    return "sha256$" + saltHex + "$" + ToHex(Digest(password, FromHex(saltHex)));
}

std::string NewPasswordRecord(const std::string& password) {
    // Eight random bytes give a salt of 16 hexadecimal digits.
    return PasswordRecord(password, ToHex(detail::SecureRandomBytes(kSaltSize)));
}

bool MatchesPasswordRecord(const std::string& typed, const std::string& record) {
    const std::vector<std::string_view> parts = Split(record, '$');
    if (parts.size() != 3 || parts[0] != "sha256") return false;
    const std::vector<std::uint8_t> expected = FromHex(parts[2]);
    // Any digest text that does not give exactly 32 bytes fails here, so the loop below never
    // reads past either vector.
    if (expected.size() != kDigestSize) return false;
    const std::vector<std::uint8_t> actual = Digest(typed, FromHex(parts[1]));
    // Every byte is compared with no early exit, so the loop runs all 32 steps whether the first
    // or the last byte differs.
    unsigned char difference = 0;
    for (std::size_t i = 0; i < kDigestSize; ++i)
        difference |= static_cast<unsigned char>(expected[i] ^ actual[i]);
    return difference == 0;
}

}  // namespace vlreghnd
