/*
 * Implements CBufferUC over a new[] array and its size, which always change together. Allocate
 * allocates before it frees, so a failed allocation keeps the old bytes. The constructors and
 * InitANewBufferSize raise any size below 2 to 2. A size of 0 with a null array comes from
 * DeInitCBufferUC, a move or copying an empty buffer. Serialize writes and reads the dump format
 * (a 32-byte header, a 32-bit size, then the bytes), and FileFlusOut and FileFlusIn wrap it around
 * files.
 */
#include "bufferuc/BufferUC.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/Archive.h"
#include "platform/Paths.h"

namespace {
constexpr std::size_t kHeaderBytes = 32;
constexpr unsigned int kDefaultSize = 10;
// The floor applied when sizing: InitANewBufferSize(0, 7) gives 2 bytes of 7.
constexpr unsigned int kSmallestSize = 2;

// The nothrow form returns null instead of throwing, and each caller checks for it.
unsigned char* NewBytes(std::size_t size) { return new (std::nothrow) unsigned char[size]; }
}  // namespace

CBufferUC::CBufferUC() { Allocate(kDefaultSize, 0); }

CBufferUC::CBufferUC(unsigned int size, unsigned char fill) {
    Allocate(std::max(size, kSmallestSize), fill);
}

// Copying an empty buffer, or failing to allocate, leaves this copy at size 0 with a null array.
CBufferUC::CBufferUC(const CBufferUC& other) {
    if (other.m_uiSize == 0) return;
    m_pucBuffer = NewBytes(other.m_uiSize);
    if (!m_pucBuffer) return;
    std::memcpy(m_pucBuffer, other.m_pucBuffer, other.m_uiSize);
    m_uiSize = other.m_uiSize;
}

// The source is left empty, so its destructor's delete[] acts on null.
CBufferUC::CBufferUC(CBufferUC&& other) noexcept
    : m_uiSize(other.m_uiSize), m_pucBuffer(other.m_pucBuffer) {
    other.m_uiSize = 0;
    other.m_pucBuffer = nullptr;
}

CBufferUC::~CBufferUC() { delete[] m_pucBuffer; }

bool CBufferUC::Allocate(unsigned int size, unsigned char fill) {
    unsigned char* bytes = NewBytes(size);
    if (!bytes) return false;
    std::memset(bytes, fill, size);
    delete[] m_pucBuffer;
    m_pucBuffer = bytes;
    m_uiSize = size;
    return true;
}

// Because DeInitCBufferUC runs first, a failed allocation here leaves the buffer empty, not
// holding its old bytes.
int CBufferUC::InitANewBufferSize(unsigned int size, unsigned char fill) {
    DeInitCBufferUC();
    return Allocate(std::max(size, kSmallestSize), fill) ? 1 : 0;
}

void CBufferUC::DeInitCBufferUC() {
    delete[] m_pucBuffer;
    m_pucBuffer = nullptr;
    m_uiSize = 0;
}

unsigned char* CBufferUC::Init(unsigned char fill) {
    if (m_uiSize == 0) return nullptr;
    std::memset(m_pucBuffer, fill, m_uiSize);
    return m_pucBuffer;
}

// pos is tested for being negative before the unsigned comparison, so pos -1 returns 0 and leaves
// value untouched.
int CBufferUC::GetByte(int pos, unsigned char& value) const {
    if (m_uiSize == 0 || pos < 0 || static_cast<unsigned int>(pos) >= m_uiSize) return 0;
    value = m_pucBuffer[pos];
    return 1;
}

int CBufferUC::SetByte(unsigned char value, int pos) {
    if (m_uiSize == 0 || pos < 0 || static_cast<unsigned int>(pos) >= m_uiSize) return 0;
    m_pucBuffer[pos] = value;
    return 1;
}

// The byte sum wraps at 65536: 300 bytes of 0xFF give 76500 - 65536 = 10964.
unsigned short CBufferUC::GetCheckSum() const {
    unsigned short sum = 0;
    for (unsigned int i = 0; i < m_uiSize; ++i) sum = static_cast<unsigned short>(sum + m_pucBuffer[i]);
    return sum;
}

