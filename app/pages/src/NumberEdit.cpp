#include "pages/NumberEdit.h"

namespace {

// Where the decimal separator stands in text; -1 without one.
qsizetype SeparatorAt(const QString& text) {
    const qsizetype at = text.indexOf(QLatin1Char('.'));
    return at >= 0 ? at : text.indexOf(QLatin1Char(','));
}

// The field's text once the character c has replaced the selection.
QString TextTypedOver(const QLineEdit& edit, QChar c) {
    QString text = edit.text();
    text.replace(edit.selectionStart(), edit.selectedText().size(), c);
    return text;
}

}  // namespace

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
    if (decimals > 0 && hasSelectedText()) {
        // Typed over a selection, the character replaces it: what counts is the number it
        // makes, one separator at most and no more decimals than the field has.
        const QString typed = TextTypedOver(*this, QLatin1Char(c));
        const qsizetype at = SeparatorAt(typed);
        if (at >= 0 && (SeparatorAt(typed.mid(at + 1)) >= 0 || typed.size() - at - 1 > decimals))
            return false;
    } else if (decimals > 0) {
        const QString current = text();
        const qsizetype at = SeparatorAt(current);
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
    // What the character would go into: the text less the selection it replaces.
    const QString current =
        hasSelectedText() ? QString(text()).remove(selectionStart(), selectedText().size()) : text();
    const bool hasSeparator = SeparatorAt(current) >= 0;
    if (hasSeparator && separator) return tr("The number already has its decimal separator.");
    if (hasSeparator || separator)
        return decimals == 1 ? tr("At most 1 decimal: the number is complete.")
                             : tr("At most %1 decimals: the number is complete.").arg(decimals);
    return tr("Only digits, '+', '-' and one '.' or ',' go here.");
}
