#pragma once
// CNvrSocieta: the societies between the image (id 240) and their records.

#include <span>

#include "conv/Conversioni.h"
#include "document/NvrArea.h"
#include "document/Records.h"

class CNvrSocieta : public CConversioni {
  public:
    static constexpr int kImageStride = 90;

    // Both convert every record given. 1 when done, 0 when the area is missing or too short
    // (then reported, nothing touched).
    int LoadFromNvr(std::span<RecSocieta> pSocieta, tm_document::NvrArea pNvr);
    int SaveToNvr(std::span<const RecSocieta> pSocieta, tm_document::NvrArea pNvr);
};
