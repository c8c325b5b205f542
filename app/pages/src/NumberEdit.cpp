#include "pages/NumberEdit.h"

void CNumberEdit::SetupEdit(unsigned short mask, int decimals, int maxChars) {
    SetMask(mask);
    m_nDecimals = decimals;
    m_nMaxChars = maxChars;
    setMaxLength(maxChars);
}

bool CNumberEdit::CharAccepted(const KeyChar& key) {
    if ((GetMask() & (kMaskLetters | kMaskOther)) == 0) return false;
    if (key.IsEditingKey()) return true;
    if (key.kind != KeyChar::Printable) return false;

    const char c = key.ch;
    const bool separator = c == '.' || c == ',';
    if (m_nDecimals == 0 && separator) return false;
    if (m_nDecimals > 0) {
        const QString current = text();
        int at = current.indexOf(QLatin1Char('.'));
        if (at < 0) at = current.indexOf(QLatin1Char(','));
        if (at >= 0) {
            if (separator) return false;
            // The decimals are complete: nothing more goes in, wherever the caret stands.
            if (current.size() - at - 1 >= m_nDecimals) return false;
        }
    }
    return (c >= '0' && c <= '9') || separator || c == '+' || c == '-';
}
