#include "dialog/DialogUnits.h"

#include <QFontMetrics>
#include <QWidget>

namespace tm_dialog {

QSize DluToPixels(const QWidget* widget, int widthDlu, int heightDlu) {
    const QFontMetrics metrics = widget->fontMetrics();
    // The average width of the Latin letters, as the dialog-unit base is defined.
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const int baseX = (letters / 26 + 1) / 2;
    const int baseY = metrics.height();
    return QSize(widthDlu * baseX / 4, heightDlu * baseY / 8);
}

}  // namespace tm_dialog
