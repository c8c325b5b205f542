#include "reghnd/RegHnd.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Clock.h"
#include "platform/StringTable.h"
#include "platform/Windows1252.h"
#include "reghnd/RegHndStrings.h"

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

struct StoredValue {
    std::uint32_t type = 0;
    QByteArray data;
};

StoredValue FromVariant(const QVariant& value) {
    StoredValue stored;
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

std::string KeyText(const std::string& keyPath, const std::string& valueName) {
    return keyPath + "\\" + valueName;
}

}  // namespace

CRegHnd::CRegHnd() : m_strKeyPath(kKeyPathBase) {}

CRegHnd::~CRegHnd() = default;

void CRegHnd::InitObject(tm_platform::PromptOwner owner, const std::string& applicationName) {
    m_hOwner = owner;
    m_strApplicationName = applicationName;
    m_strKeyPath = std::string(kKeyPathBase) + applicationName + "\\" + kSettingsGroup;
}

std::uint32_t CRegHnd::ReadValuetoRegistry(RegRoot root, const char* subKey, const char* valueName,
                                           const unsigned char* defaultValue, unsigned char* buffer,
                                           int size) {
    const std::size_t capacity = size > 0 && buffer != nullptr ? static_cast<std::size_t>(size) : 0;
    auto useDefault = [&]() -> std::uint32_t {
        if (defaultValue != nullptr && capacity > 0) {
            const void* zero = std::memchr(defaultValue, 0, capacity);
            const std::size_t length =
                zero ? static_cast<const unsigned char*>(zero) - defaultValue + 1 : capacity;
            std::memcpy(buffer, defaultValue, length);
        }
        return 0;
    };
    QString key;
    const std::unique_ptr<QSettings> store = OpenStore(root, subKey, valueName, &key);
    if (!store || !store->contains(key)) return useDefault();
    const StoredValue stored = FromVariant(store->value(key));
    if (stored.type == kRegNone) return useDefault();
    const std::size_t length = std::min(capacity, static_cast<std::size_t>(stored.data.size()));
    if (length > 0) std::memcpy(buffer, stored.data.constData(), length);
    return stored.type;
}

std::uint32_t CRegHnd::WriteKeytoRegistry(RegRoot root, const char* subKey, const char* valueName,
                                          const unsigned char* data, int size, std::uint32_t type) {
    QString key;
    const std::unique_ptr<QSettings> store = OpenStore(root, subKey, valueName, &key);
    if (!store || !store->isWritable() || size < 0 || (size > 0 && data == nullptr)) return 1;
    const QByteArray bytes(reinterpret_cast<const char*>(data), size);
    if (type == kRegSz) {
        // The text ends at its first 0, as the registry's readers see it.
        const qsizetype zero = bytes.indexOf('\0');
        store->setValue(key, ToQString((zero < 0 ? bytes : bytes.left(zero)).toStdString()));
    } else {
        store->setValue(key, TaggedValue(type, bytes));
    }
    store->sync();
    return store->status() == QSettings::NoError ? 0 : 1;
}

std::string CRegHnd::ReadStringRegValue(const std::string& valueName) {
    return ReadStringRegValue(RegRoot::CurrentUser, m_strKeyPath, valueName);
}

std::string CRegHnd::ReadStringRegValue(RegRoot root, const std::string& subKey,
                                        const std::string& valueName) {
    unsigned char buffer[kStringBufferSize] = {};
    static const unsigned char kDefault[] = "NO";
    // One byte stays 0, so a longer value reads as its first 249 characters.
    const std::uint32_t type = ReadValuetoRegistry(root, subKey.c_str(), valueName.c_str(),
                                                   kDefault, buffer, kStringBufferSize - 1);
    if (type != kRegSz) {
        MessageS(vlreghnd::kStrValueNotPresent, vlreghnd::kStrRegHndCaption,
                 KeyText(subKey, valueName));
        return "ERROR";
    }
    return std::string(reinterpret_cast<const char*>(buffer));
}

int CRegHnd::WriteStringRegValue(const std::string& valueName, const std::string& text) {
    return WriteStringRegValue(RegRoot::CurrentUser, m_strKeyPath, valueName, text);
}

int CRegHnd::WriteStringRegValue(RegRoot root, const std::string& subKey,
                                 const std::string& valueName, const std::string& text) {
    const auto* data = reinterpret_cast<const unsigned char*>(text.data());
    if (WriteKeytoRegistry(root, subKey.c_str(), valueName.c_str(), data,
                           static_cast<int>(text.size()), kRegSz) != 0) {
        MessageS(vlreghnd::kStrValueNotWritten, vlreghnd::kStrRegHndCaption,
                 KeyText(subKey, valueName));
        return 0;
    }
    return 1;
}

