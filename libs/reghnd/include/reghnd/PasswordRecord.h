#pragma once
// Salted SHA-256 records of passwords kept in the settings: "sha256$<salt hex>$<digest hex>".
// A setting holds the record, never the password itself.

#include <string>

namespace vlreghnd {

// The record of password with the given salt (hexadecimal).
std::string PasswordRecord(const std::string& password, const std::string& saltHex);
// A record with a fresh random salt.
std::string NewPasswordRecord(const std::string& password);
// True when typed matches record exactly; a malformed record matches nothing. The comparison
// takes the same time wherever the digests differ.
bool MatchesPasswordRecord(const std::string& typed, const std::string& record);

}  // namespace vlreghnd
