/*
 * Reads and rewrites the scramble byte and the GSI byte of a .psw header, scrambles and
 * unscrambles payload buffers, and re-keys a whole file. Each payload byte is mixed with the key
 * by XOR and by a rotation whose count comes from the byte's position, so a buffer must be
 * unscrambled with the same key and starting position it was scrambled with. Odd and even keys use
 * different XOR masks and rotations, and a key of 0 leaves bytes unchanged. ScambleFilePsw loads
 * the header through CHeaderPsw, unscrambles the payload with the old key, scrambles it with a new
 * random key, replaces the file in one rename and reads the bytes back to check them. m_ScrByte is
 * shared state that every scramble or unscramble call overwrites.
 */
#include "pswfl/CrittoPswFile.h"

#include <filesystem>
#include <limits>
#include <new>
#include <optional>
#include <random>
#include <system_error>
#include <vector>

#include "PswFileAccess.h"
#include "conv/ReleaseAssertion.h"
#include "platform/Paths.h"
#include "pswfl/HeaderPsw.h"
#include "pswfl/PswLayout.h"
#include "pswfl/PswStrings.h"

using namespace pswfl;

namespace {

constexpr const char* kModule = "CrittoPswFile";
constexpr const char* kClass = "CCrittoPswFile";

// Rotation counts are computed on the 32-bit unsigned position: only its low bits matter.
int RotationCount(std::uint32_t position, int bitOffset) {
    // Gives a count from 0 to 7 taken from three bits of the position starting at bitOffset. For
    // example, with bitOffset 2 and position 13 (binary 1101), the shift gives 3 and the mask
    // keeps 3. Because position plus index is summed in 32-bit unsigned arithmetic, a very large
    // position wraps around instead of overflowing.
    return static_cast<int>((position >> bitOffset) & 7u);
}

// Rejects a negative position or length. A null buffer passes only when the length is 0, so an
// empty request succeeds without touching memory.
bool ValidBuffer(const unsigned char* buffer, int position, int length) {
    return position >= 0 && length >= 0 && (length == 0 || buffer != nullptr);
}

}  // namespace

CCrittoPswFile::CCrittoPswFile(tm_platform::PromptOwner pParent,
                               const std::string& strPathNomeFilePsw)
    : m_strPathNomeFilePsw(strPathNomeFilePsw), m_pParent(pParent) {}

CCrittoPswFile::~CCrittoPswFile() = default;

// Shows the message with this object's file path, through the prompt owner given to the
// constructor.
void CCrittoPswFile::Report(unsigned id) const {
    detail::ReportByPrompt(id, m_strPathNomeFilePsw, m_pParent);
}

// Loads the full header to learn its key, then reads byte 23 straight from the file and requires
// the two to agree. A mismatch throws, the catch below logs it and the call returns 0. m_ScrByte
// keeps the header's key even when that check fails.
int CCrittoPswFile::InitCCrittoPswFile(CLogFile* _pDebugObj) {
    m_pDebugObj = _pDebugObj;
    try {
        CHeaderPsw header(m_pDebugObj);
        if (!header.Init(m_strPathNomeFilePsw)) return 0;
        m_ScrByte = header.Get_ScrByte();
        unsigned char fromFile = 0;
        if (!GetScrByteFromPswFile(&fromFile)) return 0;
        MYThrow(fromFile == m_ScrByte, kModule, kClass, "InitCCrittoPswFile(CLogFile *_pDebugObj)");
        return 1;
    } catch (const CReleaseAssertion& failure) {
        detail::LogAssertion(m_pDebugObj, failure);
        return 0;
    }
}

// Unlike the other overload, this one does not parse or validate the header and leaves m_pDebugObj
// unchanged; it only sets the path and reads the raw key byte into m_ScrByte.
int CCrittoPswFile::InitCCrittoPswFile(const std::string& strPathNomeFilePsw) {
    m_strPathNomeFilePsw = strPathNomeFilePsw;
    return GetScrByteFromPswFile(&m_ScrByte);
}

