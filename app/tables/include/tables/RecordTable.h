/*
 * RecordTable turns one vector of fixed-size records in the document into a table of named text
 * columns, driven by a list of FieldDef entries that each pair a getter with a checking setter.
 * Columns, Rows, Cell and Column all skip the fields whose present predicate fails for a TableEnv
 * built from the document, so the column indexes agree everywhere: column 0 is the record number,
 * column k the k-th present field. Import stores values into a copy of the vector, runs the
 * optional record check, and puts the copy back only when refusals is empty. The maker functions
 * at the end build FieldDef entries for the usual storage shapes: character arrays, decimal texts,
 * bytes, references and 32-bit amounts.
 */
#pragma once
// RecordTable: a table of fixed-size records (VAT rates, departments, PLUs ...) described by
// its fields. Every row names its record by "number" (1-based); an import replaces the fields
// given for the records given and leaves the rest as they are. A value equal to the record's
// present one is taken as it stands; a changed value must pass the field's check, as a typed
// one must on the editing page.

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "document/RecordRules.h"
#include "tables/FieldRules.h"
#include "tables/RecordTableIo.h"
#include "tables/TableEnv.h"
#include "conv/Conversioni.h"
#include "platform/Windows1252.h"

namespace tm_tables {

// One column of a record table: get gives the field's UTF-8 text and set checks a new text before
// storing it, so both must agree on the text's form for an unchanged import to match.
template <class Rec>
struct FieldDef {
    std::string name;
    // NumericColumn reports this flag, which decides how JSON writes the value.
    bool numeric = false;                          // written as a JSON number
    std::function<bool(const TableEnv&)> present;  // null: always there
    std::function<std::string(const Rec&, const TableEnv&)> get;
    // Stores value (UTF-8) into the record; returns why it was refused, or nothing.
    std::function<std::string(Rec&, const std::string&, const TableEnv&)> set;
    // What an editor of the field offers: its kind, length and decimals.
    ColumnInfo::Kind kind = ColumnInfo::Kind::Text;
    // The limit the grid's editor offers; TextField and DecimalField also capture it for their
    // check.
    int maxChars = 0;
    std::function<int(const TableEnv&)> decimals;  // null: none
    // A Choice field's values with what each stands for.
    std::function<std::vector<std::pair<std::string, std::string>>(const CTillmateDocData&,
                                                                   const TableEnv&)>
        choices;
};

// What a check across the fields of one record refused (the record rules of the document).
using RecordRefusal = tm_document::RecordRefusal;

// A check across the fields of one record after its values were stored; an empty why
// accepts the record.
template <class Rec>
using RecordCheck =
    std::function<RecordRefusal(const Rec& before, const Rec& after, const TableEnv&)>;

// RecordBytes, SetRecordBytes and the change count in Import treat Rec as plain bytes of
// sizeof(Rec).
template <class Rec>
class RecordTable : public RecordTableIo {
  public:
    using Array = std::function<std::vector<Rec>&(CTillmateDocData&)>;

    // array is called on every use rather than held as a reference, so one table object serves any
    // document; a null present keeps the table always present, a null check skips the cross-field
    // step.
    RecordTable(std::string name, Array array, std::vector<FieldDef<Rec>> fields,
                std::function<bool(const TableEnv&)> present = nullptr,
                RecordCheck<Rec> check = nullptr)
        : m_name(std::move(name)),
          m_array(std::move(array)),
          m_fields(std::move(fields)),
          m_present(std::move(present)),
          m_check(std::move(check)) {}

    std::string Name() const override { return m_name; }

    bool Present(const CTillmateDocData& doc) const override {
        return !m_present || m_present(TableEnv::Of(doc));
    }

    // Fields come in declaration order after "number": with fields a (present), b (absent), c
    // (present) this gives number, a, c, and AtColumn(2) is c.
    std::vector<std::string> Columns(const CTillmateDocData& doc) const override {
        const TableEnv env = TableEnv::Of(doc);
        std::vector<std::string> columns{"number"};
        for (const auto& field : m_fields)
            if (!field.present || field.present(env)) columns.push_back(field.name);
        return columns;
    }

    // Presence is not consulted here, and an unknown name counts as a text column.
    bool NumericColumn(const std::string& column) const override {
        if (column == "number") return true;
        for (const auto& field : m_fields)
            if (field.name == column) return field.numeric;
        return false;
    }

