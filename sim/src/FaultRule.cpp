/*
 * Turns fault specifications given as text into FaultRule values and back into readable lines. A
 * specification is a kind name, optionally followed by a colon and comma-separated key=value
 * pairs. Parse looks the kind up in a fixed table, applies the keys one after another, and rejects
 * unknown names, unknown keys, malformed pairs and numbers out of range. The same table supplies
 * the default target for a rule with no on= key and the help text that KindsHelp prints.
 */
#include "sim/FaultRule.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace tm_sim {

namespace {

// Name is the spelling Parse accepts; target is what Target reports when the rule has no on=
// value.
struct KindRow {
    FaultKind kind;
    const char* name;
    const char* target;
    const char* help;
};

// Names must stay unique, since Parse takes the first match, and no longer than 20 characters,
// since KindsHelp cuts them to that width.
constexpr std::array<KindRow, 19> kKinds{{
    {FaultKind::CtsLow, "cts-low", "open",
     "CTS low for ms= (default 500) at line open or after a command"},
    {FaultKind::WrongModel, "wrong-model", "Cmodel",
     "Cmodel answers value= (default: the other group's model)"},
    {FaultKind::BadChecksum, "bad-checksum", "read", "a block read ends with a wrong checksum"},
    {FaultKind::NakThenSilence, "nak-silence", "write", "0x15 instead of the answer, then nothing"},
    {FaultKind::Garbage, "garbage", "any", "count= meaningless bytes instead of the answer"},
    {FaultKind::ShortReply, "short", "any", "only count= bytes of the answer (default one less)"},
    {FaultKind::Silence, "silence", "any", "no answer"},
    {FaultKind::Disconnect, "disconnect", "read",
     "cable out after= bytes for ms= (default: until closed)"},
    {FaultKind::BankChecksumError, "bank-checksum", "program", "bank program answered 0x99"},
    {FaultKind::BankNotDeleted, "bank-not-deleted", "program", "bank program answered 0x88"},
    {FaultKind::BankNotProgrammed, "bank-not-programmed", "program", "bank program answered 0x77"},
    {FaultKind::BadRelease, "bad-release", "Crelease", "Crelease answers text= (default X.YZ)"},
    {FaultKind::NewRelease, "new-release", "Crelease", "Crelease answers text= (default 2.30)"},
    {FaultKind::OldRelease, "old-release", "Crelease", "Crelease answers text= (default 1.10)"},
    {FaultKind::Doubled, "doubled", "any", "the answer comes twice"},
    {FaultKind::Trailing, "extra", "any", "count= meaningless bytes (default 3) after the answer"},
    {FaultKind::BadCount, "bad-count", "Loadnumind",
     "the index count answers value= entries (default 52930)"},
    {FaultKind::LostWrite, "lost-write", "write", "a block write is ACKed but not stored"},
    {FaultKind::HangUp, "hang-up", "read",
     "the line hangs up after= bytes (default half the frame); a terminal is closed"},
}};

// Falls back to the first row for a kind not in the table.
const KindRow& RowOf(FaultKind kind) {
    for (const KindRow& row : kKinds)
        if (row.kind == kind) return row;
    return kKinds.front();
}

// Lower-cases through unsigned char so bytes above 127 reach tolower without a negative value.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Decimal, or hexadecimal with 0x.
std::optional<std::uint32_t> Number(const std::string& text) {
    // '0x1F' gives 31 and '42' gives 42. A sign, blanks, trailing characters, an empty text or a
    // value over 32 bits gives no value, and a bare '0x' is read as decimal and fails at the x.
    std::uint32_t value = 0;
    int base = 10;
    std::string_view digits(text);
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits.remove_prefix(2);
    }
    const auto [end, problem] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (problem != std::errc() || end != digits.data() + digits.size() || digits.empty())
        return std::nullopt;
    return value;
}

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

const char* FaultRule::KindName(FaultKind kind) {
    return RowOf(kind).name;
}

// An on= value overrides the table's default target.
std::string FaultRule::Target() const {
    return on.empty() ? RowOf(kind).target : on;
}

// Optional fields print only when set, nth and the duration only when nonzero, and times prints as
// ' x3' for 3 but as 'always' for 0.
std::string FaultRule::Describe() const {
    std::string line = KindName(kind);
    line += " on " + Target();
    if (block) line += " block " + std::to_string(*block);
    if (nth) line += " from occurrence " + std::to_string(nth);
    line += times ? " x" + std::to_string(times) : " always";
    if (duration.count()) line += " " + std::to_string(duration.count()) + " ms";
    if (after) line += " after " + std::to_string(*after) + " bytes";
    if (count) line += " count " + std::to_string(*count);
    if (value) line += " value " + std::to_string(*value);
    if (!text.empty()) line += " \"" + text + "\"";
    return line;
}

