#include "document/NvrTiketDay.h"

#include <cstring>

#include "NvrFields.h"

using namespace tm_document;

// Copies a 16-bit VAT value and a raw parcelling block between the record and two areas. Both go
// through one FieldRun, so a short VAT area leaves parcelling untouched.
int CNvrTiketDay::LoadFromNvr(RecTiketDay& tiketDay, NvrArea pVat, NvrArea pParcelling) {
    FieldRun run("NvrTiketDay", "CNvrTiketDay", "LoadFromNvr()");
    if (run.Ready(pVat, 2)) tiketDay.vat = Load16(pVat.data());
    if (run.Ready(pParcelling, sizeof tiketDay.parcelling)) {
        // A plain byte copy of the whole block, with no text handling or zero fill.
        std::memcpy(tiketDay.parcelling, pParcelling.data(), sizeof tiketDay.parcelling);
    }
    return run.Result();
}

int CNvrTiketDay::SaveToNvr(const RecTiketDay& tiketDay, NvrArea pVat, NvrArea pParcelling) {
    FieldRun run("NvrTiketDay", "CNvrTiketDay", "SaveToNvr()");
    if (run.Ready(pVat, 2)) Save16(pVat.data(), tiketDay.vat);
    if (run.Ready(pParcelling, sizeof tiketDay.parcelling)) {
        std::memcpy(pParcelling.data(), tiketDay.parcelling, sizeof tiketDay.parcelling);
    }
    return run.Result();
}
