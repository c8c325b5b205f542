// CConversioni: fixed-width text fields, character edits and fixed-width lines.

#include <algorithm>
#include <cstring>

#include "conv/Conversioni.h"

namespace {

// Module and class names handed to every MYThrow check in this file, together with a text naming
// the failing call.
const char kModule[] = "Conversioni";
const char kClass[] = "CConversioni";

// The text of a field of n bytes: the bytes before the first 0 among the first n - 1.
std::string FieldText(const char* source, int n) {
    // A field of 0 or 1 bytes leaves no room for text; the field's last byte is never read as
    // text.
    if (n <= 1) return std::string();
    const auto limit = static_cast<std::size_t>(n - 1);
    // memchr stops at the limit, so a field with no 0 among its first n - 1 bytes still gives n -
    // 1 characters; e.g. n = 5 over "ABCDE" gives "ABCD".
    const void* zero = std::memchr(source, 0, limit);
    const std::size_t length =
        zero != nullptr ? static_cast<std::size_t>(static_cast<const char*>(zero) - source) : limit;
    return std::string(source, length);
}

// Head, fill characters and tail make exactly maxChar characters; e.g. head "AB", tail "99" and
// maxChar 7 give "AB" plus three fills plus "99". When head and tail alone are longer than maxChar
// the result is empty, not truncated.
std::string FilledLine(const std::string& head, char fill, const std::string& tail,
                       unsigned long maxChar) {
    const unsigned long used = head.size() + tail.size();
    if (used > maxChar) return std::string();
    std::string line = head;
    line.append(maxChar - used, fill);
    line += tail;
    return line;
}

}  // namespace

// ---------------------------------------------------------------- fields and strings

int CConversioni::CstrCpy(unsigned char* _dest, const std::string& _sorg, int _numChar) {
    // The source must fit in _numChar bytes; the bytes after it are zero-filled up to exactly
    // _numChar, so a source of full length gets no terminating 0.
    MYThrow(static_cast<long long>(_sorg.size()) <= _numChar, kModule, kClass,
            "CstrCpy(unsigned char *_dest, CString _sorg, int _numChar)");
    std::memcpy(_dest, _sorg.data(), _sorg.size());
    std::memset(_dest + _sorg.size(), 0, static_cast<std::size_t>(_numChar) - _sorg.size());
    return 1;
}

// Both pointer overloads share FieldText, so at most n - 1 bytes of the field are read.
std::string CConversioni::CstrCpy(const unsigned char* source, int n) {
    return FieldText(reinterpret_cast<const char*>(source), n);
}

std::string CConversioni::CstrCpy(const char* source, int n) {
    return FieldText(source, n);
}

std::string CConversioni::CstrCpy(const std::string& source, int n) {
    // Zero or negative n gives an empty string; an n past the length keeps the whole source, as
    // substr clamps the count.
    if (n <= 0) return std::string();
    return source.substr(0, static_cast<std::size_t>(n));
}

// Copies at most count characters, stopping at the source's terminator, then always writes a 0 at
// dst[i], so dst needs count + 1 bytes; e.g. count 3 over "ABCDE" writes "ABC" and a 0 at dst[3].
// A negative count writes nothing and still returns 1.
int CConversioni::CstrCpy(char* dst, const char* src, int count) {
    if (count < 0) return 1;
    int i = 0;
    for (; i < count && src[i] != '\0'; ++i) dst[i] = src[i];
    dst[i] = '\0';
    return 1;
}

int CConversioni::CstrCpy(unsigned char* dst, const unsigned char* src, int len, int terminate) {
    if (len < 0) return 1;
    // With terminate 0 exactly len bytes are copied, zeros included, and no terminator is added;
    // otherwise the copy stops at the first 0 and needs len + 1 bytes, as the char overload does.
    if (!terminate) {
        std::memcpy(dst, src, static_cast<std::size_t>(len));
        return 1;
    }
    int i = 0;
    for (; i < len && src[i] != 0; ++i) dst[i] = src[i];
    dst[i] = 0;
    return 1;
}

// ---------------------------------------------------------------- character edits

std::string CConversioni::CleanCString(const std::string& text, const std::string& set) {
    // A character is kept only when it is absent from set, so an empty set returns text unchanged.
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (set.find(c) == std::string::npos) result += c;
    }
    return result;
}

std::string CConversioni::CleanCharInCString(const std::string& text, char c) {
    std::string result = text;
    // Erase-remove drops every occurrence of c and shifts the kept characters left.
    result.erase(std::remove(result.begin(), result.end(), c), result.end());
    return result;
}

std::string CConversioni::ChangeCharInCString(const std::string& text, char from, char to) {
    std::string result = text;
    // Every occurrence of from becomes to; the length is unchanged.
    std::replace(result.begin(), result.end(), from, to);
    return result;
}

std::string CConversioni::InsertCharInToCString(const std::string& text, char c, int pos) {
    std::string result = text;
    // A zero or negative pos puts c in front of the first character.
    if (pos <= 0) {
        result.insert(result.begin(), c);
        MYThrow(result.size() == text.size() + 1, kModule, kClass,
                "1) UintToCstringConVirgola(UINT _strDato, int _numDec, BOOL _btvirgola)");
        return result;
    }
    // A position at or past the end has no character to stand before.
    if (static_cast<std::size_t>(pos) < result.size()) {
        result.insert(static_cast<std::size_t>(pos), 1, c);
    }
    MYThrow(result.size() == text.size() + 1, kModule, kClass,
            "2) UintToCstringConVirgola(UINT _strDato, int _numDec, BOOL _btvirgola)");
    return result;
}

