#pragma once
// CConversioni: the stateless conversions of the system (byte packing, checksums, fixed-point
// and text forms of numbers, bit shifts, text fields and edits, field validation) and the
// release assertion. Use a short-lived instance, call the static operations directly, or derive
// from it (the configuration parsers, the port and the upgrade-file classes do).
//
// Multi-byte numbers are big-endian. Texts are 8-bit Windows-1252 strings. Raw buffers are
// owned by the caller and passed with an explicit length. Operations whose preconditions fail
// raise the release assertion: the report is shown and CReleaseAssertion is thrown.

#include <string>

#include "conv/ReleaseAssertion.h"

class CConversioni {
  public:
    // Validation modes of LastCharIsValid, BoolLastCharIsValid.
    static constexpr int kValidationNumeric = 10;
    static constexpr int kValidationText = 20;

    // Results of CheckCodFisc.
    static constexpr unsigned char kCodFiscInvalid = 0;
    static constexpr unsigned char kCodFiscValid = 1;     // fiscal code of a person
    static constexpr unsigned char kPartitaIvaValid = 2;  // VAT number of a company

    CConversioni() = default;
    CConversioni(const CConversioni&) = default;
    CConversioni(CConversioni&&) = default;
    CConversioni& operator=(const CConversioni&) = default;
    CConversioni& operator=(CConversioni&&) = default;
    virtual ~CConversioni();

    // ---- Byte packing (big-endian). Each returns the pointer just past the bytes handled.
    // The names read opposite to their direction: "...To4Byte" reads bytes into a number.
    static unsigned char* GetIntTo4Byte(unsigned char* source, int* value);
    static unsigned char* Get4ByteToInt(int value, unsigned char* destination);
    static unsigned char* GetUnsignedShortTo2Byte(unsigned char* source, unsigned short* value);
    static unsigned char* Get2ByteToUnsignedShort(unsigned short value, unsigned char* destination);
    // The readers for read-only buffers.
    static const unsigned char* GetIntTo4Byte(const unsigned char* source, int* value);
    static const unsigned char* GetUnsignedShortTo2Byte(const unsigned char* source,
                                                        unsigned short* value);

    // ---- Checksums (low 16 bits of the running sum).
    static unsigned short GetCheckSum(const unsigned char* data, unsigned int length);
    static unsigned short GetWordCheckSum(const unsigned char* data, int length);

    // ---- Integer and float texts.
    static std::string IntToCtring(int value, int radix);
    static int CtringToInt(const std::string& text);
    static std::string FloatToCstring(float value, int decimals);
    static float CStringToFloat(const std::string& text);
    static int CStrExadecByteToInt(const std::string& _exadec);

    // ---- Fixed-point numbers: integers counting units of 10^-_numDec.
    static int CtringVirgolaToInt(const std::string& _strDato, int _numDec);
    static std::string IntToCstringConVirgola(int value, int _numDec, int _btvirgola);
    static std::string UintToCstringConVirgola(unsigned int value, int _numDec, int _btvirgola);

    // ---- Bit operations on buffers and bytes.
    static unsigned char* ReversBytes(unsigned char* buffer, int length);
    static int ShiftBufferLeft(unsigned char* buffer, int length);
    static int ShiftBufferRight(unsigned char* buffer, int length);
    static int NShiftBufferLeft(unsigned char* pBuffer, int numByte, int numShiftLeft);
    static int NShiftBufferRight(unsigned char* pBuffer, int numByte, int numShiftRight);
    static unsigned char ByteRotateSx(unsigned char byte, int count);
    static unsigned char ByteRotateDx(unsigned char byte, int count);

    // ---- Buffer preparation. Both return 1.
    static int InitVector(unsigned char* buffer, unsigned int length);
    static int InitNullVector(unsigned char* buffer, unsigned int length);

    // ---- Text scrambling (same length; DeCodeCString undoes CodeCString).
    static std::string CodeCString(const std::string& text);
    static std::string DeCodeCString(const std::string& text);

    // ---- Fixed-width text fields and strings.
    // Field from string: exactly _numChar bytes, the text then 0 bytes. Returns 1.
    static int CstrCpy(unsigned char* _dest, const std::string& _sorg, int _numChar);
    // String from a field of n bytes: the bytes before the first 0 among the first n - 1.
    static std::string CstrCpy(const unsigned char* source, int n);
    static std::string CstrCpy(const char* source, int n);
    // The first n characters of source.
    static std::string CstrCpy(const std::string& source, int n);
    // Copies up to count characters, stopping at a 0, then writes a 0 (dst: count + 1 bytes).
    static int CstrCpy(char* dst, const char* src, int count);
    // Copies len bytes; with terminate nonzero stops at a 0 of src and writes a 0 after the copy
    // (dst: len + 1 bytes). Returns 1.
    static int CstrCpy(unsigned char* dst, const unsigned char* src, int len, int terminate);

    // ---- Character edits (new strings).
    static std::string CleanCString(const std::string& text, const std::string& set);
    static std::string CleanCharInCString(const std::string& text, char c);
    static std::string ChangeCharInCString(const std::string& text, char from, char to);
    static std::string InsertCharInToCString(const std::string& text, char c, int pos);
    static int SubStringBeginInString(const std::string& _strBegin, const std::string& _strString);
    static std::string ExtractCstringAfterChar(const std::string& _sorg, int _charNumero);
    static std::string ExtractCstringToChar(const std::string& _sorg, int _charNumero);
    static std::string ExtractCstringToChar(const std::string& _sorg, int _charBegin, int _charEnd);
    // 1 and the two sides of the split when separator occurs, else 0 (outputs untouched).
    static int BreakString(const std::string& text, char separator, std::string* left,
                           std::string* right);

    // ---- Fixed-width lines ("Testa": head, "Coda": tail).
    static std::string FormatMessageA(const std::string& _Testa, const std::string& _Coda,
                                      unsigned long _MaxChar);
    static std::string FormatMessageA(unsigned long _MaxChar, const std::string& _RepeatChar,
                                      const std::string& _Testa, const std::string& _Coda);
    static std::string FormatMessageA(const std::string& centre, const std::string& _Testa,
                                      const std::string& _Coda, unsigned long _MaxChar);

    // ---- Field validation.
    static int CharIsValid(char c, const char* set, int unused = 0);
    static std::string LastCharIsValid(const std::string& text, int mode);
    static int BoolLastCharIsValid(const std::string& _cstringToValidate,
                                   unsigned char _virgolaYesNo, int _numDec, int _validation);
    // 1 valid fiscal code (16 characters), 2 valid VAT number (11), 0 invalid.
    static unsigned char CheckCodFisc(const unsigned char* code, unsigned char length);
    // The same for a whole text; any length but 11 and 16 is invalid.
    static unsigned char CheckCodFisc(const std::string& code);
    // 1 when text is a four-character release text of digits and '.', such as "1.10".
    static int IsRelease(const std::string& text);

    // ---- Release assertion. Shows the report (module, class, function) and throws
    // CReleaseAssertion. MYThrow does so only when condition is 0, else returns 1.
    static int MYThrow(int condition, const std::string& module, const std::string& className,
                       const std::string& function);
    [[noreturn]] static void ReleaseAssertionFailed(const std::string& module,
                                                    const std::string& className,
                                                    const std::string& function);

  protected:
    // Byte scrambling that a derived class may replace: byte XOR the complement of key.
    virtual unsigned char CrittoGSIByte(unsigned char byte, unsigned char key);
    virtual unsigned char DeCrittoGSIByte(unsigned char byte, unsigned char key);
};
