/*
 * Copies at most kEntries records, each a 20-byte description and a 6-byte rate, between a span
 * and an image table of kImageStride-byte rows. Nothing is copied unless the area is present and
 * holds every row used.
 */
#include "document/NvrAliquoteIva.h"

#include <algorithm>

#include "NvrFields.h"

using namespace tm_document;

namespace {

// Bytes of each row the fields use: 20 for the description and 6 for the rate.
constexpr std::size_t kUsed = 26;

// Records beyond kEntries are ignored on both load and save.
std::size_t Entries(std::size_t count) {
    return std::min<std::size_t>(count, CNvrAliquoteIva::kEntries);
}

}  // namespace

int CNvrAliquoteIva::LoadFromNvr(std::span<RecAliquotaIva> pAliquote, NvrArea pNvr) {
    const std::size_t n = Entries(pAliquote.size());
    if (!AreaPresent(pNvr) || !AreaHolds(pNvr, TableExtent(n, kImageStride, kUsed),
                                         "NvrAliquoteIva", "CNvrAliquoteIva", "LoadFromNvr()")) {
        return 0;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char* image = pNvr.data() + i * kImageStride;
        LoadText(pAliquote[i].description, image + 0, 20);
        LoadText(pAliquote[i].rate, image + 20, 6);
    }
    return 1;
}

int CNvrAliquoteIva::SaveToNvr(std::span<const RecAliquotaIva> pAliquote, NvrArea pNvr) {
    const std::size_t n = Entries(pAliquote.size());
    if (!AreaPresent(pNvr) || !AreaHolds(pNvr, TableExtent(n, kImageStride, kUsed),
                                         "NvrAliquoteIva", "CNvrAliquoteIva", "SaveToNvr()")) {
        return 0;
    }
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char* image = pNvr.data() + i * kImageStride;
        SaveText(image + 0, pAliquote[i].description, 20);
        SaveText(image + 20, pAliquote[i].rate, 6);
    }
    return 1;
}
