/*
 * Splits a zero-separated range of an image into message entries, each holding its offset (slot),
 * its length and a copy of its text. Callers may edit the text within that length, and the entries
 * are written back into an image at their slots. LoadMessaggiCpNvrToDoc builds the entries.
 * SetMessaggio edits them, and SaveMessaggiToNvr or SaveMessaggioToNvr write them. The image
 * address recorded during load or save is used only to print addresses in the debug dump.
 */
#include "document/Kx400GestMessaggi.h"

#include <cinttypes>
#include <cstring>
#include <new>
#include <utility>

#include "DebugDump.h"
#include "platform/StringTable.h"

namespace {

const char* const kModule = "Kx400GestMessaggi";
const char* const kClass = "CKx400GestMessaggi";
const char* const kAddFunction =
    "AddMessaggio(unsigned char *pMessaggio, int intNumChar, unsigned char* pMesCpyNvr, BOOL "
    "_btFlagLoadMessToCpyNvr)";
const char* const kLoadFunction = "LoadMessaggiCpNvrToDoc(BOOL _btFlagLoadMessToCpyNvr)";
const char* const kSaveFunction = "SaveMessaggiToNvr(unsigned char *pNvrCopy)";

}  // namespace

CKx400GestMessaggi::~CKx400GestMessaggi() = default;

bool CKx400GestMessaggi::InitMessaggi(tm_platform::PromptOwner _HWnd,
                                      const std::string& _NameWorkDir) {
    m_hWnd = _HWnd;
    m_strWorkDir = _NameWorkDir;
    return true;
}

void CKx400GestMessaggi::AddMessaggio(const unsigned char* pMessaggio, int intNumChar,
                                      std::size_t slot, bool _btFlagLoadMessToCpyNvr) {
    // A length outside 0..kMaxChars throws, and the throw is caught by the calling loader.
    MYThrow(intNumChar >= 0 && intNumChar <= MessaggioEntry::kMaxChars, kModule, kClass,
            kAddFunction);
    auto entry = std::unique_ptr<MessaggioEntry>(new (std::nothrow) MessaggioEntry);
    MYThrow(entry != nullptr, kModule, kClass, kAddFunction);
    // Text is copied only when the flag is set; otherwise the entry keeps only its slot and
    // length.
    if (_btFlagLoadMessToCpyNvr && pMessaggio != nullptr && intNumChar > 0) {
        CstrCpy(reinterpret_cast<unsigned char*>(entry->text.data()),
                std::string(reinterpret_cast<const char*>(pMessaggio),
                            static_cast<std::size_t>(intNumChar)),
                intNumChar);
    }
    entry->intNumChar = intNumChar;
    entry->slot = slot;
    m_Messaggi.push_back(std::move(entry));
    m_bFilled = true;
}

int CKx400GestMessaggi::LoadMessaggiCpNvrToDoc(std::span<const unsigned char> image,
                                               std::size_t start, std::size_t end,
                                               bool _btFlagLoadMessToCpyNvr) {
    try {
        MYThrow(image.data() != nullptr && start < end && end <= image.size(), kModule, kClass,
                kLoadFunction);
        m_nAreaOffset = start;
        m_ImageAddress = reinterpret_cast<std::uintptr_t>(image.data());
        // Without the flag, old entries are kept and the new ones are appended after them.
        if (_btFlagLoadMessToCpyNvr) SvuotaMessaggi();

        std::size_t p = start;
        // Trace "AB\0\0CDE\0" with start 0 and end 8. The first entry is slot 0, length 2; zeros
        // are skipped to 4; the next is slot 4, length 3; p then reaches 8. A zero at start yields
        // an entry of length 0 first.
        while (p < end) {
            std::size_t run = 0;
            while (p + run < end && image[p + run] != 0) ++run;
            const std::size_t kept =
                std::min<std::size_t>(run, static_cast<std::size_t>(MessaggioEntry::kMaxChars));
            AddMessaggio(image.data() + p, static_cast<int>(kept), p, _btFlagLoadMessToCpyNvr);
            p += run;
            while (p < end && image[p] == 0) ++p;
        }
    } catch (const CReleaseAssertion&) {
        // Any failed check clears every entry, including those kept from before.
        SvuotaMessaggi();
        return 0;
    }
    DebugCKx400GestMessaggi();
    return 1;
}

