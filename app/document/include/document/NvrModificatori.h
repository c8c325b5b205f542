#pragma once
// CNvrModificatori: the four modifiers, each at its own id (90, 100, 110, 120).

#include <array>
#include <span>

#include "conv/Conversioni.h"
#include "document/NvrArea.h"
#include "document/Records.h"

class CNvrModificatori : public CConversioni {
  public:
    static constexpr int kEntries = 4;
    static constexpr int kImageSize = 28;

    // Modifier i goes with pNvr[i]; a missing area skips its modifier. 1 when all were done,
    // 0 when one was skipped or its area too short (reported).
    int LoadFromNvr(std::span<RecModificatore> pModificatori,
                    const std::array<tm_document::NvrArea, kEntries>& pNvr);
    int SaveToNvr(std::span<const RecModificatore> pModificatori,
                  const std::array<tm_document::NvrArea, kEntries>& pNvr);
};
