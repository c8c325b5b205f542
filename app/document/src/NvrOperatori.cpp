/*
 * Copies operator names between the records and one image area, in which entry i starts at i *
 * kImageStride.
 */
#include "document/NvrOperatori.h"

#include "NvrFields.h"

using namespace tm_document;

namespace {

// Only the 20 name bytes of the last entry need to exist. For three operators the area needs 2 *
// kImageStride + 20 bytes.
constexpr std::size_t kUsed = 20;

}  // namespace

int CNvrOperatori::LoadFromNvr(std::span<RecOperatore> pOperatori, NvrArea pNvr) {
    // An empty span needs 0 bytes, so a present area gives 1 without any copying.
    if (!AreaPresent(pNvr) || !AreaHolds(pNvr, TableExtent(pOperatori.size(), kImageStride, kUsed),
                                         "NvrOperatori", "CNvrOperatori", "LoadFromNvr()")) {
        return 0;
    }
    for (std::size_t i = 0; i < pOperatori.size(); ++i) {
        LoadText(pOperatori[i].name, pNvr.data() + i * kImageStride, 20);
    }
    return 1;
}

int CNvrOperatori::SaveToNvr(std::span<const RecOperatore> pOperatori, NvrArea pNvr) {
    if (!AreaPresent(pNvr) || !AreaHolds(pNvr, TableExtent(pOperatori.size(), kImageStride, kUsed),
                                         "NvrOperatori", "CNvrOperatori", "SaveToNvr()")) {
        return 0;
    }
    for (std::size_t i = 0; i < pOperatori.size(); ++i) {
        SaveText(pNvr.data() + i * kImageStride, pOperatori[i].name, 20);
    }
    return 1;
}
