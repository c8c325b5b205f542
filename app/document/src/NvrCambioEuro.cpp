/*
 * Packs an exchange-rate string into 32 bits, with the count of decimals in the top byte and the
 * digits in the low 24 bits. It also copies a flag byte and a 4-byte value to and from NVR areas.
 */
#include "document/NvrCambioEuro.h"

#include "NvrFields.h"
#include "platform/StringTable.h"

using namespace tm_document;

namespace {

constexpr std::uint32_t kDigitsMask = 0x00FFFFFF;

}  // namespace

int CNvrCambioEuro::PackCambio(const std::string& _strCambio, std::int32_t* packed) {
    // A '.' is looked for first, then a ','.
    std::size_t separator = _strCambio.find('.');
    if (separator == std::string::npos) separator = _strCambio.find(',');
    // With no separator the string is read as an integer and the top byte, the decimals, stays 0.
    if (separator == std::string::npos) {
        const auto digits = static_cast<std::uint32_t>(CtringToInt(_strCambio));
        *packed = static_cast<std::int32_t>(digits & kDigitsMask);
        return 1;
    }
    // For "1936.27" the separator is at 4 and the size is 7, so decimals = 2, and packed = (2 <<
    // 24) | (digits & 0xFFFFFF).
    const std::size_t decimals = _strCambio.size() - separator - 1;
    // Too many decimals returns 0 and leaves *packed untouched.
    if (decimals > static_cast<std::size_t>(kMaxDecimals)) return 0;
    int digits = 0;
    try {
        digits = CtringVirgolaToInt(_strCambio, static_cast<int>(decimals));
    } catch (const CReleaseAssertion&) {
        return 0;
    }
    // The digits keep to their 24 bits so that they never spill into the decimals.
    *packed = static_cast<std::int32_t>((static_cast<std::uint32_t>(decimals) << 24) |
                                        (static_cast<std::uint32_t>(digits) & kDigitsMask));
    return 1;
}

std::int32_t CNvrCambioEuro::PackCambioVecchio(std::int32_t value) {
    std::int32_t packed = 0;
    // The value is in thousandths and is formatted with three decimals; for example, 1936270
    // becomes "1936.270". The result is ignored, so a failure returns 0.
    PackCambio(tm_platform::FormatBounded("%8.3f", value * 0.001), &packed);
    return packed;
}

int CNvrCambioEuro::LoadFromNvr(RecCambioEuro& cambio, NvrArea pFlag, NvrArea pCambio) {
    FieldRun run("NvrCambioEuro", "CNvrCambioEuro", "LoadFromNvr()");
    // Each field is checked on its own, so one missing area does not stop the other from being
    // copied.
    if (run.Ready(pFlag, 1)) cambio.euroFlag = pFlag[0];
    if (run.Ready(pCambio, 4)) cambio.exchange = Load32(pCambio.data());
    return run.Result();
}

int CNvrCambioEuro::SaveToNvr(const RecCambioEuro& cambio, NvrArea pFlag, NvrArea pCambio) {
    FieldRun run("NvrCambioEuro", "CNvrCambioEuro", "SaveToNvr()");
    if (run.Ready(pFlag, 1)) pFlag[0] = cambio.euroFlag;
    if (run.Ready(pCambio, 4)) Save32(pCambio.data(), cambio.exchange);
    return run.Result();
}
