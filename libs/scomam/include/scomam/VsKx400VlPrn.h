#pragma once
// The port of a Kx400 printer: a VsComAm under the model's own name.

#include "scomam/VsComAm.h"

class CVsKx400VlPrn : public VsComAm {
  public:
    CVsKx400VlPrn();
    ~CVsKx400VlPrn() override;
};
