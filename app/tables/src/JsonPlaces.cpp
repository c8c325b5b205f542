/*
 * Finds where each member's value begins in a JSON text, as a 1-based line and column, so that
 * messages about imported values can point at their source. Scanner walks the text once, tracking
 * its position, line and column. A top-level object fills places.object, and a top-level array
 * gives one entry per element, with member places only for elements that are objects. It reads
 * leniently and reports no errors: values are only skipped, and nested objects are passed over
 * without recording their members.
 */
#include "JsonPlaces.h"

namespace tm_tables {

namespace {

class Scanner {
  public:
    explicit Scanner(std::string_view text) : m_text(text) {}

    JsonPlaces Run() {
        JsonPlaces places;
        SkipBlanks();
        // Any other top-level value leaves both parts of the result empty.
        if (Peek() == '[') {
            Advance();
            SkipBlanks();
            while (!AtEnd() && Peek() != ']') {
                JsonObjectPlaces element;
                element.start = Here();
                // Elements that are not objects still get an entry, so element indexes match array
                // positions.
                if (Peek() == '{')
                    ScanObject(&element);
                else
                    SkipValue();
                places.elements.push_back(std::move(element));
                SkipBlanks();
                if (Peek() == ',') Advance();
                SkipBlanks();
            }
        } else if (Peek() == '{') {
            places.object.start = Here();
            ScanObject(&places.object);
        }
        return places;
    }

  private:
    bool AtEnd() const { return m_pos >= m_text.size(); }
    char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }
    JsonPlace Here() const { return JsonPlace{m_line, m_column}; }

    void Advance() {
        if (AtEnd()) return;
        const unsigned char c = static_cast<unsigned char>(m_text[m_pos++]);
        if (c == '\n') {
            ++m_line;
            m_column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++m_column;  // one column per character, not per UTF-8 byte
        }
    }

    void SkipBlanks() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            Advance();
    }

    // Returns the decoded text; if the closing quote is missing, it runs to the end of the text,
    // where Advance does nothing.
    std::string ScanString() {
        std::string text;
        Advance();  // opening quote
        while (!AtEnd() && Peek() != '"') {
            if (Peek() == '\\') {
                Advance();
                const char escaped = Peek();
                switch (escaped) {
                    case 'n':
                        text += '\n';
                        break;
                    case 't':
                        text += '\t';
                        break;
                    case 'r':
                        text += '\r';
                        break;
                    case 'b':
                        text += '\b';
                        break;
                    case 'f':
                        text += '\f';
                        break;
                    case 'u':
                        // These four calls consume the 'u' and three hex digits, and the Advance
                        // after the switch takes the fourth; the code point itself is replaced by
                        // '?'.
                        for (int k = 0; k < 4; ++k) Advance();
                        text += '?';
                        break;
                    default:
                        // This covers an escaped quote, backslash or slash, each of which stands
                        // for itself.
                        text += escaped;
                        break;
                }
                Advance();
            } else {
                text += Peek();
                Advance();
            }
        }
        Advance();  // closing quote
        return text;
    }

    void ScanObject(JsonObjectPlaces* places) {
        Advance();  // '{'
        SkipBlanks();
        while (!AtEnd() && Peek() != '}') {
            const std::string key = ScanString();
            SkipBlanks();
            Advance();  // ':'
            SkipBlanks();
            // The place is taken after the blanks, at the value's first character; a repeated key
            // keeps its last place.
            if (places) places->members[key] = Here();
            SkipValue();
            SkipBlanks();
            if (Peek() == ',') Advance();
            SkipBlanks();
        }
        Advance();  // '}'
    }

    void SkipValue() {
        const char c = Peek();
        if (c == '"') {
            ScanString();
        } else if (c == '{') {
            ScanObject(nullptr);
        } else if (c == '[') {
            Advance();
            SkipBlanks();
            while (!AtEnd() && Peek() != ']') {
                SkipValue();
                SkipBlanks();
                if (Peek() == ',') Advance();
                SkipBlanks();
            }
            Advance();
        } else {
            // Numbers, true, false and null run until a delimiter or a blank.
            while (!AtEnd() && Peek() != ',' && Peek() != '}' && Peek() != ']' && Peek() != ' ' &&
                   Peek() != '\n' && Peek() != '\r' && Peek() != '\t')
                Advance();
        }
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_line = 1;
    int m_column = 1;
};

}  // namespace

JsonPlaces FindJsonPlaces(std::string_view text) {
    return Scanner(text).Run();
}

}  // namespace tm_tables
