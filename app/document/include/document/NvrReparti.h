#pragma once
// CNvrReparti: the departments between the image (id 80) and their records.

#include <span>

#include "conv/Conversioni.h"
#include "document/NvrArea.h"
#include "document/Records.h"

class CNvrReparti : public CConversioni {
  public:
    static constexpr int kEntries = 20;
    static constexpr int kImageStride = 106;

    // Both convert the first twenty records (fewer when the document holds fewer). 1 when done,
    // 0 when the area is missing or too short (then reported, nothing touched).
    int LoadFromNvr(std::span<RecReparto> pReparti, tm_document::NvrArea pNvr);
    int SaveToNvr(std::span<const RecReparto> pReparti, tm_document::NvrArea pNvr);
};