    std::vector<std::vector<std::string>> Rows(const CTillmateDocData& doc) const override {
        const TableEnv env = TableEnv::Of(doc);
        // The Array function takes a non-const document; the records are only read here.
        auto& records = m_array(const_cast<CTillmateDocData&>(doc));
        std::vector<std::vector<std::string>> rows;
        for (std::size_t i = 0; i < records.size(); ++i) {
            // The first cell is the 1-based record number, the index plus one.
            std::vector<std::string> row{std::to_string(i + 1)};
            for (const auto& field : m_fields)
                if (!field.present || field.present(env)) row.push_back(field.get(records[i], env));
            rows.push_back(std::move(row));
        }
        return rows;
    }

    ImportSummary Import(CTillmateDocData& doc, const std::vector<InputRow>& rows,
                         std::vector<Refusal>& refusals) const override {
        const TableEnv env = TableEnv::Of(doc);
        // All stores go into this copy, so a refusal in any row leaves the document's records as
        // they were.
        std::vector<Rec> staging = m_array(doc);
        ImportSummary summary;
        // Record numbers already taken by an earlier row of this call; a second row naming one is
        // refused.
        std::set<long long> seen;
        // An unknown field name is reported once per import, at its first cell, not once per row.
        std::set<std::string> unknownReported;
        for (const InputRow& row : rows) {
            ++summary.rows;
            const auto numberCell = row.cells.find("number");
            if (numberCell == row.cells.end()) {
                refusals.push_back(
                    {row.line, row.column, "number", "the record number is missing"});
                continue;
            }
            long long number = 0;
            // The number must lie between 1 and the table's size; the table never grows through an
            // import.
            std::string why = CheckInteger(numberCell->second.text, 1,
                                           static_cast<long long>(staging.size()), &number);
            if (why.empty() && !seen.insert(number).second)
                why = "record " + std::to_string(number) + " is given twice";
            if (!why.empty()) {
                refusals.push_back(
                    {numberCell->second.line, numberCell->second.column, "number", why});
                continue;
            }
            Rec& record = staging[static_cast<std::size_t>(number - 1)];
            // Kept for the record check's before value and for deciding whether the row changed
            // anything.
            const Rec original = record;
            // row.cells is a std::map, so fields are stored in order of their names, not in the
            // order of the input.
            for (const auto& [name, cell] : row.cells) {
                if (name == "number") continue;
                const FieldDef<Rec>* field = Find(name, env);
                if (field == nullptr) {
                    if (unknownReported.insert(name).second)
                        refusals.push_back({cell.line, cell.column, name,
                                            "this table has no such field in this document"});
                    continue;
                }
                // A text equal to the present value skips the field's check, so exporting a table
                // and importing the file unchanged yields no field refusals and zero changes.
                if (cell.text == field->get(record, env)) continue;
                // The makers here store only when the check accepts; a refused field keeps its old
                // value while the row's other fields are still tried.
                const std::string refused = field->set(record, cell.text, env);
                if (!refused.empty())
                    refusals.push_back(
                        {cell.line, cell.column, name, "\"" + cell.text + "\": " + refused});
            }
            if (m_check) {
                const RecordRefusal refused = m_check(original, record, env);
                if (!refused.why.empty()) {
                    // The refusal is placed at the named field's cell when the row gave that
                    // field, else at the row itself.
                    const auto cell = row.cells.find(refused.field);
                    const bool given = cell != row.cells.end();
                    refusals.push_back({given ? cell->second.line : row.line,
                                        given ? cell->second.column : row.column, refused.field,
                                        refused.why, refused.pageMessage});
                }
            }
            // Compares the whole record byte by byte, so a row that re-stores equal values does
            // not count as changed.
            if (std::memcmp(&original, &record, sizeof(Rec)) != 0) ++summary.changed;
        }
        // refusals may already hold problems from the input's reader, which keep the document
        // unchanged too; the summary's counts are returned either way.
        if (refusals.empty()) m_array(doc) = std::move(staging);
        return summary;
    }

    int RecordCount(const CTillmateDocData& doc) const override {
        return static_cast<int>(m_array(const_cast<CTillmateDocData&>(doc)).size());
    }

    // record is 0-based and out-of-range records give an empty text; column 0 is the 1-based
    // number, other columns count present fields as Columns does.
    std::string Cell(const CTillmateDocData& doc, int record, int column) const override {
        const auto& records = m_array(const_cast<CTillmateDocData&>(doc));
        if (record < 0 || record >= static_cast<int>(records.size())) return std::string();
        if (column == 0) return std::to_string(record + 1);
        const TableEnv env = TableEnv::Of(doc);
        const FieldDef<Rec>* field = AtColumn(column, env);
        return field ? field->get(records[static_cast<std::size_t>(record)], env) : std::string();
    }

