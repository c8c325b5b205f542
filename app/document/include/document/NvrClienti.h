#pragma once
// CNvrClienti: the clients between the image (id 20) and their records.

#include <span>

#include "conv/Conversioni.h"
#include "document/NvrArea.h"
#include "document/Records.h"

class CNvrClienti : public CConversioni {
  public:
    static constexpr int kImageStride = 102;
    static constexpr int kImageBalance = 94;

    // Both convert every record given. 1 when done, 0 when the area is missing or too short
    // (then reported, nothing touched).
    int LoadFromNvr(std::span<RecCliente> pClienti, tm_document::NvrArea pNvr);
    int SaveToNvr(std::span<const RecCliente> pClienti, tm_document::NvrArea pNvr);
};
