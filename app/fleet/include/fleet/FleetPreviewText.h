#pragma once
// The previews of a fleet as one text to read before the one question: registers with the
// same changes (one document sent to registers that held the same) share one listing.

#include <string>
#include <vector>

#include "fleet/FleetPlan.h"

namespace tm_fleet {

// UTF-8 lines: "NAME (PORT), NAME (PORT):", the questions the answer covers in brackets, then
// the changes, indented; a blank line between listings.
std::string PreviewsText(const FleetPlan& plan, const std::vector<FleetPreview>& previews);

}  // namespace tm_fleet
