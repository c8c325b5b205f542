/*
 * A printer variant whose construction and destruction are the defaults.
 */
#include "scomam/VsRq210VlPrn.h"

CVsRq210VlPrn::CVsRq210VlPrn() = default;

CVsRq210VlPrn::~CVsRq210VlPrn() = default;
