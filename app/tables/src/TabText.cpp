#include "tables/TabText.h"

namespace tm_tables {

namespace {

bool EndsCell(char c) {
    return c == '\t' || c == '\n' || c == '\r';
}

// The quoted cell starting at text[i] (a quote): its text and the position after it, when the
// quotes close right before a tab, a line end or the end of the text.
bool ReadQuoted(std::string_view text, std::size_t i, std::string* cell, std::size_t* next) {
    std::string value;
    for (std::size_t k = i + 1; k < text.size(); ++k) {
        if (text[k] != '"') {
            value += text[k];
            continue;
        }
        if (k + 1 < text.size() && text[k + 1] == '"') {
            value += '"';
            ++k;
            continue;
        }
        if (k + 1 < text.size() && !EndsCell(text[k + 1])) return false;
        *cell = std::move(value);
        *next = k + 1;
        return true;
    }
    return false;
}

// The rows of text. A cell that opens with a quote is a quoted cell when its quotes close
// right before a tab, a line end or the end of the text; otherwise that one cell is taken as
// written, up to the next tab or line end, and the cells after it are read as usual. So a
// cell that a spreadsheet wrote with a stray quote never moves the rows after it.
//
// Reading stays linear: a quoted cell that fails has found the first unpaired quote after
// its start, and every cell that starts before that quote starts a run of paired quotes, so
// it fails at once.
TabRows Read(std::string_view text) {
    TabRows rows;
    std::vector<std::string> row;
    std::size_t i = 0;
    while (i < text.size()) {
        std::string cell;
        std::size_t next = i;
        if (text[i] != '"' || !ReadQuoted(text, i, &cell, &next)) {
            next = i;
            while (next < text.size() && !EndsCell(text[next])) ++next;
            cell.assign(text.substr(i, next - i));
        }
        row.push_back(std::move(cell));
        i = next;
        if (i >= text.size()) break;
        if (text[i] == '\t') {
            ++i;
            if (i == text.size()) row.emplace_back();  // a tab at the very end: one empty cell
            continue;
        }
        // A line end: CRLF, LF or a lone CR.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        ++i;
        rows.push_back(std::move(row));
        row.clear();
    }
    if (!row.empty()) rows.push_back(std::move(row));
    return rows;
}

}  // namespace

TabRows ReadTabText(std::string_view text) {
    return Read(text);
}

std::string WriteTabText(const TabRows& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k) text += '\t';
            const std::string& cell = row[k];
            if (cell.find_first_of("\t\r\n\"") == std::string::npos) {
                text += cell;
                continue;
            }
            text += '"';
            for (char c : cell) {
                if (c == '"') text += '"';
                text += c;
            }
            text += '"';
        }
        text += '\n';
    }
    return text;
}

}  // namespace tm_tables
