#pragma once
// The port of a Rq210 printer: a VsComAm under the model's own name.

#include "scomam/VsComAm.h"

class CVsRq210VlPrn : public VsComAm {
  public:
    CVsRq210VlPrn();
    ~CVsRq210VlPrn() override;
};
