#include "shell/KeyStateTracker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace tm_shell {

namespace {

// X11 modifier bits: Lock and Mod2 (Num Lock on every common keymap).
constexpr quint32 kX11LockMask = 0x02;
constexpr quint32 kX11NumMask = 0x10;

}  // namespace

KeyStateTracker::KeyStateTracker(QLabel* caps, QLabel* num, QLabel* scroll, QObject* parent)
    : QObject(parent),
      m_pCaps(caps),
      m_pNum(num),
      m_pScroll(scroll),
      m_native(QApplication::platformName() == QLatin1String("xcb")) {
    Show();
}

void KeyStateTracker::TakeNativeState(quint32 nativeModifiers) {
    m_caps = (nativeModifiers & kX11LockMask) != 0;
    m_num = (nativeModifiers & kX11NumMask) != 0;
    Show();
}

void KeyStateTracker::ToggleFor(int key) {
    switch (key) {
        case Qt::Key_CapsLock:
            m_caps = !m_caps;
            break;
        case Qt::Key_NumLock:
            m_num = !m_num;
            break;
        case Qt::Key_ScrollLock:
            m_scroll = !m_scroll;
            break;
        default:
            return;
    }
    Show();
}

bool KeyStateTracker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // An event that goes up to the parents passes here once per widget: count it at the
    // first one, the widget with the focus (or the active window).
    QWidget* first = QApplication::focusWidget();
    if (!first) first = QApplication::activeWindow();
    const bool firstDelivery = watched == first;
    if (m_native) {
        // The state of a press is the state before it; the release brings the new one.
        TakeNativeState(key->nativeModifiers());
        if (firstDelivery && event->type() == QEvent::KeyPress &&
            key->key() == Qt::Key_ScrollLock && !key->isAutoRepeat())
            ToggleFor(Qt::Key_ScrollLock);
    } else if (firstDelivery && event->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
        ToggleFor(key->key());
    }
    return QObject::eventFilter(watched, event);
}

void KeyStateTracker::Show() {
    auto show = [](QLabel* pane, bool on) {
        if (pane) pane->setText(on ? pane->property("paneText").toString() : QString());
    };
    show(m_pCaps, m_caps);
    show(m_pNum, m_num);
    show(m_pScroll, m_scroll);
}

}  // namespace tm_shell
