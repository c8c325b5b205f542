// The address index and its binding to an image: a raw index block parsed as the register or a
// document file gives it, an image of the size the index asks for or of another size, and every
// conversion that finds its bytes through the index run on the result. Whatever the index
// says, every pointer and area it hands out lies inside the bound image.
// Input: a byte each for the nationality, the version and whether the image takes the index's
// size, the other image size (3 bytes, big-endian), the raw block's size (3 bytes, big-endian),
// the raw block, then the image's first bytes.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "TransferSession.h"
#include "conv/ReleaseAssertion.h"
#include "document/TillmateDocData.h"

namespace {

// A bigger image than this comes only from an index that claims one; the reader's own limit is
// the register's 24-bit address space, which the fuzzer need not fill to test the binding.
constexpr std::uint32_t kMaxImage = 1u << 22;

void CheckInside(const CTillmateDocData& data, const unsigned char* p, std::size_t length,
                 const std::string& what) {
    const tm_document::NvrArea image = data.m_GestIndNvr.GetBoundImage();
    const unsigned char* begin = image.data();
    const unsigned char* end = begin + image.size();
    if (p == nullptr) return;
    if (p < begin || p > end || length > static_cast<std::size_t>(end - p))
        tm_fuzz::Fail(what + " lies outside the bound image");
}

void CheckBinding(CTillmateDocData& data) {
    CKx400GestIndNvr& index = data.m_GestIndNvr;
    std::vector<unsigned short> ids{0, 10, 20, 50, 70, 2410, 10000, 12000, 12010, 20000, 0xFFFF};
    for (int i = 0; i < index.GetEntryCount(); ++i) {
        const IndNvrEntry& entry = index.GetEntry(i);
        CheckInside(data, entry.pcPointer, 1, "the pointer of entry " + std::to_string(i));
        ids.push_back(entry.id);
    }
    for (unsigned short id : ids) {
        const tm_document::NvrArea area = index.GetPcArea(id);
        CheckInside(data, area.data(), area.size(), "the area of id " + std::to_string(id));
        const int offset = index.GetImageOffset(id);
        if (offset < -1 || (offset >= 0 && static_cast<std::size_t>(offset) >=
                                               index.GetBoundImage().size()))
            tm_fuzz::Fail("the image offset of id " + std::to_string(id) + " is " +
                          std::to_string(offset));
        CheckInside(data, index.GetPcPointer(id), 1, "the pointer of id " + std::to_string(id));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    tm_fuzz::Install::Get(true);
    tm_fuzz::InputClock clock;
    constexpr std::size_t kHead = 9;
    if (size < kHead) return 0;
    const auto word24 = [bytes](std::size_t at) {
        return static_cast<std::uint32_t>(bytes[at] << 16 | bytes[at + 1] << 8 | bytes[at + 2]);
    };
    const int codes[] = {10, 20, 30, 40, 50, 60};
    const int nationality = codes[bytes[0] % 6];
    const auto& versions = tm_fuzz::Versions();
    const std::string version = versions[bytes[1] % versions.size()];
    const bool ownSize = (bytes[2] & 1) != 0;
    const std::uint32_t givenSize = std::min(word24(3), kMaxImage);
    const int rawSize = static_cast<int>(std::min<std::size_t>(
        {word24(6), size - kHead, static_cast<std::size_t>(CKx400GestIndNvr::kMaxRawSize)}));
    const std::vector<std::uint8_t> raw(bytes + kHead, bytes + kHead + rawSize);
    const std::vector<std::uint8_t> content(bytes + kHead + rawSize, bytes + size);

    CTillmateDocData data;
    tm_fuzz::PrepareForLoad(data, nationality);
    data.m_strVersione = version;
    CKx400GestIndNvr& index = data.m_GestIndNvr;
    try {
        if (!index.InitCKx400GestIndNvr(nullptr, data.m_strDirApp, rawSize)) return 0;
        for (int i = 0; i < rawSize; ++i) index.SetIndexByte(raw[static_cast<std::size_t>(i)], i);
        if (index.CreateStructInd() != 1) return 0;
    } catch (const CReleaseAssertion&) {
        return 0;
    }
    if (index.GetImageSize() <= 0) tm_fuzz::Fail("a created index with no image size");

    const std::uint32_t imageSize =
        ownSize ? std::min<std::uint32_t>(static_cast<std::uint32_t>(index.GetImageSize()), kMaxImage)
                : givenSize;
    if (imageSize == 0 || data.m_CopiaNvr.InitANewBufferSize(imageSize, 0) != 1) return 0;
    std::memcpy(data.m_CopiaNvr.GetpBuf(), content.data(),
                std::min<std::size_t>(content.size(), imageSize));
    int bound = 0;
    try {
        bound = data.BindNvr();
    } catch (const CReleaseAssertion&) {
        bound = 0;
    }
    if (bound != 1) {
        if (imageSize >= static_cast<std::uint32_t>(index.GetImageSize()))
            tm_fuzz::Fail("an image as large as its index asks for does not bind");
        return 0;
    }
    CheckBinding(data);

    // Everything that finds its bytes through the index.
    data.ConvertNvrToDoc();
    data.LoadMessaggiFromNvr();
    if (data.HasRegFatture()) data.LoadRegFattureFromNvr();
    data.ConvertDocToNvr();
    if (data.HasRegFatture()) data.SaveRegFattureToNvr();
    const int offset = static_cast<int>(givenSize % (imageSize + 1));
    data.LoadMessaggiFromOffset(offset);
    return 0;
}