    ColumnInfo Column(const CTillmateDocData& doc, int column) const override {
        ColumnInfo info;
        // The record number column is read-only, shown as a number with no limits.
        if (column == 0) {
            info.kind = ColumnInfo::Kind::Number;
            return info;
        }
        const TableEnv env = TableEnv::Of(doc);
        const FieldDef<Rec>* field = AtColumn(column, env);
        // A column past the present fields gets the default Text kind with no length.
        if (field == nullptr) return info;
        info.kind = field->kind;
        info.maxChars = field->maxChars;
        // A field without a decimals function has none; one with it follows the document's option,
        // e.g. 0 or 2.
        info.decimals = field->decimals ? field->decimals(env) : 0;
        if (field->choices) info.choices = field->choices(doc, env);
        return info;
    }

    std::string RecordBytes(const CTillmateDocData& doc, int record) const override {
        const auto& records = m_array(const_cast<CTillmateDocData&>(doc));
        if (record < 0 || record >= static_cast<int>(records.size())) return std::string();
        const Rec& r = records[static_cast<std::size_t>(record)];
        // The record's raw bytes, exactly sizeof(Rec) of them; an undo hands them back to
        // SetRecordBytes.
        return std::string(reinterpret_cast<const char*>(&r), sizeof(Rec));
    }

    bool SetRecordBytes(CTillmateDocData& doc, int record,
                        const std::string& bytes) const override {
        auto& records = m_array(doc);
        // The bytes are copied back without any field or record check; only the index and the
        // exact size are verified.
        if (record < 0 || record >= static_cast<int>(records.size()) || bytes.size() != sizeof(Rec))
            return false;
        std::memcpy(&records[static_cast<std::size_t>(record)], bytes.data(), sizeof(Rec));
        return true;
    }

  private:
    // The field shown in column (1-based among the fields the document has).
    const FieldDef<Rec>* AtColumn(int column, const TableEnv& env) const {
        // k grows only for present fields, so column 1 is the first field the document has.
        int k = 0;
        for (const auto& field : m_fields)
            if ((!field.present || field.present(env)) && ++k == column) return &field;
        return nullptr;
    }

    // An absent field is not found, so a value for a field another version or nationality has is
    // refused in Import as unknown.
    const FieldDef<Rec>* Find(const std::string& name, const TableEnv& env) const {
        for (const auto& field : m_fields)
            if (field.name == name && (!field.present || field.present(env))) return &field;
        return nullptr;
    }