std::uint32_t CRegHnd::ReadDWORDRegValue(const std::string& valueName, int* found) {
    return ReadDWORDRegValue(RegRoot::CurrentUser, m_strKeyPath, valueName, found);
}

std::uint32_t CRegHnd::ReadDWORDRegValue(RegRoot root, const std::string& subKey,
                                         const std::string& valueName, int* found) {
    unsigned char buffer[kStringBufferSize] = {};
    static const unsigned char kDefault[] = "NO";
    const std::uint32_t type = ReadValuetoRegistry(root, subKey.c_str(), valueName.c_str(),
                                                   kDefault, buffer, kStringBufferSize);
    if (type != kRegDword) {
        MessageS(vlreghnd::kStrValueNotPresent, vlreghnd::kStrRegHndCaption,
                 KeyText(subKey, valueName));
        if (found != nullptr) *found = 0;
        return 0;
    }
    if (found != nullptr) *found = 1;
    return static_cast<std::uint32_t>(buffer[0]) | static_cast<std::uint32_t>(buffer[1]) << 8 |
           static_cast<std::uint32_t>(buffer[2]) << 16 |
           static_cast<std::uint32_t>(buffer[3]) << 24;
}

int CRegHnd::WriteDWORDRegValue(const std::string& valueName, std::uint32_t value) {
    return WriteDWORDRegValue(RegRoot::CurrentUser, m_strKeyPath, valueName, value);
}

int CRegHnd::WriteDWORDRegValue(RegRoot root, const std::string& subKey,
                                const std::string& valueName, std::uint32_t value) {
    const unsigned char bytes[4] = {static_cast<unsigned char>(value & 0xFF),
                                    static_cast<unsigned char>((value >> 8) & 0xFF),
                                    static_cast<unsigned char>((value >> 16) & 0xFF),
                                    static_cast<unsigned char>((value >> 24) & 0xFF)};
    if (WriteKeytoRegistry(root, subKey.c_str(), valueName.c_str(), bytes, 4, kRegDword) != 0) {
        MessageS(vlreghnd::kStrValueNotWritten, vlreghnd::kStrRegHndCaption,
                 KeyText(subKey, valueName));
        return 0;
    }
    return 1;
}

int CRegHnd::Aggiorna_Last_Use_VelmarRegistryKey() {
    const std::tm local = tm_platform::CurrentClock().LocalTime();
    char stamp[64];
    const std::size_t length = std::strftime(stamp, sizeof stamp, kLastUseFormat, &local);
    if (WriteKeytoRegistry(RegRoot::CurrentUser, m_strKeyPath.c_str(), kLastUseValue,
                           reinterpret_cast<const unsigned char*>(stamp), static_cast<int>(length),
                           kRegSz) != 0) {
        Show(tm_platform::FormatTableText(vlreghnd::RegHndString(vlreghnd::kStrLastUseNotWritten),
                                          m_strKeyPath.c_str(), kLastUseValue),
             vlreghnd::kStrRegHndCaption, tm_platform::PromptIcon::Error);
        return 0;
    }
    return 1;
}

void CRegHnd::MessageS(int textId, int captionId) {
    Show(vlreghnd::RegHndString(static_cast<unsigned>(textId)), captionId,
         tm_platform::PromptIcon::Error);
}

void CRegHnd::MessageS(int textId, int captionId, int number) {
    Show(
        tm_platform::FormatTableText(vlreghnd::RegHndString(static_cast<unsigned>(textId)), number),
        captionId, tm_platform::PromptIcon::Error);
}

void CRegHnd::MessageS(int textId, int captionId, int first, int second) {
    Show(tm_platform::FormatTableText(vlreghnd::RegHndString(static_cast<unsigned>(textId)), first,
                                      second),
         captionId, tm_platform::PromptIcon::Error);
}

void CRegHnd::MessageS(int textId, int captionId, const std::string& text) {
    Show(tm_platform::FormatTableText(vlreghnd::RegHndString(static_cast<unsigned>(textId)),
                                      text.c_str()),
         captionId, tm_platform::PromptIcon::Error);
}

void CRegHnd::MessageS(int textId, int captionId, int number, const std::string& text) {
    Show(tm_platform::FormatTableText(vlreghnd::RegHndString(static_cast<unsigned>(textId)), number,
                                      text.c_str()),
         captionId, tm_platform::PromptIcon::Error);
}

void CRegHnd::MessageA(int textId, int captionId) {
    Show(vlreghnd::RegHndString(static_cast<unsigned>(textId)), captionId,
         tm_platform::PromptIcon::Warning);
}

void CRegHnd::Show(const std::string& text, int captionId, tm_platform::PromptIcon icon) {
    tm_platform::ShowMessage(text, vlreghnd::RegHndString(static_cast<unsigned>(captionId)), icon,
                             tm_platform::PromptButtons::Ok, m_hOwner);
}
