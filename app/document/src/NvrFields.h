#pragma once
// What every converter does with one field of the image: texts, bytes and big-endian numbers,
// and the check that a table's image area holds what the converter is about to touch.

#include <cstddef>
#include <cstdint>

#include "document/NvrArea.h"

namespace tm_document {

// The bytes that n entries of stride occupy when the last entry uses `used` bytes.
constexpr std::size_t TableExtent(std::size_t n, std::size_t stride, std::size_t used) {
    return n == 0 ? 0 : (n - 1) * stride + used;
}

// True when the area holds needed bytes; otherwise the release-assertion report names the
// converter and false comes back (nothing of the table is touched).
bool AreaHolds(NvrArea area, std::size_t needed, const char* module, const char* className,
               const char* function);

// The fields of one conversion that each lie at their own id. Ready says whether a field may be
// converted: a missing area skips the field and makes the result 0; an area too short for the
// field is reported and ends the run (no later field is touched).
class FieldRun {
  public:
    FieldRun(const char* module, const char* className, const char* function)
        : m_module(module), m_className(className), m_function(function) {}

    bool Ready(NvrArea area, std::size_t width);
    int Result() const { return m_complete && !m_ended ? 1 : 0; }

  private:
    const char* m_module;
    const char* m_className;
    const char* m_function;
    bool m_complete = true;
    bool m_ended = false;
};

// Image text of `width` bytes into a record field of the same width: the characters before the
// first zero byte among the first width - 1, zero-filled. A field that the image fills to its
// last byte keeps its first width - 1 characters, as every field of a record does.
void LoadText(unsigned char* field, const unsigned char* image, int width);
// Record field into the image, byte for byte over its whole width (the zero fill goes along).
void SaveText(unsigned char* image, const unsigned char* field, int width);

std::int32_t Load32(unsigned char* image);
void Save32(unsigned char* image, std::int32_t value);
std::uint16_t Load16(unsigned char* image);
void Save16(unsigned char* image, std::uint16_t value);

}  // namespace tm_document