void CKx400GestMessaggi::WriteSlot(const MessaggioEntry& entry, unsigned char* base) const {
    unsigned char* slot = base + entry.slot;
    // The slot is zeroed for its full length, then text is copied up to its first NUL, so shorter
    // text leaves zeros behind.
    std::memset(slot, 0, static_cast<std::size_t>(entry.intNumChar));
    std::memcpy(
        slot, entry.text.data(),
        std::min(std::strlen(entry.text.data()), static_cast<std::size_t>(entry.intNumChar)));
}

int CKx400GestMessaggi::SaveMessaggiToNvr(std::span<unsigned char> image, std::size_t start) {
    try {
        MYThrow(image.data() != nullptr && start <= image.size(), kModule, kClass, kSaveFunction);
        for (const auto& entry : m_Messaggi) {
            // Every slot is checked before any is written, so one bad entry means nothing is
            // written.
            MYThrow(entry->slot <= image.size() &&
                        static_cast<std::size_t>(entry->intNumChar) <= image.size() - entry->slot,
                    kModule, kClass, kSaveFunction);
        }
    } catch (const CReleaseAssertion&) {
        return 0;
    }
    m_nAreaOffset = start;
    m_ImageAddress = reinterpret_cast<std::uintptr_t>(image.data());
    for (const auto& entry : m_Messaggi) WriteSlot(*entry, image.data());
    DebugCKx400GestMessaggi();
    return 1;
}

int CKx400GestMessaggi::SaveMessaggioToNvr(int i, std::span<unsigned char> image) {
    const MessaggioEntry* entry = GetMessaggio(i);
    // This is the single-entry form: it checks bounds itself and returns 0 instead of throwing.
    if (entry == nullptr || image.data() == nullptr || entry->slot > image.size() ||
        static_cast<std::size_t>(entry->intNumChar) > image.size() - entry->slot) {
        return 0;
    }
    WriteSlot(*entry, image.data());
    return 1;
}

void CKx400GestMessaggi::SvuotaMessaggi() {
    m_Messaggi.clear();
    m_bFilled = false;
}

void CKx400GestMessaggi::Swap(CKx400GestMessaggi& other) noexcept {
    using std::swap;
    swap(m_Messaggi, other.m_Messaggi);
    swap(m_strWorkDir, other.m_strWorkDir);
    swap(m_hWnd, other.m_hWnd);
    swap(m_nAreaOffset, other.m_nAreaOffset);
    swap(m_bFilled, other.m_bFilled);
    swap(m_ImageAddress, other.m_ImageAddress);
}

int CKx400GestMessaggi::SetMessaggio(int i, const std::string& text) {
    if (i < 0 || i >= GetCount()) return 0;
    MessaggioEntry& entry = *m_Messaggi[static_cast<std::size_t>(i)];
    // New text must fit the slot's length, which was fixed when the entry was loaded.
    if (text.size() > static_cast<std::size_t>(entry.intNumChar)) return 0;
    entry.text.fill(0);
    // Shorter text is padded with spaces up to the length; for example, "AB" in a slot of 5
    // becomes "AB   ".
    std::memset(entry.text.data(), ' ', static_cast<std::size_t>(entry.intNumChar));
    std::memcpy(entry.text.data(), text.data(), text.size());
    return 1;
}

const MessaggioEntry* CKx400GestMessaggi::GetMessaggio(int i) const {
    if (i < 0 || i >= GetCount()) return nullptr;
    return m_Messaggi[static_cast<std::size_t>(i)].get();
}

std::string CKx400GestMessaggi::GetDebugFilePath() const {
    return tm_document::DebugFilePath(m_strWorkDir, "DebugCKx400GestMessaggi.dbg").string();
}

bool CKx400GestMessaggi::DebugCKx400GestMessaggi() {
    std::vector<std::string> parts;
    parts.reserve(m_Messaggi.size());
    int n = 0;
    for (const auto& entry : m_Messaggi) {
        parts.push_back(tm_platform::FormatBounded(
            "\n%d) $ Messaggio: %s \nNumero caratteri: %d \nInd. Ram Pc copia NVR KX400: "
            "0X%" PRIXPTR,
            ++n, entry->text.data(), entry->intNumChar, m_ImageAddress + entry->slot));
    }
    return tm_document::WriteDebugFile(GetDebugFilePath(), parts, m_hWnd);
}
