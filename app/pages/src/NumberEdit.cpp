#include "pages/NumberEdit.h"

void CNumberEdit::SetupEdit(unsigned short mask, int decimals, int maxChars) {
    SetMask(mask);
    m_nDecimals = decimals;
    m_pDecimals = nullptr;
    m_nMaxChars = maxChars;
    setMaxLength(maxChars);
}

void CNumberEdit::SetupEdit(unsigned short mask, const unsigned char* pDecimals, int maxChars) {
    SetupEdit(mask, 0, maxChars);
    m_pDecimals = pDecimals;
}

bool CNumberEdit::CharAccepted(const KeyChar& key) {
    if ((GetMask() & (kMaskLetters | kMaskOther)) == 0) return false;
    if (key.IsEditingKey()) return true;
    if (key.kind != KeyChar::Printable) return false;

    const char c = key.ch;
    const bool separator = c == '.' || c == ',';
    const int decimals = GetDecimals();
    if (decimals == 0 && separator) return false;
    if (decimals > 0) {
        const QString current = text();
        int at = current.indexOf(QLatin1Char('.'));
        if (at < 0) at = current.indexOf(QLatin1Char(','));
        if (at >= 0) {
            if (separator) return false;
            // The decimals are complete: nothing more goes in, wherever the caret stands.
            if (current.size() - at - 1 >= decimals) return false;
        }
    }
    return (c >= '0' && c <= '9') || separator || c == '+' || c == '-';
}

QString CNumberEdit::RefusalText(const KeyChar& key) const {
    if ((GetMask() & (kMaskLetters | kMaskOther)) == 0 || key.kind != KeyChar::Printable)
        return CFilterEdit::RefusalText(key);
    const int decimals = GetDecimals();
    const bool separator = key.ch == '.' || key.ch == ',';
    if (decimals == 0) {
        if (separator) return tr("This number has no decimals.");
        return tr("Only digits, '+' and '-' go here.");
    }
    const QString current = text();
    const bool hasSeparator =
        current.contains(QLatin1Char('.')) || current.contains(QLatin1Char(','));
    if (hasSeparator && separator) return tr("The number already has its decimal separator.");
    if (hasSeparator)
        return decimals == 1 ? tr("At most 1 decimal: the number is complete.")
                             : tr("At most %1 decimals: the number is complete.").arg(decimals);
    return tr("Only digits, '+', '-' and one '.' or ',' go here.");
}