unsigned short CBufferUC::GetWordCheckSum() const {
    return GetWordCheckSum(m_pucBuffer, static_cast<int>(std::min<unsigned int>(m_uiSize, 0x7FFFFFFF)));
}

// Words are big-endian and an odd last byte is ignored: the bytes 01 02 03 sum to 0x0102 = 258.
unsigned short CBufferUC::GetWordCheckSum(const unsigned char* data, int length) {
    if (!data || length < 2) return 0;
    // The word counter is 16 bits wide: at most 65535 words are summed.
    const unsigned short words = static_cast<unsigned short>(std::min(length / 2, 0xFFFF));
    unsigned short sum = 0;
    for (unsigned int i = 0; i < words; ++i) {
        sum = static_cast<unsigned short>(sum + ((data[2 * i] << 8) | data[2 * i + 1]));
    }
    return sum;
}

// The sizes are added in 64 bits. A total above 32 bits, or a failed allocation, returns a copy of
// the left side. Two empty buffers join into 2 zero bytes because of the size floor.
CBufferUC CBufferUC::operator+(const CBufferUC& other) const {
    const unsigned long long total = static_cast<unsigned long long>(m_uiSize) + other.m_uiSize;
    if (total > 0xFFFFFFFFull) return *this;
    CBufferUC joined;
    if (!joined.Allocate(std::max(static_cast<unsigned int>(total), kSmallestSize), 0)) return *this;
    if (m_uiSize) std::memcpy(joined.m_pucBuffer, m_pucBuffer, m_uiSize);
    if (other.m_uiSize) std::memcpy(joined.m_pucBuffer + m_uiSize, other.m_pucBuffer, other.m_uiSize);
    return joined;
}

CBufferUC CBufferUC::operator+=(const CBufferUC& other) {
    *this = *this + other;
    return *this;
}

CBufferUC CBufferUC::operator=(const CBufferUC& other) {
    if (this == &other) return *this;
    if (other.m_uiSize == 0) {
        DeInitCBufferUC();
        return *this;
    }
    unsigned char* bytes = NewBytes(other.m_uiSize);
    if (!bytes) return CBufferUC(other.m_uiSize, 0);
    std::memcpy(bytes, other.m_pucBuffer, other.m_uiSize);
    delete[] m_pucBuffer;
    m_pucBuffer = bytes;
    m_uiSize = other.m_uiSize;
    return *this;
}

CBufferUC& CBufferUC::operator=(CBufferUC&& other) noexcept {
    if (this != &other) {
        delete[] m_pucBuffer;
        m_uiSize = other.m_uiSize;
        m_pucBuffer = other.m_pucBuffer;
        other.m_uiSize = 0;
        other.m_pucBuffer = nullptr;
    }
    return *this;
}

// Sizes are compared first, so memcmp only runs on equal lengths. Two empty buffers are equal.
int CBufferUC::operator==(const CBufferUC& other) const {
    if (m_uiSize != other.m_uiSize) return 0;
    return m_uiSize == 0 || std::memcmp(m_pucBuffer, other.m_pucBuffer, m_uiSize) == 0 ? 1 : 0;
}

int CBufferUC::operator!=(const CBufferUC& other) const { return *this == other ? 0 : 1; }

CBufferUC CBufferUC::operator~() {
    for (unsigned int i = 0; i < m_uiSize; ++i) m_pucBuffer[i] = static_cast<unsigned char>(~m_pucBuffer[i]);
    return *this;
}

// The shift operators only run for a nonzero count of at least size / 8; smaller counts
// leave the buffer as it is.
bool CBufferUC::ShiftCountRuns(unsigned int count) const {
    // A buffer of 80 bytes needs a count of at least 10, while one of 7 bytes runs for any nonzero
    // count.
    return count != 0 && count >= m_uiSize / 8;
}

CBufferUC CBufferUC::operator>>=(unsigned int count) {
    if (ShiftCountRuns(count)) {
        // One full pass over the bytes per bit, so a count n costs n times the size.
        for (unsigned int i = 0; i < count; ++i) ShiftRightOneBit();
    }
    return *this;
}

