#include "reghnd/PasswordRecord.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QRandomGenerator>

namespace vlreghnd {

namespace {

QByteArray Digest(const std::string& password, const QByteArray& salt) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(salt);
    hash.addData(QByteArray::fromStdString(password));
    return hash.result();
}

}  // namespace

std::string PasswordRecord(const std::string& password, const std::string& saltHex) {
    const QByteArray salt = QByteArray::fromHex(QByteArray::fromStdString(saltHex));
    return "sha256$" + saltHex + "$" + Digest(password, salt).toHex().toStdString();
}

std::string NewPasswordRecord(const std::string& password) {
    quint32 words[2];
    QRandomGenerator::system()->fillRange(words);
    const QByteArray salt(reinterpret_cast<const char*>(words), sizeof words);
    return PasswordRecord(password, salt.toHex().toStdString());
}

bool MatchesPasswordRecord(const std::string& typed, const std::string& record) {
    const QList<QByteArray> parts = QByteArray::fromStdString(record).split('$');
    if (parts.size() != 3 || parts[0] != "sha256") return false;
    const QByteArray expected = QByteArray::fromHex(parts[2]);
    if (expected.size() != 32) return false;
    const QByteArray actual = Digest(typed, QByteArray::fromHex(parts[1]));
    unsigned char difference = 0;
    for (int i = 0; i < expected.size(); ++i)
        difference |= static_cast<unsigned char>(expected[i] ^ actual[i]);
    return difference == 0;
}

}  // namespace vlreghnd
