#pragma once
// The text form of the signed amounts kept as integers (client balance, convention value):
// with the price decimals of option byte 38 and a decimal comma, or a plain integer.

#include <QString>
#include <cstdint>

namespace tm_pages {

QString BalanceToText(std::int32_t value, unsigned char decimals);
// The text as an amount: with decimals, two of them; false when the text does not fit.
bool TextToBalance(const QString& text, unsigned char decimals, std::int32_t* value);

}  // namespace tm_pages
