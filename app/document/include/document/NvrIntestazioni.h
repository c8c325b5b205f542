#pragma once
// CNvrIntestazioni: the fifteen receipt heading lines, contiguous from id 70.

#include "conv/Conversioni.h"
#include "document/NvrArea.h"
#include "document/Records.h"

class CNvrIntestazioni : public CConversioni {
  public:
    // 1 when done, 0 when the area is missing or too short (then reported, nothing touched).
    int LoadFromNvr(HeadingLines& intestazione, tm_document::NvrArea pNvr);
    int SaveToNvr(const HeadingLines& intestazione, tm_document::NvrArea pNvr);
};