int CConversioni::SubStringBeginInString(const std::string& _strBegin,
                                         const std::string& _strString) {
    // An empty prefix is refused; the result is 1 when _strString starts with _strBegin, compared
    // case-sensitively, and 0 when _strString is shorter, since compare then sees fewer
    // characters.
    MYThrow(!_strBegin.empty(), kModule, kClass,
            "SubStringBeginInString(CString _strBegin, CString _strString)");
    return _strString.compare(0, _strBegin.size(), _strBegin) == 0 ? 1 : 0;
}

namespace {

// Everything after the character at position: "ABCDE" with 1 gives "CDE", and a position on or
// past the last character gives an empty string.
std::string TailAfter(const std::string& text, int position) {
    const auto from = static_cast<std::size_t>(position) + 1;
    return from < text.size() ? text.substr(from) : std::string();
}

}  // namespace

std::string CConversioni::ExtractCstringAfterChar(const std::string& _sorg, int _charNumero) {
    // Both checks allow a position equal to the length, which TailAfter turns into an empty
    // result.
    MYThrow(_charNumero >= 0, kModule, kClass,
            "1) ExtractCstringAfterChar(CString _sorg, int _charNumero)");
    MYThrow(static_cast<std::size_t>(_charNumero) <= _sorg.size(), kModule, kClass,
            "2) ExtractCstringAfterChar(CString _sorg, int _charNumero)");
    return TailAfter(_sorg, _charNumero);
}

// Returns the same tail as ExtractCstringAfterChar, the characters after _charNumero.
std::string CConversioni::ExtractCstringToChar(const std::string& _sorg, int _charNumero) {
    MYThrow(_charNumero >= 0, kModule, kClass,
            "1) ExtractCstringToChar(CString _sorg, int _charNumero)");
    MYThrow(static_cast<std::size_t>(_charNumero) <= _sorg.size(), kModule, kClass,
            "2) ExtractCstringToChar(CString _sorg, int _charNumero)");
    return TailAfter(_sorg, _charNumero);
}

std::string CConversioni::ExtractCstringToChar(const std::string& _sorg, int _charBegin,
                                               int _charEnd) {
    MYThrow(_charBegin >= 0, kModule, kClass,
            "ExtractCstringToChar(CString _sorg, int _charBegin, int _charEnd)");
    // An end at or past the length takes the whole tail.
    const std::size_t begin = static_cast<std::size_t>(_charBegin);
    // The range is half-open: "ABCDEF" with 1 and 4 gives "BCD"; a negative end counts as 0 and
    // gives an empty result.
    const std::size_t end = _charEnd < 0 ? 0 : std::min<std::size_t>(_charEnd, _sorg.size());
    // A begin at or past the end gives an empty string, so substr is never reached with an
    // out-of-range start.
    if (begin >= end) return std::string();
    return _sorg.substr(begin, end - begin);
}

int CConversioni::BreakString(const std::string& text, char separator, std::string* left,
                              std::string* right) {
    // The last occurrence, where the character right after an occurrence is skipped: of a
    // doubled separator only the first counts.
    std::size_t split = std::string::npos;
    // Tracing "a,,b" with ',': the match at 1 sets split and skips index 2, so left is "a" and
    // right ",b"; "a,b,c" splits at 3 into "a,b" and "c".
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == separator) {
            split = i;
            ++i;
        }
    }
    // Without a separator the outputs are left untouched and 0 is returned; either output may be
    // null.
    if (split == std::string::npos) return 0;
    if (left != nullptr) *left = text.substr(0, split);
    if (right != nullptr) *right = text.substr(split + 1);
    return 1;
}

// ---------------------------------------------------------------- fixed-width lines

std::string CConversioni::FormatMessageA(const std::string& _Testa, const std::string& _Coda,
                                         unsigned long _MaxChar) {
    return FilledLine(_Testa, ' ', _Coda, _MaxChar);
}

std::string CConversioni::FormatMessageA(unsigned long _MaxChar, const std::string& _RepeatChar,
                                         const std::string& _Testa, const std::string& _Coda) {
    // The repeat text must be exactly one character, which becomes the fill.
    MYThrow(_RepeatChar.size() == 1, kModule, kClass,
            "FormatMessage(DWORD _MaxChar, CString _RepeatChar, CString _Testa, CString _Coda)");
    return FilledLine(_Testa, _RepeatChar[0], _Coda, _MaxChar);
}

std::string CConversioni::FormatMessageA(const std::string& centre, const std::string& _Testa,
                                         const std::string& _Coda, unsigned long _MaxChar) {
    const long long width = static_cast<long long>(_MaxChar);
    // free is what the three texts leave of the width: width 20 with "AB", "XYZ" and "C" leaves
    // 14, so 7 spaces go on each side of the centre.
    const long long free =
        width - static_cast<long long>(_Testa.size() + centre.size() + _Coda.size());
    const long long half = free > 0 ? free / 2 : 0;
    std::string line = _Testa;
    line.append(static_cast<std::size_t>(half), ' ');
    line += centre;
    line.append(static_cast<std::size_t>(half), ' ');
    // An odd free count leaves the line one short, so one extra space goes before the tail: width
    // 19 with the same texts gives 6 and 6 plus 1. When the texts exceed the width no spaces are
    // added and the line is longer than _MaxChar.
    if (static_cast<long long>(line.size() + _Coda.size()) < width) {
        line.append(static_cast<std::size_t>(width) - line.size() - _Coda.size(), ' ');
    }
    line += _Coda;
    return line;
}
