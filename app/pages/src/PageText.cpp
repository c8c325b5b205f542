/*
 * Converts text between the document's Windows-1252 byte strings and QString, and reads and writes
 * the records' fixed-width character fields through those conversions.
 */
#include "pages/PageText.h"

#include <algorithm>

#include "conv/Conversioni.h"
#include "document/ShownPrice.h"
#include "platform/Windows1252.h"

namespace tm_pages {

QString FromSys(const std::string& text) {
    return QString::fromStdString(tm_platform::Win1252ToUtf8(text));
}

std::string ToSys(const QString& text) {
    return tm_platform::Utf8ToWin1252(text.toStdString());
}

QString IdName(int id) {
    return QStringLiteral("id%1").arg(id);
}

QString FieldText(const unsigned char* field, int width) {
    return FromSys(CConversioni::CstrCpy(field, width));
}

void SetFieldText(unsigned char* field, int width, const std::string& text) {
    if (width <= 0) return;
    // The text is cut to width − 1 bytes before the copy, so a 10-byte field takes at most 9
    // characters and one byte stays spare.
    const std::size_t room = static_cast<std::size_t>(width) - 1;
    CConversioni::CstrCpy(field, text.size() > room ? text.substr(0, room) : text, width);
}

void SetFieldText(unsigned char* field, int width, const QString& text) {
    SetFieldText(field, width, ToSys(text));
}

// The stored text goes through ShownPrice with the given decimals; a negative maxChars counts as
// 0.
QString PriceText(const unsigned char* field, int width, int decimals, int maxChars) {
    const QString stored = FieldText(field, width);
    return FromSys(tm_document::ShownPrice(ToSys(stored), decimals,
                                           static_cast<std::size_t>(std::max(maxChars, 0))));
}

}  // namespace tm_pages
