#include "shell/DumpPassword.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSettings>

#include "shell/SettingsStore.h"

namespace tm_shell {

namespace {

// The record of the register service's default dump password.
constexpr const char* kDefaultRecord =
    "sha256$5d8a3f0c91e4b7a2$"
    "575a199ef9ce02cb1a80fba3e854755f1ffd0c09a76883101c575eefeacc3f3f";

QByteArray Digest(const std::string& password, const QByteArray& salt) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(salt);
    hash.addData(QByteArray::fromStdString(password));
    return hash.result();
}

}  // namespace

std::string DumpPasswordRecord(const std::string& password, const std::string& saltHex) {
    const QByteArray salt = QByteArray::fromHex(QByteArray::fromStdString(saltHex));
    return "sha256$" + saltHex + "$" + Digest(password, salt).toHex().toStdString();
}

std::string NewDumpPasswordRecord(const std::string& password) {
    quint32 words[2];
    QRandomGenerator::system()->fillRange(words);
    const QByteArray salt(reinterpret_cast<const char*>(words), sizeof words);
    return DumpPasswordRecord(password, salt.toHex().toStdString());
}

bool MatchesDumpPasswordRecord(const std::string& typed, const std::string& record) {
    const QList<QByteArray> parts = QByteArray::fromStdString(record).split('$');
    if (parts.size() != 3 || parts[0] != "sha256") return false;
    const QByteArray expected = QByteArray::fromHex(parts[2]);
    if (expected.size() != 32) return false;
    const QByteArray actual = Digest(typed, QByteArray::fromHex(parts[1]));
    unsigned char difference = 0;  // the same time whatever matches
    for (int i = 0; i < expected.size(); ++i)
        difference |= static_cast<unsigned char>(expected[i] ^ actual[i]);
    return difference == 0;
}

std::string DefaultDumpPasswordRecord() {
    return kDefaultRecord;
}

std::string CurrentDumpPasswordRecord() {
    const QVariant stored = ProgramSettingValue(kDumpPasswordValue);
    if (stored.isValid() && stored.toString().startsWith(QStringLiteral("sha256$")))
        return stored.toString().toStdString();
    return kDefaultRecord;
}

}  // namespace tm_shell
