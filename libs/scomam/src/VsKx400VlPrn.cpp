/*
 * A printer variant whose construction and destruction are the defaults.
 */
#include "scomam/VsKx400VlPrn.h"

CVsKx400VlPrn::CVsKx400VlPrn() = default;

CVsKx400VlPrn::~CVsKx400VlPrn() = default;
