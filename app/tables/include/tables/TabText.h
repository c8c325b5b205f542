#pragma once
// Tab-separated text as spreadsheets put it on the clipboard: cells separated by tabs, rows by
// line ends (LF or CRLF), a cell holding a tab, a line end or a quote written in quotes with
// its quotes doubled. Texts are UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace tm_tables {

using TabRows = std::vector<std::vector<std::string>>;

// The rows of text. A line end at the very end closes the last row rather than starting an
// empty one; an empty text has no rows. A cell whose opening quote is never closed, or is
// closed with more text after it, is taken as written up to the next tab or line end; the
// other cells keep their quoting, so no row ever moves.
TabRows ReadTabText(std::string_view text);

// The rows as tab-separated text, each row ending in a line feed.
std::string WriteTabText(const TabRows& rows);

}  // namespace tm_tables
