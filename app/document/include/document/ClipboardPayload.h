#pragma once
// The clipboard payloads: a whole document (the document-file layout, with the invoice
// recording block from 2.0 of group A) or one table (its count and records, exactly the
// table's block of the document file). Writers and readers are those of the document file;
// every reader here takes nothing into the document unless the whole payload was read.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/DocumentRules.h"

class CTillmateDoc;

namespace tm_document {

// ---- Whole document.
// The document as a whole copy writes it: the payload's cover has no file name and the last
// save date and time of now, as a save writes them, while the document's cover stays as it
// is. Option byte 34 is set, and the invoice recordings go into an image of 2.0 and later of
// group A, as every save does.
std::vector<std::uint8_t> BuildDocumentPayload(CTillmateDoc& doc);

// The nationality and version at the head of a whole-document payload.
struct PayloadCover {
    std::string strNazionalita;
    std::string strVersione;
};
// Reads them; nullopt with the reason when the payload does not begin as a document does.
std::optional<PayloadCover> ReadPayloadCover(const std::vector<std::uint8_t>& payload,
                                             std::string* reason);

// A payload of the document's own version: tables, options, heading and, when the payload has
// them, the image and index replace the document's; the document keeps its cover (file name,
// creation and save dates and times, note). 1, or 0 with the reason and the
// document unchanged.
int PasteDocumentPayload(CTillmateDoc& doc, const std::vector<std::uint8_t>& payload,
                         std::string* reason);
// A payload of an older version: its tables, options and heading come in, read under the
// payload's version; the document keeps its own version, cover, image and index, and its image flag
// is cleared (the older image cannot go to the newer register). What the older layout does not
// hold keeps the document's values (societies, ticket day, euro exchange, invoice recordings,
// the newer option fields); conventions without a value or a society get value 0 and no
// society (255), as conventions a new document makes. 1, or 0 with the reason and the
// document unchanged.
int PasteOlderDocumentPayload(CTillmateDoc& doc, const std::vector<std::uint8_t>& payload,
                              std::string* reason);

// ---- One table.
// The table of a sheet code as a sheet copy writes it under the document's version; nullopt
// for a code without a format.
std::optional<std::vector<std::uint8_t>> BuildSheetPayload(const CTillmateDoc& doc, int code);
// Reads a table payload of code under rules into the document's table, which takes the
// payload's count. The payload must hold the table block and nothing more. 1, or 0 with the
// reason and the table unchanged.
int PasteSheetPayload(CTillmateDoc& doc, int code, const std::vector<std::uint8_t>& payload,
                      const BlockRules& rules, std::string* reason);

}  // namespace tm_document
