/*
 * Lets the receipt heading lines be exported as rows of (number, text) and imported back from rows
 * keyed by field name. Rows converts each fixed-width Windows-1252 line to UTF-8 and numbers the
 * lines from 1. Import checks every row against a copy of the heading and writes the copy back
 * only when no row was refused, so a single bad cell leaves the document unchanged.
 */
#include "HeadingTable.h"

#include <cstring>
#include <set>

#include "tables/FieldRules.h"
#include "conv/Conversioni.h"
#include "document/TillmateDocData.h"
#include "platform/Windows1252.h"

namespace tm_tables {

namespace {

// The limit on characters per line, counted by CheckDeviceText in UTF-8 characters before
// conversion.
constexpr int kMaxChars = 32;

std::string LineText(const HeadingLines& heading, int k) {
    return tm_platform::Win1252ToUtf8(
        CConversioni::CstrCpy(heading.lines[k], HeadingLines::kWidth));
}

}  // namespace

std::vector<std::string> HeadingTable::Columns(const CTillmateDocData&) const {
    return {"number", "text"};
}

std::vector<std::vector<std::string>> HeadingTable::Rows(const CTillmateDocData& doc) const {
    std::vector<std::vector<std::string>> rows;
    for (int k = 0; k < HeadingLines::kLines; ++k)
        rows.push_back({std::to_string(k + 1), LineText(doc.m_Intestazione, k)});
    return rows;
}

ImportSummary HeadingTable::Import(CTillmateDocData& doc, const std::vector<InputRow>& rows,
                                   std::vector<Refusal>& refusals) const {
    // Changes go to this copy so that a refused row cannot leave the heading half-updated.
    HeadingLines staging = doc.m_Intestazione;
    ImportSummary summary;
    std::set<long long> seen;
    std::set<std::string> unknownReported;
    for (const InputRow& row : rows) {
        // Every input row is counted, whether it is refused or not.
        ++summary.rows;
        const auto numberCell = row.cells.find("number");
        if (numberCell == row.cells.end()) {
            refusals.push_back({row.line, row.column, "number", "the line number is missing"});
            continue;
        }
        long long number = 0;
        std::string why = CheckInteger(numberCell->second.text, 1, HeadingLines::kLines, &number);
        // A line number may appear only once; any later occurrence is refused.
        if (why.empty() && !seen.insert(number).second)
            why = "line " + std::to_string(number) + " is given twice";
        if (!why.empty()) {
            refusals.push_back({numberCell->second.line, numberCell->second.column, "number", why});
            continue;
        }
        const int k = static_cast<int>(number - 1);
        for (const auto& [name, cell] : row.cells) {
            if (name == "number") continue;
            if (name != "text") {
                // Each unknown field name is reported once, at its first cell, however many rows
                // carry it.
                if (unknownReported.insert(name).second)
                    refusals.push_back({cell.line, cell.column, name,
                                        "this table has no such field in this document"});
                continue;
            }
            // Text equal to the current line is skipped without checking and is not counted as a
            // change.
            if (cell.text == LineText(staging, k)) continue;
            const std::string refused = CheckDeviceText(cell.text, kMaxChars);
            if (!refused.empty()) {
                refusals.push_back(
                    {cell.line, cell.column, name, "\"" + cell.text + "\": " + refused});
                continue;
            }
            CConversioni::CstrCpy(staging.lines[k], tm_platform::Utf8ToWin1252(cell.text),
                                  HeadingLines::kWidth);
            ++summary.changed;
        }
    }
    // The whole refusals list is tested, so entries the caller had already put in it also block
    // the write.
    if (refusals.empty()) doc.m_Intestazione = staging;
    return summary;
}

}  // namespace tm_tables
