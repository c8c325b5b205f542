#pragma once
// CNvrConvenzioni: the conventions between the image (id 40) and their records; the
// image form grows with the data version.

#include <span>

#include "conv/Conversioni.h"
#include "document/NvrArea.h"
#include "document/Records.h"

class CNvrConvenzioni : public CConversioni {
  public:
    static constexpr int kImageValue = 26;
    static constexpr int kImageSociety = 30;

    // 26 bytes up to version 2.0, 30 for 2.1, 36 from 2.2.
    static int ImageStride(int nVersione);

    // Both convert every record given: the description always, `value` from version 2.1,
    // `society` from 2.2 (a load of an older version leaves them as they are). 1 when done,
    // 0 when the area is missing or too short (then reported, nothing touched).
    int LoadFromNvr(std::span<RecConvenzione> pConvenzioni, tm_document::NvrArea pNvr,
                    int nVersione);
    int SaveToNvr(std::span<const RecConvenzione> pConvenzioni, tm_document::NvrArea pNvr,
                  int nVersione);
};
