/*
 * Compares two documents, records each difference with its kind, table, record, field and both
 * values, and formats those records as text lines. CompareDocuments checks three header strings,
 * then runs CompareTables over every table from Tables(), then the image flag, and the output
 * keeps that order. Each table is compared through its TableIo. A table absent from both is
 * skipped, and one present in only one document gives a single entry. Settings tables are matched
 * by field name, while record tables are matched by row position and column name. DifferenceLine
 * and TablesOf only read the resulting list.
 */
#include "tables/DocumentDiff.h"

#include <algorithm>
#include <map>

#include "document/TillmateDoc.h"
#include "platform/Windows1252.h"
#include "tables/TableIo.h"

namespace tm_tables {

namespace {

using Kind = Difference::Kind;

Difference Changed(std::string table, std::string record, std::string field, std::string from,
                   std::string to) {
    return Difference{Kind::Value,      std::move(table), std::move(record),
                      std::move(field), std::move(from),  std::move(to)};
}

// Builds an entry for something present in only one document; with no field, it stands for a whole
// table or, in CompareDocuments, the image.
Difference Only(bool inFirst, std::string table, std::string field = std::string()) {
    Difference d;
    d.kind = inFirst ? Kind::OnlyInFirst : Kind::OnlyInSecond;
    d.table = std::move(table);
    d.field = std::move(field);
    return d;
}

void CompareSettings(const TableIo& table, const std::vector<std::vector<std::string>>& rowsA,
                     const std::vector<std::vector<std::string>>& rowsB,
                     std::vector<Difference>& out) {
    // Pairs of (field, value); a field may be in one document only.
    std::map<std::string, std::string> valuesB;
    // Each row is read as cells 0 and 1, and if a field repeats in the second document its last
    // value wins. Matched fields are erased, so whatever remains afterwards exists only in the
    // second document; those are reported after the first document's rows, in the map's sorted
    // order.
    for (const auto& row : rowsB) valuesB[row[0]] = row[1];
    for (const auto& row : rowsA) {
        const auto other = valuesB.find(row[0]);
        if (other == valuesB.end()) {
            out.push_back(Only(true, table.Name(), row[0]));
            continue;
        }
        if (other->second != row[1])
            out.push_back(Changed(table.Name(), std::string(), row[0], row[1], other->second));
        valuesB.erase(other);
    }
    for (const auto& [field, value] : valuesB) out.push_back(Only(false, table.Name(), field));
}

// Rows are paired by position, not by key: row r of the first document is compared with row r of
// the second, and cell 0 only labels the record. Column 0 is not compared, and a column whose name
// is missing from the other side is skipped without an entry.
void CompareRecords(const TableIo& table, const std::vector<std::string>& columnsA,
                    const std::vector<std::string>& columnsB,
                    const std::vector<std::vector<std::string>>& rowsA,
                    const std::vector<std::vector<std::string>>& rowsB,
                    std::vector<Difference>& out) {
    // With 5 rows against 3, this adds one count entry "5" -> "3", and only the first 3 pairs are
    // then compared.
    if (rowsA.size() != rowsB.size()) {
        Difference d;
        d.kind = Kind::RecordCount;
        d.table = table.Name();
        d.from = std::to_string(rowsA.size());
        d.to = std::to_string(rowsB.size());
        out.push_back(std::move(d));
    }
    const std::size_t common = std::min(rowsA.size(), rowsB.size());
    for (std::size_t r = 0; r < common; ++r) {
        for (std::size_t k = 1; k < columnsA.size(); ++k) {
            // The search starts at index 1 so the second table's key column is never used as a
            // value column; kb differs from k when the two documents order their columns
            // differently.
            const auto inB = std::find(columnsB.begin() + 1, columnsB.end(), columnsA[k]);
            if (inB == columnsB.end()) continue;
            const std::size_t kb = static_cast<std::size_t>(inB - columnsB.begin());
            if (rowsA[r][k] != rowsB[r][kb])
                out.push_back(
                    Changed(table.Name(), rowsA[r][0], columnsA[k], rowsA[r][k], rowsB[r][kb]));
        }
    }
}

void CompareTable(const TableIo& table, const CTillmateDocData& a, const CTillmateDocData& b,
                  std::vector<Difference>& out) {
    const bool inA = table.Present(a);
    const bool inB = table.Present(b);
    if (!inA && !inB) return;
    if (inA != inB) {
        out.push_back(Only(inA, table.Name()));
        return;
    }
    const auto rowsA = table.Rows(a);
    const auto rowsB = table.Rows(b);
    // Columns are fetched for each document separately because the two may lay out the same table
    // differently.
    if (table.IsSettings())
        CompareSettings(table, rowsA, rowsB, out);
    else
        CompareRecords(table, table.Columns(a), table.Columns(b), rowsA, rowsB, out);
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

std::vector<Difference> CompareTables(const CTillmateDocData& first,
                                      const CTillmateDocData& second) {
    std::vector<Difference> out;
    // The order of Tables() sets the order of the result.
    for (const auto& table : Tables()) CompareTable(*table, first, second, out);
    return out;
}

std::vector<Difference> CompareDocuments(const CTillmateDoc& first, const CTillmateDoc& second) {
    std::vector<Difference> out;
    const auto cover = [&out](const char* what, const std::string& x, const std::string& y) {
        if (x != y)
            out.push_back(Changed(what, std::string(), std::string(), tm_platform::Win1252ToUtf8(x),
                                  tm_platform::Win1252ToUtf8(y)));
    };
    cover("nationality", first.m_strNazionalita, second.m_strNazionalita);
    cover("version", first.m_strVersione, second.m_strVersione);
    cover("note", first.m_strNota, second.m_strNota);
    for (Difference& d : CompareTables(first.Data(), second.Data())) out.push_back(std::move(d));
    // Only the presence of the image is compared, not its contents.
    const bool imageA = first.m_bNvrPresente != 0;
    const bool imageB = second.m_bNvrPresente != 0;
    if (imageA != imageB) out.push_back(Only(imageA, "image"));
    return out;
}

std::string DifferenceLine(const Difference& d, const std::string& firstName,
                           const std::string& secondName) {
    // The place is the table, then the record key and field when they are set, joined by spaces. A
    // price change on record 12 of plu reads: plu 12 price: "100" -> "120".
    std::string place = d.table;
    if (!d.record.empty()) place += " " + d.record;
    if (!d.field.empty()) place += " " + d.field;
    switch (d.kind) {
        case Kind::Value:
            return place + ": " + Quoted(d.from) + " -> " + Quoted(d.to);
        case Kind::RecordCount:
            return place + ": " + d.from + " records -> " + d.to + " records";
        case Kind::OnlyInFirst:
            return place + ": only in " + firstName;
        case Kind::OnlyInSecond:
            return place + ": only in " + secondName;
    }
    // Reached only for a kind value outside the four cases above.
    return place;
}

std::vector<std::string> TablesOf(const std::vector<Difference>& differences) {
    std::vector<std::string> tables;
    // Returns the distinct table names in first-seen order, using a linear search for each entry.
    for (const Difference& d : differences)
        if (std::find(tables.begin(), tables.end(), d.table) == tables.end())
            tables.push_back(d.table);
    return tables;
}

}  // namespace tm_tables
