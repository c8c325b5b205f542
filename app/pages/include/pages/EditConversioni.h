#pragma once
// CEditConversioni: the checks of CConversioni that work on an edit control: the keystroke
// check that removes a refused last character, and the fiscal-code check with its question.

#include "conv/Conversioni.h"

class QLineEdit;

namespace tm_pages {
class PageContext;
}

class CEditConversioni : public CConversioni {
  public:
    // After a change of control: removes, with its message, a last character that makes the
    // text longer than maxChars (less one with reserveOne) or that BoolLastCharIsValid refuses.
    static void CEditCtrlStringParser(QLineEdit* control, unsigned char _virgolaYesNo, int _numDec,
                                      int _validation, int maxChars);
    static void CEditCtrlStringParser(QLineEdit* control, unsigned char _virgolaYesNo, int _numDec,
                                      int _validation, int maxChars, int reserveOne);
    // 1 when control holds a valid fiscal code or VAT number, or when the user keeps an
    // invalid one; 0 when the user refuses it.
    static int IsCFoPi(QLineEdit* control);
    // The same by the rules of the document's country, when the document wants tax numbers
    // checked; the question says what the number should be and what Yes and No do.
    static int IsCFoPi(QLineEdit* control, tm_pages::PageContext& doc);
};
