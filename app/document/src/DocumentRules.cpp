/*
 * Keeps the fixed table of six nationalities and finds an entry either by name, ignoring case, or
 * by numeric code. A lookup returns a pointer into the static table, or nullptr when nothing
 * matches. IsKnownVersion accepts only version strings that exactly match its fixed list.
 */
#include "document/DocumentRules.h"

#include <cstring>

namespace tm_document {

namespace {

// Names are plain ASCII; a byte beyond it (or a zero inside the text) matches nothing.
bool SameNameIgnoringCase(const char* known, const std::string& name) {
    // Only the given name is upper-cased, so the known names must already be upper case. "Espana"
    // matches ESPANA, but a name with a different length never matches.
    if (std::strlen(known) != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != known[i]) return false;
    }
    return true;
}

}  // namespace

// The table is static, so the pointers returned by the lookups stay valid for the whole run.
const std::array<NationalityInfo, 6>& Nationalities() {
    static const std::array<NationalityInfo, 6> table{{
        {"ITALY", 10, "CfgFile\\Kx400.cfg", 300, 10, "2.2", "1936.27", false},
        {"ENGLISH", 20, "CfgFile\\Kx400.cfg", 300, 10, "2.1", "0.72", true},
        {"SWEDISH", 30, "CfgFile\\Kx400.cfg", 300, 10, "2.1", "8.95", true},
        {"ESPANA", 40, "CfgFile\\Kx400EspPor.cfg", 600, 0, "2.1", "166.386", true},
        {"PORTUGAL", 50, "CfgFile\\Kx400EspPor.cfg", 600, 0, "2.1", "200.482", true},
        {"FRANCE", 60, "CfgFile\\Kx400EspPor.cfg", 600, 0, "2.1", "6.55957", true},
    }};
    return table;
}

const NationalityInfo* FindNationality(const std::string& name) {
    for (const NationalityInfo& info : Nationalities()) {
        if (SameNameIgnoringCase(info.name, name)) return &info;
    }
    return nullptr;
}

const NationalityInfo* FindNationalityCode(int code) {
    for (const NationalityInfo& info : Nationalities()) {
        if (info.code == code) return &info;
    }
    return nullptr;
}

bool IsKnownVersion(const std::string& strVersione) {
    // The comparison is exact, so strings such as "2.10" or " 2.1" are not known versions.
    for (const char* known : {"1.0", "1.1", "1.2", "1.3", "1.4", "1.5", "2.0", "2.1", "2.2"}) {
        if (strVersione == known) return true;
    }
    return false;
}

}  // namespace tm_document
