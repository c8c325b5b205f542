#include "BalanceText.h"

#include "conv/Conversioni.h"
#include "pages/PageText.h"

namespace tm_pages {

QString BalanceToText(std::int32_t value, unsigned char decimals) {
    // A negative amount keeps its sign in front of the whole number.
    if (decimals != 0) return FromSys(CConversioni::IntToCstringConVirgola(value, decimals, 1));
    return FromSys(CConversioni::IntToCtring(value, 10));
}

bool TextToBalance(const QString& text, unsigned char decimals, std::int32_t* value) {
    const std::string sys = ToSys(text);
    if (decimals == 0) {
        *value = CConversioni::CtringToInt(sys);
        return true;
    }
    try {
        *value = CConversioni::CtringVirgolaToInt(sys, 2);
    } catch (const CReleaseAssertion&) {
        return false;  // more decimals than an amount holds: reported, the amount is kept
    }
    return true;
}

}  // namespace tm_pages
