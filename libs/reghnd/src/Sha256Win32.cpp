/*
 * Supplies SHA-256 and secure random bytes with the system's CNG functions, throwing
 * std::runtime_error when any step fails instead of returning a short result.
 */
#include <windows.h>
#include <bcrypt.h>

#include <stdexcept>

#include "Sha256.h"

namespace vlreghnd::detail {

namespace {
constexpr ULONG kDigestSize = 32;

// NTSTATUS values of 0 and above are success codes.
bool Succeeded(NTSTATUS status) { return status >= 0; }
}  // namespace

std::vector<std::uint8_t> Sha256(std::span<const std::uint8_t> first,
                                 std::span<const std::uint8_t> second) {
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    if (!Succeeded(BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0)))
        throw std::runtime_error("SHA-256 is not available");
    BCRYPT_HASH_HANDLE hash = nullptr;
    std::vector<std::uint8_t> digest(kDigestSize);
    // Once a step fails, ok stays false and the later steps are skipped, yet the hash object and
    // the provider are still released before the throw.
    bool ok = Succeeded(BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0));
    for (const auto part : {first, second})
        ok = ok && Succeeded(BCryptHashData(hash, const_cast<PUCHAR>(part.data()),
                                            static_cast<ULONG>(part.size()), 0));
    ok = ok && Succeeded(BCryptFinishHash(hash, digest.data(), kDigestSize, 0));
    if (hash != nullptr) BCryptDestroyHash(hash);
    BCryptCloseAlgorithmProvider(algorithm, 0);
    if (!ok) throw std::runtime_error("SHA-256 failed");
    return digest;
}

std::vector<std::uint8_t> SecureRandomBytes(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    // No algorithm handle is needed with the system's preferred generator.
    if (!Succeeded(BCryptGenRandom(nullptr, bytes.data(), static_cast<ULONG>(count),
                                   BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
        throw std::runtime_error("the system's random source failed");
    return bytes;
}

}  // namespace vlreghnd::detail
