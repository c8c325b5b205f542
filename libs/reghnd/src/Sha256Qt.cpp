/*
 * Supplies SHA-256 and secure random bytes with QtCore: Sha256 feeds both ranges into one hash in
 * order, so the digest covers first followed by second.
 */
#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>

#include "Sha256.h"

namespace vlreghnd::detail {

namespace {
QByteArrayView View(std::span<const std::uint8_t> bytes) {
    return QByteArrayView(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<qsizetype>(bytes.size()));
}
}  // namespace

std::vector<std::uint8_t> Sha256(std::span<const std::uint8_t> first,
                                 std::span<const std::uint8_t> second) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(View(first));
    hash.addData(View(second));
    const QByteArray digest = hash.result();
    return std::vector<std::uint8_t>(digest.begin(), digest.end());
}

std::vector<std::uint8_t> SecureRandomBytes(std::size_t count) {
    // Whole 32-bit words are drawn and only count bytes are kept: a count of 5 fills 2 words, 8
    // bytes, and returns the first 5.
    std::vector<quint32> words((count + 3) / 4);
    QRandomGenerator::system()->fillRange(words.data(), static_cast<qsizetype>(words.size()));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(words.data());
    return std::vector<std::uint8_t>(bytes, bytes + count);
}

}  // namespace vlreghnd::detail
