#pragma once
// Texts cross into Qt here: the system's strings are Windows-1252 bytes, Qt speaks UTF-16.

#include <QString>
#include <string>

namespace tm_dialog {

QString FromSys(const std::string& text);
std::string ToSys(const QString& text);

// The object name that tests and the pages use to find a control by its resource id.
QString IdName(int id);

}  // namespace tm_dialog
