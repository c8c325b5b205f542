#include "pages/PageText.h"

#include "conv/Conversioni.h"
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
    const std::size_t room = static_cast<std::size_t>(width) - 1;
    CConversioni::CstrCpy(field, text.size() > room ? text.substr(0, room) : text, width);
}

void SetFieldText(unsigned char* field, int width, const QString& text) {
    SetFieldText(field, width, ToSys(text));
}

}  // namespace tm_pages
