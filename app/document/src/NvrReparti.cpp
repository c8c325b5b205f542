/*
 * Copies department records to and from one image area. Entry i starts at i * kImageStride. Each
 * entry holds two 20-byte descriptions, three 12-byte texts (the two prices and the maximum
 * amount), then the two VAT bytes and the single-beat byte at offsets 76 to 78. The table is
 * capped at kEntries and checked as a whole before anything is touched.
 */
#include "document/NvrReparti.h"

#include <algorithm>

#include "NvrFields.h"

using namespace tm_document;

namespace {

constexpr std::size_t kUsed = 79;  // the image form is the first 79 bytes of the record

std::size_t Entries(std::size_t count) {
    // Records beyond kEntries are neither loaded nor saved.
    return std::min<std::size_t>(count, CNvrReparti::kEntries);
}

}  // namespace

int CNvrReparti::LoadFromNvr(std::span<RecReparto> pReparti, NvrArea pNvr) {
    const std::size_t n = Entries(pReparti.size());
    // Sized for the capped count. For n = 2 the area needs kImageStride + 79 bytes, and for n = 0
    // it needs none.
    if (!AreaPresent(pNvr) || !AreaHolds(pNvr, TableExtent(n, kImageStride, kUsed), "NvrReparti",
                                         "CNvrReparti", "LoadFromNvr()")) {
        return 0;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char* image = pNvr.data() + i * kImageStride;
        RecReparto& rec = pReparti[i];
        LoadText(rec.description1, image + 0, 20);
        LoadText(rec.description2, image + 20, 20);
        LoadText(rec.price1, image + 40, 12);
        LoadText(rec.price2, image + 52, 12);
        LoadText(rec.maxAmount, image + 64, 12);
        // The single bytes are copied as they are, with no check on their values.
        rec.vat1 = image[76];
        rec.vat2 = image[77];
        rec.singleBeat = image[78];
    }
    return 1;
}

int CNvrReparti::SaveToNvr(std::span<const RecReparto> pReparti, NvrArea pNvr) {
    const std::size_t n = Entries(pReparti.size());
    if (!AreaPresent(pNvr) || !AreaHolds(pNvr, TableExtent(n, kImageStride, kUsed), "NvrReparti",
                                         "CNvrReparti", "SaveToNvr()")) {
        return 0;
    }
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char* image = pNvr.data() + i * kImageStride;
        const RecReparto& rec = pReparti[i];
        SaveText(image + 0, rec.description1, 20);
        SaveText(image + 20, rec.description2, 20);
        SaveText(image + 40, rec.price1, 12);
        SaveText(image + 52, rec.price2, 12);
        SaveText(image + 64, rec.maxAmount, 12);
        image[76] = rec.vat1;
        image[77] = rec.vat2;
        image[78] = rec.singleBeat;
    }
    return 1;
}
