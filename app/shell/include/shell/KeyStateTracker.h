#pragma once
// Follows the keyboard's Caps Lock, Num Lock and Scroll Lock states for the status bar's
// CAP, NUM and SCRL panes. On X11 the lock states come with every key event; elsewhere the
// lock keys are counted as they are pressed.

#include <QObject>

class QLabel;

namespace tm_shell {

class KeyStateTracker : public QObject {
    Q_OBJECT
  public:
    // The three panes (any may be null); each shows its text only while its lock is on.
    KeyStateTracker(QLabel* caps, QLabel* num, QLabel* scroll, QObject* parent = nullptr);

    bool CapsLock() const { return m_caps; }
    bool NumLock() const { return m_num; }
    bool ScrollLock() const { return m_scroll; }

    // Takes the lock states that a key event reported (native X11 modifier state).
    void TakeNativeState(quint32 nativeModifiers);
    // A lock key went down where no native state is known.
    void ToggleFor(int key);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Show();

    QLabel* m_pCaps;
    QLabel* m_pNum;
    QLabel* m_pScroll;
    bool m_caps = false;
    bool m_num = false;
    bool m_scroll = false;
    bool m_native;
};

}  // namespace tm_shell
