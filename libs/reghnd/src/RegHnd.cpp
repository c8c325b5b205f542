/*
 * Reads and writes single settings values through the store declared in RegStore.h, and wraps them
 * as strings and 32-bit numbers. The one-argument overloads use the current user and m_strKeyPath,
 * which InitObject sets to the base path, the application name and the settings group; the other
 * overloads take the root and key path directly. ReadValuetoRegistry and WriteKeytoRegistry move
 * raw bytes. The typed methods check the type and report any failure as an error message through
 * MessageS and Show, captioned from the library's string table.
 */
#include "reghnd/RegHnd.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <optional>

#include "RegStore.h"
#include "platform/Clock.h"
#include "platform/StringTable.h"
#include "reghnd/RegHndStrings.h"

namespace {

std::string KeyText(const std::string& keyPath, const std::string& valueName) {
    return keyPath + "\\" + valueName;
}

}  // namespace

// Until InitObject runs, the one-argument overloads use kKeyPathBase alone as their key path.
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
    // A null buffer or a size of 0 or less leaves nothing to copy into, so neither the default nor
    // the stored bytes are written.
    const std::size_t capacity = size > 0 && buffer != nullptr ? static_cast<std::size_t>(size) : 0;
    auto useDefault = [&]() -> std::uint32_t {
        if (defaultValue != nullptr && capacity > 0) {
            // The default is copied up to and including its first 0, or capacity bytes when no 0
            // lies within capacity: "NO" with a capacity of 10 copies 3 bytes.
            const void* zero = std::memchr(defaultValue, 0, capacity);
            const std::size_t length =
                zero ? static_cast<const unsigned char*>(zero) - defaultValue + 1 : capacity;
            std::memcpy(buffer, defaultValue, length);
        }
        return 0;
    };
    const std::optional<vlreghnd::detail::StoredValue> stored =
        vlreghnd::detail::ReadStoredValue(root, subKey, valueName);
    if (!stored) return useDefault();
    // A stored value longer than capacity is cut to capacity, and a shorter one leaves the rest of
    // buffer as it was. The stored type is returned, or 0 when the value is missing.
    const std::size_t length = std::min(capacity, stored->data.size());
    if (length > 0) std::memcpy(buffer, stored->data.data(), length);
    return stored->type;
}

std::uint32_t CRegHnd::WriteKeytoRegistry(RegRoot root, const char* subKey, const char* valueName,
                                          const unsigned char* data, int size, std::uint32_t type) {
    // Returns 1 on bad arguments or a store failure and 0 on success, the reverse of the
    // Write...RegValue methods, which return 1 on success.
    if (size < 0 || (size > 0 && data == nullptr)) return 1;
    const std::span<const unsigned char> bytes(data, static_cast<std::size_t>(size));
    return vlreghnd::detail::WriteStoredValue(root, subKey, valueName, type, bytes) ? 0 : 1;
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
    // When the returned type is not kRegSz, the buffer is not used even if it holds the default;
    // the caller gets "ERROR" after a message.
    if (type != kRegSz) {
        MessageS(vlreghnd::kStrValueNotPresent, vlreghnd::kStrRegHndCaption,
                 KeyText(subKey, valueName));
        return "ERROR";
    }
    // The bytes stop at the first 0, which the zeroed buffer and the one byte kept back always
    // supply.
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
    // A wrong type sets *found to 0 and returns 0, so a caller can tell a stored 0 from a missing
    // value only through found.
    if (type != kRegDword) {
        MessageS(vlreghnd::kStrValueNotPresent, vlreghnd::kStrRegHndCaption,
                 KeyText(subKey, valueName));
        if (found != nullptr) *found = 0;
        return 0;
    }
    if (found != nullptr) *found = 1;
    // The first four bytes are joined low byte first: 10 27 00 00 gives 0x2710, which is 10000. A
    // value shorter than four bytes reads its missing bytes as the buffer's zeros.
    return static_cast<std::uint32_t>(buffer[0]) | static_cast<std::uint32_t>(buffer[1]) << 8 |
           static_cast<std::uint32_t>(buffer[2]) << 16 |
           static_cast<std::uint32_t>(buffer[3]) << 24;
}

int CRegHnd::WriteDWORDRegValue(const std::string& valueName, std::uint32_t value) {
    return WriteDWORDRegValue(RegRoot::CurrentUser, m_strKeyPath, valueName, value);
}

int CRegHnd::WriteDWORDRegValue(RegRoot root, const std::string& subKey,
                                const std::string& valueName, std::uint32_t value) {
    // Split low byte first, the order the read above expects: 10000 becomes 10 27 00 00.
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
    // strftime returns 0 when the stamp does not fit in 64 bytes, and then an empty text is
    // written.
    const std::size_t length = std::strftime(stamp, sizeof stamp, kLastUseFormat, &local);
    if (WriteKeytoRegistry(RegRoot::CurrentUser, m_strKeyPath.c_str(), kLastUseValue,
                           reinterpret_cast<const unsigned char*>(stamp), static_cast<int>(length),
                           kRegSz) != 0) {
        // This failure builds its text directly rather than through MessageS, passing the key path
        // and the value name as two separate arguments.
        Show(tm_platform::FormatTableText(vlreghnd::RegHndString(vlreghnd::kStrLastUseNotWritten),
                                          m_strKeyPath.c_str(), kLastUseValue),
             vlreghnd::kStrRegHndCaption, tm_platform::PromptIcon::Error);
        return 0;
    }
    return 1;
}

// Each MessageS overload looks up textId, fills its markers with the given arguments in order and
// shows the result with the error icon; MessageA shows the plain text with the warning icon.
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

// Every message names its caption by id and is owned by m_hOwner, which InitObject sets.
void CRegHnd::Show(const std::string& text, int captionId, tm_platform::PromptIcon icon) {
    tm_platform::ShowMessage(text, vlreghnd::RegHndString(static_cast<unsigned>(captionId)), icon,
                             tm_platform::PromptButtons::Ok, m_hOwner);
}
