/*
 * Describes a simulated register by a nationality code and a release text, and maps the release to
 * a memory layout version. Nationalities come from a fixed table of six code and name pairs. An
 * invalid code falls back to Italy, and an empty release falls back to the nationality's factory
 * release. A release is four characters of digits and dots, read as a number with the dots
 * ignored.
 */
#include "sim/RegisterModel.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tm_sim {

namespace {

struct NationalityRow {
    int code;
    const char* name;
};

constexpr std::array<NationalityRow, 6> kNationalities{{{10, "ITALY"},
                                                        {20, "ENGLISH"},
                                                        {30, "SWEDISH"},
                                                        {40, "ESPANA"},
                                                        {50, "PORTUGAL"},
                                                        {60, "FRANCE"}}};

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

RegisterModel::RegisterModel(int nationality, std::string release)
    : m_nationality(IsValidNationality(nationality) ? nationality : kItaly),
      m_release(release.empty() ? FactoryRelease(m_nationality) : std::move(release)) {}

void RegisterModel::SetRelease(std::string release) {
    m_release = release.empty() ? FactoryRelease(m_nationality) : std::move(release);
}

std::string RegisterModel::ConfigFile() const {
    return GroupA() ? "CfgFile\\Kx400.cfg" : "CfgFile\\Kx400EspPor.cfg";
}

int RegisterModel::DataVersion() const {
    const int version = LayoutVersionFor(m_release);
    if (version >= 0) return version;
    // An unreadable release uses the factory release instead: "2.20" gives 22 for Italy, and
    // "2.10" gives 21 for the others.
    return LayoutVersionFor(FactoryRelease(m_nationality));
}

bool RegisterModel::IsValidNationality(int code) {
    return std::any_of(kNationalities.begin(), kNationalities.end(),
                       [code](const NationalityRow& row) { return row.code == code; });
}

std::string RegisterModel::NationalityName(int code) {
    for (const NationalityRow& row : kNationalities)
        if (row.code == code) return row.name;
    // An unknown code gives an empty name.
    return std::string();
}

std::optional<int> RegisterModel::ParseNationality(const std::string& text) {
    // Matches the name in any case or the exact decimal code: "france" and "60" both give 60, but
    // "060" gives nothing.
    const std::string upper = Upper(text);
    for (const NationalityRow& row : kNationalities) {
        if (upper == row.name || upper == std::to_string(row.code)) return row.code;
    }
    return std::nullopt;
}

std::string RegisterModel::FactoryRelease(int nationality) {
    return nationality == kItaly ? "2.20" : "2.10";
}

bool RegisterModel::IsReleaseText(const std::string& text) {
    // Exactly four characters, each a digit or a dot: "2.20" passes and "2.2" fails. "...." passes
    // here, but ReleaseNumber then returns -1 for it.
    return text.size() == 4 && std::all_of(text.begin(), text.end(), [](unsigned char c) {
               return std::isdigit(c) || c == '.';
           });
}

int RegisterModel::ReleaseNumber(const std::string& text) {
    if (!IsReleaseText(text)) return -1;
    int number = 0;
    bool anyDigit = false;
    for (const char c : text) {
        if (c == '.') continue;
        // Digits are joined and dots skipped, so "2.20" gives 220 and "1.45" gives 145.
        number = number * 10 + (c - '0');
        anyDigit = true;
    }
    return anyDigit ? number : -1;
}

int RegisterModel::LayoutVersionFor(const std::string& release) {
    const int r = ReleaseNumber(release);
    if (r < 0) return -1;
    if (r < 140) return 10;
    // Every ten numbers step the version by one: 145 gives 11, 150 gives 12 and 185 gives 15. From
    // 190 the thresholds give 15, 20, 21 and then 22 at 220 and above.
    if (r < 190) return 11 + (r - 140) / 10;  // 1.1 ... 1.5
    if (r < 200) return 15;
    if (r < 210) return 20;
    if (r < 220) return 21;
    return 22;
}

std::string RegisterModel::NextRelease(const std::string& release) {
    std::string next = release;
    // Raises the last digit by one, so "2.20" becomes "2.21". Text ending in 9 or a non-digit, or
    // empty text, is returned unchanged.
    if (!next.empty() && std::isdigit(static_cast<unsigned char>(next.back())) &&
        next.back() != '9')
        next.back() = static_cast<char>(next.back() + 1);
    return next;
}

}  // namespace tm_sim