namespace {

detail::ByteAccess CrittoByteAccess(const std::string& path, tm_platform::PromptOwner owner,
                                    const char* function) {
    return detail::ByteAccess{path, owner, {kModule, kClass}, function};
}

}  // namespace

// Returns the helper's result unchanged. On failure *ScrByte may not have been written.
int CCrittoPswFile::GetScrByteFromPswFile(unsigned char* ScrByte) {
    return detail::ReadHeaderByte(CrittoByteAccess(m_strPathNomeFilePsw, m_pParent,
                                                   "GetScrByteFromPswFile(unsigned char* ScrByte)"),
                                  kScrByteOffset, ScrByte);
}

// m_ScrByte is updated only after the write succeeds, so a failed write leaves the in-memory key
// matching the file.
int CCrittoPswFile::SetScrByteInToPswFile(unsigned char ScrByte) {
    if (!detail::WriteHeaderByte(CrittoByteAccess(m_strPathNomeFilePsw, m_pParent,
                                                  "SetScrByteInToPswFile(unsigned char ScrByte)"),
                                 kScrByteOffset, ScrByte, kIdsByteRewrite))
        return 0;
    m_ScrByte = ScrByte;
    return 1;
}

int CCrittoPswFile::GetGsiByteFromPswFile(unsigned char* GSIByte, unsigned char ScrByte) {
    // *GSIByte is zeroed before the read, so a failed read reports 0 rather than a stale value.
    unsigned char stored = 0;
    *GSIByte = 0;
    if (!detail::ReadHeaderByte(
            CrittoByteAccess(
                m_strPathNomeFilePsw, m_pParent,
                "GetGsiByteFromPswFile(unsigned char* GSIByte, unsigned char ScrByte)"),
            kGsiByteOffset, &stored))
        return 0;
    *GSIByte = DeCrittoGSIByte(stored, ScrByte);
    // Decodes with the key passed in, not with m_ScrByte, so the caller must pass the key the file
    // was written with.
    return 1;
}

int CCrittoPswFile::SetGsiByteInToPswFile(unsigned char GSIByte, unsigned char ScrByte) {
    // Stores the GSI byte scrambled with the given key; GetGsiByteFromPswFile must later be given
    // the same key to recover it.
    return detail::WriteHeaderByte(
        CrittoByteAccess(m_strPathNomeFilePsw, m_pParent,
                         "SetGsiByteInToPswFile(unsigned char GSIByte, unsigned char ScrByte)"),
        kGsiByteOffset, CrittoGSIByte(GSIByte, ScrByte), kIdsGsiRewrite);
}

int CCrittoPswFile::SetGsiByteNotDecodedInToPswFile(unsigned char GSIByte) {
    // Writes GSIByte to the file exactly as given, with no scrambling.
    return detail::WriteHeaderByte(
        CrittoByteAccess(m_strPathNomeFilePsw, m_pParent,
                         "SetGsiByteNotDecodedInToPswFile(unsigned char GSIByte)"),
        kGsiByteOffset, GSIByte, kIdsGsiRewrite);
}

int CCrittoPswFile::CrittoBufferFromPswFile(unsigned char* buffer, int position, int length,
                                            unsigned char ScrByte) {
    // position is the offset of buffer[0] within the payload and feeds the rotation counts.
    // Scrambling bytes starting at position P and unscrambling them starting at any other position
    // gives different bytes.
    if (!ValidBuffer(buffer, position, length)) return 0;
    // Records the key as a side effect, even for key 0, before the buffer is touched.
    m_ScrByte = ScrByte;
    if (m_ScrByte == 0) return 1;
    if (m_ScrByte & 1) return AlgoCrittoBufferFromPswFileDispari(buffer, position, length);
    return AlgoCrittoBufferFromPswFilePari(buffer, position, length);
}

