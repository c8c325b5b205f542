#pragma once
// How a stored price text is shown where the document has decimals: every price with them,
// after a comma, as the amounts are ("0" shows "0,00", "12,5" shows "12,50"). The stored text
// itself is never changed by showing it.

#include <cstddef>
#include <string>

namespace tm_document {

// stored with `decimals` decimals after a comma; stored as it is when decimals is 0, when it
// is no plain number (digits, a sign, at most `decimals` decimals after ',' or '.') or when
// the shown text would be longer than maxChars.
std::string ShownPrice(const std::string& stored, int decimals, std::size_t maxChars);

}  // namespace tm_document
