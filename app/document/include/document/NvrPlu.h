#pragma once
// CNvrPlu: the PLU table between the image (id 10) and its records.

#include <span>

#include "conv/Conversioni.h"
#include "document/NvrArea.h"
#include "document/Records.h"

class CNvrPlu : public CConversioni {
  public:
    static constexpr int kImageStride = 42;

    // Both convert every record given. 1 when done, 0 when the area is missing or too short
    // (then reported, nothing touched).
    int LoadFromNvr(std::span<RecPlu> pPlu, tm_document::NvrArea pNvr);
    int SaveToNvr(std::span<const RecPlu> pPlu, tm_document::NvrArea pNvr);
};