int CCrittoPswFile::DeCrittoBufferFromPswFile(unsigned char* buffer, int position, int length,
                                              unsigned char ScrByte) {
    if (!ValidBuffer(buffer, position, length)) return 0;
    m_ScrByte = ScrByte;
    if (m_ScrByte == 0) return 1;
    if (m_ScrByte & 1) return AlgoDeCrittoBufferFromPswFileDispari(buffer, position, length);
    return AlgoDeCrittoBufferFromPswFilePari(buffer, position, length);
}

int CCrittoPswFile::AlgoCrittoBufferFromPswFileDispari(unsigned char* buffer, int position,
                                                       int length) {
    // Odd keys XOR each byte with the complement of the key; for key 0x03 the mask is 0xFC.
    const auto mask = static_cast<unsigned char>(~m_ScrByte);
    for (int i = 0; i < length; ++i) {
        const std::uint32_t p =
            static_cast<std::uint32_t>(position) + static_cast<std::uint32_t>(i);
        // XOR first, then rotate. AlgoDeCrittoBufferFromPswFileDispari undoes this in the reverse
        // order.
        buffer[i] = ByteRotateSx(static_cast<unsigned char>(buffer[i] ^ mask),
                                 RotationCount(p, kOddRotationBitOffset));
    }
    return 1;
}

int CCrittoPswFile::AlgoCrittoBufferFromPswFilePari(unsigned char* buffer, int position,
                                                    int length) {
    for (int i = 0; i < length; ++i) {
        const std::uint32_t p =
            static_cast<std::uint32_t>(position) + static_cast<std::uint32_t>(i);
        // Even keys XOR with the key itself and use ByteRotateDx.
        buffer[i] = ByteRotateDx(static_cast<unsigned char>(buffer[i] ^ m_ScrByte),
                                 RotationCount(p, kEvenRotationBitOffset));
    }
    return 1;
}

int CCrittoPswFile::AlgoDeCrittoBufferFromPswFileDispari(unsigned char* buffer, int position,
                                                         int length) {
    const auto mask = static_cast<unsigned char>(~m_ScrByte);
    for (int i = 0; i < length; ++i) {
        const std::uint32_t p =
            static_cast<std::uint32_t>(position) + static_cast<std::uint32_t>(i);
        // Reverses the odd scramble: it applies the opposite rotation with the same count first,
        // then the same XOR mask.
        buffer[i] = static_cast<unsigned char>(
            ByteRotateDx(buffer[i], RotationCount(p, kOddRotationBitOffset)) ^ mask);
    }
    return 1;
}

int CCrittoPswFile::AlgoDeCrittoBufferFromPswFilePari(unsigned char* buffer, int position,
                                                      int length) {
    for (int i = 0; i < length; ++i) {
        const std::uint32_t p =
            static_cast<std::uint32_t>(position) + static_cast<std::uint32_t>(i);
        // Reverses the even scramble: it applies the opposite rotation first, then XORs with the
        // key.
        buffer[i] = static_cast<unsigned char>(
            ByteRotateSx(buffer[i], RotationCount(p, kEvenRotationBitOffset)) ^ m_ScrByte);
    }
    return 1;
}

unsigned char CCrittoPswFile::RandomScrByte() {
    // Drawn from 1..255 directly: never 0, and two re-keyings in the same second still differ.
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> draw(1, 255);
    return static_cast<unsigned char>(draw(generator));
}

// Turns an assertion into a log entry and an allocation failure into the short-read message. Both
// paths return 0.
int CCrittoPswFile::ScambleFilePsw() {
    try {
        return ScambleFilePswSteps();
    } catch (const CReleaseAssertion& failure) {
        detail::LogAssertion(m_pDebugObj, failure);
    } catch (const std::bad_alloc&) {
        Report(kIdsShortRead);
    }
    return 0;
}

