/*
 * Exposes the register's message slots as a table, both as whole rows for export and import and as
 * records and cells for a grid. Reading trims the blank padding each slot stores, and the message
 * number shown is the slot index plus one. Import checks every row first and collects the accepted
 * texts in a list. It writes them only when the refusal list is empty, so one bad row leaves every
 * message as it was. Each write goes to the message list and, when the document holds an NVRAM
 * image, also into that image through SaveMessaggioToNvr.
 */
#include "MessagesTable.h"

#include <set>

#include "document/TillmateDocData.h"
#include "platform/Windows1252.h"
#include "tables/FieldRules.h"

namespace tm_tables {

namespace {

// A message as the user reads it: the register pads it with blanks to its capacity.
std::string MessageText(const MessaggioEntry& entry) {
    std::string text = tm_platform::Win1252ToUtf8(entry.Text());
    // find_last_not_of returns npos for an all-blank text, and npos + 1 wraps to 0, so erase
    // empties it: "Hi   " gives "Hi" and "    " gives "".
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace

bool MessagesTable::Present(const CTillmateDocData& doc) const {
    return doc.m_bMessaggiPresenti != 0;
}

std::vector<std::string> MessagesTable::Columns(const CTillmateDocData&) const {
    return {"number", "maxChars", "text"};
}

std::vector<std::vector<std::string>> MessagesTable::Rows(const CTillmateDocData& doc) const {
    std::vector<std::vector<std::string>> rows;
    const CKx400GestMessaggi& messages = doc.m_GestMessaggi;
    // A slot that GetMessaggio does not return is skipped, but the rows after it keep i + 1 as
    // their number, so numbers always match slot positions.
    for (int i = 0; i < messages.GetCount(); ++i) {
        const MessaggioEntry* entry = messages.GetMessaggio(i);
        if (entry == nullptr) continue;
        rows.push_back(
            {std::to_string(i + 1), std::to_string(entry->intNumChar), MessageText(*entry)});
    }
    return rows;
}

ImportSummary MessagesTable::Import(CTillmateDocData& doc, const std::vector<InputRow>& rows,
                                    std::vector<Refusal>& refusals) const {
    CKx400GestMessaggi& messages = doc.m_GestMessaggi;
    ImportSummary summary;
    std::set<long long> seen;
    std::set<std::string> unknownReported;
    std::vector<std::pair<int, std::string>> changes;
    for (const InputRow& row : rows) {
        ++summary.rows;
        const auto numberCell = row.cells.find("number");
        if (numberCell == row.cells.end()) {
            refusals.push_back({row.line, row.column, "number", "the message number is missing"});
            continue;
        }
        long long number = 0;
        // The number must lie in 1..GetCount(). The duplicate test runs only on a number that
        // passed, so a bad number is refused once, for its range.
        std::string why = CheckInteger(numberCell->second.text, 1, messages.GetCount(), &number);
        if (why.empty() && !seen.insert(number).second)
            why = "message " + std::to_string(number) + " is given twice";
        if (!why.empty()) {
            refusals.push_back({numberCell->second.line, numberCell->second.column, "number", why});
            continue;
        }
        // The range check above makes i a slot index from 0 to GetCount() - 1.
        const int i = static_cast<int>(number - 1);
        const MessaggioEntry* entry = messages.GetMessaggio(i);
        for (const auto& [name, cell] : row.cells) {
            if (name == "number") continue;
            if (name == "maxChars") {
                // maxChars may appear in a row but only as a check: it is compared as text, so for
                // a slot of 40 the cell "40" passes while "41" or "040" are refused.
                if (cell.text != std::to_string(entry->intNumChar))
                    refusals.push_back({cell.line, cell.column, name,
                                        "\"" + cell.text + "\": the capacity of message " +
                                            std::to_string(number) + " is " +
                                            std::to_string(entry->intNumChar) +
                                            " and cannot change"});
                continue;
            }
            if (name != "text") {
                // An unknown column is reported once for the whole import, at its first cell, not
                // once per row.
                if (unknownReported.insert(name).second)
                    refusals.push_back({cell.line, cell.column, name,
                                        "this table has no such field in this document"});
                continue;
            }
            // A text equal to the trimmed form or to the padded stored form counts as no change,
            // so an exported table imports back with nothing changed.
            if (cell.text == MessageText(*entry) ||
                cell.text == tm_platform::Win1252ToUtf8(entry->Text()))
                continue;
            // The text is checked against this slot's own capacity, not against
            // MessaggioEntry::kMaxChars.
            const std::string refused = CheckDeviceText(cell.text, entry->intNumChar);
            if (!refused.empty()) {
                refusals.push_back(
                    {cell.line, cell.column, name, "\"" + cell.text + "\": " + refused});
                continue;
            }
            // Changes are kept by slot index, already converted to Windows-1252, until every row
            // has been checked.
            changes.emplace_back(i, tm_platform::Utf8ToWin1252(cell.text));
        }
    }
    // Any refusal in the list stops all writes, including one the caller put there before this
    // call.
    if (!refusals.empty()) return summary;
    std::span<unsigned char> image;
    // The span stays empty without an NVRAM image, and the loop below then updates only the
    // message list.
    if (doc.m_bNvrPresente) image = {doc.m_CopiaNvr.GetpBuf(), doc.m_CopiaNvr.GetSize()};
    for (const auto& [i, text] : changes) {
        messages.SetMessaggio(i, text);
        if (!image.empty()) messages.SaveMessaggioToNvr(i, image);
        // changed counts texts written, not rows read.
        ++summary.changed;
    }
    return summary;
}

int MessagesTable::RecordCount(const CTillmateDocData& doc) const {
    // An absent table has no records, whatever GetCount reports.
    return Present(doc) ? doc.m_GestMessaggi.GetCount() : 0;
}

std::string MessagesTable::Cell(const CTillmateDocData& doc, int record, int column) const {
    const MessaggioEntry* entry = doc.m_GestMessaggi.GetMessaggio(record);
    if (entry == nullptr) return std::string();
    switch (column) {
        case 0:
            // Columns 0, 1 and 2 follow the order returned by Columns: number, maxChars, text.
            return std::to_string(record + 1);
        case 1:
            return std::to_string(entry->intNumChar);
        case 2:
            return MessageText(*entry);
        default:
            return std::string();
    }
}

ColumnInfo MessagesTable::Column(const CTillmateDocData&, int column) const {
    ColumnInfo info;
    info.kind = column == 2 ? ColumnInfo::Kind::Text : ColumnInfo::Kind::Number;
    // Only the text column carries a length limit here; CellColumn narrows it to the slot's
    // capacity when it knows the record.
    if (column == 2) info.maxChars = MessaggioEntry::kMaxChars;
    return info;
}

ColumnInfo MessagesTable::CellColumn(const CTillmateDocData& doc, int record, int column) const {
    ColumnInfo info = Column(doc, column);
    // A record that GetMessaggio does not return keeps the general kMaxChars limit from Column.
    if (const MessaggioEntry* entry = doc.m_GestMessaggi.GetMessaggio(record); entry && column == 2)
        info.maxChars = entry->intNumChar;
    return info;
}

std::string MessagesTable::RecordBytes(const CTillmateDocData& doc, int record) const {
    const MessaggioEntry* entry = doc.m_GestMessaggi.GetMessaggio(record);
    // The bytes are the raw stored text, padding included, with no encoding conversion.
    return entry ? std::string(entry->text.data(), entry->text.size()) : std::string();
}

bool MessagesTable::SetRecordBytes(CTillmateDocData& doc, int record,
                                   const std::string& bytes) const {
    CKx400GestMessaggi& messages = doc.m_GestMessaggi;
    const MessaggioEntry* entry = messages.GetMessaggio(record);
    // The new bytes must be exactly as long as the slot, or nothing is written.
    if (entry == nullptr || bytes.size() != entry->text.size()) return false;
    // Building the string from c_str stops at the first NUL byte, so only the bytes before it
    // reach SetMessaggio.
    if (!messages.SetMessaggio(record, std::string(bytes.c_str()))) return false;
    if (doc.m_bNvrPresente)
        messages.SaveMessaggioToNvr(record, {doc.m_CopiaNvr.GetpBuf(), doc.m_CopiaNvr.GetSize()});
    return true;
}

}  // namespace tm_tables
