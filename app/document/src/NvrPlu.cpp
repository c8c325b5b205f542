/*
 * Copies PLU records to and from one image area. Entry i starts at i * kImageStride: a 20-byte
 * description, a 12-byte price, then the department and single-beat bytes at offsets 32 and 33.
 */
#include "document/NvrPlu.h"

#include "NvrFields.h"

using namespace tm_document;

namespace {

// The 20 + 12 + 1 + 1 bytes that the last entry must have.
constexpr std::size_t kUsed = 34;

}  // namespace

int CNvrPlu::LoadFromNvr(std::span<RecPlu> pPlu, NvrArea pNvr) {
    // The whole table is checked up front, so either every entry is converted or none is.
    if (!AreaPresent(pNvr) || !AreaHolds(pNvr, TableExtent(pPlu.size(), kImageStride, kUsed),
                                         "NvrPlu", "CNvrPlu", "LoadFromNvr()")) {
        return 0;
    }
    for (std::size_t i = 0; i < pPlu.size(); ++i) {
        const unsigned char* image = pNvr.data() + i * kImageStride;
        LoadText(pPlu[i].description, image + 0, 20);
        LoadText(pPlu[i].price, image + 20, 12);
        // The raw bytes are copied without any range check.
        pPlu[i].department = image[32];
        pPlu[i].singleBeat = image[33];
    }
    return 1;
}

int CNvrPlu::SaveToNvr(std::span<const RecPlu> pPlu, NvrArea pNvr) {
    if (!AreaPresent(pNvr) || !AreaHolds(pNvr, TableExtent(pPlu.size(), kImageStride, kUsed),
                                         "NvrPlu", "CNvrPlu", "SaveToNvr()")) {
        return 0;
    }
    for (std::size_t i = 0; i < pPlu.size(); ++i) {
        unsigned char* image = pNvr.data() + i * kImageStride;
        SaveText(image + 0, pPlu[i].description, 20);
        SaveText(image + 20, pPlu[i].price, 12);
        image[32] = pPlu[i].department;
        image[33] = pPlu[i].singleBeat;
    }
    return 1;
}
