#pragma once
// CNvrCambioEuro: the euro exchange (flag at id 5160, packed exchange at id 2420) and
// the packing of an exchange text.

#include <cstdint>
#include <string>

#include "conv/Conversioni.h"
#include "document/NvrArea.h"
#include "document/Records.h"

class CNvrCambioEuro : public CConversioni {
  public:
    // Bits 31-24 of a packed exchange hold the decimals d, bits 23-0 the digits.
    static constexpr int kMaxDecimals = 9;

    // Packs an exchange text: without '.' or ',' the integer cut to its low 24 bits and 0
    // decimals; otherwise d = the characters after the separator ('.' first, then ','), the
    // digits read with d decimals. 1 and *packed set; 0 when the text has more than nine
    // decimals (an exchange no field can show).
    static int PackCambio(const std::string& _strCambio, std::int32_t* packed);
    // A value of a version 1.9 or older document (three implied decimals) in the packed form.
    static std::int32_t PackCambioVecchio(std::int32_t value);

    // 1 when both fields were done, 0 when one was skipped (missing area) or too short
    // (reported).
    int LoadFromNvr(RecCambioEuro& cambio, tm_document::NvrArea pFlag,
                    tm_document::NvrArea pCambio);
    int SaveToNvr(const RecCambioEuro& cambio, tm_document::NvrArea pFlag,
                  tm_document::NvrArea pCambio);
};
