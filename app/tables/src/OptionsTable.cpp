/*
 * Turns the document's option records into (field, value) rows and back. Each field is described
 * once by an OptionField: its name, whether its value is numeric, when it is present for a
 * TableEnv, and how to read it as text from a Settings copy and how to check it and write it
 * there. Rows and Import both walk the one list that Fields builds on first use, in its order, and
 * skip fields whose presence test fails. Import applies each row's setter to a staging copy, adds
 * a cross check between automatic alignment and copies, and writes the copy back only when no
 * refusal was recorded.
 */
#include "OptionsTable.h"

#include <cstring>
#include <functional>
#include <set>

#include "conv/Conversioni.h"
#include "document/NvrCambioEuro.h"
#include "document/RecordNumbers.h"
#include "platform/Windows1252.h"
#include "tables/FieldRules.h"
#include "tables/TableEnv.h"

namespace tm_tables {

namespace {

// The settings an import works on, copied from the document and put back when all is well.
struct Settings {
    RecOpzioni opt;
    RecCambioEuro euro;
    RecTiketDay tiket;
};

// A null present means the field is always present. In every setter below, set returns an empty
// text once the value is accepted and written into the Settings. Otherwise it returns the reason
// and leaves the Settings as they were.
struct OptionField {
    std::string name;
    bool numeric = true;
    std::function<bool(const TableEnv&)> present;
    std::function<std::string(const Settings&, const TableEnv&)> get;
    std::function<std::string(Settings&, const std::string&, const TableEnv&)> set;
};

using ByteOf = unsigned char RecOpzioni::*;

// One helper serves every RecOpzioni byte through the member pointer. check both validates the
// text and parses it. The parsed value is narrowed to unsigned char only after check accepts it,
// so any range given to check has to fit 0..255.
OptionField ByteOption(
    std::string name, ByteOf member,
    std::function<std::string(const std::string&, const TableEnv&, long long*)> check,
    std::function<bool(const TableEnv&)> present = nullptr) {
    OptionField field;
    field.name = std::move(name);
    field.present = std::move(present);
    field.get = [member](const Settings& s, const TableEnv&) { return NumberText(s.opt.*member); };
    field.set = [member, check](Settings& s, const std::string& value, const TableEnv& env) {
        long long parsed = 0;
        std::string why = check(value, env, &parsed);
        if (why.empty()) s.opt.*member = static_cast<unsigned char>(parsed);
        return why;
    };
    return field;
}

// A flag is 0 or 1.
std::string Flag(const std::string& value, const TableEnv&, long long* parsed) {
    return CheckInteger(value, 0, 1, parsed);
}

// Builds a check with fixed bounds, for the byte options whose range does not depend on the
// version.
std::function<std::string(const std::string&, const TableEnv&, long long*)> Range(long long low,
                                                                                  long long high) {
    return [low, high](const std::string& value, const TableEnv&, long long* parsed) {
        return CheckInteger(value, low, high, parsed);
    };
}

// A byte the settings pages show but never let the user change.
OptionField FixedByte(std::string name, ByteOf member, std::string why,
                      std::function<bool(const TableEnv&)> present = nullptr) {
    OptionField field;
    field.name = std::move(name);
    field.present = std::move(present);
    field.get = [member](const Settings& s, const TableEnv&) { return NumberText(s.opt.*member); };
    // Every new value is refused with why. Import skips a value equal to the current one before
    // calling set, so giving the current value passes.
    field.set = [why](Settings&, const std::string&, const TableEnv&) { return why; };
    return field;
}

// The first five form sizes are kept in eighths of a millimetre and shown in millimetres.
using SizeOf = std::uint16_t RecDimModulo::*;

OptionField FormSize(std::string name, SizeOf member) {
    OptionField field;
    field.name = std::move(name);
    field.numeric = false;
    field.get = [member](const Settings& s, const TableEnv&) {
        return CConversioni::FloatToCstring(static_cast<float>(s.opt.dimModulo.*member) * 0.125f,
                                            3);
    };
    field.set = [member](Settings& s, const std::string& value, const TableEnv&) {
        // Room for the whole range with its three decimals, "8191.875".
        std::string why = CheckNumberText(value, 3, 8);
        if (!why.empty()) return why;
        std::string decimal = value;
        for (char& c : decimal)
            if (c == ',') c = '.';
        // The comma is accepted as the decimal separator by turning it into a dot before the
        // number is read.
        const double eighths = static_cast<double>(CConversioni::CStringToFloat(decimal)) * 8.0;
        // The test is written in negated form so that a value that is not a number is refused as
        // well; 8191.875 mm is 65535 eighths, the largest that fits.
        if (!(eighths >= 0.0 && eighths < 65536.0))
            return std::string("out of range (0 to 8191.875 mm)");
        // The cast drops any part below an eighth: "0.1" gives 0.8 eighths and stores 0.
        s.opt.dimModulo.*member = static_cast<std::uint16_t>(eighths);
        return std::string();
    };
    return field;
}

// Slip sizes exist from version 11 on and are shown and stored as the raw 16-bit number, with no
// conversion to millimetres.
OptionField SlipSize(std::string name, SizeOf member) {
    OptionField field;
    field.name = std::move(name);
    field.present = [](const TableEnv& env) { return env.version >= 11; };
    field.get = [member](const Settings& s, const TableEnv&) {
        return NumberText(s.opt.dimModulo.*member);
    };
    field.set = [member](Settings& s, const std::string& value, const TableEnv&) {
        long long parsed = 0;
        std::string why = CheckInteger(value, 0, 65535, &parsed);
        if (why.empty()) s.opt.dimModulo.*member = static_cast<std::uint16_t>(parsed);
        return why;
    };
    return field;
}

// The packed exchange: bits 31-24 the decimals, bits 23-0 the digits.
std::string PackedText(std::int32_t packed) {
    // Example: 3 decimals with digits 1234 gives "1.234". With digits 5, "5" is padded to "0005"
    // and gives "0.005".
    const auto bits = static_cast<std::uint32_t>(packed);
    const std::size_t decimals = bits >> 24;
    std::string digits = std::to_string(bits & 0x00FFFFFFu);
    if (decimals == 0) return digits;
    // Padding to one more than the decimals leaves a 0 before the point.
    if (digits.size() <= decimals) digits.insert(0, decimals - digits.size() + 1, '0');
    digits.insert(digits.size() - decimals, 1, '.');
    return digits;
}

// Options shown only for group A documents from version 14 on, and from version 22 on in GroupA22.
bool GroupA14(const TableEnv& env) {
    return env.groupA && env.version >= 14;
}
bool GroupA22(const TableEnv& env) {
    return env.groupA && env.version >= 22;
}

// The order of this list is the order of the exported rows.
std::vector<OptionField> MakeFields() {
    std::vector<OptionField> fields;
    OptionField password;
    password.name = "password";
    password.numeric = false;
    password.get = [](const Settings& s, const TableEnv&) {
        // The password is read from its 10-byte field as text and converted from Windows-1252.
        return tm_platform::Win1252ToUtf8(CConversioni::CstrCpy(s.opt.password, 10));
    };
    password.set = [](Settings& s, const std::string& value, const TableEnv&) {
        std::string why = CheckDeviceText(value, 2, 9);
        if (why.empty()) CConversioni::CstrCpy(s.opt.password, value, 10);
        return why;
    };
    fields.push_back(password);

    fields.push_back(FormSize("formLength", &RecDimModulo::formLength));
    fields.push_back(FormSize("headerLength", &RecDimModulo::headerLength));
    fields.push_back(FormSize("beatLength", &RecDimModulo::beatLength));
    fields.push_back(FormSize("clientLength", &RecDimModulo::clientLength));
    fields.push_back(FormSize("notchLength", &RecDimModulo::notchLength));
    fields.push_back(SlipSize("slipHeaderLength", &RecDimModulo::slipHeaderLength));
    fields.push_back(SlipSize("slipBeatLength", &RecDimModulo::slipBeatLength));

    OptionField rounding;
    rounding.name = "rounding";
    rounding.get = [](const Settings& s, const TableEnv&) { return NumberText(s.opt.rounding); };
    rounding.set = [](Settings& s, const std::string& value, const TableEnv&) {
        long long parsed = 0;
        // Only these five values are accepted for rounding.
        std::string why = CheckOneOf(value, {1, 5, 10, 50, 100}, &parsed);
        if (why.empty()) s.opt.rounding = static_cast<std::uint16_t>(parsed);
        return why;
    };
    fields.push_back(rounding);

    OptionField machine;
    machine.name = "machineNumber";
    machine.get = [](const Settings& s, const TableEnv&) {
        return NumberText(s.opt.machineNumber);
    };
    machine.set = [](Settings& s, const std::string& value, const TableEnv&) {
        long long parsed = 0;
        std::string why = CheckInteger(value, 1, 999, &parsed);
        if (why.empty()) s.opt.machineNumber = static_cast<std::uint16_t>(parsed);
        return why;
    };
    fields.push_back(machine);

    fields.push_back(ByteOption("headingMode", &RecOpzioni::headingMode,
                                [](const std::string& v, const TableEnv& env, long long* parsed) {
                                    // headingMode allows 3 from version 21 on, and otherwise at
                                    // most 2.
                                    return CheckInteger(v, 0, env.version >= 21 ? 3 : 2, parsed);
                                }));
    fields.push_back(ByteOption("automaticAlignment", &RecOpzioni::automaticAlignment, Flag));
    fields.push_back(ByteOption("printDateTime", &RecOpzioni::printDateTime, Range(0, 3)));
    fields.push_back(ByteOption("documentType", &RecOpzioni::documentType,
                                [](const std::string& v, const TableEnv& env, long long* parsed) {
                                    // documentType allows 3 from version 11 on, and otherwise 1 or
                                    // 2.
                                    return CheckInteger(v, 1, env.version >= 11 ? 3 : 2, parsed);
                                }));
    fields.push_back(ByteOption("beepKeys", &RecOpzioni::beepKeys, Flag));
    fields.push_back(ByteOption("operatorCompulsory", &RecOpzioni::operatorCompulsory, Flag));
    fields.push_back(FixedByte("serialTwoConfig", &RecOpzioni::serialTwoConfig,
                               "always 2 (the PC communication port)"));
    fields.push_back(ByteOption("ticketCopy", &RecOpzioni::ticketCopy, Flag));
    fields.push_back(ByteOption("captionAndPrice2", &RecOpzioni::captionAndPrice2, Flag));
    fields.push_back(ByteOption("secondaryRead", &RecOpzioni::secondaryRead, Flag));
    fields.push_back(FixedByte("decimalPrice", &RecOpzioni::decimalPrice,
                               "chosen when the document was created; it cannot be changed"));
    fields.push_back(ByteOption("numberOfCopies", &RecOpzioni::numberOfCopies, Range(1, 2)));
    fields.push_back(ByteOption("differentialInvoice", &RecOpzioni::differentialInvoice, Flag));
    fields.push_back(ByteOption("optionalTicketPrint", &RecOpzioni::optionalTicketPrint, Flag));
    fields.push_back(ByteOption("protectedMenu", &RecOpzioni::protectedMenu, Flag));
    fields.push_back(ByteOption("showOnlyChange", &RecOpzioni::showOnlyChange, Flag, GroupA14));
    fields.push_back(
        ByteOption("departmentStubMode", &RecOpzioni::departmentStubMode, Flag, GroupA14));
    fields.push_back(
        ByteOption("showClientBalance", &RecOpzioni::showClientBalance, Flag, GroupA14));

    OptionField message;
    message.name = "scrolledMessage";
    message.numeric = false;
    message.present = [](const TableEnv& env) { return env.version >= 21; };
    message.get = [](const Settings& s, const TableEnv&) {
        return tm_platform::Win1252ToUtf8(CConversioni::CstrCpy(s.opt.scrolledMessage, 40));
    };
    message.set = [](Settings& s, const std::string& value, const TableEnv&) {
        std::string why = CheckDeviceText(value, 39);
        if (why.empty()) CConversioni::CstrCpy(s.opt.scrolledMessage, value, 40);
        return why;
    };
    fields.push_back(message);

    fields.push_back(
        ByteOption("printProgressiveGross", &RecOpzioni::printProgressiveGross, Flag, GroupA22));
    fields.push_back(ByteOption("fiscalCodeCheck", &RecOpzioni::fiscalCodeCheck, Flag, GroupA22));

    OptionField euroFlag;
    euroFlag.name = "euroFlag";
    euroFlag.present = [](const TableEnv& env) { return env.version >= 11; };
    euroFlag.get = [](const Settings& s, const TableEnv&) { return NumberText(s.euro.euroFlag); };
    euroFlag.set = [](Settings& s, const std::string& value, const TableEnv&) {
        long long parsed = 0;
        std::string why = CheckInteger(value, 0, 1, &parsed);
        if (why.empty()) s.euro.euroFlag = static_cast<unsigned char>(parsed);
        return why;
    };
    fields.push_back(euroFlag);

    OptionField exchange;
    exchange.name = "exchange";
    exchange.numeric = false;
    exchange.present = [](const TableEnv& env) { return env.version >= 11; };
    exchange.get = [](const Settings& s, const TableEnv& env) {
        // From version 20 on, the exchange is held packed; before that, as a whole number with
        // three implied decimals.
        if (env.version >= 20) return PackedText(s.euro.exchange);
        return CConversioni::UintToCstringConVirgola(static_cast<unsigned>(s.euro.exchange), 3, 1);
    };
    exchange.set = [](Settings& s, const std::string& value, const TableEnv& env) {
        if (env.version >= 20) {
            std::string why = CheckNumberText(value, 8, 8);
            if (!why.empty()) return why;
            // A sign is refused here because the number check allows one.
            if (value.find_first_of("+-") != std::string::npos)
                return std::string("an exchange has no sign");
            std::int32_t packed = 0;
            // PackCambio fails when the value cannot be packed, reported as too many decimals.
            if (!CNvrCambioEuro::PackCambio(value, &packed))
                return std::string("too many decimals");
            s.euro.exchange = packed;
            return std::string();
        }
        std::string why = CheckNumberText(value, 3, 10);
        if (!why.empty()) return why;
        if (value.find_first_of("+-") != std::string::npos)
            return std::string("an exchange has no sign");
        // A value that does not fit the 32-bit fixed-point form with three decimals is out of
        // range.
        const std::optional<std::int32_t> fixed = FixedPointValue(value, 3);
        if (!fixed) return std::string("out of range");
        s.euro.exchange = *fixed;
        return std::string();
    };
    fields.push_back(exchange);

    OptionField tiketVat;
    tiketVat.name = "ticketDayVat";
    tiketVat.present = GroupA22;
    // The VAT rate by its number, as the ticket-day page lists them.
    tiketVat.get = [](const Settings& s, const TableEnv&) {
        // The stored VAT index is turned into the number the page shows, and StoredIndex turns it
        // back in set.
        return NumberText(tm_document::ShownIndex(s.tiket.vat));
    };
    tiketVat.set = [](Settings& s, const std::string& value, const TableEnv&) {
        long long parsed = 0;
        std::string why = CheckInteger(value, 1, 5, &parsed);
        if (why.empty())
            s.tiket.vat =
                static_cast<std::uint16_t>(tm_document::StoredIndex(static_cast<int>(parsed)));
        return why;
    };
    fields.push_back(tiketVat);

    OptionField parcelling;
    parcelling.name = "ticketDayParcelling";
    parcelling.numeric = false;
    parcelling.present = GroupA22;
    parcelling.get = [](const Settings& s, const TableEnv&) {
        return tm_platform::Win1252ToUtf8(CConversioni::CstrCpy(s.tiket.parcelling, 6));
    };
    parcelling.set = [](Settings& s, const std::string& value, const TableEnv&) {
        // The parcelling is checked as a number but kept as text in its 6-byte field, so the field
        // is not numeric.
        std::string why = CheckNumberText(value, 3, 5);
        if (why.empty()) CConversioni::CstrCpy(s.tiket.parcelling, value, 6);
        return why;
    };
    fields.push_back(parcelling);
    return fields;
}

const std::vector<OptionField>& Fields() {
    // The list is built once, on the first call, and shared by every later call.
    static const std::vector<OptionField> fields = MakeFields();
    return fields;
}

bool IsPresent(const OptionField& field, const TableEnv& env) {
    return !field.present || field.present(env);
}

Settings SettingsOf(const CTillmateDocData& doc) {
    // Copies the three records, so setters can work on the copy without touching the document.
    return Settings{doc.m_Opzioni, doc.m_CambioEuro, doc.m_TiketDay};
}

}  // namespace

std::vector<std::string> OptionsTable::Columns(const CTillmateDocData&) const {
    return {"field", "value"};
}

bool OptionsTable::NumericColumn(const std::string& column) const {
    // The first field with that name decides. An unknown name is not numeric.
    for (const OptionField& field : Fields())
        if (field.name == column) return field.numeric;
    return false;
}

std::vector<std::vector<std::string>> OptionsTable::Rows(const CTillmateDocData& doc) const {
    const TableEnv env = TableEnv::Of(doc);
    const Settings settings = SettingsOf(doc);
    std::vector<std::vector<std::string>> rows;
    for (const OptionField& field : Fields())
        if (IsPresent(field, env)) rows.push_back({field.name, field.get(settings, env)});
    return rows;
}

ImportSummary OptionsTable::Import(CTillmateDocData& doc, const std::vector<InputRow>& rows,
                                   std::vector<Refusal>& refusals) const {
    const TableEnv env = TableEnv::Of(doc);
    Settings staging = SettingsOf(doc);
    // original keeps the values from before the import, for the alignment check below.
    const Settings original = staging;
    ImportSummary summary;
    std::set<std::string> seen;
    const InputCell* alignmentCell = nullptr;
    const InputCell* copiesCell = nullptr;
    for (const InputRow& row : rows) {
        ++summary.rows;
        const auto name = row.cells.find("field");
        const auto value = row.cells.find("value");
        if (name == row.cells.end() || value == row.cells.end()) {
            // When both cells are missing, the refusal names field.
            refusals.push_back({row.line, row.column, name == row.cells.end() ? "field" : "value",
                                "each row needs a field and a value"});
            continue;
        }
        const InputCell& cell = value->second;
        const OptionField* field = nullptr;
        // Only present fields are searched, so a field of another version or nationality is
        // reported as no such setting.
        for (const OptionField& candidate : Fields())
            if (candidate.name == name->second.text && IsPresent(candidate, env))
                field = &candidate;
        if (field == nullptr) {
            refusals.push_back({name->second.line, name->second.column, name->second.text,
                                "there is no such setting in this document"});
            continue;
        }
        // A second row for the same setting is refused even if it repeats the first value.
        if (!seen.insert(field->name).second) {
            refusals.push_back({name->second.line, name->second.column, field->name,
                                "the setting is given twice"});
            continue;
        }
        // These cells are remembered so the alignment check can point at the row that caused it.
        if (field->name == "automaticAlignment") alignmentCell = &cell;
        if (field->name == "numberOfCopies") copiesCell = &cell;
        // An unchanged value skips the setter. This lets an exported table pass its fixed fields
        // back unchanged.
        if (cell.text == field->get(staging, env)) continue;
        const std::string refused = field->set(staging, cell.text, env);
        if (!refused.empty()) {
            refusals.push_back(
                {cell.line, cell.column, field->name, "\"" + cell.text + "\": " + refused});
            continue;
        }
        // changed counts settings whose setter accepted a new value.
        ++summary.changed;
    }
    // With automatic alignment the options page prints two copies and locks the list there.
    const bool alignmentSet = staging.opt.automaticAlignment != 0;
    const bool touched = staging.opt.automaticAlignment != original.opt.automaticAlignment ||
                         staging.opt.numberOfCopies != original.opt.numberOfCopies;
    // The rule is checked only when one of the two settings changed. Example: setting
    // automaticAlignment to 1 while numberOfCopies stays 1 is refused, and so is setting
    // numberOfCopies to 1 while alignment is already 1.
    if (alignmentSet && touched && staging.opt.numberOfCopies != 2) {
        // The copies cell is blamed when it was given, else the alignment cell. Without either,
        // the place is 0, 0.
        const InputCell* blame = copiesCell ? copiesCell : alignmentCell;
        refusals.push_back({blame ? blame->line : 0, blame ? blame->column : 0,
                            copiesCell ? "numberOfCopies" : "automaticAlignment",
                            "numberOfCopies must be 2 while automaticAlignment is 1"});
    }
    // All three records go back together, or none does.
    if (refusals.empty()) {
        doc.m_Opzioni = staging.opt;
        doc.m_CambioEuro = staging.euro;
        doc.m_TiketDay = staging.tiket;
    }
    return summary;
}

}  // namespace tm_tables
