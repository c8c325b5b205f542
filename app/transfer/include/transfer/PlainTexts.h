#pragma once
// The source texts of every plain layer's string table up to this one, each with the name of
// its table: what a front end translates where it shows them.

#include <vector>

#include "platform/ShownTexts.h"

namespace tm_transfer {

std::vector<tm_platform::SourceText> PlainSourceTexts();

}  // namespace tm_transfer
