/*
 * A printer variant whose construction and destruction are the defaults.
 */
#include "scomam/VsQtrixVlPrn.h"

CVsQtrixVlPrn::CVsQtrixVlPrn() = default;

CVsQtrixVlPrn::~CVsQtrixVlPrn() = default;
