// Keystroke checks of the editing fields, Italian tax identifiers and release texts.

#include <string>

#include "ConvTestSupport.h"

using FieldValidation = ConvTest;

// CharIsValid answers 1 only when the character occurs in the given set and 0 otherwise, so an
// empty set accepts nothing; the third argument is 0 in every call here.
TEST_F(FieldValidation, CharacterSets) {
    EXPECT_EQ(m_conv.CharIsValid('5', "0123456789", 0), 1);
    EXPECT_EQ(m_conv.CharIsValid('a', "0123456789", 0), 0);
    EXPECT_EQ(m_conv.CharIsValid('\0', "0123456789", 0), 0);  // the terminator is not in the set
    EXPECT_EQ(m_conv.CharIsValid('a', "", 0), 0);
}

// Each row is the whole field after one keystroke, judged in numeric mode. With virgola 1, either
// ',' or '.' serves as the single decimal separator, and numDec caps the digits after it: with 2,
// "12,50" passes and "12,500" fails. A sign is accepted only as the first character, an empty
// field passes, and with virgola 0 any separator is refused.
TEST_F(FieldValidation, NumericFieldTypedKeyByKey) {
    const struct {
        const char* text;  // the field after the last keystroke
        // 1 lets the field hold a decimal separator; 0 refuses one.
        unsigned char virgola;
        // Digits allowed after the separator; with 0, "1.5" is refused.
        int numDec;
        int accepted;
    } cases[] = {
        {"1", 1, 2, 1},     {"12", 1, 2, 1},     {"12,", 1, 2, 1}, {"12,5", 1, 2, 1},
        {"12,50", 1, 2, 1}, {"12,500", 1, 2, 0},  // a third decimal
        {"12,,", 1, 2, 0},  {"12,5.", 1, 2, 0},   // a second separator
        {"1-", 1, 2, 0},    {"-", 1, 2, 1},      {"+", 1, 2, 1},   {"-1", 1, 2, 1},
        {"-1,25", 1, 2, 1}, {"12a", 1, 2, 0},    {"", 1, 2, 1},    {"1.5", 1, 0, 0},
        {"12,", 0, 2, 0},   {"12.", 0, 2, 0},    {"12", 0, 2, 1},  {"1.25", 1, 2, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_conv.BoolLastCharIsValid(c.text, c.virgola, c.numDec,
                                             CConversioni::kValidationNumeric),
                  c.accepted)
            << '"' << c.text << "\" virgola " << int(c.virgola) << " decimals " << c.numDec;
    }
}

// Text mode refuses each listed last character, including tab, other control bytes, 0x7F and a
// byte above 0x7F. LastCharIsValid then returns the text without that character, and it returns an
// accepted text unchanged.
TEST_F(FieldValidation, TextFieldTypedKeyByKey) {
    for (const char* refused :
         {"ab*", "ab;", "ab<", "ab>", "ab@", "ab\\", "ab_", "ab\xE8", "ab\x7F", "ab\x1F", "ab\t"}) {
        EXPECT_EQ(m_conv.BoolLastCharIsValid(refused, 0, 0, CConversioni::kValidationText), 0)
            << refused;
        EXPECT_EQ(m_conv.LastCharIsValid(refused, CConversioni::kValidationText), "ab");
    }
    for (const char* accepted : {"ab ", "ab~", "ab!", "ab,", "ab-", "AB9", "a=b", "ab1-"}) {
        EXPECT_EQ(m_conv.BoolLastCharIsValid(accepted, 0, 0, CConversioni::kValidationText), 1)
            << accepted;
        EXPECT_EQ(m_conv.LastCharIsValid(accepted, CConversioni::kValidationText), accepted);
    }
}

// LastCharIsValid checks only in numeric and text modes. Numeric mode drops the refused 'a' but
// keeps a separator, while modes 0 and 99 return the text as given, and an empty text stays empty.
TEST_F(FieldValidation, LastCharacterPerMode) {
    const struct {
        const char* text;
        int mode;
        const char* kept;
    } cases[] = {
        {"12a", CConversioni::kValidationNumeric, "12"},
        {"12,", CConversioni::kValidationNumeric, "12,"},
        {"12@", 0, "12@"},  // other modes check nothing
        {"12\xE8", 99, "12\xE8"},
        {"", CConversioni::kValidationText, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(m_conv.LastCharIsValid(c.text, c.mode), c.kept);
    // Mode 0 accepts a text ending in '@', which text mode refuses, so the flag form also checks
    // nothing outside the two modes.
    EXPECT_EQ(m_conv.BoolLastCharIsValid("1-@", 0, 0, 0), 1);
}

using TaxCodes = ConvTest;

// CheckCodFisc answers 1 for a 16-character code with a matching check letter in either case, 2
// for an 11-digit number with a matching check digit, and 0 for any other length, character or
// check.
TEST_F(TaxCodes, FiscalCodesAndVatNumbers) {
    const struct {
        const char* code;
        unsigned char result;
    } cases[] = {
        {"AAABBB00A01A000I", 1},    {"aaabbb00a01a000i", 1},  // lower case counts as upper case
        {"AAABBB00A01A000i", 1},    {"AAABBB00A01A000J", 0},
        {"RSSMRA85T10A562S", 1},    {"MRTMTT25D09F205Z", 1},
        {"RSSMRA85T10A5623", 0},    {"RSSMRA85T10A56-S", 0},  // neither letter nor digit
        {"RSSMRA85T10A56\xC8S", 0}, {"12345678903", 2},       // sum 47, check digit 3
        {"00000000190", 2},                                   // sum 10, check digit 0
        {"12345678904", 0},         {"1234567890A", 0},       // a letter in the check position
        {"A0000000000", 0},                                   // a VAT number is all digits
        {"AAABBB00A01A000", 0},                               // 15 characters
        {"AAABBB00A01A000IX", 0},                             // 17 characters
        {"1234567890", 0},          {"", 0},
    };
    for (const auto& c : cases) {
        const std::string code = c.code;
        std::string buffer = code;  // the check must leave its input as it was
        // The pointer overload takes the length as an unsigned char; the buffer is then compared
        // with the saved copy, and the std::string overload must give the same answer.
        EXPECT_EQ(m_conv.CheckCodFisc(reinterpret_cast<const unsigned char*>(buffer.data()),
                                      static_cast<unsigned char>(buffer.size())),
                  c.result)
            << code;
        EXPECT_EQ(buffer, code);
        EXPECT_EQ(m_conv.CheckCodFisc(code), c.result) << code;
    }
}

// 267 characters cast to unsigned char give 267 - 256 = 11, the length of a VAT number; the
// expected 0 shows that the std::string overload judges the full length.
TEST_F(TaxCodes, ALongTextIsNeverMistakenForAShortOne) {
    // 256 + 11 characters whose length would wrap to 11 in a byte.
    const std::string text = std::string(256, '0') + "12345678903";
    EXPECT_EQ(m_conv.CheckCodFisc(text), 0);
}

using ReleaseTexts = ConvTest;

// IsRelease answers 1 only for exactly four characters, each a digit or '.'. Three or five
// characters, a comma, a leading letter or a trailing blank all give 0.
TEST_F(ReleaseTexts, FourDigitsOrPoints) {
    for (const char* release : {"1.10", "2.20", "1234", "...."}) {
        EXPECT_EQ(m_conv.IsRelease(release), 1) << release;
    }
    for (const char* other : {"1.1", "1.100", "1,10", "", "v1.1", "1.1 "}) {
        EXPECT_EQ(m_conv.IsRelease(other), 0) << other;
    }
}
