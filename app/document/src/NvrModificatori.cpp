/*
 * Copies the modifier table. Each entry has its own image area, holding a 20-byte description at
 * offset 0 and an 8-byte value at offset 20.
 */
#include "document/NvrModificatori.h"

#include <algorithm>

#include "NvrFields.h"

using namespace tm_document;

namespace {

std::size_t Entries(std::size_t count) {
    // A span longer than kEntries fills or saves only the first kEntries records. A shorter span
    // leaves the later areas untouched.
    return std::min<std::size_t>(count, CNvrModificatori::kEntries);
}

}  // namespace

int CNvrModificatori::LoadFromNvr(std::span<RecModificatore> pModificatori,
                                  const std::array<NvrArea, kEntries>& pNvr) {
    FieldRun run("NvrModificatori", "CNvrModificatori", "LoadFromNvr()");
    for (std::size_t i = 0; i < Entries(pModificatori.size()); ++i) {
        // The whole kImageSize must be present, even though only 28 bytes are converted. A missing
        // area skips that entry and makes the result 0.
        if (!run.Ready(pNvr[i], kImageSize)) continue;
        LoadText(pModificatori[i].description, pNvr[i].data() + 0, 20);
        LoadText(pModificatori[i].value, pNvr[i].data() + 20, 8);
    }
    return run.Result();
}

int CNvrModificatori::SaveToNvr(std::span<const RecModificatore> pModificatori,
                                const std::array<NvrArea, kEntries>& pNvr) {
    FieldRun run("NvrModificatori", "CNvrModificatori", "SaveToNvr()");
    for (std::size_t i = 0; i < Entries(pModificatori.size()); ++i) {
        if (!run.Ready(pNvr[i], kImageSize)) continue;
        SaveText(pNvr[i].data() + 0, pModificatori[i].description, 20);
        SaveText(pNvr[i].data() + 20, pModificatori[i].value, 8);
    }
    return run.Result();
}
