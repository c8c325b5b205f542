#pragma once
// The blocks of the document file: one writer and one reader per table and per block. The .kxn
// file, the .kxd import and the clipboard payloads are all made of them. Numbers are
// little-endian, texts length-prefixed. Readers check every count and text against what is left
// of the input and throw DocumentFormatError (an ArchiveException) on anything no writer
// produces; a reader changes its target only once the whole block was read.

#include <string>
#include <vector>

#include "document/DocumentRules.h"
#include "document/Records.h"
#include "platform/Archive.h"

namespace tm_document {

// Input that is well-formed as bytes but holds what no writer produces (a negative count, a
// text longer than its field, an unknown nationality). what() tells the user what was wrong.
class DocumentFormatError : public tm_platform::ArchiveException {
  public:
    using tm_platform::ArchiveException::ArchiveException;
};

// A text field of width bytes: written as its characters before the first zero among the first
// width - 1 bytes; read with the zero-filling copy. A text longer than width - 1 characters is
// refused; what names the field in the message.
void WriteText(tm_platform::Archive& ar, const unsigned char* field, int width);
void ReadText(tm_platform::Archive& ar, unsigned char* field, int width, const char* what);

// ---- One record (the .kxd file has records without counts).
void WriteRecord(tm_platform::Archive& ar, const RecAliquotaIva& rec);
void ReadRecord(tm_platform::Archive& ar, RecAliquotaIva& rec);
void WriteRecord(tm_platform::Archive& ar, const RecReparto& rec);
void ReadRecord(tm_platform::Archive& ar, RecReparto& rec);
void WriteRecord(tm_platform::Archive& ar, const RecPlu& rec);
void ReadRecord(tm_platform::Archive& ar, RecPlu& rec);
void WriteRecord(tm_platform::Archive& ar, const RecOperatore& rec);
void ReadRecord(tm_platform::Archive& ar, RecOperatore& rec);
void WriteRecord(tm_platform::Archive& ar, const RecCliente& rec);
void ReadRecord(tm_platform::Archive& ar, RecCliente& rec);
void WriteRecord(tm_platform::Archive& ar, const RecSocieta& rec);
void ReadRecord(tm_platform::Archive& ar, RecSocieta& rec);
void WriteRecord(tm_platform::Archive& ar, const RecModificatore& rec);
void ReadRecord(tm_platform::Archive& ar, RecModificatore& rec);
// `value` from 2.1, `society` from 2.2.
void WriteRecord(tm_platform::Archive& ar, const RecConvenzione& rec, const BlockRules& rules);
void ReadRecord(tm_platform::Archive& ar, RecConvenzione& rec, const BlockRules& rules);

// ---- Tables: int32 count, then the records. A reader sizes the table to the count it reads;
// a negative count, or one the rest of the input cannot hold, is refused before anything is
// allocated. The rules matter only to the conventions; every table takes them alike so that
// the clipboard can treat its sheets alike.
void WriteAliquoteIva(tm_platform::Archive& ar, const std::vector<RecAliquotaIva>& table,
                      const BlockRules& rules);
void ReadAliquoteIva(tm_platform::Archive& ar, std::vector<RecAliquotaIva>& table,
                     const BlockRules& rules);
void WriteReparti(tm_platform::Archive& ar, const std::vector<RecReparto>& table,
                  const BlockRules& rules);
void ReadReparti(tm_platform::Archive& ar, std::vector<RecReparto>& table, const BlockRules& rules);
void WritePlu(tm_platform::Archive& ar, const std::vector<RecPlu>& table, const BlockRules& rules);
void ReadPlu(tm_platform::Archive& ar, std::vector<RecPlu>& table, const BlockRules& rules);
void WriteOperatori(tm_platform::Archive& ar, const std::vector<RecOperatore>& table,
                    const BlockRules& rules);
void ReadOperatori(tm_platform::Archive& ar, std::vector<RecOperatore>& table,
                   const BlockRules& rules);
void WriteClienti(tm_platform::Archive& ar, const std::vector<RecCliente>& table,
                  const BlockRules& rules);
void ReadClienti(tm_platform::Archive& ar, std::vector<RecCliente>& table, const BlockRules& rules);
void WriteSocieta(tm_platform::Archive& ar, const std::vector<RecSocieta>& table,
                  const BlockRules& rules);
void ReadSocieta(tm_platform::Archive& ar, std::vector<RecSocieta>& table, const BlockRules& rules);
void WriteModificatori(tm_platform::Archive& ar, const std::vector<RecModificatore>& table,
                       const BlockRules& rules);
void ReadModificatori(tm_platform::Archive& ar, std::vector<RecModificatore>& table,
                      const BlockRules& rules);
void WriteConvenzioni(tm_platform::Archive& ar, const std::vector<RecConvenzione>& table,
                      const BlockRules& rules);
void ReadConvenzioni(tm_platform::Archive& ar, std::vector<RecConvenzione>& table,
                     const BlockRules& rules);

// ---- Blocks.
// int16 `vat`, text `parcelling` (6).
void WriteTiketDay(tm_platform::Archive& ar, const RecTiketDay& tiketDay);
void ReadTiketDay(tm_platform::Archive& ar, RecTiketDay& tiketDay);
// The option block with the form sizes, each optional part under its rule. The writer first
// sets byte 34 (serial two configuration) to 2 in the record: the register's PC port is 2.
// The reader leaves the fields the rules exclude as they were.
void WriteOpzioni(tm_platform::Archive& ar, RecOpzioni& opzioni, const BlockRules& rules);
void ReadOpzioni(tm_platform::Archive& ar, RecOpzioni& opzioni, const BlockRules& rules);
// The older option block of a .kxd file: no byte 45, no scrolled message, no bytes 86 and 87.
void ReadOpzioniKxd(tm_platform::Archive& ar, RecOpzioni& opzioni, const BlockRules& rules);
// 15 texts of 33 bytes.
void WriteIntestazione(tm_platform::Archive& ar, const HeadingLines& heading);
void ReadIntestazione(tm_platform::Archive& ar, HeadingLines& heading);
// byte `euroFlag`, int32 `exchange`.
void WriteCambioEuro(tm_platform::Archive& ar, const RecCambioEuro& cambio);
void ReadCambioEuro(tm_platform::Archive& ar, RecCambioEuro& cambio);

}  // namespace tm_document
