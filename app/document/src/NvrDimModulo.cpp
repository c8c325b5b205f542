/*
 * Copies the seven 16-bit dimension values of a RecDimModulo to and from their own image areas,
 * one area per value. Both directions walk the areas in kValues order through a FieldRun, so a
 * missing area skips its value and a short area ends the run.
 */
#include "document/NvrDimModulo.h"

#include "NvrFields.h"

using namespace tm_document;

namespace {

using Member = std::uint16_t RecDimModulo::*;
// Index i pairs area pNvr[i] with this member, so the two slip values sit in areas 5 and 6.
constexpr std::array<Member, 7> kValues{
    &RecDimModulo::formLength,    &RecDimModulo::headerLength, &RecDimModulo::beatLength,
    &RecDimModulo::clientLength,  &RecDimModulo::notchLength,  &RecDimModulo::slipHeaderLength,
    &RecDimModulo::slipBeatLength};

// Five values, or seven when both slip-printer areas are present.
std::size_t Count(const std::array<NvrArea, 7>& pNvr) {
    // With only one slip area present, the count stays 5 and neither slip area is read or written.
    return AreaPresent(pNvr[5]) && AreaPresent(pNvr[6]) ? 7 : 5;
}

}  // namespace

int CNvrDimModulo::LoadFromNvr(RecDimModulo& dimModulo, const std::array<NvrArea, 7>& pNvr) {
    FieldRun run("NvrDimModulo", "CNvrDimModulo", "LoadFromNvr()");
    for (std::size_t i = 0; i < Count(pNvr); ++i) {
        if (run.Ready(pNvr[i], 2)) dimModulo.*kValues[i] = Load16(pNvr[i].data());
    }
    return run.Result();
}

int CNvrDimModulo::SaveToNvr(const RecDimModulo& dimModulo, const std::array<NvrArea, 7>& pNvr) {
    FieldRun run("NvrDimModulo", "CNvrDimModulo", "SaveToNvr()");
    for (std::size_t i = 0; i < Count(pNvr); ++i) {
        if (run.Ready(pNvr[i], 2)) Save16(pNvr[i].data(), dimModulo.*kValues[i]);
    }
    return run.Result();
}
