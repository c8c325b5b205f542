/*
 * Turns fleet file text into registers and back. ReadFleetText checks the size, parses the CSV
 * with the separator the text suggests and maps the header's three known columns. It then checks
 * every non-blank row, collecting each problem with its line, and returns registers only when none
 * was found. ReadFleetFile prefixes each problem with the file's path. Writing uses a fixed
 * header, and documents resolve against the fleet file's folder.
 */
#include "fleet/FleetFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "fleet/FleetStrings.h"
#include "platform/Paths.h"
#include "tables/Csv.h"

namespace tm_fleet {

namespace {

namespace fs = std::filesystem;

// Header cells are matched against these after trimming and lower-casing, so " Name " counts;
// other columns are ignored.
constexpr std::array<const char*, 3> kColumns = {"name", "port", "document"};
constexpr std::size_t kMaxNameLength = 64;

// Only spaces and tabs are trimmed; any other whitespace stays.
std::string Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Device names that Windows keeps for itself whatever the extension.
bool ReservedOnWindows(std::string_view name) {
    // The stem ends at the first dot, so "Con.txt" and "aux.tar.gz" give "con" and "aux"; a name
    // without a dot is its own stem.
    std::string stem = Lower(std::string(name.substr(0, name.find('.'))));
    static const char* const kReserved[] = {"con", "prn", "aux", "nul"};
    for (const char* reserved : kReserved)
        if (stem == reserved) return true;
    // COM and LPT count only with one digit from 1 to 9: "lpt3" is reserved, while "com0" and
    // "com10" are not.
    return stem.size() == 4 && (stem.rfind("com", 0) == 0 || stem.rfind("lpt", 0) == 0) &&
           stem[3] >= '1' && stem[3] <= '9';
}

}  // namespace

// Checks run in this order, and only the first problem found is returned.
std::string RegisterNameProblem(std::string_view name) {
    if (name.empty()) return FleetString(kStrNoName);
    if (name.size() > kMaxNameLength) return FleetText(kStrNameTooLong, kMaxNameLength);
    if (name.front() == '.') return FleetText(kStrNameBeginsWithDot, name);
    // A trailing space is reported with the same text as a trailing dot.
    if (name.back() == '.' || name.back() == ' ') return FleetText(kStrNameEndsWithDot, name);
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes are checked singly, so UTF-8 bytes above 0x7F pass.
        if (u < 0x20 || u == 0x7F) return FleetString(kStrNameControl);
        if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
            return FleetText(kStrNameHoldsCharacter, name, std::string(1, c));
    }
    if (ReservedOnWindows(name)) return FleetText(kStrNameDevice, name);
    return std::string();
}

