#pragma once
// CNvrTiketDay: the ticket-day settings (VAT index at id 230, parcelling text at id 220).

#include "conv/Conversioni.h"
#include "document/NvrArea.h"
#include "document/Records.h"

class CNvrTiketDay : public CConversioni {
  public:
    // 1 when both fields were done, 0 when one was skipped (missing area) or too short
    // (reported).
    int LoadFromNvr(RecTiketDay& tiketDay, tm_document::NvrArea pVat,
                    tm_document::NvrArea pParcelling);
    int SaveToNvr(const RecTiketDay& tiketDay, tm_document::NvrArea pVat,
                  tm_document::NvrArea pParcelling);
};
