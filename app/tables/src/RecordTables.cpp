// The record tables of a document, field by field, with the checks of their editing pages.

#include <cstring>
#include <limits>

#include "HeadingTable.h"
#include "MessagesTable.h"
#include "OptionsTable.h"
#include "conv/ConvStrings.h"
#include "document/RecordNumbers.h"
#include "document/TaxNumbers.h"
#include "platform/Prompt.h"
#include "tables/FieldRuleStrings.h"
#include "tables/RecordTable.h"

namespace tm_tables {

// With no decimals the value is printed as a whole number; otherwise it is printed as a
// fixed-point amount with that many decimals.
std::string AmountText(std::int32_t value, int decimals) {
    return decimals == 0 ? CConversioni::IntToCtring(value, 10)
                         : CConversioni::IntToCstringConVirgola(value, decimals, 1);
}

// Checks run in order: text form, sign place, then range. target changes only when all three pass.
std::string SetAmount(std::int32_t& target, const std::string& value, int decimals, int maxChars) {
    std::string why = CheckNumberText(value, decimals, maxChars);
    if (!why.empty()) return why;
    // A sign counts only in front; elsewhere it would be read as the end of the number.
    if (value.find_first_of("+-", 1) != std::string::npos) return FieldRuleString(kStrSignAtStart);
    // FixedPointValue yields nothing when the amount cannot be held as a 32-bit value with that
    // many decimals.
    const std::optional<std::int32_t> amount = FixedPointValue(value, decimals);
    if (!amount) return FieldRuleString(kStrAmountOutOfRange);
    target = *amount;
    return std::string();
}

namespace {

using Present = std::function<bool(const TableEnv&)>;

// Prices use the document's own number of decimals.
int PriceDecimals(const TableEnv& env) {
    return env.decimals;
}

// For fields whose decimals are set by the field itself, not by the document.
std::function<int(const TableEnv&)> Fixed(int decimals) {
    return [decimals](const TableEnv&) { return decimals; };
}

namespace numbers = tm_document;

// A VAT rate by its number, 1 to the VAT count.
std::string VatNumber(const std::string& value, const TableEnv& env, long long* parsed) {
    // std::max keeps the range from being empty: with no VAT rates only 1 is accepted.
    return CheckInteger(value, 1, std::max(env.vatCount, 1), parsed);
}

// A client's VAT code: 0 for no VAT, else a VAT rate by its number; the client page offers as
// many codes as there are VAT rates.
std::string ClientVatCode(const std::string& value, const TableEnv& env, long long* parsed) {
    // Example: with 5 VAT rates the codes run 0 to 4; with 0 or 1 rate only 0 is accepted.
    return CheckInteger(value, 0, std::max(env.vatCount, 1) - 1, parsed);
}

// Where a reference may name nothing, 0 stands for none.
std::string OptionalNumber(const std::string& value, long long last, long long* parsed) {
    std::string why = CheckInteger(value, 0, last, parsed);
    // A refusal for a value that is not whole stays as it is; any other refusal is placed in the
    // text that explains 0 as none.
    if (!why.empty() && why != FieldRuleString(kStrNotWhole))
        why = tm_platform::FillTableText(FieldRuleString(kStrZeroIsNone), why);
    return why;
}

// The fiscal code or VAT number of a client or society: a text of 16 characters that the page
// checks by the rules of the document's country, asking whether to keep an invalid one.
template <class Rec, std::size_t N>
FieldDef<Rec> FiscalCodeField(std::string name, unsigned char (Rec::*member)[N]) {
    FieldDef<Rec> field = TextField<Rec, N>(std::move(name), member, 16);
    // The plain text field's setter is kept and called last, so the value is stored as any text
    // field would store it.
    auto store = field.set;
    field.set = [store](Rec& r, const std::string& value, const TableEnv& env) {
        std::string why = CheckDeviceText(value, 16);
        if (!why.empty()) return why;
        const std::string code = tm_platform::Utf8ToWin1252(value);
        // The tax number is checked on its Windows-1252 form, only when the document's code,
        // group, version and fiscal-code option call for it.
        if (tm_document::TaxNumberCheckWanted(env.code, env.groupA, env.version,
                                              env.fiscalCodeCheck) &&
            tm_document::CheckTaxNumber(env.code, code) == tm_document::TaxNumberCheck::Invalid) {
            // The question blocks until the user answers, during editing and during import alike.
            const tm_platform::PromptAnswer keep = tm_platform::ShowMessage(
                tm_document::TaxNumberQuestion(env.code),
                vlconv::ConvString(vlconv::kStrAttentionCaption), tm_platform::PromptIcon::Question,
                tm_platform::PromptButtons::YesNo);
            // Any answer other than Yes refuses the value.
            if (keep != tm_platform::PromptAnswer::Yes)
                return FieldRuleString(kStrInvalidTaxNumber);
        }
        return store(r, value, env);
    };
    return field;
}

// The record rules of the document, for the tables they concern.
template <class Rec>
RecordCheck<Rec> Rules() {
    return [](const Rec& before, const Rec& after, const TableEnv& env) {
        // CheckRecord sees the record before and after the change, so a rule can depend on what
        // changed.
        return tm_document::CheckRecord(before, after, env.Rules());
    };
}

// A PLU's department: none (0) or one of the document's departments, by its number.
std::string PluDepartment(const std::string& value, const TableEnv& env, long long* parsed) {
    long long shown = 0;
    // The value is first read as any non-negative int; PluDepartmentWhy then decides whether that
    // department number is allowed.
    std::string why = CheckInteger(value, 0, std::numeric_limits<int>::max(), &shown);
    if (why.empty()) why = tm_document::PluDepartmentWhy(shown, env.Rules());
    // parsed is written only when both checks pass.
    if (why.empty()) *parsed = shown;
    return why;
}

using Choices = std::vector<std::pair<std::string, std::string>>;

template <std::size_t N>
std::string Described(const unsigned char (&field)[N]) {
    // The description is read from the whole N-byte field and converted from Windows-1252.
    return tm_platform::Win1252ToUtf8(CConversioni::CstrCpy(field, static_cast<int>(N)));
}

// The VAT rates a department takes, by their numbers.
Choices VatChoices(const CTillmateDocData& doc, const TableEnv&) {
    Choices choices;
    // One choice for each VAT rate, keyed by the number the pages show.
    for (std::size_t k = 0; k < doc.m_pAliquoteIva.size(); ++k)
        choices.emplace_back(std::to_string(numbers::ShownIndex(static_cast<int>(k))),
                             Described(doc.m_pAliquoteIva[k].description));
    return choices;
}

// A client's VAT code: no VAT, or a VAT rate by its number, as on the client page.
Choices ClientVatChoices(const CTillmateDocData& doc, const TableEnv& env) {
    // Code 0 comes first as no VAT. The loop then adds codes 1 to vatCount - 1, each with the
    // description of the VAT rate ClientVatIndex maps it to.
    Choices choices{{std::to_string(numbers::ShownClientVat(0)), "No VAT"}};
    for (int code = 1; code < std::max(env.vatCount, 1); ++code) {
        const std::optional<int> rate = numbers::ClientVatIndex(code);
        choices.emplace_back(
            std::to_string(numbers::ShownClientVat(code)),
            Described(doc.m_pAliquoteIva[static_cast<std::size_t>(*rate)].description));
    }
    return choices;
}

// No department, or one of the document's departments, with its description.
Choices DepartmentChoices(const CTillmateDocData& doc, const TableEnv&) {
    // kShownNone comes first, then each department by its shown number.
    Choices choices{{std::to_string(numbers::kShownNone), "none"}};
    for (std::size_t k = 0; k < doc.m_pReparti.size(); ++k)
        choices.emplace_back(std::to_string(numbers::ShownOptional(static_cast<int>(k))),
                             Described(doc.m_pReparti[k].description1));
    return choices;
}

Choices SocietyChoices(const CTillmateDocData& doc, const TableEnv&) {
    Choices choices{{std::to_string(numbers::kShownNone), "No Thing"}};
    for (std::size_t k = 0; k < doc.m_pSocieta.size(); ++k)
        choices.emplace_back(std::to_string(numbers::ShownOptional(static_cast<int>(k))),
                             Described(doc.m_pSocieta[k].societyHead));
    return choices;
}

bool Version22GroupA(const TableEnv& env) {
    return env.version >= 22 && env.groupA;
}

// The tables are listed in this order by TableNames and searched in this order by FindTable.
std::vector<std::unique_ptr<TableIo>> MakeTables() {
    std::vector<std::unique_ptr<TableIo>> tables;

    // Each record table gets its name, the document vector it edits and its fields. The vat,
    // departments and plu tables also get the document's record rules as their last argument.
    tables.push_back(std::make_unique<RecordTable<RecAliquotaIva>>(
        "vat", [](CTillmateDocData & d) -> auto& { return d.m_pAliquoteIva; },
        std::vector<FieldDef<RecAliquotaIva>>{
            TextField("description", &RecAliquotaIva::description, 18),
            DecimalField("rate", &RecAliquotaIva::rate, PriceDecimals, 5),
        },
        nullptr, Rules<RecAliquotaIva>()));

    tables.push_back(std::make_unique<RecordTable<RecReparto>>(
        "departments", [](CTillmateDocData & d) -> auto& { return d.m_pReparti; },
        std::vector<FieldDef<RecReparto>>{
            TextField("description1", &RecReparto::description1, 18),
            TextField("description2", &RecReparto::description2, 18),
            DecimalField("price1", &RecReparto::price1, PriceDecimals, 10),
            DecimalField("price2", &RecReparto::price2, PriceDecimals, 10),
            DecimalField("maxAmount", &RecReparto::maxAmount, PriceDecimals, 10),
            ReferenceField<RecReparto>("vat1", &RecReparto::vat1, numbers::ShownIndex,
                                       numbers::StoredIndex, VatNumber, nullptr, VatChoices),
            ReferenceField<RecReparto>("vat2", &RecReparto::vat2, numbers::ShownIndex,
                                       numbers::StoredIndex, VatNumber, nullptr, VatChoices),
            FlagField("singleBeat", &RecReparto::singleBeat),
        },
        nullptr, Rules<RecReparto>()));

    tables.push_back(std::make_unique<RecordTable<RecPlu>>(
        "plu", [](CTillmateDocData & d) -> auto& { return d.m_pPlu; },
        std::vector<FieldDef<RecPlu>>{
            TextField("description", &RecPlu::description, 18),
            DecimalField("price", &RecPlu::price, PriceDecimals, 10),
            ReferenceField<RecPlu>("department", &RecPlu::department, numbers::ShownOptional,
                                   numbers::StoredOptional, PluDepartment, nullptr,
                                   DepartmentChoices),
            FlagField("singleBeat", &RecPlu::singleBeat),
        },
        nullptr, Rules<RecPlu>()));

    tables.push_back(std::make_unique<RecordTable<RecOperatore>>(
        "operators", [](CTillmateDocData & d) -> auto& { return d.m_pOperatori; },
        std::vector<FieldDef<RecOperatore>>{
            TextField("name", &RecOperatore::name, 18),
        }));

    tables.push_back(std::make_unique<RecordTable<RecCliente>>(
        "clients", [](CTillmateDocData & d) -> auto& { return d.m_pClienti; },
        std::vector<FieldDef<RecCliente>>{
            TextField("companyHead", &RecCliente::companyHead, 32),
            TextField("address", &RecCliente::address, 32),
            FiscalCodeField("fiscalCode", &RecCliente::fiscalCode),
            AmountField("balance", &RecCliente::balance, 10),
            ReferenceField<RecCliente>("vatCode", &RecCliente::vatCode, numbers::ShownClientVat,
                                       numbers::StoredClientVat, ClientVatCode, nullptr,
                                       ClientVatChoices),
        }));

    // Societies are present only in group A documents from version 22 on.
    tables.push_back(std::make_unique<RecordTable<RecSocieta>>(
        "societies", [](CTillmateDocData & d) -> auto& { return d.m_pSocieta; },
        std::vector<FieldDef<RecSocieta>>{
            TextField("societyHead", &RecSocieta::societyHead, 32),
            TextField("address", &RecSocieta::address, 32),
            FiscalCodeField("fiscalCode", &RecSocieta::fiscalCode),
            DecimalField("discount", &RecSocieta::discount, Fixed(3), 5),
        },
        Version22GroupA));

    tables.push_back(std::make_unique<RecordTable<RecModificatore>>(
        "modifiers", [](CTillmateDocData & d) -> auto& { return d.m_pModificatori; },
        std::vector<FieldDef<RecModificatore>>{
            TextField("description", &RecModificatore::description, 18),
            DecimalField("value", &RecModificatore::value, Fixed(2), 7),
        }));

    // Conventions are present only in group A documents. Their value appears from version 21 on,
    // and their society reference from version 22 on.
    tables.push_back(std::make_unique<RecordTable<RecConvenzione>>(
        "conventions", [](CTillmateDocData & d) -> auto& { return d.m_pConvenzioni; },
        std::vector<FieldDef<RecConvenzione>>{
            TextField("description", &RecConvenzione::description, 18),
            AmountField("value", &RecConvenzione::value, 10,
                        [](const TableEnv& env) { return env.version >= 21; }),
            ReferenceField<RecConvenzione>(
                "society", &RecConvenzione::society, numbers::ShownOptional,
                numbers::StoredOptional,
                [](const std::string& v, const TableEnv& env, long long* parsed) {
                    // A convention's society is 0 for none or 1 to the number of societies.
                    return OptionalNumber(v, env.societyCount, parsed);
                },
                [](const TableEnv& env) { return env.version >= 22; }, SocietyChoices),
        },
        [](const TableEnv& env) { return env.groupA; }));

    tables.push_back(std::make_unique<HeadingTable>());
    tables.push_back(std::make_unique<OptionsTable>());
    tables.push_back(std::make_unique<MessagesTable>());
    return tables;
}

}  // namespace

const std::vector<std::unique_ptr<TableIo>>& Tables() {
    // The tables are built once, on the first call, and live until the program ends.
    static const std::vector<std::unique_ptr<TableIo>> tables = MakeTables();
    return tables;
}

const TableIo* FindTable(const std::string& name) {
    for (const auto& table : Tables())
        if (table->Name() == name) return table.get();
    return nullptr;
}

const RecordTableIo* FindRecordTable(const std::string& name) {
    // The result is null for an unknown name and for a table that is not a RecordTableIo, such as
    // options.
    return dynamic_cast<const RecordTableIo*>(FindTable(name));
}

std::string TableNames() {
    std::string names;
    // Gives the names joined by ", " in MakeTables order, for example "vat, departments, plu, …".
    for (const auto& table : Tables()) names += (names.empty() ? "" : ", ") + table->Name();
    return names;
}

}  // namespace tm_tables
