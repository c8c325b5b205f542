/*
 * Formats a stored price for display with a fixed number of decimals after a comma. The price may
 * have a sign, must have digits, and may have a '.' or ',' separator followed by digits only. Any
 * other form, or more decimals than asked for, or a result longer than maxChars, returns the
 * stored text unchanged. Trace: "12.5" with 2 decimals gives "12,50", and "+7" gives "+7,00".
 */
#include "document/ShownPrice.h"

#include <cctype>

namespace tm_document {

std::string ShownPrice(const std::string& stored, int decimals, std::size_t maxChars) {
    if (decimals <= 0) return stored;
    std::size_t at = 0;
    if (at < stored.size() && (stored[at] == '+' || stored[at] == '-')) ++at;
    const std::size_t digits = at;
    while (at < stored.size() && std::isdigit(static_cast<unsigned char>(stored[at]))) ++at;
    // A bare sign, or text with no leading digit, is shown as stored.
    if (at == digits) return stored;
    std::string whole = stored.substr(0, at);
    std::string fraction;
    if (at < stored.size()) {
        if (stored[at] != ',' && stored[at] != '.') return stored;
        fraction = stored.substr(at + 1);
        for (const char c : fraction)
            if (!std::isdigit(static_cast<unsigned char>(c))) return stored;
    }
    // A fraction is padded but never cut. "1,234" with 2 decimals stays "1,234".
    if (fraction.size() > static_cast<std::size_t>(decimals)) return stored;
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    std::string shown = whole + ',' + fraction;
    return shown.size() > maxChars ? stored : shown;
}

}  // namespace tm_document
