#pragma once
// Dialog units (a quarter of the average character width, an eighth of the character height)
// to pixels for the widget's font, so that sizes given in dialog units follow the font.

#include <QSize>

class QWidget;

namespace tm_dialog {

QSize DluToPixels(const QWidget* widget, int widthDlu, int heightDlu);

}  // namespace tm_dialog
