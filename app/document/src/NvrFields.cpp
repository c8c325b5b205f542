/*
 * Implements the shared field helpers. Area checks report through the release-assertion path, and
 * each text or number conversion is handed to CConversioni.
 */
#include "NvrFields.h"

#include <cstring>
#include <string>

#include "conv/Conversioni.h"

namespace tm_document {

bool AreaHolds(NvrArea area, std::size_t needed, const char* module, const char* className,
               const char* function) {
    if (area.size() >= needed) return true;
    // The report may throw CReleaseAssertion. Catching it here means the caller gets false rather
    // than an exception.
    try {
        CConversioni::ReleaseAssertionFailed(module, className, function);
    } catch (const CReleaseAssertion&) {
    }
    return false;
}

bool FieldRun::Ready(NvrArea area, std::size_t width) {
    // Checked first, so once a short area has been reported, every later field is refused without
    // another report.
    if (m_ended) return false;
    if (!AreaPresent(area)) {
        // A missing area only spoils the result. Later fields are still converted.
        m_complete = false;
        return false;
    }
    if (!AreaHolds(area, width, m_module, m_className, m_function)) {
        m_ended = true;
        return false;
    }
    return true;
}

void LoadText(unsigned char* field, const unsigned char* image, int width) {
    // Reads the image text through a std::string, then writes it back into the field at the same
    // width, which zero-fills the remainder.
    const std::string text = CConversioni::CstrCpy(image, width);
    CConversioni::CstrCpy(field, text, width);
}

void SaveText(unsigned char* image, const unsigned char* field, int width) {
    // Copies the full width, including any bytes past the terminator.
    std::memcpy(image, field, static_cast<std::size_t>(width));
}

std::int32_t Load32(unsigned char* image) {
    int value = 0;
    CConversioni::GetIntTo4Byte(image, &value);
    return value;
}

void Save32(unsigned char* image, std::int32_t value) {
    CConversioni::Get4ByteToInt(value, image);
}

std::uint16_t Load16(unsigned char* image) {
    unsigned short value = 0;
    CConversioni::GetUnsignedShortTo2Byte(image, &value);
    return value;
}

void Save16(unsigned char* image, std::uint16_t value) {
    CConversioni::Get2ByteToUnsignedShort(value, image);
}

}  // namespace tm_document