// One line per kind, with the name padded to 20 columns, then a fixed summary of the keys.
std::string FaultRule::KindsHelp() {
    std::string help;
    for (const KindRow& row : kKinds) {
        std::string name = row.name;
        name.resize(20, ' ');
        help += "  " + name + row.help + " (on=" + row.target + ")\n";
    }
    help +=
        "  keys: on=<command>|read|write|index|clock|announce|program|any|open, block=N, nth=N,\n"
        "        times=N (0 = always), ms=N, after=N, count=N, value=N, text=XXXX\n";
    return help;
}

// 'Short:on=Cmodel,count=2' gives kind short, target Cmodel and count 2; the kind name and keys
// are matched without case, but values keep theirs.
std::optional<FaultRule> FaultRule::Parse(const std::string& text, std::string* error) {
    FaultRule rule;
    // Without a colon, substr(0, npos) takes the whole text as the name, and there are no keys.
    const std::size_t colon = text.find(':');
    const std::string name = Lower(text.substr(0, colon));
    const auto row = std::find_if(kKinds.begin(), kKinds.end(),
                                  [&](const KindRow& r) { return name == r.name; });
    if (row == kKinds.end()) {
        Fail(error, "unknown fault \"" + name + "\"");
        return std::nullopt;
    }
    rule.kind = row->kind;
    // The 500 ms default for cts-low is set before the keys so that ms= can replace it.
    if (rule.kind == FaultKind::CtsLow) rule.duration = std::chrono::milliseconds(500);

    std::string rest = colon == std::string::npos ? std::string() : text.substr(colon + 1);
    std::size_t start = 0;
    while (start < rest.size()) {
        std::size_t end = rest.find(',', start);
        if (end == std::string::npos) end = rest.size();
        const std::string item = rest.substr(start, end - start);
        start = end + 1;
        // Empty items, such as those from a trailing or doubled comma, are ignored.
        if (item.empty()) continue;
        const std::size_t equals = item.find('=');
        if (equals == std::string::npos) {
            Fail(error, "\"" + item + "\" is not key=value");
            return std::nullopt;
        }
        const std::string key = Lower(item.substr(0, equals));
        const std::string value = item.substr(equals + 1);
        // on= and text= keep their value as written; text= may be empty, on= may not.
        if (key == "on") {
            if (value.empty()) {
                Fail(error, "on= needs a command");
                return std::nullopt;
            }
            rule.on = value;
            continue;
        }
        if (key == "text") {
            rule.text = value;
            continue;
        }
        // A key outside this list is rejected before its value is read, so an unknown key with a
        // bad value reports the key.
        static const char* const kNumberKeys[] = {"block", "bank",  "nth",   "times",
                                                  "ms",    "after", "count", "value"};
        if (std::find(std::begin(kNumberKeys), std::end(kNumberKeys), key) ==
            std::end(kNumberKeys)) {
            Fail(error, "unknown key \"" + key + "\"");
            return std::nullopt;
        }
        const auto number = Number(value);
        if (!number) {
            Fail(error, "\"" + value + "\" is not a number for " + key);
            return std::nullopt;
        }
        // bank= is another spelling of block=; when a key repeats, the last value stands.
        if (key == "block" || key == "bank") {
            rule.block = *number;
        } else if (key == "nth") {
            rule.nth = *number;
        } else if (key == "times") {
            rule.times = *number;
        } else if (key == "ms") {
            rule.duration = std::chrono::milliseconds(*number);
        } else if (key == "after") {
            rule.after = *number;
        } else if (key == "count") {
            rule.count = *number;
        } else if (key == "value") {
            // bad-count takes a 16-bit value and every other kind a byte, so value=300 passes for
            // bad-count but fails for wrong-model.
            if (rule.kind == FaultKind::BadCount ? *number > 0xFFFF : *number > 255) {
                Fail(error, rule.kind == FaultKind::BadCount ? "value= must fit in 16 bits"
                                                             : "value= must be a byte");
                return std::nullopt;
            }
            rule.value = *number;
        }
    }
    return rule;
}

}  // namespace tm_sim
