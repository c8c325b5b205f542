#pragma once
// CKx400GestMessaggi: the register's printable messages, split out of the message area of the
// NVRAM image. Each message keeps the length of its slot, so saving never moves a byte of the
// area outside the slots.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "conv/Conversioni.h"
#include "platform/Prompt.h"

struct MessaggioEntry {
    static constexpr int kMaxChars = 60;
    std::array<char, kMaxChars + 1> text{};  // zero-filled
    int intNumChar = 0;                      // characters of the slot
    std::size_t slot = 0;                    // image offset of the slot

    std::string Text() const { return std::string(text.data()); }
};

class CKx400GestMessaggi : public CConversioni {
  public:
    CKx400GestMessaggi() = default;
    CKx400GestMessaggi(const CKx400GestMessaggi&) = delete;
    CKx400GestMessaggi& operator=(const CKx400GestMessaggi&) = delete;
    ~CKx400GestMessaggi() override;

    bool InitMessaggi(tm_platform::PromptOwner _HWnd, const std::string& _NameWorkDir);

    // Appends an entry of intNumChar (at most 60) characters at image offset slot; the text is
    // copied only when _btFlagLoadMessToCpyNvr is set. Throws CReleaseAssertion after its
    // report when the capacity is out of range or the entry cannot be allocated.
    void AddMessaggio(const unsigned char* pMessaggio, int intNumChar, std::size_t slot,
                      bool _btFlagLoadMessToCpyNvr);

    // Rebuilds the list from image bytes [start, end). Returns 1; 0 after the release-assertion
    // report when there is no image or the area is empty or not inside it (the list is then
    // empty). A run longer than 60 characters keeps its first 60 as the message; the rest of
    // the run is left as the register wrote it.
    int LoadMessaggiCpNvrToDoc(std::span<const unsigned char> image, std::size_t start,
                               std::size_t end, bool _btFlagLoadMessToCpyNvr);
    // Writes every message into its slot (the slot zeroed, then the text). Returns 1; 0 after
    // the release-assertion report, writing nothing, when a slot does not lie in the image.
    int SaveMessaggiToNvr(std::span<unsigned char> image, std::size_t start);
    // Writes message i into its slot alone (the page's "Set it"); 0 when i or its slot is
    // outside the table or the image.
    int SaveMessaggioToNvr(int i, std::span<unsigned char> image);
    void SvuotaMessaggi();
    // Exchanges two whole tables (a document taking over what a file read).
    void Swap(CKx400GestMessaggi& other) noexcept;

    // The message i becomes text padded with blanks to its capacity; 0 (nothing changed) when
    // i is out of range or the text is longer than the capacity.
    int SetMessaggio(int i, const std::string& text);

    int GetCount() const { return static_cast<int>(m_Messaggi.size()); }
    const MessaggioEntry* GetMessaggio(int i) const;
    bool IsFilled() const { return m_bFilled; }
    std::size_t GetAreaOffset() const { return m_nAreaOffset; }

    bool DebugCKx400GestMessaggi();
    std::string GetDebugFilePath() const;

  private:
    void WriteSlot(const MessaggioEntry& entry, unsigned char* base) const;

    std::vector<std::unique_ptr<MessaggioEntry>> m_Messaggi;
    std::string m_strWorkDir;
    tm_platform::PromptOwner m_hWnd = nullptr;
    std::size_t m_nAreaOffset = 0;
    bool m_bFilled = false;
    std::uintptr_t m_ImageAddress = 0;  // where the image lay at the last load or save (dump)
};