std::optional<FleetFile> ReadFleetText(std::string_view text, std::vector<FleetProblem>* problems) {
    std::vector<FleetProblem> found;
    const auto fail = [&](int line, std::string why) {
        found.push_back({line, std::move(why)});
    };
    // Every exit goes through here: the caller's list is overwritten, and left empty on success.
    const auto result = [&](FleetFile fleet) -> std::optional<FleetFile> {
        if (problems) *problems = found;
        if (!found.empty()) return std::nullopt;
        return fleet;
    };

    if (text.size() > kMaxFleetFileBytes) {
        fail(0, FleetString(kStrFileTooLarge));
        return result({});
    }
    tm_tables::CsvProblem csvProblem;
    const auto records = tm_tables::ReadCsv(text, &csvProblem, tm_tables::DetectCsvSeparator(text));
    if (!records) {
        fail(csvProblem.line, csvProblem.text);
        return result({});
    }
    if (records->empty()) {
        fail(0, FleetString(kStrFileEmpty));
        return result({});
    }

    // Where each column stands in a row.
    const tm_tables::CsvRecord& header = records->front();
    std::map<std::string, std::size_t> where;
    for (std::size_t k = 0; k < header.fields.size(); ++k) {
        const std::string column = Lower(Trimmed(header.fields[k].text));
        if (std::find(kColumns.begin(), kColumns.end(), column) == kColumns.end()) continue;
        // "name" and "Name " in one header collide here.
        if (!where.emplace(column, k).second)
            fail(header.line, FleetText(kStrColumnTwice, column));
    }
    for (const char* column : kColumns)
        if (!where.count(column))
            fail(header.line, FleetText(kStrColumnMissing, column));
    // Rows are read only once all three columns are known, because the field lookup below uses
    // at().
    if (!found.empty()) return result({});

    FleetFile fleet;
    std::map<std::string, int> names;  // lower case: NAME.kxn must not collide anywhere
    std::map<std::string, int> ports;
    for (std::size_t r = 1; r < records->size(); ++r) {
        const tm_tables::CsvRecord& record = (*records)[r];
        // A row longer than the header is rejected; a shorter row reads its missing fields as
        // empty.
        if (record.fields.size() > header.fields.size()) {
            fail(record.line, FleetString(kStrRowTooLong));
            continue;
        }
        const auto field = [&](const char* column) {
            const std::size_t k = where.at(column);
            return k < record.fields.size() ? Trimmed(record.fields[k].text) : std::string();
        };
        FleetRegister reg{field("name"), field("port"), field("document"), record.line};
        // Wholly blank rows count toward neither the limit nor the duplicates.
        if (reg.name.empty() && reg.port.empty() && reg.document.empty()) continue;
        // Reaching the 257th register ends the reading, so the rows after it go unchecked.
        if (fleet.registers.size() >= kMaxFleetRegisters) {
            fail(record.line, FleetText(kStrTooManyRegisters, kMaxFleetRegisters));
            break;
        }
        // Duplicates are looked for only among valid names; the problem names the line that used
        // the name first.
        if (const std::string problem = RegisterNameProblem(reg.name); !problem.empty())
            fail(record.line, problem);
        else if (const auto [at, added] = names.emplace(Lower(reg.name), record.line); !added)
            fail(record.line, FleetText(kStrNameTaken, reg.name, at->second));
        if (reg.port.empty())
            fail(record.line, FleetText(kStrNoPort, reg.name));
        else if (const auto [at, added] = ports.emplace(reg.port, record.line); !added)
            fail(record.line, FleetText(kStrPortTaken, reg.port, at->second));
        // Rows with problems are kept too, so that later rows are checked against their names and
        // ports.
        fleet.registers.push_back(std::move(reg));
    }
    // A header with no rows, or with only blank ones, is itself a problem.
    if (found.empty() && fleet.registers.empty()) fail(0, FleetString(kStrNoRegister));
    return result(std::move(fleet));
}

std::optional<FleetFile> ReadFleetFile(const fs::path& path, std::string* problems) {
    std::string error;
    const auto bytes = tm_platform::ReadWholeFile(path, &error, kMaxFleetFileBytes);
    if (!bytes) {
        if (problems) *problems = tm_platform::PathText(path) + ": " + error;
        return std::nullopt;
    }
    std::vector<FleetProblem> found;
    auto fleet = ReadFleetText(std::string_view(reinterpret_cast<const char*>(bytes->data()),
                                                bytes->size()),
                               &found);
    if (problems) {
        problems->clear();
        for (const FleetProblem& problem : found) {
            if (!problems->empty()) *problems += "\n";
            *problems += tm_platform::PathText(path) + ": ";
            *problems += problem.line > 0 ? FleetText(kStrProblemLine, problem.line, problem.text)
                                          : problem.text;
        }
    }
    return fleet;
}

std::string FleetFileText(const FleetFile& fleet) {
    // The header is written in this fixed order whatever order was read, and extra columns are not
    // kept.
    std::string text = tm_tables::CsvLine({"name", "port", "document"});
    for (const FleetRegister& reg : fleet.registers)
        text += tm_tables::CsvLine({reg.name, reg.port, reg.document});
    return text;
}

bool SaveFleetFile(const fs::path& path, const FleetFile& fleet, std::string* error) {
    const std::string text = FleetFileText(fleet);
    return tm_platform::WriteFileAtomically(
        path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, error);
}

fs::path DocumentPath(const fs::path& fleetFile, const FleetRegister& reg) {
    if (reg.document.empty()) return fs::path();
    const fs::path written(reg.document);
    if (written.is_absolute()) return written;
    return tm_platform::JoinRelative(fleetFile.parent_path(), reg.document);
}

std::string DocumentText(const fs::path& fleetFile, const fs::path& document) {
    std::error_code ignored;
    // Both paths are made absolute and weakly canonical, so differently spelled routes to one
    // folder compare equal.
    const fs::path base = fs::weakly_canonical(fs::absolute(fleetFile, ignored).parent_path(), ignored);
    const fs::path full = fs::weakly_canonical(fs::absolute(document, ignored), ignored);
    const fs::path relative = full.lexically_relative(base);
    // A fleet file /a/f.csv and a document /a/docs/x.kxn give "docs/x.kxn". The document /b/x.kxn
    // gives "../b/x.kxn", and an empty result gives nothing, so both of these fall back to the
    // full path.
    if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
    return full.string();
}

}  // namespace tm_fleet
