/*
 * Holds the pages' fixed texts in one table keyed by id, built once on first use. PageString
 * returns a text as stored, in Windows-1252. ShownPageString converts it to UTF-8 and uses the
 * result as the source text for a lookup in the "PageStrings" translation context, so the English
 * texts also serve as translation keys. The integer prompts are built in code and come back
 * untranslated.
 */
#include "pages/PageStrings.h"

#include <QCoreApplication>

#include "platform/Windows1252.h"

namespace tm_pages {

const tm_platform::StringTable& PageStrings() {
    // As a function-local static, C++ builds the table once, on the first call, even when several
    // threads call at the same time.
    static const tm_platform::StringTable table{
        {kStrTillmateCaption, "Tillmate"},
        {61495, "1"},
        {61496, "5"},
        {61497, "10"},
        {61498, "50"},
        {61499, "100"},
        {61500, "1"},
        {61501, "2"},
        {61502, "0"},
        {61503, "2"},
        {61504, "0.01"},
        {61505, "0.05"},
        {61506, "0.1"},
        {61507, "0.5"},
        {61508, "1"},
        {kStrBadRounding,
         "Error default case in CPropOpzioni::InitComboBox().\nRounding ComboBox initialization "
         "aborted!"},
        {kStrBadCopies,
         "Error default case in CPropOpzioni::InitComboBox().\nNumber of copy ComboBox "
         "initialization aborted!"},
        {kStrBadDecimals,
         "Error default case in CPropOpzioni::InitComboBox().\nNumber of decimal ComboBox "
         "initialization aborted!"},
        {kStrBadHeadingMode,
         "Error default case in CPropOpzioni::ViewDataOpzione().\nInitialization of header "
         "printing mode aborted!"},
        {kStrBadPrintDateTime,
         "Error default case in CPropOpzioni::ViewDataOpzione().\nInitialization of print data "
         "and time aborted!"},
        {kStrBadDocumentType,
         "Error default case in CPropOpzioni::ViewDataOpzione().\nInitialization of receipt or  "
         "invoice printing aborted!"},
        {kStrPasswordTooShort, "The password must be have two character!"},
        {kStrEuro, "Euro"},
        {kStrNoEuro, "No Euro (Nationale Currency)"},
        {kStrNoVat, "No VAT"},
        {kStrNoVatCodeSelected, "Default Case in SaveDataCliente() Aliquota!"},
        {kStrPriceAboveMax,
         "The setting price is greater of Max amount setting.\nPlese insert a smaller value  "
         "price."},
        {kStrNotHandled, "Not handled."},
        {kStrRuleRefused, "The register cannot take this value:"},
        {kStrRuleKeepsValue, "The field keeps its previous value."},
        {kStrHeadingTooWide,
         "With its double-width marks the line would take %d characters, and at most %d "
         "fit.\nShorten the line or choose fewer characters; the line stays as it is."},
    };
    return table;
}

std::string PageString(unsigned id) {
    return PageStrings().Get(id);
}

QString ShownPageString(unsigned id) {
    // The conversion comes first because translate takes its source text as UTF-8; the raw
    // Windows-1252 bytes would not match a key with characters beyond ASCII.
    const std::string text = tm_platform::Win1252ToUtf8(PageString(id));
    return QCoreApplication::translate("PageStrings", text.c_str());
}

// Returned as plain English, without passing through translate.
std::string IntegerExpectedText() {
    return "Please enter an integer.";
}

std::string IntegerRangeText(int min, int max) {
    return tm_platform::FormatBounded("Please enter an integer between %d and %d.", min, max);
}

}  // namespace tm_pages
