#pragma once
// CRegHnd: the program's settings key (Software\Velmar\<application>\App. settings of the
// current user) and typed values under any other key, kept in the platform's settings store.
//
// A key path "Software\<organisation>\<application>\<group>..." names the settings file of
// that organisation and application and a group inside it. String values are stored as plain
// texts, so the installation and the user can read and write them; values of other types
// carry their registry type with them.

#include <cstdint>
#include <string>

#include "platform/Prompt.h"

namespace vlreghnd {
// The roots a key path can stand under: the user's settings or the machine-wide ones.
enum class RegRoot { CurrentUser, LocalMachine };
}  // namespace vlreghnd

class CRegHnd {
  public:
    using RegRoot = vlreghnd::RegRoot;

    // Value types, numbered as the registry numbers them.
    static constexpr std::uint32_t kRegNone = 0;
    static constexpr std::uint32_t kRegSz = 1;
    static constexpr std::uint32_t kRegExpandSz = 2;
    static constexpr std::uint32_t kRegBinary = 3;
    static constexpr std::uint32_t kRegDword = 4;
    static constexpr std::uint32_t kRegMultiSz = 7;

    // A string read returns at most this many characters (its buffer holds 250 bytes).
    static constexpr int kStringBufferSize = 250;

    static constexpr const char* kKeyPathBase = "Software\\Velmar\\";
    static constexpr const char* kSettingsGroup = "App. settings";
    static constexpr const char* kLastUseValue = "Last use";
    static constexpr const char* kLastUseFormat = "%H:%M:%S:%d-%m-%Y";

    CRegHnd();
    virtual ~CRegHnd();

    // Stores the owner of the message boxes and the application name and completes the key
    // path: "Software\Velmar\" + name + "\App. settings".
    void InitObject(tm_platform::PromptOwner owner, const std::string& applicationName);

    // The string value under the object's key (or root\subKey); "ERROR" after message 62128
    // when it is missing or not a plain string.
    std::string ReadStringRegValue(const std::string& valueName);
    std::string ReadStringRegValue(RegRoot root, const std::string& subKey,
                                   const std::string& valueName);
    // 1 when written; 0 after message 62129.
    int WriteStringRegValue(const std::string& valueName, const std::string& text);
    int WriteStringRegValue(RegRoot root, const std::string& subKey, const std::string& valueName,
                            const std::string& text);
    // The 32-bit value and *found = 1; 0 and *found = 0 after message 62128.
    std::uint32_t ReadDWORDRegValue(const std::string& valueName, int* found);
    std::uint32_t ReadDWORDRegValue(RegRoot root, const std::string& subKey,
                                    const std::string& valueName, int* found);
    int WriteDWORDRegValue(const std::string& valueName, std::uint32_t value);
    int WriteDWORDRegValue(RegRoot root, const std::string& subKey, const std::string& valueName,
                           std::uint32_t value);

    // Writes the local time as "Last use"; 0 after message 62127.
    int Aggiorna_Last_Use_VelmarRegistryKey();

    // Reads a value of any type into buffer (capacity size): the value's type when it was
    // read (a value larger than the buffer fills it and still counts as read), else 0 with the
    // default copied into the buffer. The default is a terminated value: its bytes up to and
    // including the first 0, never more than size.
    std::uint32_t ReadValuetoRegistry(RegRoot root, const char* subKey, const char* valueName,
                                      const unsigned char* defaultValue, unsigned char* buffer,
                                      int size);
    // Writes size bytes of data as a value of the given type, creating the key as needed:
    // 0 when written, nonzero when it could not be.
    std::uint32_t WriteKeytoRegistry(RegRoot root, const char* subKey, const char* valueName,
                                     const unsigned char* data, int size, std::uint32_t type);

    const std::string& Get_m_strApplicationName() const { return m_strApplicationName; }
    const std::string& Get_m_strKeyPath() const { return m_strKeyPath; }
    tm_platform::PromptOwner Get_m_hOwner() const { return m_hOwner; }

  protected:
    void MessageS(int textId, int captionId);
    void MessageS(int textId, int captionId, int number);
    void MessageS(int textId, int captionId, int first, int second);
    void MessageS(int textId, int captionId, const std::string& text);
    void MessageS(int textId, int captionId, int number, const std::string& text);
    void MessageA(int textId, int captionId);

  private:
    void Show(const std::string& text, int captionId, tm_platform::PromptIcon icon);

    std::string m_strApplicationName;
    std::string m_strKeyPath;
    tm_platform::PromptOwner m_hOwner = nullptr;
};
