#pragma once
// CInvoiceRecordingBuffer: the document's copy of the register's invoice recording area
// (id 50, 90000 bytes) and of its counter word (id 2410).

#include <cstdint>
#include <vector>

#include "conv/Conversioni.h"
#include "document/NvrArea.h"
#include "platform/Prompt.h"

namespace tm_platform {
class Archive;
}

class CInvoiceRecordingBuffer : public CConversioni {
  public:
    static constexpr int kSize = 90000;

    CInvoiceRecordingBuffer() = default;
    ~CInvoiceRecordingBuffer() override;

    // Releases any old buffer, then allocates kSize zero bytes with counter 0. On failure shows
    // the allocation error and returns false (no buffer, not valid).
    bool Allocate();
    void Release();

    // Allocate, then the counter (big-endian) and the area. 1 when copied; 0 when a failed
    // allocation or a missing area copied nothing, or (after the release-assertion report) an
    // area holds fewer bytes than the recording needs: the buffer is then released, so that
    // nothing stands in for the register's recordings.
    int LoadFromNvr(tm_document::NvrArea pArea, tm_document::NvrArea pCounter);
    // The counter and the area into the image. Without a buffer shows "Invoice recording buffer
    // is corrupted..." and leaves the image as it is; 0 then, and as LoadFromNvr for the areas.
    int SaveToNvr(tm_document::NvrArea pArea, tm_document::NvrArea pCounter,
                  tm_platform::PromptOwner _HWnd);

    // The document-file block: int32 size, int16 counter, size bytes (size 0 without a buffer).
    // A load whose size is neither 0 nor 90000 throws tm_platform::ArchiveException.
    void Serialize(tm_platform::Archive& archive);

    // Exchanges two whole buffers (a document taking over what a file read).
    void Swap(CInvoiceRecordingBuffer& other) noexcept;

    bool IsValid() const { return m_bValid; }
    bool HasBuffer() const { return !m_vBuffer.empty(); }
    int GetSize() const { return m_nSize; }
    std::uint16_t GetCounter() const { return m_usCounter; }
    void SetCounter(std::uint16_t counter) { m_usCounter = counter; }
    std::vector<unsigned char>& GetBuffer() { return m_vBuffer; }
    const std::vector<unsigned char>& GetBuffer() const { return m_vBuffer; }

  private:
    std::vector<unsigned char> m_vBuffer;
    int m_nSize = kSize;
    std::uint16_t m_usCounter = 0;
    bool m_bValid = false;
};
