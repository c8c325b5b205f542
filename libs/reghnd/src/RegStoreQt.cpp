// The settings store kept with QSettings: a key path of the form
// Software\ORGANISATION\APPLICATION\GROUP... names the settings file of that organisation
// and application and a group inside it. Strings are plain texts, so the installation and the user can read and write them;
// values of other types carry their registry type with them.

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RegStore.h"
#include "platform/Windows1252.h"

namespace {

using vlreghnd::RegRoot;

QString ToQString(const std::string& text) {
    return QString::fromStdString(tm_platform::Win1252ToUtf8(text));
}

std::string FromQString(const QString& text) {
    return tm_platform::Utf8ToWin1252(text.toStdString());
}

// Where a key path lives in the settings store: the file of an organisation and an
// application, and a group inside it.
struct KeyPlace {
    QString organization;
    QString application;
    QString group;
};

std::optional<KeyPlace> PlaceOfKey(const std::string& subKey) {
    std::vector<std::string> pieces;
    std::string piece;
    for (const char c : subKey + '\\') {
        if (c == '\\' || c == '/') {
            if (!piece.empty()) pieces.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!pieces.empty() &&
        ToQString(pieces.front()).compare("Software", Qt::CaseInsensitive) == 0) {
        pieces.erase(pieces.begin());
    }
    if (pieces.empty()) return std::nullopt;
    KeyPlace place;
    place.organization = ToQString(pieces[0]);
    if (pieces.size() > 1) place.application = ToQString(pieces[1]);
    for (std::size_t i = 2; i < pieces.size(); ++i) {
        if (!place.group.isEmpty()) place.group += '/';
        place.group += ToQString(pieces[i]);
    }
    return place;
}

// The store for a key path, or null when the path names no organisation or the value name
// cannot be a single value of it.
std::unique_ptr<QSettings> OpenStore(RegRoot root, const char* subKey, const char* valueName,
                                     QString* key) {
    if (subKey == nullptr || valueName == nullptr) return nullptr;
    const std::string name(valueName);
    if (name.empty() || name.find_first_of("\\/") != std::string::npos) return nullptr;
    const std::optional<KeyPlace> place = PlaceOfKey(subKey);
    if (!place) return nullptr;
    const QSettings::Scope scope =
        root == RegRoot::LocalMachine ? QSettings::SystemScope : QSettings::UserScope;
    auto store = std::make_unique<QSettings>(QSettings::NativeFormat, scope, place->organization,
                                             place->application);
    // A value of this key only: never one of the organisation's or the machine's files.
    store->setFallbacksEnabled(false);
    *key = place->group.isEmpty() ? ToQString(name) : place->group + '/' + ToQString(name);
    return store;
}

// Values other than plain strings are kept as "<type>:" followed by their bytes.
QByteArray TaggedValue(std::uint32_t type, const QByteArray& data) {
    return QByteArray::number(type) + ':' + data;
}

struct VariantValue {
    std::uint32_t type = 0;
    QByteArray data;
};

VariantValue FromVariant(const QVariant& value) {
    VariantValue stored;
    switch (value.metaType().id()) {
        case QMetaType::QString:
            stored.type = CRegHnd::kRegSz;
            stored.data = QByteArray::fromStdString(FromQString(value.toString()));
            break;
        case QMetaType::QStringList:
            // A list written by hand ("a, b") is a multi-string: texts each ended by a 0,
            // then a closing 0.
            stored.type = CRegHnd::kRegMultiSz;
            for (const QString& text : value.toStringList()) {
                stored.data += QByteArray::fromStdString(FromQString(text));
                stored.data += '\0';
            }
            stored.data += '\0';
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            const qsizetype colon = bytes.indexOf(':');
            bool isNumber = false;
            const uint type = colon > 0 ? bytes.left(colon).toUInt(&isNumber) : 0;
            if (isNumber) {
                stored.type = type;
                stored.data = bytes.mid(colon + 1);
            } else {
                stored.type = CRegHnd::kRegBinary;
                stored.data = bytes;
            }
            break;
        }
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong: {
            const quint32 number = static_cast<quint32>(value.toULongLong());
            stored.type = CRegHnd::kRegDword;
            for (int i = 0; i < 4; ++i)
                stored.data += static_cast<char>((number >> (8 * i)) & 0xFF);
            break;
        }
        default:
            if (value.canConvert<QString>()) {
                stored.type = CRegHnd::kRegSz;
                stored.data = QByteArray::fromStdString(FromQString(value.toString()));
            }
            break;
    }
    return stored;
}

}  // namespace

namespace vlreghnd::detail {

std::optional<StoredValue> ReadStoredValue(RegRoot root, const char* subKey,
                                           const char* valueName) {
    QString key;
    const std::unique_ptr<QSettings> store = OpenStore(root, subKey, valueName, &key);
    if (!store || !store->contains(key)) return std::nullopt;
    const VariantValue stored = FromVariant(store->value(key));
    if (stored.type == CRegHnd::kRegNone) return std::nullopt;
    return StoredValue{stored.type, std::vector<unsigned char>(stored.data.begin(), stored.data.end())};
}

bool WriteStoredValue(RegRoot root, const char* subKey, const char* valueName,
                      std::uint32_t type, std::span<const unsigned char> data) {
    QString key;
    const std::unique_ptr<QSettings> store = OpenStore(root, subKey, valueName, &key);
    if (!store || !store->isWritable()) return false;
    const QByteArray bytes(reinterpret_cast<const char*>(data.data()),
                           static_cast<qsizetype>(data.size()));
    if (type == CRegHnd::kRegSz) {
        // The text ends at its first 0, as the registry's readers see it.
        const qsizetype zero = bytes.indexOf('\0');
        store->setValue(key, ToQString((zero < 0 ? bytes : bytes.left(zero)).toStdString()));
    } else {
        store->setValue(key, TaggedValue(type, bytes));
    }
    store->sync();
    return store->status() == QSettings::NoError;
}

}  // namespace vlreghnd::detail
