#pragma once
// The password of the NVRAM dump command. It is a setting ("DumpPassword" in the program's
// settings group) kept as a salted SHA-256 record, never as the password itself; without the
// setting the password is the register service's default one.

#include <string>

namespace tm_shell {

inline constexpr const char* kDumpPasswordValue = "DumpPassword";

// The record to store for password: "sha256$<salt hex>$<digest hex>".
std::string DumpPasswordRecord(const std::string& password, const std::string& saltHex);
// A record with a fresh random salt.
std::string NewDumpPasswordRecord(const std::string& password);
// True when typed matches record exactly (a malformed record matches nothing).
bool MatchesDumpPasswordRecord(const std::string& typed, const std::string& record);
// The record of the register service's default password.
std::string DefaultDumpPasswordRecord();
// The record in effect: the setting, else the default's.
std::string CurrentDumpPasswordRecord();

}  // namespace tm_shell