CBufferUC CBufferUC::operator<<=(unsigned int count) {
    if (ShiftCountRuns(count)) {
        for (unsigned int i = 0; i < count; ++i) ShiftLeftOneBit();
    }
    return *this;
}

CBufferUC CBufferUC::operator>>(unsigned int count) const {
    CBufferUC copy(*this);
    copy >>= count;
    return copy;
}

CBufferUC CBufferUC::operator<<(unsigned int count) const {
    CBufferUC copy(*this);
    copy <<= count;
    return copy;
}

void CBufferUC::ShiftRightOneBit() {
    // Bits move toward byte 0: each byte takes the top bit of the next one.
    for (unsigned int i = 0; i < m_uiSize; ++i) {
        // Walking forward, each byte reads the next one before it changes. Top bits of byte 0 drop
        // off: 01 80 becomes 03 00.
        const unsigned char carry = (i + 1 < m_uiSize) ? (m_pucBuffer[i + 1] >> 7) : 0;
        m_pucBuffer[i] = static_cast<unsigned char>((m_pucBuffer[i] << 1) | carry);
    }
}

void CBufferUC::ShiftLeftOneBit() {
    // Bits move toward the last byte: each byte takes bit 0 of the previous one.
    for (unsigned int i = m_uiSize; i-- > 0;) {
        const unsigned char carry = i > 0 ? static_cast<unsigned char>((m_pucBuffer[i - 1] & 1) << 7) : 0;
        m_pucBuffer[i] = static_cast<unsigned char>((m_pucBuffer[i] >> 1) | carry);
    }
}

void CBufferUC::Serialize(tm_platform::Archive& archive) {
    if (archive.IsStoring()) {
        const unsigned char header[kHeaderBytes] = {
            0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
            0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
            0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        archive.WriteBytes(header, sizeof header);
        archive.WriteU32(m_uiSize);
        if (m_uiSize) archive.WriteBytes(m_pucBuffer, m_uiSize);
        return;
    }
    // A released buffer loads nothing and reads nothing.
    if (m_uiSize == 0) return;
    // On load the header is skipped, not checked.
    archive.Skip(kHeaderBytes);
    const std::uint32_t size = archive.ReadU32();
    // Checked before allocating: a declared size longer than the file costs nothing.
    if (size > archive.Remaining()) {
        throw tm_platform::ArchiveException("the buffer file declares more bytes than it holds");
    }
    // At least 1 byte is allocated so that a declared size of 0 still gets an array. If the
    // allocation fails, the buffer is kept, but the archive has already moved past the size.
    unsigned char* bytes = NewBytes(size ? size : 1);
    if (!bytes) return;
    archive.ReadBytes(bytes, size);
    // The old bytes are replaced only after ReadBytes returns, so a throw while reading leaves the
    // buffer as it was.
    delete[] m_pucBuffer;
    m_pucBuffer = bytes;
    m_uiSize = size;
}

std::string CBufferUC::DefaultFlusPath() { return tm_platform::UserDataFile("FlusOut.ucb").string(); }

int CBufferUC::FileFlusOut(const std::string& path) {
    const std::string target = path.empty() ? DefaultFlusPath() : path;
    tm_platform::Archive archive = tm_platform::Archive::ForStoring();
    Serialize(archive);
    // The dump is built in memory first; 1 only when saving to the target file succeeds.
    return archive.SaveToFile(target) ? 1 : 0;
}

int CBufferUC::FileFlusIn(const std::string& path) {
    const std::string source = path.empty() ? DefaultFlusPath() : path;
    auto archive = tm_platform::Archive::FromFile(source);
    if (!archive) return 0;
    // A damaged file is refused; the buffer keeps its bytes.
    try {
        // On an empty buffer, Serialize reads nothing, so this returns 1 without loading anything.
        Serialize(*archive);
    } catch (const tm_platform::ArchiveException&) {
        return 0;
    }
    return 1;
}
