/*
 * Builds an index of ids to NVR addresses from a raw byte block, then binds each address to a byte
 * in a PC-side copy of the image. The calls must come in order. InitCKx400GestIndNvr allocates the
 * raw buffer, which SetIndexByte fills. CreateStructInd parses the block into entries and derives
 * base, end, image size and checksum length. BindPcCopy then gives each entry a pointer into a
 * caller's buffer. GetPcPointer, GetPcArea and GetImageOffset only find ids after a successful
 * bind. ReleaseIndex resets all of this state, and the destructor calls it.
 */
#include "document/Kx400GestIndNvr.h"

#include <cinttypes>
#include <cstdint>
#include <new>
#include <utility>

#include "DebugDump.h"
#include "document/DocumentStrings.h"
#include "platform/StringTable.h"

namespace {

const char* const kModule = "Kx400GestIndNvr";
const char* const kClass = "CKx400GestIndNvr";

}  // namespace

CKx400GestIndNvr::~CKx400GestIndNvr() {
    ReleaseIndex();
}

bool CKx400GestIndNvr::InitCKx400GestIndNvr(tm_platform::PromptOwner _HWnd,
                                            const std::string& _NameWorkDir,
                                            int _sizeBufferIndirizzi) {
    ReleaseIndex();
    try {
        // A failed MYThrow check is caught here and turns into false. The size must lie in
        // 1..kMaxRawSize.
        MYThrow(_sizeBufferIndirizzi > 0 && _sizeBufferIndirizzi <= kMaxRawSize, kModule, kClass,
                "InitCKx400GestIndNvr(HWND _HWnd, CString _NameWorkDir, int _sizeBufferIndirizzi)");
    } catch (const CReleaseAssertion&) {
        return false;
    }
    try {
        // On bad_alloc the handle and work directory are cleared too, so no half-set state
        // remains.
        m_vRaw.assign(static_cast<std::size_t>(_sizeBufferIndirizzi), 0);
    } catch (const std::bad_alloc&) {
        m_vRaw.clear();
        m_hWnd = nullptr;
        m_strWorkDir.clear();
        return false;
    }
    m_hWnd = _HWnd;
    m_strWorkDir = _NameWorkDir;
    m_nSizeRaw = _sizeBufferIndirizzi;
    // Marks the buffer as owned so that ReleaseIndex frees it.
    m_bRawOwned = true;
    return true;
}

bool CKx400GestIndNvr::SetIndexByte(unsigned char value, int pos) {
    // Positions are checked against m_nSizeRaw, and an empty buffer refuses every position.
    if (m_vRaw.empty() || pos < 0 || pos >= m_nSizeRaw) return false;
    m_vRaw[static_cast<std::size_t>(pos)] = value;
    return true;
}

bool CKx400GestIndNvr::GetIndexByte(int pos, unsigned char& value) const {
    if (m_vRaw.empty() || pos < 0 || pos >= m_nSizeRaw) return false;
    value = m_vRaw[static_cast<std::size_t>(pos)];
    return true;
}

const unsigned char* CKx400GestIndNvr::AddInd(const unsigned char* pBufferIndirizzi) {
    auto entry = std::unique_ptr<IndNvrEntry>(new (std::nothrow) IndNvrEntry);
    MYThrow(entry != nullptr, kModule, kClass, "AddInd(unsigned char *pBufferIndirizzi)");
    // Both fields are big-endian. For example, bytes 01 02 00 10 00 give id 258 and address
    // 0x001000.
    entry->id = static_cast<unsigned short>(pBufferIndirizzi[0] * 256 + pBufferIndirizzi[1]);
    entry->address =
        (static_cast<unsigned int>(pBufferIndirizzi[2]) * 256 + pBufferIndirizzi[3]) * 256 +
        pBufferIndirizzi[4];
    m_Entries.push_back(std::move(entry));
    return pBufferIndirizzi + kEntrySize;
}

int CKx400GestIndNvr::CreateStructInd() {
    // Earlier entries and bind results are dropped first, so a failed parse leaves nothing from a
    // previous run.
    m_Entries.clear();
    m_bCreated = false;
    m_pImageBase = nullptr;
    m_nBoundSize = 0;
    try {
        const unsigned char* next = GetRawBlock();
        // Integer division ignores a tail shorter than kEntrySize.
        for (int i = 0; i < m_nSizeRaw / kEntrySize; ++i) next = AddInd(next);
        DebugCKx400GestIndNvr();

        // GetAddress shows a message and returns 0 for a missing id, so a zero address counts as
        // not found.
        m_nBaseAddress = GetAddress(kIdBase);
        MYThrow(m_nBaseAddress != 0, kModule, kClass, "1) CreateStructInd()");
        m_nEndAddress = GetAddress(kIdEnd);
        MYThrow(m_nEndAddress != 0, kModule, kClass, "2) CreateStructInd()");
        // An image of no bytes cannot hold anything the program reads or writes.
        MYThrow(m_nEndAddress > m_nBaseAddress, kModule, kClass, "3) CreateStructInd()");
    } catch (const CReleaseAssertion&) {
        // The failure path also frees the raw buffer, so Init must be called again before the next
        // parse.
        ReleaseIndex();
        return 0;
    }
    // For example, a base of 0x1000 and an end of 0x1800 give an image of 0x800 bytes.
    m_nImageSize = m_nEndAddress - m_nBaseAddress;
    // Missing checksum ids are not checked here; GetAddress shows its message and supplies 0 in
    // place of the address.
    m_nChecksumLength = GetAddress(kIdChecksumEnd) - GetAddress(kIdChecksumStart);
    m_bCreated = true;
    return 1;
}

const IndNvrEntry* CKx400GestIndNvr::Find(unsigned short id) const {
    for (const auto& entry : m_Entries) {
        if (entry->id == id) return entry.get();
    }
    return nullptr;
}

