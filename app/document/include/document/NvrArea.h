#pragma once
// The bytes of the NVRAM image from an identifier's position to the end of the image. An area
// without data means that the identifier has no position in the image (not in the index, or
// outside the bound image); converters skip what such an area would hold.

#include <cstddef>
#include <span>

namespace tm_document {

using NvrArea = std::span<unsigned char>;

inline bool AreaPresent(NvrArea area) {
    return area.data() != nullptr;
}

}  // namespace tm_document
