/*
 * Reads and writes the document's tables and fixed blocks through an Archive. Each table is an i32
 * count followed by its records. Each text is a string checked against the width of its fixed
 * field, and the other fields are fixed-size integers. BlockRules decides which optional fields
 * are present, so a block must be read with the same rules it was written with. The readers fill a
 * local copy and hand it over only once the whole table or block has been read. When a
 * DocumentFormatError is thrown partway through, the caller's data stays as it was.
 */
#include "document/DocumentBlocks.h"

#include <new>

#include "conv/Conversioni.h"
#include "document/DocumentStrings.h"
#include "platform/Prompt.h"

using tm_platform::Archive;

namespace tm_document {

namespace {

// The fewest bytes a record takes in the file (a text takes at least its length byte), by which
// a count is checked against the rest of the input before anything is allocated.
constexpr std::size_t kMinAliquotaIva = 2;
// Five texts of at least one byte each plus three single-byte fields. The lines below count the
// same way: a PLU has two texts and two bytes, and a client has three texts, an i32 and a byte.
constexpr std::size_t kMinReparto = 5 + 3;
constexpr std::size_t kMinPlu = 2 + 2;
constexpr std::size_t kMinOperatore = 1;
constexpr std::size_t kMinCliente = 3 + 4 + 1;
constexpr std::size_t kMinSocieta = 4;
constexpr std::size_t kMinModificatore = 2;

// One byte for the description, plus 4 for the i32 value and 1 for the society byte when the rules
// include them. With both included a convention takes at least 6 bytes.
std::size_t MinConvenzione(const BlockRules& rules) {
    return 1 + (rules.ConventionValue() ? 4 : 0) + (rules.ConventionSociety() ? 1 : 0);
}

// Allocation happens only after the count has passed both checks, so a damaged count cannot make a
// huge allocation. The records are then read into a separate vector.
template <typename Rec, typename ReadOne>
void ReadTable(Archive& ar, std::vector<Rec>& table, const char* name, std::size_t minRecord,
               ReadOne readOne) {
    const std::int32_t count = ar.ReadI32();
    if (count < 0) {
        throw DocumentFormatError(std::string("the ") + name + " table has a negative count (" +
                                  std::to_string(count) + ")");
    }
    // The check divides rather than multiplies count by minRecord, so it cannot overflow. For
    // example, with 100 bytes left and minRecord 8 at most 12 records fit, so a count of 13 is
    // rejected.
    if (static_cast<std::size_t>(count) > ar.Remaining() / minRecord) {
        throw DocumentFormatError(std::string("the ") + name + " table declares " +
                                  std::to_string(count) +
                                  " records, more than the rest of the file can hold");
    }
    std::vector<Rec> read;
    try {
        // Records start as Rec{}, so any field the record reader skips under the current rules
        // stays value-initialised.
        read.assign(static_cast<std::size_t>(count), Rec{});
    } catch (const std::bad_alloc&) {
        tm_platform::ShowMessage(DocString(kStrNoFreeMemory), DocString(kStrTillmateCaption),
                                 tm_platform::PromptIcon::Error);
        throw DocumentFormatError(std::string("there is no memory for the ") + name + " table");
    }
    for (Rec& rec : read) readOne(rec);
    // The swap runs only after every record has been read, so an exception from readOne leaves the
    // caller's table untouched.
    table.swap(read);
}

template <typename Rec, typename WriteOne>
void WriteTable(Archive& ar, const std::vector<Rec>& table, WriteOne writeOne) {
    // The count goes out as i32 in the same form ReadTable reads it, followed by the records in
    // vector order.
    ar.WriteI32(static_cast<std::int32_t>(table.size()));
    for (const Rec& rec : table) writeOne(rec);
}

// Five lengths are always written. The two slip lengths are written only under FormSlip, and
// ReadFormSizes must follow the same order and condition.
void WriteFormSizes(Archive& ar, const RecDimModulo& dim, const BlockRules& rules) {
    ar.WriteU16(dim.formLength);
    ar.WriteU16(dim.headerLength);
    ar.WriteU16(dim.beatLength);
    ar.WriteU16(dim.clientLength);
    ar.WriteU16(dim.notchLength);
    if (rules.FormSlip()) {
        ar.WriteU16(dim.slipHeaderLength);
        ar.WriteU16(dim.slipBeatLength);
    }
}

void ReadFormSizes(Archive& ar, RecDimModulo& dim, const BlockRules& rules) {
    dim.formLength = ar.ReadU16();
    dim.headerLength = ar.ReadU16();
    dim.beatLength = ar.ReadU16();
    dim.clientLength = ar.ReadU16();
    dim.notchLength = ar.ReadU16();
    // When FormSlip is off, the slip lengths keep whatever values dim had before the read.
    if (rules.FormSlip()) {
        dim.slipHeaderLength = ar.ReadU16();
        dim.slipBeatLength = ar.ReadU16();
    }
}

// Bytes 28 to 42 of the option block, in offset order.
constexpr std::size_t kOptionBytes = 15;

// The option bytes from offset 28 to 42 are copied as one 15-byte run starting at headingMode. The
// fields from headingMode on must therefore stay 15 consecutive single-byte members of RecOpzioni
// in file order.
unsigned char* OptionBytes(RecOpzioni& opzioni) {
    return &opzioni.headingMode;
}

// What the .kxn and .kxd option blocks share: password, form sizes, rounding, machine number
// and bytes 28 to 42, then bytes 43 and 44.
void ReadOpzioniCommon(Archive& ar, RecOpzioni& opzioni, const BlockRules& rules) {
    // sizeof password is the field width including the terminating zero, so the password holds at
    // most one character less.
    ReadText(ar, opzioni.password, sizeof opzioni.password, "password");
    ReadFormSizes(ar, opzioni.dimModulo, rules);
    opzioni.rounding = ar.ReadU16();
    opzioni.machineNumber = ar.ReadU16();
    ar.ReadBytes(OptionBytes(opzioni), kOptionBytes);
}

}  // namespace

void WriteText(Archive& ar, const unsigned char* field, int width) {
    // The field is turned into a string by CConversioni::CstrCpy over width bytes. The width
    // passed here must match the one its ReadText call uses.
    ar.WriteString(CConversioni::CstrCpy(field, width));
}

void ReadText(Archive& ar, unsigned char* field, int width, const char* what) {
    const std::string text = ar.ReadString();
    // width counts the terminating zero, so a field of 20 accepts 19 characters and rejects 20.
    const auto most = static_cast<std::size_t>(width - 1);
    if (text.size() > most) {
        throw DocumentFormatError(std::string("a text of ") + std::to_string(text.size()) +
                                  " characters is longer than its field (" + what + ", " +
                                  std::to_string(most) + " characters at most)");
    }
    // The field is written only after the length check passes, so a text that is too long leaves
    // it unchanged.
    CConversioni::CstrCpy(field, text, width);
}

// ---------------------------------------------------------------- records

void WriteRecord(Archive& ar, const RecAliquotaIva& rec) {
    // Every WriteRecord writes its fields in the order and widths its ReadRecord reads them. The
    // per-table minimums above count these same fields.
    WriteText(ar, rec.description, 20);
    WriteText(ar, rec.rate, 6);
}

void ReadRecord(Archive& ar, RecAliquotaIva& rec) {
    ReadText(ar, rec.description, 20, "VAT rate description");
    ReadText(ar, rec.rate, 6, "VAT rate");
}

void WriteRecord(Archive& ar, const RecReparto& rec) {
    WriteText(ar, rec.description1, 20);
    WriteText(ar, rec.description2, 20);
    WriteText(ar, rec.price1, 12);
    WriteText(ar, rec.price2, 12);
    WriteText(ar, rec.maxAmount, 12);
    ar.WriteU8(rec.vat1);
    ar.WriteU8(rec.vat2);
    ar.WriteU8(rec.singleBeat);
}

void ReadRecord(Archive& ar, RecReparto& rec) {
    ReadText(ar, rec.description1, 20, "department description 1");
    ReadText(ar, rec.description2, 20, "department description 2");
    ReadText(ar, rec.price1, 12, "department price 1");
    ReadText(ar, rec.price2, 12, "department price 2");
    ReadText(ar, rec.maxAmount, 12, "department maximum amount");
    rec.vat1 = ar.ReadU8();
    rec.vat2 = ar.ReadU8();
    rec.singleBeat = ar.ReadU8();
}

void WriteRecord(Archive& ar, const RecPlu& rec) {
    WriteText(ar, rec.description, 20);
    WriteText(ar, rec.price, 12);
    ar.WriteU8(rec.department);
    ar.WriteU8(rec.singleBeat);
}

void ReadRecord(Archive& ar, RecPlu& rec) {
    ReadText(ar, rec.description, 20, "PLU description");
    ReadText(ar, rec.price, 12, "PLU price");
    rec.department = ar.ReadU8();
    rec.singleBeat = ar.ReadU8();
}

void WriteRecord(Archive& ar, const RecOperatore& rec) {
    WriteText(ar, rec.name, 20);
}

void ReadRecord(Archive& ar, RecOperatore& rec) {
    ReadText(ar, rec.name, 20, "operator name");
}

void WriteRecord(Archive& ar, const RecCliente& rec) {
    WriteText(ar, rec.companyHead, 33);
    WriteText(ar, rec.address, 33);
    WriteText(ar, rec.fiscalCode, 18);
    // The client balance is a signed 32-bit value, while the VAT code is a single byte.
    ar.WriteI32(rec.balance);
    ar.WriteU8(rec.vatCode);
}

void ReadRecord(Archive& ar, RecCliente& rec) {
    ReadText(ar, rec.companyHead, 33, "client company head");
    ReadText(ar, rec.address, 33, "client address");
    ReadText(ar, rec.fiscalCode, 18, "client fiscal code");
    rec.balance = ar.ReadI32();
    rec.vatCode = ar.ReadU8();
}

void WriteRecord(Archive& ar, const RecSocieta& rec) {
    WriteText(ar, rec.societyHead, 33);
    WriteText(ar, rec.address, 33);
    WriteText(ar, rec.fiscalCode, 18);
    WriteText(ar, rec.discount, 6);
}

void ReadRecord(Archive& ar, RecSocieta& rec) {
    ReadText(ar, rec.societyHead, 33, "society head");
    ReadText(ar, rec.address, 33, "society address");
    ReadText(ar, rec.fiscalCode, 18, "society fiscal code");
    ReadText(ar, rec.discount, 6, "society discount");
}

void WriteRecord(Archive& ar, const RecModificatore& rec) {
    WriteText(ar, rec.description, 20);
    WriteText(ar, rec.value, 8);
}

void ReadRecord(Archive& ar, RecModificatore& rec) {
    ReadText(ar, rec.description, 20, "modifier description");
    ReadText(ar, rec.value, 8, "modifier value");
}

void WriteRecord(Archive& ar, const RecConvenzione& rec, const BlockRules& rules) {
    WriteText(ar, rec.description, 20);
    // The value and the society are written only when the rules include them. With only
    // ConventionSociety on, a record is its description followed by one byte.
    if (rules.ConventionValue()) ar.WriteI32(rec.value);
    if (rules.ConventionSociety()) ar.WriteU8(rec.society);
}

void ReadRecord(Archive& ar, RecConvenzione& rec, const BlockRules& rules) {
    ReadText(ar, rec.description, 20, "convention description");
    // A field the rules leave out is not read; inside ReadTable it keeps its Rec{} value.
    if (rules.ConventionValue()) rec.value = ar.ReadI32();
    if (rules.ConventionSociety()) rec.society = ar.ReadU8();
}

// ---------------------------------------------------------------- tables

void WriteAliquoteIva(Archive& ar, const std::vector<RecAliquotaIva>& table, const BlockRules&) {
    // Only the convention tables use their BlockRules. The rest take it so that every table reader
    // and writer has the same shape.
    WriteTable(ar, table, [&](const RecAliquotaIva& rec) { WriteRecord(ar, rec); });
}

void ReadAliquoteIva(Archive& ar, std::vector<RecAliquotaIva>& table, const BlockRules&) {
    ReadTable(ar, table, "VAT rate", kMinAliquotaIva,
              [&](RecAliquotaIva& rec) { ReadRecord(ar, rec); });
}

void WriteReparti(Archive& ar, const std::vector<RecReparto>& table, const BlockRules&) {
    WriteTable(ar, table, [&](const RecReparto& rec) { WriteRecord(ar, rec); });
}

void ReadReparti(Archive& ar, std::vector<RecReparto>& table, const BlockRules&) {
    ReadTable(ar, table, "department", kMinReparto, [&](RecReparto& rec) { ReadRecord(ar, rec); });
}

void WritePlu(Archive& ar, const std::vector<RecPlu>& table, const BlockRules&) {
    WriteTable(ar, table, [&](const RecPlu& rec) { WriteRecord(ar, rec); });
}

void ReadPlu(Archive& ar, std::vector<RecPlu>& table, const BlockRules&) {
    ReadTable(ar, table, "PLU", kMinPlu, [&](RecPlu& rec) { ReadRecord(ar, rec); });
}

void WriteOperatori(Archive& ar, const std::vector<RecOperatore>& table, const BlockRules&) {
    WriteTable(ar, table, [&](const RecOperatore& rec) { WriteRecord(ar, rec); });
}

void ReadOperatori(Archive& ar, std::vector<RecOperatore>& table, const BlockRules&) {
    ReadTable(ar, table, "operator", kMinOperatore,
              [&](RecOperatore& rec) { ReadRecord(ar, rec); });
}

void WriteClienti(Archive& ar, const std::vector<RecCliente>& table, const BlockRules&) {
    WriteTable(ar, table, [&](const RecCliente& rec) { WriteRecord(ar, rec); });
}

void ReadClienti(Archive& ar, std::vector<RecCliente>& table, const BlockRules&) {
    ReadTable(ar, table, "client", kMinCliente, [&](RecCliente& rec) { ReadRecord(ar, rec); });
}

void WriteSocieta(Archive& ar, const std::vector<RecSocieta>& table, const BlockRules&) {
    WriteTable(ar, table, [&](const RecSocieta& rec) { WriteRecord(ar, rec); });
}

void ReadSocieta(Archive& ar, std::vector<RecSocieta>& table, const BlockRules&) {
    ReadTable(ar, table, "society", kMinSocieta, [&](RecSocieta& rec) { ReadRecord(ar, rec); });
}

void WriteModificatori(Archive& ar, const std::vector<RecModificatore>& table, const BlockRules&) {
    WriteTable(ar, table, [&](const RecModificatore& rec) { WriteRecord(ar, rec); });
}

void ReadModificatori(Archive& ar, std::vector<RecModificatore>& table, const BlockRules&) {
    ReadTable(ar, table, "modifier", kMinModificatore,
              [&](RecModificatore& rec) { ReadRecord(ar, rec); });
}

void WriteConvenzioni(Archive& ar, const std::vector<RecConvenzione>& table,
                      const BlockRules& rules) {
    WriteTable(ar, table, [&](const RecConvenzione& rec) { WriteRecord(ar, rec, rules); });
}

void ReadConvenzioni(Archive& ar, std::vector<RecConvenzione>& table, const BlockRules& rules) {
    // The minimum record size depends on the same rules that decide which convention fields are
    // read.
    ReadTable(ar, table, "convention", MinConvenzione(rules),
              [&](RecConvenzione& rec) { ReadRecord(ar, rec, rules); });
}

// ---------------------------------------------------------------- blocks

void WriteTiketDay(Archive& ar, const RecTiketDay& tiketDay) {
    ar.WriteU16(tiketDay.vat);
    WriteText(ar, tiketDay.parcelling, sizeof tiketDay.parcelling);
}

void ReadTiketDay(Archive& ar, RecTiketDay& tiketDay) {
    // The read goes into a copy, so a parcelling text that is too long leaves tiketDay as it was.
    RecTiketDay read = tiketDay;
    read.vat = ar.ReadU16();
    ReadText(ar, read.parcelling, sizeof read.parcelling, "ticket day parcelling");
    tiketDay = read;
}

void WriteOpzioni(Archive& ar, RecOpzioni& opzioni, const BlockRules& rules) {
    // This stores 2 in the caller's options before anything is written, which is why opzioni is
    // not const.
    opzioni.serialTwoConfig = 2;
    WriteText(ar, opzioni.password, sizeof opzioni.password);
    WriteFormSizes(ar, opzioni.dimModulo, rules);
    ar.WriteU16(opzioni.rounding);
    ar.WriteU16(opzioni.machineNumber);
    ar.WriteBytes(OptionBytes(opzioni), kOptionBytes);
    // The optional groups always follow the same order: bytes 43 and 44, byte 45, the scrolled
    // message, then bytes 86 and 87. ReadOpzioni reads them in that order under the same rules.
    if (rules.OptionBytes43_44()) {
        ar.WriteU8(opzioni.showOnlyChange);
        ar.WriteU8(opzioni.departmentStubMode);
    }
    if (rules.OptionByte45()) ar.WriteU8(opzioni.showClientBalance);
    if (rules.ScrolledMessage()) {
        WriteText(ar, opzioni.scrolledMessage, sizeof opzioni.scrolledMessage);
    }
    if (rules.OptionBytes86_87()) {
        ar.WriteU8(opzioni.printProgressiveGross);
        ar.WriteU8(opzioni.fiscalCodeCheck);
    }
}

void ReadOpzioni(Archive& ar, RecOpzioni& opzioni, const BlockRules& rules) {
    // Reading into a copy means a failing read leaves opzioni unchanged, and fields the rules
    // leave out keep their old values.
    RecOpzioni read = opzioni;
    ReadOpzioniCommon(ar, read, rules);
    if (rules.OptionBytes43_44()) {
        read.showOnlyChange = ar.ReadU8();
        read.departmentStubMode = ar.ReadU8();
    }
    if (rules.OptionByte45()) read.showClientBalance = ar.ReadU8();
    if (rules.ScrolledMessage()) {
        ReadText(ar, read.scrolledMessage, sizeof read.scrolledMessage, "scrolled message");
    }
    if (rules.OptionBytes86_87()) {
        read.printProgressiveGross = ar.ReadU8();
        read.fiscalCodeCheck = ar.ReadU8();
    }
    opzioni = read;
}

// The .kxd layout is decided by the version number, not by the rule methods. With v below 14 no
// bytes follow the common part, and showOnlyChange and departmentStubMode keep the values opzioni
// already had.
void ReadOpzioniKxd(Archive& ar, RecOpzioni& opzioni, const BlockRules& rules) {
    RecOpzioni read = opzioni;
    ReadOpzioniCommon(ar, read, rules);
    // The older layout has bytes 43 and 44 from 1.4 on, for the one nationality it knew.
    if (rules.v >= 14) {
        read.showOnlyChange = ar.ReadU8();
        read.departmentStubMode = ar.ReadU8();
    }
    opzioni = read;
}

void WriteIntestazione(Archive& ar, const HeadingLines& heading) {
    for (const auto& line : heading.lines) WriteText(ar, line, HeadingLines::kWidth);
}

void ReadIntestazione(Archive& ar, HeadingLines& heading) {
    // read starts zeroed and every line is then overwritten, so the heading is replaced whole or
    // not at all.
    HeadingLines read{};
    for (auto& line : read.lines) ReadText(ar, line, HeadingLines::kWidth, "heading line");
    heading = read;
}

void WriteCambioEuro(Archive& ar, const RecCambioEuro& cambio) {
    // The euro flag is one byte and the exchange is an i32, in that order on both read and write.
    ar.WriteU8(cambio.euroFlag);
    ar.WriteI32(cambio.exchange);
}

void ReadCambioEuro(Archive& ar, RecCambioEuro& cambio) {
    RecCambioEuro read = cambio;
    read.euroFlag = ar.ReadU8();
    read.exchange = ar.ReadI32();
    cambio = read;
}

}  // namespace tm_document
