/*
 * Carries window-style messages as Qt events of one custom type and posts them to a receiver's
 * event loop.
 */
#include "dialog/WindowMessage.h"

#include <QCoreApplication>

namespace tm_dialog {

QEvent::Type WindowMessageEvent::EventType() {
    // The function-local static registers the type only once, so every message event shares one
    // type id.
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void PostWindowMessage(QObject* receiver, unsigned message, quintptr wParam, qintptr lParam) {
    if (!receiver) return;
    // A null receiver is skipped; otherwise Qt's postEvent takes ownership of the new event.
    QCoreApplication::postEvent(receiver, new WindowMessageEvent(message, wParam, lParam));
}

}  // namespace tm_dialog
