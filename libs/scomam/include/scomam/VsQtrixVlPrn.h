#pragma once
// The port of a Qtrix printer: a VsComAm under the model's own name.

#include "scomam/VsComAm.h"

class CVsQtrixVlPrn : public VsComAm {
  public:
    CVsQtrixVlPrn();
    ~CVsQtrixVlPrn() override;
};
