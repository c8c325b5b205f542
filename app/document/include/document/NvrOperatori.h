#pragma once
// CNvrOperatori: the operators between the image (id 30) and their records.

#include <span>

#include "conv/Conversioni.h"
#include "document/NvrArea.h"
#include "document/Records.h"

class CNvrOperatori : public CConversioni {
  public:
    static constexpr int kImageStride = 54;

    // Both convert every record given. 1 when done, 0 when the area is missing or too short
    // (then reported, nothing touched).
    int LoadFromNvr(std::span<RecOperatore> pOperatori, tm_document::NvrArea pNvr);
    int SaveToNvr(std::span<const RecOperatore> pOperatori, tm_document::NvrArea pNvr);
};
