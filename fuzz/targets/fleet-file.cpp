// The fleet file reader: whatever it accepts names registers by plain, distinct file names
// with a port each, and reads back the same when written again.

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "fleet/FleetFile.h"

namespace {

// Each byte is cast to unsigned char before tolower so negative chars stay defined; names that
// differ only in case then fold to the same key.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Compares the registers in order, by name, port and document only.
bool Same(const tm_fleet::FleetFile& a, const tm_fleet::FleetFile& b) {
    if (a.registers.size() != b.registers.size()) return false;
    for (std::size_t k = 0; k < a.registers.size(); ++k) {
        const auto& x = a.registers[k];
        const auto& y = b.registers[k];
        if (x.name != y.name || x.port != y.port || x.document != y.document) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<tm_fleet::FleetProblem> problems;
    // A refusal must come with at least one problem.
    const auto fleet = tm_fleet::ReadFleetText(text, &problems);
    if (!fleet) {
        if (problems.empty()) tm_fuzz::Fail("a refused fleet file without a reason");
        return 0;
    }
    // An accepted file has between 1 and kMaxFleetRegisters registers.
    if (fleet->registers.empty() || fleet->registers.size() > tm_fleet::kMaxFleetRegisters)
        tm_fuzz::Fail("an accepted fleet file with no registers or too many");
    std::set<std::string> names;
    for (const auto& reg : fleet->registers) {
        if (!tm_fleet::RegisterNameProblem(reg.name).empty())
            tm_fuzz::Fail("an accepted register name that is not a plain file name: " + reg.name);
        if (reg.name.find_first_of("/\\") != std::string::npos || reg.name == "." ||
            reg.name == "..")
            tm_fuzz::Fail("an accepted register name that leaves its folder: " + reg.name);
        // insert() reports false for a name already present once lowercased, so "Till" and "till"
        // clash.
        if (!names.insert(Lower(reg.name)).second)
            tm_fuzz::Fail("two registers of one name: " + reg.name);
        if (reg.port.empty()) tm_fuzz::Fail("a register without a port");
    }
    // The round trip holds when the written text reads back to the same registers in the same
    // order; a failure shows the input beside the written text.
    const std::string written = tm_fleet::FleetFileText(*fleet);
    const auto again = tm_fleet::ReadFleetText(written, &problems);
    if (!again || !Same(*fleet, *again))
        tm_fuzz::FailDiffer("a fleet file changed on a round trip", std::string(text), written);
    return 0;
}
