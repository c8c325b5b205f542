#pragma once
// The checks the editing pages make on what a user types, applied to imported values: the
// register's character set and field lengths, number fields with their decimals, and ranges.
// Each check returns an empty text when the value is accepted, else why it is refused.

#include <cstdint>
#include <optional>
#include <string>

namespace tm_tables {

// The characters the register can print: printable ASCII less * ; < > @ \ _.
bool IsDeviceChar(unsigned char c);

// value is UTF-8. Accepted when every character is in the register's set and there are at
// most maxChars of them.
std::string CheckDeviceText(const std::string& value, int maxChars);
// At least minChars characters (and the checks of CheckDeviceText).
std::string CheckDeviceText(const std::string& value, int minChars, int maxChars);

// A number field: digits, '+', '-' and (with decimals) one '.' or ',' followed by at most
// `decimals` characters; at most maxChars characters in all.
std::string CheckNumberText(const std::string& value, int decimals, int maxChars);

// A whole number in [low, high] written with digits only (and a leading '-' when low < 0).
std::string CheckInteger(const std::string& value, long long low, long long high,
                         long long* parsed);
// As CheckInteger, also accepting the one extra value (e.g. 255 for "none").
std::string CheckIntegerOr(const std::string& value, long long low, long long high, long long extra,
                           long long* parsed);
// One of the listed values.
std::string CheckOneOf(const std::string& value, std::initializer_list<long long> allowed,
                       long long* parsed);

// A fixed-point text with up to `decimals` decimals as the integer count of 10^-decimals,
// when it fits a signed 32-bit number (the check of CheckNumberText comes first).
std::optional<std::int32_t> FixedPointValue(const std::string& value, int decimals);

// The text of a byte or number for export.
std::string NumberText(long long value);

}  // namespace tm_tables
