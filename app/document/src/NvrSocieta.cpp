/*
 * Copies company records to and from one image area. Entry i starts at i * kImageStride and holds
 * four texts back to back: head 33, address 33, fiscal code 18 and discount 6. The size of the
 * whole table is checked before any entry is converted.
 */
#include "document/NvrSocieta.h"

#include "NvrFields.h"

using namespace tm_document;

namespace {

// 33 + 33 + 18 + 6: the bytes that the last entry must have.
constexpr std::size_t kUsed = 90;

}  // namespace

int CNvrSocieta::LoadFromNvr(std::span<RecSocieta> pSocieta, NvrArea pNvr) {
    if (!AreaPresent(pNvr) || !AreaHolds(pNvr, TableExtent(pSocieta.size(), kImageStride, kUsed),
                                         "NvrSocieta", "CNvrSocieta", "LoadFromNvr()")) {
        return 0;
    }
    for (std::size_t i = 0; i < pSocieta.size(); ++i) {
        const unsigned char* image = pNvr.data() + i * kImageStride;
        RecSocieta& rec = pSocieta[i];
        // Each width goes to LoadText, so at most width - 1 characters are kept. For the head,
        // that is 32.
        LoadText(rec.societyHead, image + 0, 33);
        LoadText(rec.address, image + 33, 33);
        LoadText(rec.fiscalCode, image + 66, 18);
        LoadText(rec.discount, image + 84, 6);
    }
    return 1;
}

int CNvrSocieta::SaveToNvr(std::span<const RecSocieta> pSocieta, NvrArea pNvr) {
    if (!AreaPresent(pNvr) || !AreaHolds(pNvr, TableExtent(pSocieta.size(), kImageStride, kUsed),
                                         "NvrSocieta", "CNvrSocieta", "SaveToNvr()")) {
        return 0;
    }
    for (std::size_t i = 0; i < pSocieta.size(); ++i) {
        unsigned char* image = pNvr.data() + i * kImageStride;
        const RecSocieta& rec = pSocieta[i];
        SaveText(image + 0, rec.societyHead, 33);
        SaveText(image + 33, rec.address, 33);
        SaveText(image + 66, rec.fiscalCode, 18);
        SaveText(image + 84, rec.discount, 6);
    }
    return 1;
}
