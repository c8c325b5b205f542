#pragma once
// Which page of the sheet edits which grid's table, so that the grid and the form can show
// the same record when the user switches between them.

#include <string>

class CMyPropertySheet;
class CPropertyPage;
class CRecordPage;

namespace tm_pages {

// The record page of the sheet that edits table ("plu"); null when no page on the sheet does.
CRecordPage* RecordPageOf(const CMyPropertySheet& sheet, const std::string& table);
// The table page edits; empty for the settings pages.
std::string TableOfPage(const CMyPropertySheet& sheet, const CPropertyPage* page);

}  // namespace tm_pages
