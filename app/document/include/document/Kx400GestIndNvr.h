#pragma once
// CKx400GestIndNvr: the register's address index (identifier -> NVRAM address) and the
// binding of every identifier to its byte in the document's copy of the NVRAM.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "conv/Conversioni.h"
#include "document/NvrArea.h"
#include "platform/Prompt.h"

// One entry of the index, in the register's order.
struct IndNvrEntry {
    unsigned short id = 0;
    unsigned int address = 0;            // 24-bit NVRAM address
    unsigned char* pcPointer = nullptr;  // the same byte in the bound image; null until bound
};

class CKx400GestIndNvr : public CConversioni {
  public:
    static constexpr int kEntrySize = 5;
    // The register reports its entry count in 16 bits: no raw block can be larger.
    static constexpr int kMaxRawSize = 65535 * kEntrySize;

    static constexpr unsigned short kIdBase = 0;
    static constexpr unsigned short kIdEnd = 0xFFFF;
    static constexpr unsigned short kIdChecksumStart = 10;
    static constexpr unsigned short kIdChecksumEnd = 10000;
    static constexpr unsigned short kIdMessages = 20000;

    CKx400GestIndNvr() = default;
    CKx400GestIndNvr(const CKx400GestIndNvr&) = delete;
    CKx400GestIndNvr& operator=(const CKx400GestIndNvr&) = delete;
    ~CKx400GestIndNvr() override;

    // Allocates a raw block of _sizeBufferIndirizzi bytes (zeros). A size of 0 or below, or
    // above kMaxRawSize, fails the internal check: report shown, false, index left empty.
    // An allocation failure returns false silently. Any previous index is released first.
    bool InitCKx400GestIndNvr(tm_platform::PromptOwner _HWnd, const std::string& _NameWorkDir,
                              int _sizeBufferIndirizzi);
    bool SetIndexByte(unsigned char value, int pos);
    bool GetIndexByte(int pos, unsigned char& value) const;

    // Parses the raw block, writes the debug dump and derives the addresses and sizes.
    // Returns 1, or 0 after the release-assertion report when id 0 or id 0xFFFF is missing or
    // at address 0, or when the end does not lie after the base; the index is then empty.
    int CreateStructInd();
    // Appends the entry held by the 5 raw bytes at pBufferIndirizzi; returns the next entry.
    const unsigned char* AddInd(const unsigned char* pBufferIndirizzi);

    // First match wins. A missing id shows "Address not found." and gives 0 / null.
    int GetAddress(unsigned short id);
    unsigned char* GetPcPointer(unsigned short id);
    // The image from id's byte to the image end; an area without data (after the same message)
    // when the id is missing or has no byte in the bound image.
    tm_document::NvrArea GetPcArea(unsigned short id);
    // The image offset of id's byte, -1 (after the message) when it has none.
    int GetImageOffset(unsigned short id);

    // Points every entry into the image at _pcBase, which holds size bytes; entries whose
    // address lies outside the image stay null. Then writes the debug dump (whose failure only
    // warns). Returns 1; 0 after the release-assertion report when the index is not created or
    // the image is shorter than the index says.
    int BindPcCopy(unsigned char* _pcBase, std::size_t size);
    void ReleaseIndex();
    bool DebugCKx400GestIndNvr();
    // Exchanges two whole indexes; each keeps pointing into the image it was bound to, so a
    // document that takes over an index takes over its image with it.
    void Swap(CKx400GestIndNvr& other) noexcept;

    int GetRawSize() const { return m_nSizeRaw; }
    unsigned char* GetRawBlock() { return m_vRaw.empty() ? nullptr : m_vRaw.data(); }
    const unsigned char* GetRawBlock() const { return m_vRaw.empty() ? nullptr : m_vRaw.data(); }
    int GetImageSize() const { return m_nImageSize; }
    int GetChecksumLength() const { return m_nChecksumLength; }
    int GetBaseAddress() const { return m_nBaseAddress; }
    int GetEndAddress() const { return m_nEndAddress; }
    bool IsCreated() const { return m_bCreated; }
    bool IsBound() const { return m_pImageBase != nullptr; }
    // The bound image (image size bytes); no data before binding.
    tm_document::NvrArea GetBoundImage() const { return {m_pImageBase, m_nBoundSize}; }
    int GetEntryCount() const { return static_cast<int>(m_Entries.size()); }
    const IndNvrEntry& GetEntry(int i) const { return *m_Entries.at(static_cast<std::size_t>(i)); }
    std::string GetDebugFilePath() const;

  private:
    const IndNvrEntry* Find(unsigned short id) const;
    void ShowAddressNotFound(tm_platform::PromptOwner owner) const;
    int Fail(const char* function);

    std::vector<unsigned char> m_vRaw;
    int m_nSizeRaw = 0;
    bool m_bRawOwned = false;
    tm_platform::PromptOwner m_hWnd = nullptr;
    std::string m_strWorkDir;
    std::vector<std::unique_ptr<IndNvrEntry>> m_Entries;
    bool m_bCreated = false;
    int m_nBaseAddress = 0;
    int m_nEndAddress = 0;
    int m_nImageSize = 0;
    int m_nChecksumLength = 0;
    unsigned char* m_pImageBase = nullptr;
    std::size_t m_nBoundSize = 0;
};