int CCrittoPswFile::ScambleFilePswSteps() {
    CHeaderPsw header(m_pDebugObj);
    if (!header.Init(m_strPathNomeFilePsw)) return 0;
    const unsigned char current = header.Get_ScrByte();
    const unsigned char gsiModel = header.Get_cHeaderPrnPsw()->GetGsiModel();
    const std::uint32_t headerSize = header.GetuiDimHeaderPsw();
    m_ScrByte = current;

    unsigned char fromFile = 0;
    if (!GetScrByteFromPswFile(&fromFile)) return 0;
    // The header reader and a direct read of byte 23 must report the same key before the payload
    // is touched.
    MYThrow(fromFile == current, kModule, kClass, "1) ScambleFilePsw()");

    // The whole file is rebuilt in memory and replaces the old one in a single rename; a link
    // to the file stays a link.
    std::filesystem::path path(m_strPathNomeFilePsw);
    std::error_code linkError;
    // If the path is a link, the resolved target is read and rewritten, so the rename replaces the
    // target and the link survives. If resolving fails, the link path itself is used.
    if (std::filesystem::is_symlink(path, linkError)) {
        std::filesystem::path target = std::filesystem::canonical(path, linkError);
        if (!linkError) path = std::move(target);
    }
    std::string error;
    std::optional<std::vector<std::uint8_t>> bytes = tm_platform::ReadWholeFile(path, &error);
    if (!bytes) {
        Report(kIdsNotOpen);
        return 0;
    }
    if (bytes->empty()) {
        Report(kIdsEmpty);
        return 0;
    }
    // A file shorter than its declared header has no complete payload and is rejected before any
    // offset is taken into it.
    if (bytes->size() < headerSize) {
        Report(kIdsShortRead);
        return 0;
    }
    const unsigned char newKey = RandomScrByte();
    const std::size_t payloadSize = bytes->size() - headerSize;
    // The scramble routines take an int length, so a larger payload is refused rather than
    // truncated.
    if (payloadSize > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Report(kIdsByteRewrite);
        return 0;
    }
    unsigned char* payload = bytes->data() + headerSize;
    const int length = static_cast<int>(payloadSize);
    // Both passes run in place at payload position 0, matching the positions used when the file
    // was built. With a current key of 0 the first pass leaves the bytes as they are.
    if (!DeCrittoBufferFromPswFile(payload, 0, length, current) ||
        !CrittoBufferFromPswFile(payload, 0, length, newKey)) {
        Report(kIdsByteRewrite);
        return 0;
    }
    // The two calls above left m_ScrByte at newKey, but the file on disk still holds the old key
    // until the write succeeds.
    m_ScrByte = current;  // the file keeps its key until it is replaced
    (*bytes)[kScrByteOffset] = newKey;
    (*bytes)[kGsiByteOffset] = CrittoGSIByte(gsiModel, newKey);

    std::error_code statusError;
    // Permissions are captured before the rename so they can be put back on the new file. If
    // reading them fails, they are not restored.
    const auto permissions = std::filesystem::status(path, statusError).permissions();
    if (!tm_platform::WriteFileAtomically(path, *bytes, &error)) {
        Report(kIdsNotOpen);
        return 0;
    }
    if (!statusError) {
        std::error_code ignored;
        std::filesystem::permissions(path, permissions, ignored);
    }
    // m_ScrByte switches to the new key only after the new file is in place.
    m_ScrByte = newKey;

    unsigned char written = 0;
    // Reads the key and the GSI byte back from disk. The GSI byte must decode with the new key to
    // the model loaded at the start.
    if (!GetScrByteFromPswFile(&written)) {
        Report(kIdsGsiRewrite);
        return 0;
    }
    MYThrow(written == newKey, kModule, kClass, "2) ScambleFilePsw()");
    unsigned char gsiBack = 0;
    if (!GetGsiByteFromPswFile(&gsiBack, newKey) || gsiBack != gsiModel) {
        Report(kIdsGsiRewrite);
        return 0;
    }
    return 1;
}
