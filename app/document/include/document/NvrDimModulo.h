#pragma once
// CNvrDimModulo: the form sizes, each a big-endian 16-bit value at its own id
// (150, 160, 170, 180, 190, and 191, 192 from version 1.1).

#include <array>

#include "conv/Conversioni.h"
#include "document/NvrArea.h"
#include "document/Records.h"

class CNvrDimModulo : public CConversioni {
  public:
    // pNvr holds the areas of ids 150, 160, 170, 180, 190, 191, 192; the last two are converted
    // only when both are present (pass two empty areas before version 1.1). A missing area
    // among the first five skips its value. 1 when all were done, 0 otherwise (a too short area
    // is reported).
    int LoadFromNvr(RecDimModulo& dimModulo, const std::array<tm_document::NvrArea, 7>& pNvr);
    int SaveToNvr(const RecDimModulo& dimModulo, const std::array<tm_document::NvrArea, 7>& pNvr);
};
