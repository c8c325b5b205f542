/*
 * Walks a printf format and matches each conversion, in order, against the argument kinds given.
 * FormatChecked calls snprintf only on formats that pass this check, and otherwise uses the format
 * text as it stands.
 */
#include "FormatCheck.h"

#include <cstring>

namespace vllogfl::detail {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool FormatFits(const std::string& format, std::initializer_list<FormatArg> args) {
    const FormatArg* next = args.begin();
    const char* p = format.c_str();
    const char* end = p + format.size();
    // A format with an embedded zero byte is refused outright.
    if (std::strlen(p) != format.size()) return false;  // printf would stop at the 0 anyway
    while (p < end) {
        if (*p++ != '%') continue;
        // "%%" prints a percent sign and takes no argument.
        if (p < end && *p == '%') {
            ++p;
            continue;
        }
        while (p < end && std::strchr("-+ #0", *p) != nullptr) ++p;
        while (p < end && IsDigit(*p)) ++p;
        if (p < end && *p == '.') {
            ++p;
            while (p < end && IsDigit(*p)) ++p;
        }
        int shortLength = 0;
        while (p < end && *p == 'h' && shortLength < 2) {
            ++shortLength;
            ++p;
        }
        // A trailing lone '%' fails here, and so does a format with more conversions than
        // arguments. For example, "%d %d" checked against {Int} fails at the second conversion.
        if (p >= end || next == args.end()) return false;
        const char conversion = *p++;
        const FormatArg wanted = *next++;
        if (std::strchr("diouxXc", conversion) != nullptr) {
            if (wanted != FormatArg::Int) return false;
        } else if (conversion == 's') {
            // "%hs" and "%hhs" are refused, and so is a text argument for an int conversion.
            if (wanted != FormatArg::Text || shortLength != 0) return false;
        } else {
            // Everything else is refused: %f, %p, %n, a long length such as %ld, and a '*' width,
            // which lands here as the conversion character.
            return false;
        }
    }
    return true;
}

}  // namespace vllogfl::detail
