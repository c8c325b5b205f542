// Fixed-width text fields, character edits and fixed-width lines.

#include <string>
#include <vector>

#include "ConvTestSupport.h"

using Bytes = std::vector<unsigned char>;

using TextFields = ConvTest;

// The text is copied and the rest of the width filled with zeros; a text exactly as wide gets no
// terminator, the sixth guard byte shows nothing lands past the field, and the call returns 1.
TEST_F(TextFields, AStringFillsAFieldWithZeros) {
    const struct {
        const char* text;
        Bytes field;
    } cases[] = {
        {"AB", {'A', 'B', 0, 0, 0}},
        {"ABCDE", {'A', 'B', 'C', 'D', 'E'}},
        {"", {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Bytes field(6, 0xEE);
        EXPECT_EQ(m_conv.CstrCpy(field.data(), std::string(c.text), 5), 1);
        EXPECT_EQ(Bytes(field.begin(), field.begin() + 5), c.field) << c.text;
        EXPECT_EQ(field[5], 0xEE) << "wrote past the field";
    }
    ExpectNoBox();
}

// Too long a text is refused before any byte is copied, so the field keeps its old contents.
TEST_F(TextFields, AStringLongerThanTheFieldRaisesTheAssertionAndWritesNothing) {
    Bytes field(5, 0xEE);
    ExpectAssertion([&] { m_conv.CstrCpy(field.data(), std::string("ABCDEF"), 5); },
                    "CstrCpy(unsigned char *_dest, CString _sorg, int _numChar)");
    EXPECT_EQ(field, Bytes(5, 0xEE));
}

// Reading stops at the first zero or after width - 1 bytes, so a full 5-byte field gives four
// characters and a 1-byte field an empty text; the char and unsigned char overloads agree.
TEST_F(TextFields, AFieldReadsBackAtMostItsWidthLessOne) {
    const struct {
        Bytes field;
        const char* text;
    } cases[] = {
        {{'A', 'B', 'C', 'D', 'E'}, "ABCD"},
        {{'A', 'B', 0, 'D', 'E'}, "AB"},
        {{0, 'B', 'C', 'D', 'E'}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_conv.CstrCpy(c.field.data(), 5), c.text);
        const std::vector<char> chars(c.field.begin(), c.field.end());
        EXPECT_EQ(m_conv.CstrCpy(chars.data(), 5), c.text);
    }
    const unsigned char one[] = {'Z'};
    EXPECT_EQ(m_conv.CstrCpy(one, 1), "");

    // Written and read back through the same n-byte field: n - 1 characters survive.
    Bytes field(5);
    m_conv.CstrCpy(field.data(), std::string("ABCDE"), 5);
    EXPECT_EQ(m_conv.CstrCpy(field.data(), 5), "ABCD");
}

// The string overload keeps the first n characters; the char overload copies at most n and adds a
// terminator; the four-argument overload copies n bytes, stops after a zero when its last flag is
// 1, and appends a zero after a full copy.
TEST_F(TextFields, PrefixAndTerminatedCopies) {
    EXPECT_EQ(m_conv.CstrCpy(std::string("COM12"), 3), "COM");
    EXPECT_EQ(m_conv.CstrCpy(std::string("COM"), 3), "COM");

    char dst[6];
    std::fill(std::begin(dst), std::end(dst), 'x');
    EXPECT_EQ(m_conv.CstrCpy(dst, "HELLO WORLD", 4), 1);
    EXPECT_STREQ(dst, "HELL");
    EXPECT_EQ(dst[5], 'x');
    EXPECT_EQ(m_conv.CstrCpy(dst, "HI", 4), 1);
    EXPECT_STREQ(dst, "HI");

    const unsigned char src[] = {'A', 'B', 0, 'D'};
    Bytes terminated(5, 0xEE);
    EXPECT_EQ(m_conv.CstrCpy(terminated.data(), src, 4, 1), 1);
    EXPECT_EQ(terminated, (Bytes{'A', 'B', 0, 0xEE, 0xEE}));
    Bytes exact(5, 0xEE);
    EXPECT_EQ(m_conv.CstrCpy(exact.data(), src, 4, 0), 1);
    EXPECT_EQ(exact, (Bytes{'A', 'B', 0, 'D', 0xEE}));
    const unsigned char full[] = {'A', 'B', 'C'};
    Bytes copied(4, 0xEE);
    m_conv.CstrCpy(copied.data(), full, 3, 1);
    EXPECT_EQ(copied, (Bytes{'A', 'B', 'C', 0}));
}

using CharacterEdits = ConvTest;

// CleanCString drops each character found in its second argument; an empty set leaves the text as
// is.
TEST_F(CharacterEdits, RemovingAndReplacingCharacters) {
    EXPECT_EQ(m_conv.CleanCString("12.345,6", ".,"), "123456");
    EXPECT_EQ(m_conv.CleanCString("12.345,6", ""), "12.345,6");
    EXPECT_EQ(m_conv.CleanCharInCString("1.234.567", '.'), "1234567");
    EXPECT_EQ(m_conv.ChangeCharInCString("12.50", '.', ','), "12,50");
}

// The character goes before index pos, so "1250" at 2 is "12,50"; any pos of 0 or below puts it in
// front, and pos from the length upward raises the assertion with the text shown.
TEST_F(CharacterEdits, InsertingACharacter) {
    const struct {
        const char* text;
        int pos;
        const char* result;
    } cases[] = {
        {"1250", 2, "12,50"}, {"1250", -1, ",1250"}, {"1250", 1, "1,250"},
        {"1250", 3, "125,0"}, {"1250", 0, ",1250"},  {"", -5, ","},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_conv.InsertCharInToCString(c.text, ',', c.pos), c.result) << c.pos;
    }
    for (int pos : {4, 5, 100}) {
        ExpectAssertion([&] { m_conv.InsertCharInToCString("1250", ',', pos); },
                        "2) UintToCstringConVirgola(UINT _strDato, int _numDec, BOOL _btvirgola)");
    }
}

// Returns 1 when the second text starts with the first, comparing case; an empty prefix raises the
// assertion.
TEST_F(CharacterEdits, PrefixTest) {
    EXPECT_EQ(m_conv.SubStringBeginInString("COM", "COM12"), 1);
    EXPECT_EQ(m_conv.SubStringBeginInString("COM", "COM"), 1);
    EXPECT_EQ(m_conv.SubStringBeginInString("COM", "com1"), 0);
    EXPECT_EQ(m_conv.SubStringBeginInString("COM", "CO"), 0);
    ExpectAssertion([&] { m_conv.SubStringBeginInString("", "COM1"); },
                    "SubStringBeginInString(CString _strBegin, CString _strString)");
}

// Both extractors return what follows index pos, so "12,50" after 2 is "50" and pos 4 or 5 gives
// nothing; pos below 0 or past the length raises the assertion, numbered 1) or 2) to tell the two
// checks apart.
TEST_F(CharacterEdits, CuttingAfterAPosition) {
    const struct {
        const char* text;
        int pos;
        const char* tail;
    } cases[] = {{"12,50", 2, "50"}, {"12,50", 0, "2,50"}, {"12,50", 4, ""}, {"12,50", 5, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(m_conv.ExtractCstringAfterChar(c.text, c.pos), c.tail);
        EXPECT_EQ(m_conv.ExtractCstringToChar(c.text, c.pos), c.tail);
    }
    ExpectAssertion([&] { m_conv.ExtractCstringAfterChar("12,50", -1); },
                    "1) ExtractCstringAfterChar(CString _sorg, int _charNumero)");
    ExpectAssertion([&] { m_conv.ExtractCstringAfterChar("12,50", 6); },
                    "2) ExtractCstringAfterChar(CString _sorg, int _charNumero)");
    ExpectAssertion([&] { m_conv.ExtractCstringToChar("12,50", -1); },
                    "1) ExtractCstringToChar(CString _sorg, int _charNumero)");
    ExpectAssertion([&] { m_conv.ExtractCstringToChar("12,50", 6); },
                    "2) ExtractCstringToChar(CString _sorg, int _charNumero)");
}

// Characters run from begin up to but not including end; an end at or before begin gives nothing,
// an end past the text stops at its end, and a negative begin is refused.
TEST_F(CharacterEdits, CuttingARange) {
    const struct {
        int begin;
        int end;
        const char* part;
    } cases[] = {{0, 2, "AB"}, {2, 4, "CD"}, {3, 3, ""}, {4, 2, ""}, {3, 5, "DE"}, {3, 99, "DE"}};
    for (const auto& c : cases) {
        EXPECT_EQ(m_conv.ExtractCstringToChar("ABCDE", c.begin, c.end), c.part)
            << c.begin << ".." << c.end;
    }
    ExpectAssertion([&] { m_conv.ExtractCstringToChar("ABCDE", -1, 2); },
                    "ExtractCstringToChar(CString _sorg, int _charBegin, int _charEnd)");
}

// Returns 1 and fills both outputs when the text holds the separator; an empty side comes back
// empty, not unchanged.
TEST_F(CharacterEdits, BreakingAtASeparator) {
    const struct {
        const char* text;
        const char* left;
        const char* right;
    } cases[] = {
        {"NAME=VALUE", "NAME", "VALUE"},
        {"A=B=C", "A=B", "C"},
        {"A==B", "A", "=B"},
        {"=X", "", "X"},
        {"X=", "X", ""},
    };
    for (const auto& c : cases) {
        std::string left = "?";
        std::string right = "?";
        EXPECT_EQ(m_conv.BreakString(c.text, '=', &left, &right), 1) << c.text;
        EXPECT_EQ(left, c.left) << c.text;
        EXPECT_EQ(right, c.right) << c.text;
    }
    // Without a separator it returns 0 and leaves both outputs as they were.
    std::string left = "keep";
    std::string right = "these";
    EXPECT_EQ(m_conv.BreakString("NOSEPARATOR", '=', &left, &right), 0);
    EXPECT_EQ(left, "keep");
    EXPECT_EQ(right, "these");
}

using FixedWidthLines = ConvTest;

// Blanks fill the gap between head and tail up to the width, 5 + 10 + 5 = 20; at width 10 they
// touch, and a width below their total gives an empty text.
TEST_F(FixedWidthLines, HeadBlanksTail) {
    EXPECT_EQ(m_conv.FormatMessageA("TOTAL", "12,50", 20), "TOTAL          12,50");
    EXPECT_EQ(m_conv.FormatMessageA("TOTAL", "12,50", 10), "TOTAL12,50");
    EXPECT_EQ(m_conv.FormatMessageA("TOTAL", "12,50", 9), "");
}

// The repeated text must be one character; the gap is the width less both ends, 12 - 4 = 8 stars,
// and a width below the ends gives an empty text.
TEST_F(FixedWidthLines, HeadRepeatedCharacterTail) {
    EXPECT_EQ(m_conv.FormatMessageA(12, "*", "AB", "CD"), "AB********CD");
    EXPECT_EQ(m_conv.FormatMessageA(3, "*", "AB", "CD"), "");
    for (const char* repeat : {"", "**"}) {
        ExpectAssertion(
            [&] { m_conv.FormatMessageA(12, repeat, "AB", "CD"); },
            "FormatMessage(DWORD _MaxChar, CString _RepeatChar, CString _Testa, CString _Coda)");
    }
}

// Spare blanks are split around the centre with the odd one after it: width 14 leaves 7, three
// before and four after; a line longer than the width comes back whole, unlike the other two
// forms.
TEST_F(FixedWidthLines, CentredLines) {
    const struct {
        const char* centre;
        const char* head;
        const char* tail;
        unsigned long width;
        const char* line;
    } cases[] = {
        {"MID", "AB", "CD", 13, "AB   MID   CD"},
        {"MID", "AB", "CD", 14, "AB   MID    CD"},  // the odd blank goes before the tail
        {"MID", "AB", "CD", 7, "ABMIDCD"},
        {"MID", "AB", "CD", 5, "ABMIDCD"},  // does not fit: longer than the width
        {"", "", "", 4, "    "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_conv.FormatMessageA(std::string(c.centre), c.head, c.tail, c.width), c.line);
    }
}
