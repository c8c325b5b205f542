#include "pages/DoubleWidthEdit.h"

#include <QKeyEvent>

namespace {
constexpr QChar kMark = QLatin1Char('~');
}

void CDoubleWidthEdit::SetupEdit(unsigned short mask, int maxChars, int* pSwitch) {
    SetMask(mask);
    m_nMaxChars = maxChars;
    m_pSwitch = pSwitch;
    setMaxLength(maxChars);
}

bool CDoubleWidthEdit::CaretAfterSingleMark() const {
    const QString current = text();
    const int p = hasSelectedText() ? selectionStart() : cursorPosition();
    if (p == 1) return current.startsWith(kMark);
    if (p >= 2 && p <= current.size())
        return current.at(p - 1) == kMark && current.at(p - 2) != kMark;
    return false;
}

bool CDoubleWidthEdit::CharAccepted(const KeyChar& key) {
    if ((GetMask() & (kMaskDigits | kMaskOther)) == 0) return false;
    bool accepted = false;
    switch (key.kind) {
        case KeyChar::Backspace:
            accepted = true;  // held down too
            break;
        case KeyChar::Copy:
            // Copying changes nothing, so no mark rule stands in its way.
            return key.ownKey;
        case KeyChar::Paste:
        case KeyChar::Cut:
        case KeyChar::Undo:
            accepted = key.ownKey;
            break;
        case KeyChar::Printable:
            accepted = IsDeviceChar(key.ch);
            break;
        case KeyChar::ControlChar:
            accepted = false;
            break;
    }
    if (!accepted) return false;
    return !(SwitchOn() && CaretAfterSingleMark());
}

bool CDoubleWidthEdit::ProcessChar(const KeyChar& key, QKeyEvent* event) {
    if (key.kind == KeyChar::Backspace) {
        DefaultProcessing(key, event);
        // One Backspace from its own key takes the character's mark with it.
        if (key.ownKey) {
            const int p = cursorPosition();
            if (p >= 1 && text().at(p - 1) == kMark) backspace();
        }
        return true;
    }
    if (!SwitchOn() || key.kind != KeyChar::Printable) {
        // The clipboard and undo keys act as they are; a pasted text comes back here one
        // character at a time.
        DefaultProcessing(key, event);
        return true;
    }
    const QString current = text();
    const int selected = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
    // The mark and the character take two places where the selection was.
    if (current.size() - selected + 2 >= m_nMaxChars) {
        SetRefusal(tr("At most %1 characters, and a double-width character takes two: the line "
                      "is full.")
                       .arg(m_nMaxChars));
        return false;
    }
    insert(QString(kMark));
    DefaultProcessing(key, event);
    return true;
}

QString CDoubleWidthEdit::RefusalText(const KeyChar& key) const {
    const bool accepted = key.kind == KeyChar::Printable ? IsDeviceChar(key.ch) : key.ownKey;
    if ((GetMask() & (kMaskDigits | kMaskOther)) != 0 && accepted && SwitchOn() &&
        CaretAfterSingleMark())
        return tr("Nothing can be typed or erased right after a double-width mark '~'.");
    return CFilterEdit::RefusalText(key);
}
