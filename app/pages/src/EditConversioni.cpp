/*
 * Checks the text of line edits in the register's formats. The string parser removes the last
 * character, with a message, when the text is over the character limit or when that character is
 * not valid for the number format. The fiscal and tax number checks ask the user whether to keep a
 * value that fails, and return 1 to keep it and 0 to refuse it.
 */
#include "pages/EditConversioni.h"

#include <QLineEdit>

#include "conv/ConvStrings.h"
#include "document/TaxNumbers.h"
#include "pages/PageContext.h"
#include "pages/PageText.h"
#include "platform/Prompt.h"
#include "platform/StringTable.h"

using tm_platform::PromptAnswer;
using tm_platform::PromptButtons;
using tm_platform::PromptIcon;

namespace {

// Selects the last character, shows the message, then deletes the selection.
void RemoveLastChar(QLineEdit* control, const std::string& message) {
    const int length = static_cast<int>(control->text().size());
    // Selecting the character first shows the user which one goes while the message is open.
    control->setSelection(length - 1, 1);
    tm_platform::ShowMessage(message, vlconv::ConvString(vlconv::kStrErrorVlConvCaption),
                             PromptIcon::Information);
    // The box may have moved the caret; the character to go is still the last one.
    const int now = static_cast<int>(control->text().size());
    if (now > 0) {
        control->setSelection(now - 1, 1);
        control->del();
    }
}

}  // namespace

void CEditConversioni::CEditCtrlStringParser(QLineEdit* control, unsigned char _virgolaYesNo,
                                             int _numDec, int _validation, int maxChars) {
    // Same check with no extra place reserved.
    CEditCtrlStringParser(control, _virgolaYesNo, _numDec, _validation, maxChars, 0);
}

void CEditConversioni::CEditCtrlStringParser(QLineEdit* control, unsigned char _virgolaYesNo,
                                             int _numDec, int _validation, int maxChars,
                                             int reserveOne) {
    if (control == nullptr) return;
    const std::string text = tm_pages::ToSys(control->text());
    if (text.empty()) return;
    // reserveOne counts one more place than the text has: with maxChars 10, a 10-character text
    // and reserveOne set, the length is 11 and the last character is removed.
    const long long length = static_cast<long long>(text.size()) + (reserveOne != 0 ? 1 : 0);
    if (length > maxChars) {
        RemoveLastChar(control, tm_platform::FormatTableText(
                                    vlconv::ConvString(vlconv::kStrTooManyChar), maxChars));
    } else if (BoolLastCharIsValid(text, _virgolaYesNo, _numDec, _validation) == 0) {
        RemoveLastChar(control, vlconv::ConvString(vlconv::kStrLastCharNotValid));
    }
}

int CEditConversioni::IsCFoPi(QLineEdit* control) {
    if (control == nullptr) return 0;
    // Any result other than invalid is accepted without asking.
    if (CheckCodFisc(tm_pages::ToSys(control->text())) != kCodFiscInvalid) return 1;
    const PromptAnswer answer = tm_platform::ShowMessage(
        vlconv::ConvString(vlconv::kStrCfPiError), vlconv::ConvString(vlconv::kStrAttentionCaption),
        PromptIcon::Question, PromptButtons::YesNo);
    return answer == PromptAnswer::Yes ? 1 : 0;
}

int CEditConversioni::IsCFoPi(QLineEdit* control, tm_pages::PageContext& doc) {
    if (control == nullptr) return 0;
    const int nationality = doc.NationalityCode();
    // When the check is not wanted for this nationality, group, version and fiscal-code option,
    // the value is accepted unchecked.
    if (!tm_document::TaxNumberCheckWanted(nationality, doc.IsGroupA(), doc.VersionNumber(),
                                           doc.Data().m_Opzioni.fiscalCodeCheck))
        return 1;
    // A tax number that passes, or one whose check gives any result other than invalid, is kept
    // without a question.
    if (tm_document::CheckTaxNumber(nationality, tm_pages::ToSys(control->text())) !=
        tm_document::TaxNumberCheck::Invalid)
        return 1;
    const PromptAnswer answer =
        tm_platform::ShowMessage(tm_document::TaxNumberQuestion(nationality),
                                 vlconv::ConvString(vlconv::kStrAttentionCaption),
                                 PromptIcon::Question, PromptButtons::YesNo);
    return answer == PromptAnswer::Yes ? 1 : 0;
}
