#pragma once
// Texts cross into Qt here: the document's strings are Windows-1252 bytes, Qt speaks UTF-16.
// Also the fixed-width text fields of the records, read and written from the controls.

#include <QString>
#include <string>

namespace tm_pages {

QString FromSys(const std::string& text);
std::string ToSys(const QString& text);

// The object name of the control with resource id (tests find controls by it).
QString IdName(int id);

// The text of a field of width bytes (up to its first zero, at most width - 1 characters).
QString FieldText(const unsigned char* field, int width);
// Writes text into a field of width bytes, cut to width - 1 characters and zero-filled.
void SetFieldText(unsigned char* field, int width, const QString& text);
void SetFieldText(unsigned char* field, int width, const std::string& text);

// A price field as the page shows it: in a document with decimals every price has them, after
// a comma ("0" shows "0,00", "12,5" shows "12,50"), as the amounts beside it do. A text that is
// no plain number, or would grow past maxChars, shows as stored.
QString PriceText(const unsigned char* field, int width, int decimals, int maxChars);

}  // namespace tm_pages
