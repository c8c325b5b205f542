#pragma once
// CNvrAliquoteIva: the VAT rates between the image (id 130) and their records.

#include <span>

#include "conv/Conversioni.h"
#include "document/NvrArea.h"
#include "document/Records.h"

class CNvrAliquoteIva : public CConversioni {
  public:
    static constexpr int kEntries = 5;
    static constexpr int kImageStride = 26;

    // Both convert the first five records (fewer when the document holds fewer). 1 when done,
    // 0 when the area is missing or too short (then reported, nothing touched).
    int LoadFromNvr(std::span<RecAliquotaIva> pAliquote, tm_document::NvrArea pNvr);
    int SaveToNvr(std::span<const RecAliquotaIva> pAliquote, tm_document::NvrArea pNvr);
};