void CKx400GestIndNvr::ShowAddressNotFound(tm_platform::PromptOwner owner) const {
    tm_platform::ShowMessage(tm_document::DocString(tm_document::kStrAddressNotFound),
                             tm_document::DocString(tm_document::kStrTillmateCaption),
                             tm_platform::PromptIcon::None, tm_platform::PromptButtons::OkCancel,
                             owner);
}

int CKx400GestIndNvr::GetAddress(unsigned short id) {
    // The search is linear, and with duplicate ids the first entry parsed wins.
    if (const IndNvrEntry* entry = Find(id)) return static_cast<int>(entry->address);
    ShowAddressNotFound(m_hWnd);
    return 0;
}

unsigned char* CKx400GestIndNvr::GetPcPointer(unsigned short id) {
    const IndNvrEntry* entry = Find(id);
    // pcPointer stays null until BindPcCopy maps the entry, so unbound ids are reported as not
    // found.
    if (entry != nullptr && entry->pcPointer != nullptr) return entry->pcPointer;
    // An id outside the bound image has no byte there: for the caller it is not found.
    ShowAddressNotFound(nullptr);
    return nullptr;
}

tm_document::NvrArea CKx400GestIndNvr::GetPcArea(unsigned short id) {
    unsigned char* pointer = GetPcPointer(id);
    if (pointer == nullptr) return {};
    const auto offset = static_cast<std::size_t>(pointer - m_pImageBase);
    // The area runs from the pointer to the end of the bound image. With 0x800 bound bytes and a
    // pointer at offset 0x100, it holds 0x700 bytes.
    return tm_document::NvrArea(pointer, m_nBoundSize - offset);
}

int CKx400GestIndNvr::GetImageOffset(unsigned short id) {
    unsigned char* pointer = GetPcPointer(id);
    if (pointer == nullptr) return -1;
    return static_cast<int>(pointer - m_pImageBase);
}

int CKx400GestIndNvr::BindPcCopy(unsigned char* _pcBase, std::size_t size) {
    // Old pointers are cleared first, so a failed bind leaves no entry pointing into a previous
    // buffer.
    for (auto& entry : m_Entries) entry->pcPointer = nullptr;
    m_pImageBase = nullptr;
    m_nBoundSize = 0;
    try {
        MYThrow(m_bCreated && _pcBase != nullptr && size >= static_cast<std::size_t>(m_nImageSize),
                kModule, kClass, "BindPcCopy(unsigned char *_pcBase)");
    } catch (const CReleaseAssertion&) {
        return 0;
    }
    m_pImageBase = _pcBase;
    // Only m_nImageSize bytes are bound, even when the caller's buffer is larger.
    m_nBoundSize = static_cast<std::size_t>(m_nImageSize);
    const auto base = static_cast<unsigned int>(m_nBaseAddress);
    for (auto& entry : m_Entries) {
        // The <= test also maps an address exactly at the image end, to the byte just past the
        // bound image. That address yields an area of zero bytes from GetPcArea.
        if (entry->address >= base && entry->address - base <= m_nBoundSize) {
            entry->pcPointer = _pcBase + (entry->address - base);
        }
    }
    DebugCKx400GestIndNvr();
    return 1;
}

void CKx400GestIndNvr::ReleaseIndex() {
    // Only a buffer this object allocated is freed, but the other fields are reset either way.
    if (m_bRawOwned) {
        m_vRaw.clear();
        m_vRaw.shrink_to_fit();
    }
    m_bRawOwned = false;
    m_nSizeRaw = 0;
    m_Entries.clear();
    m_bCreated = false;
    m_nBaseAddress = 0;
    m_nEndAddress = 0;
    m_nImageSize = 0;
    m_nChecksumLength = 0;
    m_pImageBase = nullptr;
    m_nBoundSize = 0;
}

void CKx400GestIndNvr::Swap(CKx400GestIndNvr& other) noexcept {
    using std::swap;
    swap(m_vRaw, other.m_vRaw);
    swap(m_nSizeRaw, other.m_nSizeRaw);
    swap(m_bRawOwned, other.m_bRawOwned);
    swap(m_hWnd, other.m_hWnd);
    swap(m_strWorkDir, other.m_strWorkDir);
    swap(m_Entries, other.m_Entries);
    swap(m_bCreated, other.m_bCreated);
    swap(m_nBaseAddress, other.m_nBaseAddress);
    swap(m_nEndAddress, other.m_nEndAddress);
    swap(m_nImageSize, other.m_nImageSize);
    swap(m_nChecksumLength, other.m_nChecksumLength);
    swap(m_pImageBase, other.m_pImageBase);
    swap(m_nBoundSize, other.m_nBoundSize);
}

std::string CKx400GestIndNvr::GetDebugFilePath() const {
    return tm_document::DebugFilePath(m_strWorkDir, "DebugCKx400GestIndNvr.dbg").string();
}

// Writes one text block per entry, with id, NVR address and bound pointer, to a file in the work
// directory.
bool CKx400GestIndNvr::DebugCKx400GestIndNvr() {
    std::vector<std::string> parts;
    parts.reserve(m_Entries.size());
    int n = 0;
    for (const auto& entry : m_Entries) {
        parts.push_back(tm_platform::FormatBounded(
            "\n%d) $ IdIndirizzo: %d \nInd. NVR KX400:0X%X \nInd. Ram Pc copia NVR KX400: "
            "0X%" PRIXPTR,
            ++n, static_cast<int>(entry->id), entry->address,
            reinterpret_cast<std::uintptr_t>(entry->pcPointer)));
    }
    return tm_document::WriteDebugFile(GetDebugFilePath(), parts, m_hWnd);
}
