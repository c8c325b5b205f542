#pragma once
// A private window message posted to a widget, the way a worker or a dialog tells a window to
// act later on its own thread (for example the stop message of a progress window).

#include <QEvent>

namespace tm_dialog {

// Private message numbers start above this one; a number at or below it is no private message.
inline constexpr unsigned kFirstPrivateMessage = 1024;

class WindowMessageEvent : public QEvent {
  public:
    WindowMessageEvent(unsigned message, quintptr wParam, qintptr lParam)
        : QEvent(EventType()), m_message(message), m_wParam(wParam), m_lParam(lParam) {}

    unsigned Message() const { return m_message; }
    quintptr WParam() const { return m_wParam; }
    qintptr LParam() const { return m_lParam; }

    static QEvent::Type EventType();

  private:
    unsigned m_message;
    quintptr m_wParam;
    qintptr m_lParam;
};

// Posts message to receiver (thread-safe; delivered on the receiver's thread).
void PostWindowMessage(QObject* receiver, unsigned message, quintptr wParam = 0,
                       qintptr lParam = 0);

}  // namespace tm_dialog
