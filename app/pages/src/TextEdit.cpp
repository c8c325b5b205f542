/*
 * Sets a field's mask and character limit, and accepts only editing keys and printable device
 * characters, and only while the mask allows digits or other characters.
 */
#include "pages/TextEdit.h"

void CTextEdit::SetupEdit(unsigned short mask, int maxChars) {
    SetMask(mask);
    m_nMaxChars = maxChars;
    setMaxLength(maxChars);
}

bool CTextEdit::CharAccepted(const KeyChar& key) {
    if ((GetMask() & (kMaskDigits | kMaskOther)) == 0) return false;
    if (key.IsEditingKey()) return true;
    return key.kind == KeyChar::Printable && IsDeviceChar(key.ch);
}
