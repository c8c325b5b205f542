/*
 * Keeps one fixed-size byte area of kSize bytes and a 16-bit counter in memory, and copies them to
 * and from NVR areas and an archive. Allocate and Release manage the vector and the m_bValid flag,
 * and every other method goes through them. LoadFromNvr allocates first and then fills the buffer.
 * SaveToNvr refuses when no buffer is held. Serialize writes a size of 0 for an empty buffer, and
 * on reading accepts only 0 or kSize.
 */
#include "document/InvoiceRecordingBuffer.h"

#include <algorithm>
#include <new>
#include <utility>

#include "NvrFields.h"
#include "document/DocumentStrings.h"
#include "platform/Archive.h"

using namespace tm_document;

CInvoiceRecordingBuffer::~CInvoiceRecordingBuffer() = default;

bool CInvoiceRecordingBuffer::Allocate() {
    // Releasing first means a failed assign leaves the object empty, with the counter at zero and
    // the size reset.
    Release();
    try {
        m_vBuffer.assign(static_cast<std::size_t>(kSize), 0);
    } catch (const std::bad_alloc&) {
        m_vBuffer.clear();
        m_bValid = false;
        tm_platform::ShowMessage(DocString(kStrInvoiceAllocError), DocString(kStrTillmateCaption),
                                 tm_platform::PromptIcon::Error);
        return false;
    }
    m_bValid = true;
    return true;
}

void CInvoiceRecordingBuffer::Release() {
    m_vBuffer.clear();
    m_vBuffer.shrink_to_fit();
    m_usCounter = 0;
    m_nSize = kSize;
    m_bValid = false;
}

void CInvoiceRecordingBuffer::Swap(CInvoiceRecordingBuffer& other) noexcept {
    using std::swap;
    swap(m_vBuffer, other.m_vBuffer);
    swap(m_nSize, other.m_nSize);
    swap(m_usCounter, other.m_usCounter);
    swap(m_bValid, other.m_bValid);
}

int CInvoiceRecordingBuffer::LoadFromNvr(NvrArea pArea, NvrArea pCounter) {
    if (!Allocate()) return 0;
    FieldRun run("InvoiceRecordingBuffer", "CInvoiceRecordingBuffer", "LoadFromNvr()");
    // The counter is read even if the area check fails afterwards; a zero result then calls
    // Release, which also sets the counter back to zero.
    if (run.Ready(pCounter, 2)) m_usCounter = Load16(pCounter.data());
    if (run.Ready(pArea, static_cast<std::size_t>(m_nSize))) {
        std::copy_n(pArea.data(), m_nSize, m_vBuffer.begin());
    }
    // A buffer that did not receive the area must never be sent back in its place.
    if (run.Result() == 0) Release();
    return run.Result();
}

int CInvoiceRecordingBuffer::SaveToNvr(NvrArea pArea, NvrArea pCounter,
                                       tm_platform::PromptOwner _HWnd) {
    if (m_vBuffer.empty()) {
        tm_platform::ShowMessage(DocString(kStrInvoiceBufferCorrupted),
                                 DocString(kStrTillmateCaption), tm_platform::PromptIcon::Error,
                                 tm_platform::PromptButtons::Ok, _HWnd);
        return 0;
    }
    // The flag is set before writing, whatever result the field run gives.
    m_bValid = true;
    FieldRun run("InvoiceRecordingBuffer", "CInvoiceRecordingBuffer", "SaveToNvr()");
    if (run.Ready(pCounter, 2)) Save16(pCounter.data(), m_usCounter);
    if (run.Ready(pArea, static_cast<std::size_t>(m_nSize))) {
        std::copy_n(m_vBuffer.begin(), m_nSize, pArea.data());
    }
    return run.Result();
}

void CInvoiceRecordingBuffer::Serialize(tm_platform::Archive& archive) {
    if (archive.IsStoring()) {
        // An empty buffer is stored as size 0 with no bytes after it, which is how the reading
        // branch tells the two cases apart.
        archive.WriteI32(m_vBuffer.empty() ? 0 : m_nSize);
        archive.WriteU16(m_usCounter);
        if (!m_vBuffer.empty()) archive.WriteBytes(m_vBuffer.data(), m_vBuffer.size());
        return;
    }
    const std::int32_t size = archive.ReadI32();
    const std::uint16_t counter = archive.ReadU16();
    if (size != 0 && size != kSize) {
        throw tm_platform::ArchiveException("invoice recording area of an unknown size");
    }
    if (size == 0) {
        Release();
        m_usCounter = counter;
        return;
    }
    // This check comes before Allocate, so a cut-short archive throws and leaves the current
    // buffer as it was.
    if (archive.Remaining() < static_cast<std::size_t>(size)) {
        throw tm_platform::ArchiveException("invoice recording area cut short");
    }
    // Allocate has already shown its error. Skipping the bytes keeps the archive positioned after
    // this record, and the counter that was read is not applied.
    if (!Allocate()) {
        archive.Skip(static_cast<std::size_t>(size));
        return;
    }
    archive.ReadBytes(m_vBuffer.data(), m_vBuffer.size());
    m_usCounter = counter;
}
