/*
 * Copies customer records between a span and an image table of kImageStride-byte rows. Each row
 * holds three text fields of 33, 33 and 18 bytes, a code byte at 84 and a 4-byte balance at
 * kImageBalance. The area must hold every row before any byte is copied.
 */
#include "document/NvrClienti.h"

#include "NvrFields.h"

using namespace tm_document;

namespace {

// Each row's used extent ends with the 4-byte balance.
constexpr std::size_t kUsed = CNvrClienti::kImageBalance + 4;

}  // namespace

int CNvrClienti::LoadFromNvr(std::span<RecCliente> pClienti, NvrArea pNvr) {
    // The whole table is checked up front, so a short area copies nothing.
    if (!AreaPresent(pNvr) || !AreaHolds(pNvr, TableExtent(pClienti.size(), kImageStride, kUsed),
                                         "NvrClienti", "CNvrClienti", "LoadFromNvr()")) {
        return 0;
    }
    for (std::size_t i = 0; i < pClienti.size(); ++i) {
        unsigned char* image = pNvr.data() + i * kImageStride;
        RecCliente& rec = pClienti[i];
        LoadText(rec.companyHead, image + 0, 33);
        LoadText(rec.address, image + 33, 33);
        LoadText(rec.fiscalCode, image + 66, 18);
        rec.vatCode = image[84];
        rec.balance = Load32(image + kImageBalance);
    }
    return 1;
}

int CNvrClienti::SaveToNvr(std::span<const RecCliente> pClienti, NvrArea pNvr) {
    if (!AreaPresent(pNvr) || !AreaHolds(pNvr, TableExtent(pClienti.size(), kImageStride, kUsed),
                                         "NvrClienti", "CNvrClienti", "SaveToNvr()")) {
        return 0;
    }
    for (std::size_t i = 0; i < pClienti.size(); ++i) {
        unsigned char* image = pNvr.data() + i * kImageStride;
        const RecCliente& rec = pClienti[i];
        SaveText(image + 0, rec.companyHead, 33);
        SaveText(image + 33, rec.address, 33);
        SaveText(image + 66, rec.fiscalCode, 18);
        image[84] = rec.vatCode;
        Save32(image + kImageBalance, rec.balance);
    }
    return 1;
}
