/*
 * Converts between QString and Windows-1252 byte strings by way of UTF-8, and builds the names
 * given to numeric ids.
 */
#include "dialog/SysText.h"

#include "platform/Windows1252.h"

namespace tm_dialog {

QString FromSys(const std::string& text) {
    return QString::fromStdString(tm_platform::Win1252ToUtf8(text));
}

std::string ToSys(const QString& text) {
    return tm_platform::Utf8ToWin1252(text.toStdString());
}

QString IdName(int id) {
    // For example, 42 gives "id42".
    return QStringLiteral("id%1").arg(id);
}

}  // namespace tm_dialog
