/*
 * Copies convention records between a span and an image table whose layout depends on the version.
 * Up to 20 a row is 26 bytes with only the description. Version 21 uses 30-byte rows that add a
 * 4-byte value. From 22 on, rows are 36 bytes and add a society byte.
 */
#include "document/NvrConvenzioni.h"

#include "NvrFields.h"

using namespace tm_document;

namespace {

// The bytes the last convention uses: description, then value, then society.
std::size_t Used(int nVersione) {
    // With the versions tested here, the used extent is society's offset + 1, value's offset + 4,
    // or the 20-byte description alone.
    if (nVersione >= 22) return CNvrConvenzioni::kImageSociety + 1;
    if (nVersione >= 21) return CNvrConvenzioni::kImageValue + 4;
    return 20;
}

}  // namespace

int CNvrConvenzioni::ImageStride(int nVersione) {
    // Versions above 22 share the 36-byte stride of version 22.
    if (nVersione <= 20) return 26;
    if (nVersione == 21) return 30;
    return 36;
}

int CNvrConvenzioni::LoadFromNvr(std::span<RecConvenzione> pConvenzioni, NvrArea pNvr,
                                 int nVersione) {
    const auto stride = static_cast<std::size_t>(ImageStride(nVersione));
    if (!AreaPresent(pNvr) ||
        !AreaHolds(pNvr, TableExtent(pConvenzioni.size(), stride, Used(nVersione)),
                   "NvrConvenzioni", "CNvrConvenzioni", "LoadFromNvr()")) {
        return 0;
    }
    for (std::size_t i = 0; i < pConvenzioni.size(); ++i) {
        unsigned char* image = pNvr.data() + i * stride;
        RecConvenzione& rec = pConvenzioni[i];
        LoadText(rec.description, image, 20);
        // Fields a version lacks are left unchanged in the record on load, and are not written on
        // save.
        if (nVersione >= 21) rec.value = Load32(image + kImageValue);
        if (nVersione >= 22) rec.society = image[kImageSociety];
    }
    return 1;
}

int CNvrConvenzioni::SaveToNvr(std::span<const RecConvenzione> pConvenzioni, NvrArea pNvr,
                               int nVersione) {
    const auto stride = static_cast<std::size_t>(ImageStride(nVersione));
    if (!AreaPresent(pNvr) ||
        !AreaHolds(pNvr, TableExtent(pConvenzioni.size(), stride, Used(nVersione)),
                   "NvrConvenzioni", "CNvrConvenzioni", "SaveToNvr()")) {
        return 0;
    }
    for (std::size_t i = 0; i < pConvenzioni.size(); ++i) {
        unsigned char* image = pNvr.data() + i * stride;
        const RecConvenzione& rec = pConvenzioni[i];
        SaveText(image, rec.description, 20);
        if (nVersione >= 21) Save32(image + kImageValue, rec.value);
        if (nVersione >= 22) image[kImageSociety] = rec.society;
    }
    return 1;
}