    std::string m_name;
    Array m_array;
    std::vector<FieldDef<Rec>> m_fields;
    std::function<bool(const TableEnv&)> m_present;
    RecordCheck<Rec> m_check;
};

// ---- Field makers shared by the tables.

// A text field of width N holding at most maxChars characters of the register's set.
template <class Rec, std::size_t N>
FieldDef<Rec> TextField(std::string name, unsigned char (Rec::*member)[N], int maxChars,
                        std::function<bool(const TableEnv&)> present = nullptr) {
    FieldDef<Rec> field;
    field.name = std::move(name);
    field.present = std::move(present);
    // The stored text is Windows-1252 and comes back as UTF-8, read with the array's width N.
    field.get = [member](const Rec& r, const TableEnv&) {
        return tm_platform::Win1252ToUtf8(CConversioni::CstrCpy(r.*member, static_cast<int>(N)));
    };
    field.maxChars = maxChars;
    // The check runs on the UTF-8 text with its character count; only an accepted value is
    // converted to Windows-1252 and written with width N.
    field.set = [member, maxChars](Rec& r, const std::string& value, const TableEnv&) {
        std::string why = CheckDeviceText(value, maxChars);
        if (why.empty())
            CConversioni::CstrCpy(r.*member, tm_platform::Utf8ToWin1252(value),
                                  static_cast<int>(N));
        return why;
    };
    return field;
}

// A decimal text (price, rate, percentage) with the given decimals and length.
template <class Rec, std::size_t N>
FieldDef<Rec> DecimalField(std::string name, unsigned char (Rec::*member)[N],
                           std::function<int(const TableEnv&)> decimals, int maxChars,
                           std::function<bool(const TableEnv&)> present = nullptr) {
    FieldDef<Rec> field;
    field.name = std::move(name);
    field.present = std::move(present);
    field.get = [member](const Rec& r, const TableEnv&) {
        return tm_platform::Win1252ToUtf8(CConversioni::CstrCpy(r.*member, static_cast<int>(N)));
    };
    field.kind = ColumnInfo::Kind::Decimal;
    field.maxChars = maxChars;
    field.decimals = decimals;
    // decimals is evaluated with each call's TableEnv, so the accepted decimals follow the
    // document's option rather than a value fixed when the field was made.
    field.set = [member, decimals, maxChars](Rec& r, const std::string& value,
                                             const TableEnv& env) {
        std::string why = CheckNumberText(value, decimals(env), maxChars);
        // The accepted text is written as given, without conversion.
        if (why.empty()) CConversioni::CstrCpy(r.*member, value, static_cast<int>(N));
        return why;
    };
    return field;
}

// A byte with its own check (range, list); choices lists what an editor offers.
template <class Rec>
FieldDef<Rec> ByteField(
    std::string name, unsigned char Rec::*member,
    std::function<std::string(const std::string&, const TableEnv&, long long*)> check,
    std::function<bool(const TableEnv&)> present = nullptr,
    decltype(FieldDef<Rec>::choices) choices = nullptr) {
    FieldDef<Rec> field;
    field.name = std::move(name);
    field.numeric = true;
    field.present = std::move(present);
    field.kind = ColumnInfo::Kind::Choice;
    field.choices = std::move(choices);
    field.get = [member](const Rec& r, const TableEnv&) { return NumberText(r.*member); };
    // check both validates and parses; the cast keeps only the low byte, so the check's range
    // decides which values arrive intact.
    field.set = [member, check](Rec& r, const std::string& value, const TableEnv& env) {
        long long parsed = 0;
        std::string why = check(value, env, &parsed);
        if (why.empty()) r.*member = static_cast<unsigned char>(parsed);
        return why;
    };
    return field;
}

// A byte that is 0 or 1 (a check box on the pages).
template <class Rec>
FieldDef<Rec> FlagField(std::string name, unsigned char Rec::*member) {
    // ByteField with the range 0 to 1 and no choices, its kind changed to Flag so the grid shows a
    // check box.
    FieldDef<Rec> field = ByteField<Rec>(
        std::move(name), member, [](const std::string& value, const TableEnv&, long long* parsed) {
            return CheckInteger(value, 0, 1, parsed);
        });
    field.kind = ColumnInfo::Kind::Flag;
    return field;
}

// A byte that names another record (a VAT rate, a department, a society), written with the
// number users see for that record; check takes the shown number.
template <class Rec>
FieldDef<Rec> ReferenceField(
    std::string name, unsigned char Rec::*member, int (*shown)(int), int (*stored)(int),
    std::function<std::string(const std::string&, const TableEnv&, long long*)> check,
    std::function<bool(const TableEnv&)> present = nullptr,
    decltype(FieldDef<Rec>::choices) choices = nullptr) {
    FieldDef<Rec> field;
    field.name = std::move(name);
    field.numeric = true;
    field.present = std::move(present);
    field.kind = ColumnInfo::Kind::Choice;
    field.choices = std::move(choices);
    // shown turns the stored byte into the number a user sees; stored turns the checked shown
    // number back, so check never sees the stored form.
    field.get = [member, shown](const Rec& r, const TableEnv&) {
        return NumberText(shown(r.*member));
    };
    field.set = [member, stored, check](Rec& r, const std::string& value, const TableEnv& env) {
        long long parsed = 0;
        std::string why = check(value, env, &parsed);
        if (why.empty()) r.*member = static_cast<unsigned char>(stored(static_cast<int>(parsed)));
        return why;
    };
    return field;
}

// A signed 32-bit amount shown with the price decimals (client balance, convention value).
std::string AmountText(std::int32_t value, int decimals);
std::string SetAmount(std::int32_t& target, const std::string& value, int decimals, int maxChars);

template <class Rec>
FieldDef<Rec> AmountField(std::string name, std::int32_t Rec::*member, int maxChars,
                          std::function<bool(const TableEnv&)> present = nullptr) {
    FieldDef<Rec> field;
    field.name = std::move(name);
    field.present = std::move(present);
    field.get = [member](const Rec& r, const TableEnv& env) {
        // The decimals come from the document at each call, so the same stored value reads and
        // parses with 0 or 2 decimals as the option says.
        return AmountText(r.*member, env.decimals);
    };
    field.kind = ColumnInfo::Kind::Decimal;
    field.maxChars = maxChars;
    field.decimals = [](const TableEnv& env) { return env.decimals; };
    field.set = [member, maxChars](Rec& r, const std::string& value, const TableEnv& env) {
        return SetAmount(r.*member, value, env.decimals, maxChars);
    };
    return field;
}

}  // namespace tm_tables
